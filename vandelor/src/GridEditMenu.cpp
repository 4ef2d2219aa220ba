#include "GridEditMenu.h"

#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/clipbrd.h>

namespace GridEditMenu
{
void EnableCopyCut(bool hasSelection)
{
    if (vandelorFrame* frame = wxGetApp().GetMainFrame())
    {
        frame->EnableEditMenuItem(wxID_COPY, hasSelection);
        frame->EnableEditMenuItem(wxID_CUT, hasSelection);
    }
}

void EnablePaste(bool canPaste)
{
    if (vandelorFrame* frame = wxGetApp().GetMainFrame())
        frame->EnableEditMenuItem(wxID_PASTE, canPaste);
}

bool ClipboardHasText()
{
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDF_UNICODETEXT);
}
}
