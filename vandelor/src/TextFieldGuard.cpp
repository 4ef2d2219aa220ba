#include "TextFieldGuard.h"

#include "FileCharacters.h"
#include "TextDropEvent.h"
#include "TextInsertEvent.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace
{
// The message for a text that grows beyond the field's bound; empty for any other.
wxString TooLong(const wxString& before, const wxString& after, int maxLength, const wxString& field)
{
    if (after.length() <= static_cast<size_t>(maxLength) || after.length() <= before.length())
        return wxString();
    return wxString::Format(_("The text was not changed: \"%s\" takes at most %d characters, and the "
                              "change would make it %zu characters long."),
                            field, maxLength, after.length());
}

size_t RefusedCharacters(const wxString& text)
{
    size_t count = 0;
    for (const wxUniChar ch : text)
        if (!FileCharacters::Carries(ch))
            ++count;
    return count;
}

// The character to name: the first refused one of after that before does not hold.
wxUniChar NewRefusedCharacter(const wxString& before, const wxString& after)
{
    for (const wxUniChar ch : after)
        if (!FileCharacters::Carries(ch) && before.find(ch) == wxString::npos)
            return ch;
    return after[FileCharacters::FirstRefused(after)];
}
}

CTextFieldGuard::CTextFieldGuard(int maxLength, const wxString& field, Kind kind)
    : m_maxLength(maxLength), m_field(field), m_kind(kind)
{
}

CTextFieldGuard::CTextFieldGuard(const CTextFieldGuard& other)
    : wxValidator(), m_maxLength(other.m_maxLength), m_field(other.m_field), m_kind(other.m_kind)
{
}

void CTextFieldGuard::SetWindow(wxWindow* window)
{
    wxValidator::SetWindow(window);
    wxTextCtrl* text = Text();
    if (!text)
        return;
    text->SetMaxLength(0);
    Bind(wxEVT_KEY_DOWN, &CTextFieldGuard::OnKey, this);
    // A middle click pastes the text selected anywhere; a drop brings text
    // from anywhere: both are held as a paste, in a field without the focus too.
    Bind(wxEVT_TEXT_PASTE, &CTextFieldGuard::OnPaste, this);
    Bind(wxEVT_MIDDLE_DOWN, &CTextFieldGuard::OnPaste, this);
    CTextDropEvent::Install(text);
    Bind(EVT_TEXT_DROP, &CTextFieldGuard::OnDrop, this);
    CTextInsertEvent::Install(text);
    Bind(EVT_TEXT_INSERT, &CTextFieldGuard::OnInsert, this);
    Bind(wxEVT_LEFT_DOWN, &CTextFieldGuard::OnBeforeChange, this);
    Bind(wxEVT_KILL_FOCUS, &CTextFieldGuard::OnFocusLost, this);
    Bind(wxEVT_SHOW, &CTextFieldGuard::OnShown, this);
    Bind(wxEVT_TEXT, &CTextFieldGuard::OnText, this);
    Remember();
}

wxTextCtrl* CTextFieldGuard::Text() const
{
    return wxDynamicCast(GetWindow(), wxTextCtrl);
}

wxString CTextFieldGuard::Refusal(const wxString& before, const wxString& after, int maxLength,
                                  const wxString& field)
{
    if (RefusedCharacters(after) > RefusedCharacters(before))
        return wxString::Format(_("The text was not changed: a project file cannot carry the character %s "
                                  "in \"%s\"."),
                                FileCharacters::Name(NewRefusedCharacter(before, after)), field);
    return TooLong(before, after, maxLength, field);
}

wxString CTextFieldGuard::Judge(const wxString& after) const
{
    return m_kind == KEPT_TEXT ? Refusal(m_accepted, after, m_maxLength, m_field)
                               : TooLong(m_accepted, after, m_maxLength, m_field);
}

wxString CTextFieldGuard::Told(const wxString& after, const wxString& why)
{
    const bool typedKey = !m_pasting && after.length() == m_accepted.length() + 1;
    m_pasting = false;
    const bool newCharacter = m_kind == KEPT_TEXT && RefusedCharacters(after) > RefusedCharacters(m_accepted);
    return typedKey && !newCharacter ? wxString() : why;
}

void CTextFieldGuard::Remember()
{
    m_undoDeletion = false;
    wxTextCtrl* text = Text();
    m_accepted = text->GetValue();
    text->GetSelection(&m_from, &m_to);
    m_acceptedModified = text->IsModified();
}

void CTextFieldGuard::OnBeforeChange(wxEvent& event)
{
    event.Skip();
    Remember();
    m_userChanging = true;
}

void CTextFieldGuard::OnFocusLost(wxFocusEvent& event)
{
    event.Skip();
    m_userChanging = false;
    m_undoDeletion = false;
}

// A grid shows its editor and then sets its text: whatever the user did
// before was in another cell.
void CTextFieldGuard::OnShown(wxShowEvent& event)
{
    event.Skip();
    m_userChanging = false;
    m_undoDeletion = false;
}

void CTextFieldGuard::OnKey(wxKeyEvent& event)
{
    event.Skip();
    m_pasting = false;
    Remember();
    m_userChanging = true;
}

void CTextFieldGuard::OnPaste(wxEvent& event)
{
    event.Skip();
    Remember();
    m_pasting = true;
    m_userChanging = true;
}

// Judged before the program performs the drop: one refused here is
// refused as a drop, so that the source, told nothing was taken, keeps its
// text. The text judged is the text the field gets.
void CTextFieldGuard::OnDrop(wxNotifyEvent& event)
{
    event.Skip();
    Remember();
    m_userChanging = true;
    const wxString why = Judge(event.GetString());
    if (why.empty())
        return;
    event.Veto();
    Tell(why);
}

// Judged before the toolkit takes the text in: one refused here is never
// inserted nor laid out, however long.
void CTextFieldGuard::OnInsert(wxNotifyEvent& event)
{
    event.Skip();
    const wxString& after = event.GetString();
    if (!m_userChanging || after == m_given)
        return;
    const wxString why = Judge(after);
    if (why.empty())
        return;
    event.Veto();
    // A paste over a selection has deleted it already; the toolkit reports
    // that change once its paste is over.
    m_undoDeletion = Text()->GetValue() != m_accepted;
    Tell(Told(after, why));
}

void CTextFieldGuard::OnText(wxCommandEvent& event)
{
    if (m_undoDeletion)
    {
        m_undoDeletion = false;
        PutBack();
        return;
    }
    const wxString now = Text()->GetValue();
    if (!m_userChanging || now == m_given)
    {
        // Set by the program, as a grid sets its editor's text: taken as it
        // is. Back to that text is taken too: Escape in a grid's editor puts
        // it back without a key the field sees.
        event.Skip();
        Remember();
        if (!m_userChanging)
            m_given = now;
        return;
    }
    // Where the toolkit inserts text without a word first, the change is
    // judged once made.
    const wxString why = Judge(now);
    if (why.empty())
    {
        m_pasting = false;
        event.Skip();
        Remember();
        return;
    }
    Refuse(Told(now, why));
}

void CTextFieldGuard::PutBack()
{
    wxTextCtrl* text = Text();
    text->ChangeValue(m_accepted);
    // The change refused has marked the field edited, and putting the text
    // back does not unmark it.
    text->SetModified(m_acceptedModified);
}

// The text comes back at once; the selection once the toolkit has finished
// its change, which may move the cursor after this event.
void CTextFieldGuard::Refuse(const wxString& why)
{
    PutBack();
    Tell(why);
}

// The selection comes back and the user hears or reads why.
void CTextFieldGuard::Tell(const wxString& why)
{
    const long from = m_from;
    const long to = m_to;
    const wxWeakRef<wxTextCtrl> text(Text());
    CallAfter([text, from, to, why] {
        text->SetSelection(from, to);
        if (why.empty())
        {
            wxBell();
            return;
        }
        wxMessageBox(why, _("Error"), wxOK | wxICON_ERROR, wxGetTopLevelParent(text));
        // The box's text, which can be selected, has taken the display's
        // selection and with it the field's.
        if (text)
            text->SetSelection(from, to);
    });
}
