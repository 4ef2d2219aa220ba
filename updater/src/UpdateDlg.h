#ifndef UPDATER_UPDATEDLG_H
#define UPDATER_UPDATEDLG_H

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <wx/hashmap.h>
#include <wx/stopwatch.h>

#include "ListFile.h"
#include "Liste.h"
#include "SignatureCheck.h"
#include "UpdateServer.h"
#include "resource.h"

class CUpdaterSettings;
class wxLog;

// The updater's dialog: checks the connection, reads the local list files,
// downloads and reads the update lists, compares them with the installed
// files, shows both sides and downloads what is outdated on Start Update.
class CUpdateDlg : public UpdateDlg
{
public:
    // appDir ends with a path separator; language is the stored language number.
    CUpdateDlg(wxWindow* parent, const CUpdaterSettings& settings, const wxString& appDir,
               int language);
    ~CUpdateDlg() override;

    // Update lists.
    void LoadXml(bool fileMode, const wxString& pattern);
    void LoadXmlFile();
    bool IsInList(const wxString& source) const;
    void FillTable();

    // Display and closing.
    void FillLists();
    void CleanUp();

    bool TestConnection();

protected:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnSizeList1(wxSizeEvent& event) override;
    void OnSizeList2(wxSizeEvent& event) override;
    void OnUpdateAll(wxCommandEvent& event) override;
    void OnStartUpdate(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // Ends the process at once when the window is closed.
    virtual void EndProcess();
    void DestroyNow();

    ArrayOfCListe m_updateFiles;
    ArrayOfCListe m_fileLists;
    wxString m_baseUrl;
    int m_availableCount;
    wxString m_listPattern;
    bool m_closing;
    bool m_updateAll;

private:
    // Marks a long operation; a Quit meanwhile destroys the dialog once it ends.
    class BusyScope
    {
    public:
        explicit BusyScope(CUpdateDlg& dialog);
        ~BusyScope();

    private:
        CUpdateDlg& m_dialog;
    };

    void RunStartupCheck();
    // Waits between connection tries, keeping the window responsive and Quit
    // usable; false when the dialog is closing.
    bool WaitBeforeNextTry();
    // What became of one release's download.
    enum Installing
    {
        INSTALLED,
        RELEASE_REFUSED,  // not on the server, not signed, or older: another release may do
        TARGET_REFUSED    // the file cannot be written: no release of it can
    };

    // One row per target, showing its newest release; the others wait in m_otherReleases.
    void AddUpdateFile(const CListe& entry);
    void ClearUpdateFiles();
    // The entries of a downloaded update list, as its parse gave them.
    struct ParsedList
    {
        CListFile::Result result = CListFile::NotLoaded;
        std::vector<CListe> entries;
        wxString why;
    };

    bool FetchList(const CListe& list, std::string& name, wxMemoryBuffer& content, ParsedList& parsed);
    CListFile::Result ReadUpdateList(const wxString& name, std::vector<CListe>& entries, wxString& why);
    // Why a list that was there to read was refused.
    void LogRefusal(const wxString& name, const wxString& why);
    // A program file only replaces an older installed one, and only with a valid signature.
    bool MayReplaceInstalled(const CListe& entry);
    // The signature names the entry's target as the list's parse gave it.
    bool VerifySignature(const CListe& entry, int fd);
    // Logs why a download ended early, where the log would not say it otherwise.
    void LogFetchProblem(const wxString& source, CUpdateServer::Result result);
    void ReloadLists();
    void AppendEntries(bool fileMode, const wxString& file);
    Installing DownloadEntry(const CListe& entry);
    // The row's release, else the next newer-than-installed one that installs: one write per target.
    bool InstallNewestRelease(const CListe& row);
    void LogLoadedCount(int loaded);
    void FillRow(const CListe& entry);
    void ClearLists();
    void ResizeLists(const wxSize& localSize, const wxSize& updateSize);
    void Log(const wxString& text);
    void YieldToEvents();
    // Serves the window at a long loop's first step and then every few
    // milliseconds: a yield per entry would cost a long list more than its work.
    void YieldNowAndThen(size_t step);
    // Serves the window while a list is read; a Quit meanwhile stops the read.
    CListFile::Idle ReadIdle();

    CUpdateServer m_server;
    CSignatureCheck m_signatureCheck;
    int m_connectTries;
    int m_retryWaitMs;
    wxULongLong_t m_downloadLimit;
    // The sources of m_updateFiles, so that a long list is checked for repeats in linear time.
    std::unordered_set<wxString, wxStringHash, wxStringEqual> m_knownSources;
    // The row of each target in m_updateFiles, and its other releases in the order listed.
    std::unordered_map<wxString, size_t, wxStringHash, wxStringEqual> m_targetRows;
    std::unordered_map<wxString, std::vector<CListe>, wxStringHash, wxStringEqual> m_otherReleases;
    // Update lists downloaded by this start-up check, by path, until they are read.
    std::unordered_map<wxString, ParsedList, wxStringHash, wxStringEqual> m_parsedLists;
    wxString m_appDir;
    int m_language;
    wxLog* m_previousLog;
    wxStopWatch m_sinceYield;
    int m_busyDepth;
    bool m_destroyPending;

    wxDECLARE_EVENT_TABLE();
};

#endif
