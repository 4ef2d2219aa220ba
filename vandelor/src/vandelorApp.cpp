#include "vandelorApp.h"

#include "BasePanel.h"
#include "FirstShow.h"
#include "Project.h"
#include "ProgramLocale.h"
#include "ResultPanel.h"
#include "SampleProjects.h"
#include "SettingsFile.h"
#include "WindowSize.h"
#include "vandelorFrame.h"

#include "images/frame/vandelor.xpm"

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>

namespace
{
// The program's folder from the path it was started with. A path without any
// folder (started through PATH) says nothing, so the running executable's own
// path is asked instead.
wxString ProgramDirFromArgument(const wxString& argument)
{
    size_t separator = argument.find_last_of('\\');
    if (separator == wxString::npos)
        separator = argument.find_last_of('/');
    wxString dir = separator == wxString::npos ? wxString() : argument.substr(0, separator);
    if (dir.empty() && separator == 0)
        dir = "/";
    if (dir.empty())
        dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    wxFileName absolute = wxFileName::DirName(dir);
    absolute.MakeAbsolute();
    return absolute.GetPath();
}

template <class Handler>
void AddImageHandler(wxBitmapType type)
{
    if (!wxImage::FindHandler(type))
        wxImage::AddHandler(new Handler);
}
}

vandelorApp::vandelorApp()
    : m_language(0), m_toolTexts(true), m_config(nullptr), m_locale(nullptr),
      m_defersHiddenPages(false)
{
}

vandelorApp::~vandelorApp()
{
    if (CProjectHost::Get() == this)
        CProjectHost::Set(nullptr);
    // Only OnExit writes the settings; an object still here was never written to.
    delete m_config;
    delete m_locale;
}

bool vandelorApp::OnInit()
{
    CProjectHost::Set(this);
    SetUpProgramDir();
    m_config = CSettingsFile::Open();
    ReadSettings();
    FillAboutInfo();
    AddImageHandler<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    AddImageHandler<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    AddImageHandler<wxGIFHandler>(wxBITMAP_TYPE_GIF);
    CSampleProjects::PlaceMissing(m_programDir, wxStandardPaths::Get().GetDataDir(),
                                  wxStandardPaths::Get().GetDocumentsDir());
    CreateMainFrame();
    return true;
}

int vandelorApp::OnExit()
{
    WriteSettings();
    if (CProjectHost::Get() == this)
        CProjectHost::Set(nullptr);
    return 0;
}

void vandelorApp::SetUpProgramDir()
{
    const wxString argument = argc > 0 ? wxString(argv[0]) : wxString();
    m_programDir = ProgramDirFromArgument(argument);
    wxSetWorkingDirectory(m_programDir);
}

void vandelorApp::ReadSettings()
{
    m_userFont = CSettingsFile::ReadUserFont(*m_config);
    m_language = CSettingsFile::ReadLanguage(*m_config);
    delete m_locale;
    m_locale = CreateProgramLocale(m_language, wxGetCwd());
    m_sizeWindow = CSettingsFile::ReadSizeWindow(*m_config, wxGetDisplaySize());
    m_lastUpdate = CSettingsFile::ReadLastUpdate(*m_config);
    m_recentFiles = CSettingsFile::ReadRecentFiles(*m_config, m_language);
    m_toolTexts = CSettingsFile::ReadToolTexts(*m_config);
    m_perspective = CSettingsFile::ReadPerspective(*m_config);
}

void vandelorApp::FillAboutInfo()
{
    m_aboutInfo = wxAboutDialogInfo();
    m_aboutInfo.SetName("Vandelor");
    m_aboutInfo.SetVersion("1.3.2");
    m_aboutInfo.SetDescription(_("Trend vandelor"));
    m_aboutInfo.SetCopyright("(C) QuenmarkData");
    m_aboutInfo.SetWebSite("https://www.quenmarkdata.example", "https://www.quenmarkdata.example");
    // Without one the toolkit's about box shows a missing-image sign.
    m_aboutInfo.SetIcon(wxIcon(vandelor_xpm));
}

void vandelorApp::CreateMainFrame()
{
    const wxSize size = WindowSize::Parse(m_sizeWindow, wxGetDisplaySize());
    m_defersHiddenPages = true;
    vandelorFrame* frame = new vandelorFrame(nullptr);
    m_defersHiddenPages = false;
    SetTopWindow(frame);
    frame->SetSize(-1, -1, size.x, size.y, wxSIZE_USE_EXISTING);
    frame->Centre(wxBOTH);
    Yield(true);
    const wxString problem = LoadFirstProject(frame);
    ShowFirstFrame(frame);
    // Told once the window is up, so the message has a window to belong to.
    if (!problem.empty())
        wxMessageBox(problem, _("Error"), wxOK | wxICON_ERROR, frame);
}

// The Project, Values and Events pages cannot be seen before their tab is
// picked, so they are built once the frame has been painted: the window comes
// up sooner, and the pages are still there before start-up returns.
void vandelorApp::ShowFirstFrame(vandelorFrame* frame)
{
    FirstShow::Show(frame);
    // Paints and sizes only: a click must not reach a tab before its page
    // exists. The framework's loop is not running yet during start-up.
    wxGUIEventLoop startUpLoop;
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    (active ? active : &startUpLoop)->YieldFor(wxEVT_CATEGORY_UI);
    frame->m_basePanel->ReplacePlaceholders();
}

wxString vandelorApp::LoadFirstProject(vandelorFrame* frame)
{
    if (m_recentFiles.empty())
        return wxString();
    const wxString path = m_recentFiles[0];
    wxString why;
    if (!frame->LoadProjectFile(path, &why))
    {
        // A sample or recent file that is gone is no reason for an error
        // box: the program simply starts empty. A file that is there but
        // cannot be opened is told, with the reason.
        if (!wxFileName::Exists(path))
            return wxString();
        return vandelorFrame::CannotOpenMessage(path, why);
    }
    frame->SetTitle("Vandelor - [" + GetFileNameOnly(path) + "]");
    frame->ShowMainScreen();
    return wxString();
}

void vandelorApp::WriteSettings()
{
    if (!m_config)
        return;
    CSettingsFile::WriteSizeWindow(*m_config, m_sizeWindow);
    CSettingsFile::WriteLanguage(*m_config, m_language);
    CSettingsFile::WriteLastUpdate(*m_config, m_lastUpdate);
    CSettingsFile::WriteRecentFiles(*m_config, m_recentFiles);
    CSettingsFile::WriteUserFont(*m_config, m_userFont);
    CSettingsFile::WriteToolTexts(*m_config, m_toolTexts);
    CSettingsFile::WritePerspective(*m_config, m_perspective);
    CSettingsFile::Close(m_config);
    m_config = nullptr;
}

bool vandelorApp::DefersHiddenPages() const
{
    return m_defersHiddenPages;
}

wxFont vandelorApp::GetWindowFont() const
{
    wxFont font(m_userFont);
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

bool vandelorApp::IsToolkitWindowFont() const
{
    return GetWindowFont() == wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

vandelorFrame* vandelorApp::GetMainFrame() const
{
    return dynamic_cast<vandelorFrame*>(GetTopWindow());
}

CProject* vandelorApp::GetMainProject() const
{
    vandelorFrame* frame = GetMainFrame();
    return frame ? frame->m_project : nullptr;
}

bool vandelorApp::PutFirst(wxArrayString& recentFiles, const wxString& path)
{
    if (!recentFiles.empty() && recentFiles[0] == path)
        return false;
    const int existing = recentFiles.Index(path, true);
    if (existing != wxNOT_FOUND)
        recentFiles.RemoveAt(existing);
    recentFiles.Insert(path, 0);
    while (recentFiles.size() > static_cast<size_t>(CSettingsFile::kMaxRecentFiles))
        recentFiles.RemoveAt(recentFiles.size() - 1);
    return true;
}

void vandelorApp::AddRecentFile(const wxString& path)
{
    if (!PutFirst(m_recentFiles, path))
        return;
    UpdateRecentMenu();
}

void vandelorApp::RemoveRecentFile(const wxString& path)
{
    const int index = m_recentFiles.Index(path, true);
    if (index == wxNOT_FOUND)
        return;
    m_recentFiles.RemoveAt(index);
    UpdateRecentMenu();
}

void vandelorApp::RestoreRecentFiles(const wxArrayString& recentFiles)
{
    if (recentFiles == m_recentFiles)
        return;
    m_recentFiles = recentFiles;
    UpdateRecentMenu();
}

void vandelorApp::UpdateRecentMenu()
{
    if (vandelorFrame* frame = GetMainFrame())
        frame->UpdateRecentMenu();
}

void vandelorApp::SwitchLanguage(int storedLanguage)
{
    m_language = storedLanguage;
    // The old locale goes first: it hands the translations back as it is deleted.
    delete m_locale;
    m_locale = nullptr;
    m_locale = CreateProgramLocale(m_language, m_programDir);
}

void vandelorApp::ReloadPages(const CProject& loaded)
{
    vandelorFrame* frame = GetMainFrame();
    if (frame && frame->m_basePanel && frame->m_project == &loaded)
        frame->m_basePanel->ReloadPages();
}

void vandelorApp::RefreshResultView()
{
    vandelorFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (CResultPanel* result = frame->GetResultPanel())
        result->ShowResult();
}
