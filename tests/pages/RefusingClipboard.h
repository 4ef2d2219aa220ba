#ifndef VANDELOR_REFUSINGCLIPBOARD_H
#define VANDELOR_REFUSINGCLIPBOARD_H

#include "GridEditMenu.h"

#include <wx/clipbrd.h>

// While it lives, the grid pages copy to a clipboard that takes no text, as
// a clipboard held by another program may refuse it.
class RefusingClipboard : public wxClipboard
{
public:
    RefusingClipboard() { GridEditMenu::UseClipboardForCopies(this); }
    ~RefusingClipboard() override { GridEditMenu::UseClipboardForCopies(nullptr); }

    bool SetData(wxDataObject* data) override
    {
        delete data;
        return false;
    }
    bool AddData(wxDataObject* data) override { return SetData(data); }
};

#endif
