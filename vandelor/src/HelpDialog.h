#ifndef VANDELOR_HELPDIALOG_H
#define VANDELOR_HELPDIALOG_H

#include "GUIFrame.h"

#include <functional>
#include <memory>

class wxHtmlEasyPrinting;

// The help window: shows a help page from disk or a page built in memory
// (the data table) with larger and smaller text and printing. Links only
// lead to other pages of the help folder, or to the other pages built in
// memory that the page links to.
class CHelpDialog : public HelpDialog
{
public:
    CHelpDialog(wxWindow* parent, const wxString& text);
    ~CHelpDialog() override;

    // Opens the help page for a notebook page (window name) in the language
    // of the program, modally; an error message when it cannot be read.
    static void ShowContextHelp(wxWindow* frame, const wxString& pageName, int storedLanguage,
                                const wxString& programDir);

    // The folder whose pages links may open; none for a page built in memory.
    void SetHelpFolder(const wxString& folder);
    // For pages built in memory that link to each other: gives the text of
    // the page a link leads to, or false for a link that is none of them.
    using MemoryPages = std::function<bool(const wxString& href, wxString& text)>;
    void SetMemoryPages(const MemoryPages& pages);
    // Replaces the page with the file's text; false (and the page unchanged)
    // when the file cannot be read.
    bool LoadFile(const wxString& path);

    wxString m_text;
    int m_fontSize;
    std::unique_ptr<wxHtmlEasyPrinting> m_printer;
    wxString m_helpFolder;
    wxString m_currentFile;  // absolute path of the page on show, empty for a page from memory
    MemoryPages m_memoryPages;

protected:
    void OnZoomIn(wxCommandEvent& event) override;
    void OnZoomOut(wxCommandEvent& event) override;
    void OnPrint(wxCommandEvent& event) override;
    void OnLinkClicked(wxHtmlLinkEvent& event) override;

private:
    void ShowText();
    void Zoom(int step);
    static bool ReadText(const wxString& path, wxString& text);
};

#endif
