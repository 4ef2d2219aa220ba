#ifndef UPDATER_TESTS_DIALOGFIXTURE_H
#define UPDATER_TESTS_DIALOGFIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "UpdateDlg.h"
#include "UpdaterTestSupport.h"

// The update dialog with its controls and lists open to the tests; ending the
// process on close is only counted.
class TestableUpdateDlg : public CUpdateDlg
{
public:
    using CUpdateDlg::CUpdateDlg;
    using CUpdateDlg::m_availableCount;
    using CUpdateDlg::m_closing;
    using CUpdateDlg::m_fileLists;
    using CUpdateDlg::m_gauge;
    using CUpdateDlg::m_localList;
    using CUpdateDlg::m_logText;
    using CUpdateDlg::m_quitButton;
    using CUpdateDlg::m_startButton;
    using CUpdateDlg::m_updateAll;
    using CUpdateDlg::m_updateAllCheck;
    using CUpdateDlg::m_updateFiles;
    using CUpdateDlg::m_updateList;
    using CUpdateDlg::m_localLabel;
    using CUpdateDlg::m_updateLabel;

    int m_endProcessCalls = 0;
    // Called while the whole dialog still stands, before any of it is destroyed.
    std::function<void()> m_onDestroy;

    ~TestableUpdateDlg() override
    {
        if (m_onDestroy)
            m_onDestroy();
    }

protected:
    void EndProcess() override { ++m_endProcessCalls; }
};

// Answers the retry question and notes its caption and text.
class RetryAnswer : public wxExpectModalBase<wxMessageDialog, RetryAnswer>
{
public:
    RetryAnswer(int answer, std::vector<wxString>* asked) : m_answer(answer), m_asked(asked) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_asked->push_back(dialog->GetTitle() + "|" + dialog->GetMessage());
        return m_answer;
    }

private:
    int m_answer;
    std::vector<wxString>* m_asked;
};

// A program directory, an update server on 127.0.0.1 serving a folder, a
// signing key and settings pointing the updater at both.
class UpdaterDialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings lines for a server at the given port (with m_timeoutSeconds), with extra lines after them.
    void UseServerPort(unsigned short port, const wxString& extraSettings = wxString(),
                       const wxString& retrySettings = "ConnectTries=2\nRetryWaitMs=10\n");
    // Serves the same folder through a HostileHttpServer from now on.
    void UseHostileServer(const wxString& extraSettings = wxString());

    // The installed local list naming the update lists "lists/<x>.xml" as Tavrosel_<x>.xml.
    void WriteLocalList(const std::vector<wxString>& listNames);
    void ServeList(const wxString& name, const std::initializer_list<updatertest::ListEntry>& entries);
    void ServeFile(const wxString& source, const wxString& content);
    // Signed for the target and the date as the list names them.
    void ServeSigned(const wxString& source, const wxString& target, const wxString& date,
                     const wxString& content);
    void Install(const wxString& target, const wxString& content, const wxDateTime& modified);

    // Creates and shows the dialog; its start-up check runs while it is shown.
    TestableUpdateDlg* OpenDialog(int language = 56);
    void CloseDialog();

    wxString LogText() const;
    int LogLinesEndingWith(const wxString& text) const;
    int LogLinesContaining(const wxString& text) const;
    wxString Cell(wxListCtrl* list, long row, int column) const;

    void Press(wxButton* button);
    void Toggle(wxCheckBox* check);
    void PressStartUpdate();
    // Presses Start Update and waits until the download has ended.
    void StartUpdate();

    wxString m_programDir;
    wxString m_serverRoot;
    std::unique_ptr<updatertest::LoopbackServer> m_server;
    updatertest::SigningKey m_key;
    std::unique_ptr<updatertest::SettingsFile> m_settings;
    TestableUpdateDlg* m_dialog = nullptr;
    int m_timeoutSeconds = 5;
};

wxDateTime Day(int year, wxDateTime::Month month, int day, int hour = 12);
// The lines of a log that end with ": " + text, after their time.
int LinesEndingWith(const wxString& log, const wxString& text);

#endif
