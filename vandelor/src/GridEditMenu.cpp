/*
 * Small helpers through which a grid page reaches its frame's Edit menu and the clipboard. Each
 * looks up the frame holding the page and does nothing, or answers false, when there is none.
 * Copies go to the system clipboard unless another one was set with UseClipboardForCopies.
 */
#include "GridEditMenu.h"

#include "BasePanel.h"
#include "vandelorFrame.h"

#include <wx/clipbrd.h>

namespace GridEditMenu
{
void EnableCopyCut(const wxWindow* page, bool hasSelection)
{
    if (vandelorFrame* frame = vandelorFrame::Holding(page))
    {
        frame->EnableEditMenuItem(wxID_COPY, hasSelection);
        frame->EnableEditMenuItem(wxID_CUT, hasSelection);
    }
}

void EnablePaste(const wxWindow* page, bool canPaste)
{
    if (vandelorFrame* frame = vandelorFrame::Holding(page))
        frame->EnableEditMenuItem(wxID_PASTE, canPaste);
}

bool CanUndo(const wxWindow* page)
{
    vandelorFrame* frame = vandelorFrame::Holding(page);
    // Undo needs both unsaved changes and a saved file to go back to.
    return frame && frame->m_modified && frame->HasFileToReturnTo();
}

bool IsCurrentPage(const wxWindow* page)
{
    vandelorFrame* frame = vandelorFrame::Holding(page);
    return frame && frame->m_basePanel && frame->m_basePanel->IsCurrentPage(page);
}

namespace
{
wxClipboard* s_copyClipboard = nullptr;
}

bool PutClipboardText(const wxString& text)
{
    wxClipboard* clipboard = s_copyClipboard ? s_copyClipboard : wxTheClipboard;
    wxClipboardLocker lock(clipboard);
    // When the clipboard cannot be opened the lock is false and no data is handed over.
    return !!lock && clipboard->SetData(new wxTextDataObject(text));
}

void UseClipboardForCopies(wxClipboard* clipboard)
{
    s_copyClipboard = clipboard;
}
}
