#ifndef VANDELOR_VANDELORAPP_H
#define VANDELOR_VANDELORAPP_H

#include "ProjectHost.h"

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/font.h>
#include <wx/string.h>

class wxFileConfig;
class wxLocale;
class vandelorFrame;
class CProject;

// The application object: starts the program, keeps the user's settings
// between reading vandelor.ini at start and writing it back at exit, and
// serves the project model's calls into the running program.
class vandelorApp : public wxApp, public CProjectHost
{
public:
    vandelorApp();
    ~vandelorApp() override;

    bool OnInit() override;
    int OnExit() override;

    // CProjectHost: recent-file list, page reload and chart refill.
    void AddRecentFile(const wxString& path) override;
    void ReloadPages(const CProject& loaded) override;
    void RefreshResultView() override;

    // The main frame once it is the top window (or being built as the first
    // one), else null.
    vandelorFrame* GetMainFrame() const;
    // The main frame's project, which pages and panes take while being built.
    CProject* GetMainProject() const;

    // The recent-file rule: path first, no duplicate, at most four entries.
    // Returns false when the path already was first (nothing changed).
    static bool PutFirst(wxArrayString& recentFiles, const wxString& path);

    // The window font every page, pane and tool bar is built with.
    wxFont GetWindowFont() const;
    // True when the window font is the toolkit's own: a window just made
    // shows it already, and setting it again would only restyle the window.
    bool IsToolkitWindowFont() const;
    // True while the first main frame is being built: its hidden pages are
    // built once it is on screen.
    bool DefersHiddenPages() const;

    // Drops a path from the recent-file list and the menu.
    void RemoveRecentFile(const wxString& path);
    // Puts back a list taken before (a save that failed after the model
    // recorded its path).
    void RestoreRecentFiles(const wxArrayString& recentFiles);
    // A new locale and catalogue for a stored language number (88, 57).
    void SwitchLanguage(int storedLanguage);

    wxString m_sizeWindow;
    int m_language;
    wxString m_userFont;
    bool m_toolTexts;
    wxAboutDialogInfo m_aboutInfo;
    wxArrayString m_recentFiles;
    wxString m_programDir;
    wxDateTime m_lastUpdate;
    wxString m_perspective;
    wxFileConfig* m_config;
    wxLocale* m_locale;

private:
    void SetUpProgramDir();
    void ReadSettings();
    void FillAboutInfo();
    void CreateMainFrame();
    void ShowFirstFrame(vandelorFrame* frame);
    // Loads the most recent project; the message to show when it is there
    // but cannot be opened, else empty.
    wxString LoadFirstProject(vandelorFrame* frame);
    void WriteSettings();
    void UpdateRecentMenu();

    bool m_defersHiddenPages;
};

// The one application object. Defined here rather than through the framework's
// application macro so that each unit gets its own copy and test programs with
// an application class of their own link without clashing.
static inline vandelorApp& wxGetApp()
{
    return *static_cast<vandelorApp*>(wxApp::GetInstance());
}

#endif
