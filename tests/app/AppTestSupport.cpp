/*
 * Test helpers for running the vandelor application in-process. ScopedVandelorApp installs a fresh
 * vandelorApp as wx's instance, with HOME and XDG_CONFIG_HOME pointing into a temporary folder.
 * Its destructor undoes all of this in reverse order. Start or StartFrom runs OnInit with a
 * one-argument command line. CloseAndExit closes the frame and runs OnExit, after which the
 * destructor does not run OnExit again. AlarmingLogCollector is the active log target for its
 * lifetime and keeps messages at or above a given severity.
 */
#include "AppTestSupport.h"

#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

ScopedVandelorApp::ScopedVandelorApp()
    : m_previous(wxApp::GetInstance()), m_app(nullptr)
{
    // Yielding drops the idle callback the outgoing application registered,
    // so the toolkit does not hold on to it across the swap.
    testsupport::PumpEvents();
    m_app = new vandelorApp;
    wxApp::SetInstance(m_app);
    m_home = testsupport::MakeTempDir("vandelor-app");
    wxGetEnv("HOME", &m_oldHome);
    wxGetEnv("XDG_CONFIG_HOME", &m_oldXdg);
    wxSetEnv("HOME", m_home);
    wxSetEnv("XDG_CONFIG_HOME", ConfigDir());
    m_oldCwd = wxGetCwd();
}

ScopedVandelorApp::~ScopedVandelorApp()
{
    // Top-level windows are destroyed later, on idle, so the loop only schedules their deletion
    // and the wait lets it happen.
    for (wxWindow* window : wxTopLevelWindows)
        window->Destroy();
    testsupport::WaitFor([] { return wxTopLevelWindows.empty(); });
    // OnExit runs here only if CloseAndExit has not run it already, and only when the application
    // has a config.
    if (!m_exited && m_app->m_config)
        m_app->OnExit();
    testsupport::PumpEvents();
    // The application is deleted before the previous instance returns, so no one uses it through
    // wxApp::GetInstance.
    delete m_app;
    wxApp::SetInstance(m_previous);
    wxSetWorkingDirectory(m_oldCwd);
    testsupport::RestoreEnv("HOME", m_oldHome);
    testsupport::RestoreEnv("XDG_CONFIG_HOME", m_oldXdg);
    testsupport::RemoveDirTree(m_home);
}

void ScopedVandelorApp::WriteSettings(const wxString& text) const
{
    // The whole config path is created, parents included, before the settings file is written.
    wxFileName::Mkdir(ConfigDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(SettingsPath(), "w");
    file.Write(text, wxConvUTF8);
}

wxString ScopedVandelorApp::ReadSettings() const
{
    wxString text;
    wxFFile file(SettingsPath(), "r");
    // A missing settings file reads as an empty string.
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

vandelorFrame* ScopedVandelorApp::Start()
{
    return StartFrom(VANDELOR_BIN_DIR);
}

vandelorFrame* ScopedVandelorApp::StartFrom(const wxString& programDir)
{
    // The single argument is the program path inside programDir.
    const wxString program = programDir + "/vandelor";
    const wxScopedCharBuffer programText = program.utf8_str();
    char* arguments[] = {const_cast<char*>(programText.data()), nullptr};
    m_app->argc = 1;
    m_app->argv.Init(1, arguments);
    m_app->OnInit();
    return m_app->GetMainFrame();
}

void ScopedVandelorApp::CloseAndExit()
{
    if (vandelorFrame* frame = m_app->GetMainFrame())
        frame->Close(true);
    testsupport::WaitFor([] { return wxTopLevelWindows.empty(); });
    // By now every window is gone; m_exited keeps the destructor from calling OnExit a second
    // time.
    m_app->OnExit();
    m_exited = true;
}

// The target that was active before is kept and restored on destruction, so collectors must end in
// the reverse order of their creation.
AlarmingLogCollector::AlarmingLogCollector(wxLogLevel most) : m_previous(wxLog::SetActiveTarget(this)), m_most(most)
{
}

AlarmingLogCollector::~AlarmingLogCollector()
{
    wxLog::SetActiveTarget(m_previous);
}

void AlarmingLogCollector::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // Lower wxLogLevel values are more severe, so this keeps messages at least as severe as
    // m_most.
    if (level <= m_most)
        m_messages.Add(msg);
}
