#ifndef QMCHART_SAVEFILENAME_H
#define QMCHART_SAVEFILENAME_H

#include "ChartExport.h"

#include <wx/string.h>

class wxWindow;

// The file a save dialog's answer names. A name typed without the type's
// extension gets it, as the dialog's filter shows the files of that type
// only; when that names another file that exists, the user is asked before it
// is replaced, since the dialog asked about the name it showed alone.
class QMCHART_API SaveFileName
{
public:
    // The path to write: the chosen one, with ".extension" added unless it
    // ends in it already (in any case).
    static wxString WithExtension(const wxString& chosen, const wxString& extension);
    // WithExtension, confirmed by the user where it replaces a file the
    // dialog did not ask about; empty when the user keeps that file.
    static wxString Confirm(wxWindow* parent, const wxString& chosen, const wxString& extension);
};

#endif
