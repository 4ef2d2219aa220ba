#ifndef VANDELOR_PROPOSEDFILENAME_H
#define VANDELOR_PROPOSEDFILENAME_H

#include <wx/string.h>

// The file name a save or open dialog proposes for a project's title. The
// title may hold what no file name can (a slash, control characters, line
// breaks) and be far longer than a file name may be; the dialog's name field
// lays out whatever it is given, tens of thousands of tabs for many seconds.
namespace ProposedFileName
{
// The most bytes a file name may have on the system's file systems.
const size_t kMaxBytes = 255;

// The title with each character a file name cannot hold or shows as nothing
// replaced by "_", cut between two characters so that it and "." + extension
// take at most kMaxBytes bytes in UTF-8, then "." + extension.
wxString From(const wxString& title, const wxString& extension);
}

#endif
