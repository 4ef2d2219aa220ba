#ifndef QMCHART_PRINTTOFILEFOLDER_H
#define QMCHART_PRINTTOFILEFOLDER_H

#include <wx/string.h>

class wxPrintData;

// The folder the toolkit's print dialog proposes when the user prints to a
// file. Left alone, GTK's dialog proposes the working directory, which is the
// program's own folder. Told a folder, it proposes its own file name there; a
// file the user printed to earlier with the same print data comes first, as
// the toolkit keeps it in that data.
class PrintToFileFolder
{
public:
    static void Propose(wxPrintData& data, const wxString& folder);
};

#endif
