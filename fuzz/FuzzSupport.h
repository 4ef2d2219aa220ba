#ifndef VANDELOR_FUZZSUPPORT_H
#define VANDELOR_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <wx/string.h>

// What every fuzz target needs once per process: wx initialised without a
// display, a private home with its configuration folder (the parsers read
// their files from fixed places), and library assertions off as in the
// shipped programs.
namespace fuzzsupport
{
void Init();
wxString Home();
wxString ConfigDir();
// Writes the input to a file below the private home and returns its path.
wxString WriteInput(const wxString& relativePath, const uint8_t* data, size_t size);
}

#endif
