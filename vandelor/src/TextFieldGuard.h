#ifndef VANDELOR_TEXTFIELDGUARD_H
#define VANDELOR_TEXTFIELDGUARD_H

#include <wx/event.h>
#include <wx/validate.h>

class wxTextCtrl;

// Holds a text field to what a project can keep: a change that would make
// the text longer than the field takes, or bring in a character a project
// file cannot carry, is refused before the toolkit takes any of it in, so
// that a text of any length is answered at once; the old text and its
// selection come back, and the user is told why (a key typed at the bound
// only rings the bell).
// A text longer than the bound that the field was given is shown and kept
// as it is; it only cannot grow. Only changes the user makes are held: a
// text the program sets is taken as it is. The toolkit's own maximum length is lifted:
// it empties a field given a longer text and drops a paste after deleting
// the selection the paste replaces.
class CTextFieldGuard : public wxValidator
{
public:
    // What the field's text is to the project.
    enum Kind
    {
        // Kept as it stands: only characters a project file carries are taken.
        KEPT_TEXT,
        // Read as a number or a date once entered, and refused then if it is
        // none: only its length is held here.
        READ_VALUE
    };

    // field names the field in messages, as its label does.
    CTextFieldGuard(int maxLength, const wxString& field, Kind kind = KEPT_TEXT);
    CTextFieldGuard(const CTextFieldGuard& other);

    wxObject* Clone() const override { return new CTextFieldGuard(*this); }
    void SetWindow(wxWindow* window) override;
    bool Validate(wxWindow*) override { return true; }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // The message for a text refused; empty when the field takes it.
    static wxString Refusal(const wxString& before, const wxString& after, int maxLength,
                            const wxString& field);

private:
    wxTextCtrl* Text() const;
    // The text and selection as they are before the user changes them.
    void Remember();
    void OnBeforeChange(wxEvent& event);
    // A paste or a middle click.
    void OnPaste(wxEvent& event);
    // A drop, before the program performs it.
    void OnDrop(wxNotifyEvent& event);
    // Any text, before the toolkit inserts it.
    void OnInsert(wxNotifyEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocusLost(wxFocusEvent& event);
    void OnShown(wxShowEvent& event);
    void OnText(wxCommandEvent& event);
    // Why the field does not take after in place of the text it held; empty when it does.
    wxString Judge(const wxString& after) const;
    // What the user is told of a change to after refused for why: nothing
    // for a key typed at the bound, which rings the bell.
    wxString Told(const wxString& after, const wxString& why);
    void PutBack();
    void Refuse(const wxString& why);
    void Tell(const wxString& why);

    int m_maxLength;
    wxString m_field;
    Kind m_kind;
    wxString m_accepted;
    // The text the program last set.
    wxString m_given;
    long m_from = 0;
    long m_to = 0;
    bool m_acceptedModified = false;
    bool m_pasting = false;
    // An insertion was refused after the toolkit had deleted the selection it
    // replaces: the change that reports the deletion is undone.
    bool m_undoDeletion = false;
    // A key, a paste, a click or a drop in the field came since it last
    // lost the focus: a change now is the user's.
    bool m_userChanging = false;
};

#endif
