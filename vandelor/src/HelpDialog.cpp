/*
 * Shows help pages as HTML in a resizable dialog, with zoom, print and link following.
 * ShowContextHelp finds the help folder for the stored language, loads the page file named for a
 * screen and runs the dialog modally at a size taken from the frame. Pages come from files read
 * whole or, once SetMemoryPages has given a callback, from that callback, which links try first.
 * m_text holds the page shown, and ShowText renders it again at m_fontSize, so zooming and
 * printing use the same text and size.
 */
#include "HelpDialog.h"

#include "HelpFiles.h"
#include "QuotedText.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{
constexpr int kStartFontSize = 10;
constexpr int kSmallestFontSize = 6;
}

CHelpDialog::CHelpDialog(wxWindow* parent, const wxString& text)
    : HelpDialog(parent, wxID_ANY, _("Program Help"), wxDefaultPosition, wxSize(600, 450),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_text(text),
      m_fontSize(kStartFontSize),
      m_printer(new wxHtmlEasyPrinting("Printing", nullptr))
{
    // With an empty text this shows an empty page until LoadFile or a link replaces it.
    ShowText();
}

CHelpDialog::~CHelpDialog() = default;

void CHelpDialog::ShowContextHelp(wxWindow* frame, const wxString& pageName, int storedLanguage,
                                  const wxString& programDir)
{
    const wxString folder =
        CHelpFiles::FindFolder(storedLanguage, programDir, wxStandardPaths::Get().GetDataDir());
    const wxString path = folder + wxFILE_SEP_PATH + CHelpFiles::PageFile(pageName);
    // The folder is set before loading, so links on the first page resolve against it.
    CHelpDialog dialog(frame, wxString());
    dialog.SetHelpFolder(folder);
    if (!dialog.LoadFile(path))
    {
        wxMessageBox(wxString::Format(_("The help page %s cannot be opened."), QuotedText::BriefPath(path)),
                     _("Error"), wxOK | wxICON_ERROR, frame);
        return;
    }
    const wxSize frameSize = frame->GetSize();
    // Example: a 1200 x 900 frame gives a 600 x 600 dialog.
    dialog.SetSize(wxSize(frameSize.x / 2, static_cast<int>(frameSize.y / 1.5)));
    dialog.Centre(wxBOTH);
    dialog.ShowModal();
}

void CHelpDialog::SetHelpFolder(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    // Kept absolute, like m_currentFile, for resolving links.
    name.MakeAbsolute();
    m_helpFolder = name.GetPath();
}

void CHelpDialog::SetMemoryPages(const MemoryPages& pages)
{
    m_memoryPages = pages;
}

bool CHelpDialog::LoadFile(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    wxString text;
    if (!ReadText(name.GetFullPath(), text))
        return false;
    m_text = text;
    m_currentFile = name.GetFullPath();
    ShowText();
    return true;
}

// The whole file, line breaks kept: pre-formatted text and words at line ends
// come out as written.
bool CHelpDialog::ReadText(const wxString& path, wxString& text)
{
    // A missing file fails here, before wxFFile tries to open it.
    if (!wxFileName::FileExists(path))
        return false;
    // Silences wx's own error messages while opening and reading; the caller reports the failure
    // itself.
    wxLogNull quiet;
    wxFFile file(path, "rb");
    // wxConvAuto takes the encoding from a byte-order mark, else tries UTF-8.
    return file.IsOpened() && file.ReadAll(&text, wxConvAuto());
}

void CHelpDialog::ShowText()
{
    m_htmlWindow->SetStandardFonts(m_fontSize, wxEmptyString, wxEmptyString);
    m_htmlWindow->SetPage(m_text);
}

void CHelpDialog::Zoom(int step)
{
    // A step that would go below the floor is ignored. At size 6, Zoom(-1) keeps 6 and still
    // redraws.
    if (m_fontSize + step >= kSmallestFontSize)
        m_fontSize += step;
    ShowText();
    Layout();
    Update();
}

void CHelpDialog::OnZoomIn(wxCommandEvent&)
{
    Zoom(+1);
}

void CHelpDialog::OnZoomOut(wxCommandEvent&)
{
    Zoom(-1);
}

void CHelpDialog::OnPrint(wxCommandEvent&)
{
    m_printer->SetStandardFonts(m_fontSize, wxEmptyString, wxEmptyString);
    // Prints m_text at the view's current font size, not a fresh read of the file.
    m_printer->PrintText(m_text, wxEmptyString);
}

void CHelpDialog::OnLinkClicked(wxHtmlLinkEvent& event)
{
    // Not skipped: the view never follows a link on its own.
    const wxString href = event.GetLinkInfo().GetHref();
    // The callback gets the link first; if it declines, the link is treated as a file link.
    if (m_memoryPages)
    {
        wxBusyCursor busy;
        wxString text;
        if (m_memoryPages(href, text))
        {
            m_text = text;
            ShowText();
            // A new page is read from its top, wherever its link was.
            m_htmlWindow->Scroll(0, 0);
            return;
        }
    }
    wxString path;
    wxString anchor;
    const bool resolved = CHelpFiles::ResolveLink(m_helpFolder, m_currentFile, href, path, anchor);
    // A link into the file already shown is not read again, so only its anchor is followed; an
    // unresolved link or a failed load gets a notice.
    if (!resolved || (path != m_currentFile && !LoadFile(path)))
    {
        wxMessageBox(
            wxString::Format(_("The link %s does not lead to a page of this help."), QuotedText::Brief(href)),
            _("Info"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    if (!anchor.empty())
        m_htmlWindow->LoadPage("#" + anchor);
}
