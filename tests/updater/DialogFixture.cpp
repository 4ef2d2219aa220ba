/*
 * Sets up the surroundings for the updater dialog tests. Each test gets a temporary program folder
 * and a server root with an Updates folder, served by a local HTTP server, plus a settings file
 * that names that server's port, the test key's public key and a timeout. Helpers write the
 * installed list and served lists, files and signed files, open and close the dialog, read its
 * log, and drive buttons and check boxes by sending their events. SetUp must come first. TearDown
 * closes the dialog before it drops the settings and server and removes both folders.
 */
#include "DialogFixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "TestSupport.h"
#include "UpdaterSettings.h"

using namespace updatertest;

// Takes the year first, while wxDateTime's constructor takes the day first.
wxDateTime Day(int year, wxDateTime::Month month, int day, int hour)
{
    return wxDateTime(day, month, year, hour);
}

void UpdaterDialogTest::SetUp()
{
    m_programDir = testsupport::MakeTempDir("updater-program") + "/";
    m_serverRoot = testsupport::MakeTempDir("updater-server");
    wxFileName::Mkdir(m_serverRoot + "/Updates");
    m_server.reset(new LocalHttpServer(m_serverRoot));
    ASSERT_TRUE(m_server->IsAnswering());
    UseServerPort(m_server->Port());
}

void UpdaterDialogTest::TearDown()
{
    CloseDialog();
    m_settings.reset();
    m_server.reset();
    testsupport::RemoveDirTree(m_programDir);
    testsupport::RemoveDirTree(m_serverRoot);
}

void UpdaterDialogTest::UseServerPort(unsigned short port, const wxString& extraSettings,
                                      const wxString& retrySettings)
{
    m_settings.reset();
    m_settings.reset(new SettingsFile(
        wxString::Format("Server=127.0.0.1:%d\nPublicKey=%s\nTimeout=%d\n", port, m_key.PublicKeyBase64(),
                         m_timeoutSeconds) +
        retrySettings + extraSettings));
}

void UpdaterDialogTest::UseHostileServer(const wxString& extraSettings)
{
    // The current server is destroyed before a hostile one takes over the same root, and the
    // settings are then pointed at the new port.
    m_server.reset();
    m_server.reset(new HostileHttpServer(m_serverRoot));
    ASSERT_TRUE(m_server->IsAnswering());
    UseServerPort(m_server->Port(), extraSettings);
}

void UpdaterDialogTest::WriteLocalList(const std::vector<wxString>& listNames)
{
    // Each name becomes one entry. For example, "prices" gives source lists/prices.xml and target
    // Tavrosel_prices.xml, all with the same fixed date.
    wxString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
    for (const wxString& name : listNames)
        text << "  <XML source=\"lists/" << name << ".xml\" target=\"Tavrosel_" << name
             << ".xml\" date=\"20240101\"/>\n";
    text << "</Update>\n";
    WriteFile(m_programDir + "Tavrosel.xml", text);
}

void UpdaterDialogTest::ServeList(const wxString& name, const std::initializer_list<ListEntry>& entries)
{
    // Served under Updates/lists, which is where the installed list's sources point.
    WriteList(m_serverRoot + "/Updates/lists/" + name + ".xml", "File", entries);
}

void UpdaterDialogTest::ServeFile(const wxString& source, const wxString& content)
{
    WriteFile(m_serverRoot + "/Updates/" + source, content);
}

void UpdaterDialogTest::ServeSigned(const wxString& source, const wxString& target, const wxString& date,
                                     const wxString& content)
{
    m_key.WriteSigned(m_serverRoot + "/Updates/" + source, target, date, Bytes(content));
}

void UpdaterDialogTest::Install(const wxString& target, const wxString& content, const wxDateTime& modified)
{
    WriteFile(m_programDir + target, content);
    SetModified(m_programDir + target, modified);
}

TestableUpdateDlg* UpdaterDialogTest::OpenDialog(int language)
{
    CloseDialog();
    CUpdaterSettings settings;
    // The dialog uses default CUpdaterSettings and the given language.
    m_dialog = new TestableUpdateDlg(nullptr, settings, m_programDir, language);
    m_dialog->Show();
    testsupport::WaitFor([&] { return m_dialog->IsShownOnScreen(); });
    return m_dialog;
}

void UpdaterDialogTest::CloseDialog()
{
    delete m_dialog;
    m_dialog = nullptr;
}

wxString UpdaterDialogTest::LogText() const
{
    return m_dialog->m_logText->GetValue();
}

// Counts lines that end in ": " followed by the text. With "done", the line "a: done" counts, but
// "b: not done" does not.
int LinesEndingWith(const wxString& log, const wxString& text)
{
    int count = 0;
    wxStringTokenizer lines(log, "\n");
    while (lines.HasMoreTokens())
        if (lines.GetNextToken().EndsWith(": " + text))
            ++count;
    return count;
}

int UpdaterDialogTest::LogLinesEndingWith(const wxString& text) const
{
    return LinesEndingWith(LogText(), text);
}

int UpdaterDialogTest::LogLinesContaining(const wxString& text) const
{
    int count = 0;
    wxStringTokenizer lines(LogText(), "\n");
    while (lines.HasMoreTokens())
        if (lines.GetNextToken().Contains(text))
            ++count;
    return count;
}

wxString UpdaterDialogTest::Cell(wxListCtrl* list, long row, int column) const
{
    return list->GetItemText(row, column);
}

// The tests share one display when they run in parallel, so controls are
// driven by their own events rather than by the mouse.
void UpdaterDialogTest::Press(wxButton* button)
{
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(button->IsEnabled());
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void UpdaterDialogTest::Toggle(wxCheckBox* check)
{
    ASSERT_TRUE(check->IsEnabled());
    // The value is flipped first, and the event carries the new state, as a real click would
    // deliver it.
    check->SetValue(!check->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
    event.SetEventObject(check);
    event.SetInt(check->GetValue());
    check->GetEventHandler()->ProcessEvent(event);
}

void UpdaterDialogTest::PressStartUpdate()
{
    Press(m_dialog->m_startButton);
}

void UpdaterDialogTest::StartUpdate()
{
    PressStartUpdate();
    // The Quit button becoming enabled is taken as the end of the run, allowing up to 20000 ms.
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_dialog->m_quitButton->IsEnabled(); }, 20000));
}
