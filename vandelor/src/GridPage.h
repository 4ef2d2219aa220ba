#ifndef VANDELOR_GRIDPAGE_H
#define VANDELOR_GRIDPAGE_H

#include "ClipboardText.h"
#include "GridCellText.h"
#include "GridEditMenu.h"

#include <functional>
#include <wx/grid.h>
#include <wx/msgdlg.h>

class CProject;

// What the Values and Events pages share on top of their layouts: the cached
// project and the selection and clipboard state behind Edit › Copy, Cut and Paste.
template <class Layout>
class CGridPage : public Layout
{
public:
    using Layout::Layout;

    // Asks whether the clipboard holds rows this page could take.
    virtual void UpdatePasteState() = 0;
    // Edit › Copy, Cut and Paste on this page's grid rows.
    virtual void CopySelection() = 0;
    virtual void CutSelection() = 0;
    virtual void PasteFromClipboard() = 0;
    void UpdateCopyCutMenu() { GridEditMenu::EnableCopyCut(this, m_hasSelection); }
    void UpdatePasteMenu() { GridEditMenu::EnablePaste(this, m_canPaste); }
    // Puts copied rows on the clipboard and offers Paste; tells the user when
    // the clipboard did not take them, and returns whether it did.
    bool PutRowsOnClipboard(const wxString& text)
    {
        if (!GridEditMenu::PutClipboardText(text))
        {
            wxMessageBox(_("The clipboard could not take the selected lines."), _("Error"), wxOK | wxICON_ERROR,
                         this);
            return false;
        }
        m_clipboardText.Forget();
        m_canPaste = true;
        UpdateCopyCutMenu();
        UpdatePasteMenu();
        return true;
    }
    // Paste is not offered until the clipboard has answered whether it holds
    // rows the page takes: a slow or hung clipboard owner never holds the
    // window, and never gets a Paste that would wait on it.
    void AskClipboard(std::function<bool(const wxString&)> holdsRows)
    {
        m_canPaste = false;
        m_clipboardText.Ask([this, holdsRows](const wxString* text) {
            m_canPaste = text && holdsRows(*text);
            if (GridEditMenu::IsCurrentPage(this))
                UpdatePasteMenu();
        });
    }
    // All three, as the page is entered.
    void UpdateEditMenu()
    {
        UpdatePasteState();
        UpdateCopyCutMenu();
        UpdatePasteMenu();
    }

    // Binds or unbinds the Edit-menu update handlers below on this page, the
    // Edit keys on its grid, and the clipboard watch that asks again whenever
    // the clipboard takes new content: the offer of Paste follows what the
    // clipboard holds now, also while the page stays current.
    void BindEditUpdates(bool bind)
    {
        if (bind)
            m_clipboardText.WatchChanges([this] { UpdatePasteState(); });
        else
            m_clipboardText.WatchChanges(nullptr);
        if (wxGrid* grid = PageGrid())
        {
            if (bind)
                grid->Bind(wxEVT_KEY_DOWN, &CGridPage::OnGridEditKey, this);
            else
                grid->Unbind(wxEVT_KEY_DOWN, &CGridPage::OnGridEditKey, this);
        }
        const struct
        {
            int id;
            void (CGridPage::*handler)(wxUpdateUIEvent&);
        } handlers[] = {{wxID_COPY, &CGridPage::OnUpdateCopy},
                        {wxID_CUT, &CGridPage::OnUpdateCut},
                        {wxID_PASTE, &CGridPage::OnUpdatePaste},
                        {wxID_UNDO, &CGridPage::OnUpdateUndo}};
        for (const auto& h : handlers)
        {
            if (bind)
                this->Bind(wxEVT_UPDATE_UI, h.handler, this, h.id);
            else
                this->Unbind(wxEVT_UPDATE_UI, h.handler, this, h.id);
        }
    }
    // Ctrl+C and Ctrl+X in the grid do what Edit › Copy and Cut do; the
    // grid's own copy would take other cells, the unit column among them.
    void OnGridEditKey(wxKeyEvent& event)
    {
        if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'C')
            CopySelection();
        else if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'X')
            CutSelection();
        else
            event.Skip();
    }
    wxGrid* PageGrid() const
    {
        for (wxWindow* child : this->GetChildren())
            if (auto* grid = dynamic_cast<wxGrid*>(child))
                return grid;
        return nullptr;
    }
    void OnUpdateCopy(wxUpdateUIEvent& event) { event.Enable(m_hasSelection); }
    void OnUpdateCut(wxUpdateUIEvent& event) { event.Enable(m_hasSelection); }
    void OnUpdatePaste(wxUpdateUIEvent& event) { event.Enable(m_canPaste); }
    // Undo follows the frame's rule: a modified project with a file to return to.
    void OnUpdateUndo(wxUpdateUIEvent& event) { event.Enable(GridEditMenu::CanUndo(this)); }

    CProject* m_project = nullptr;
    bool m_hasSelection = false;
    wxGridCellCoords m_selTopLeft{-1, -1};
    wxGridCellCoords m_selBottomRight{-1, -1};
    bool m_canPaste = false;
    CClipboardText m_clipboardText;
};

#endif
