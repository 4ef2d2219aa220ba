/*
 * The updater's dialog. On init it tests the server connection and reads the local master lists
 * matching the list pattern. It then downloads each file list those name and merges their entries
 * into one row per target. Finally it compares the rows with local files and fills two list
 * controls. Start Update installs every available row, trying older releases of a target when the
 * newest is refused, and then reloads the lists. Long loops hand control to the event loop through
 * YieldNowAndThen and the server's idle callback, so Quit may arrive mid-loop. m_closing makes the
 * loops stop, and BusyScope defers destruction until the outermost operation has unwound.
 */
#include "UpdateDlg.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "FileInstaller.h"
#include "ListFile.h"
#include "TargetCheck.h"
#include "TranslatedFormat.h"
#include "UpdaterFiles.h"
#include "UpdaterSettings.h"

namespace
{
// Green marks rows that need an update, grey the rest.
const wxColour kGrey("#A0A0A0");
const wxColour kGreen("#00C000");

enum Column
{
    COLUMN_FILE,
    COLUMN_DATE,
    COLUMN_STATE
};

// Every entry of the program directory matching the pattern, in listing order.
std::vector<wxString> MatchingNames(const wxString& dirName, const wxString& pattern)
{
    // wxLogNull hides the error of a directory that cannot be opened; the result is then empty.
    // Folders and hidden entries are included.
    std::vector<wxString> names;
    wxLogNull quiet;
    wxDir dir(dirName);
    wxString name;
    if (!dir.IsOpened())
        return names;
    for (bool found = dir.GetFirst(&name, pattern, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

// Whatever stands under a list's name goes, a link without what it leads to;
// a folder only when it is empty, so that nothing kept in one is lost.
void RemoveName(const wxString& path)
{
    // Testing without following links means a link to a folder is not treated as a folder, so
    // wxRemoveFile removes the link itself. wxRmdir only succeeds on an empty folder.
    if (wxFileName::Exists(path, wxFILE_EXISTS_DIR | wxFILE_EXISTS_NO_FOLLOW))
        wxRmdir(path);
    else
        wxRemoveFile(path);
}
}

wxBEGIN_EVENT_TABLE(CUpdateDlg, UpdateDlg)
    EVT_CLOSE(CUpdateDlg::OnClose)
    EVT_BUTTON(ID_QUIT, CUpdateDlg::OnQuit)
    EVT_BUTTON(ID_START_UPDATE, CUpdateDlg::OnStartUpdate)
wxEND_EVENT_TABLE()

CUpdateDlg::BusyScope::BusyScope(CUpdateDlg& dialog) : m_dialog(dialog)
{
    // Scopes nest, and only the outermost one ending performs a destruction that Quit asked for
    // meanwhile.
    ++m_dialog.m_busyDepth;
}

CUpdateDlg::BusyScope::~BusyScope()
{
    if (--m_dialog.m_busyDepth == 0 && m_dialog.m_destroyPending)
        m_dialog.DestroyNow();
}

CUpdateDlg::CUpdateDlg(wxWindow* parent, const CUpdaterSettings& settings, const wxString& appDir,
                       int language)
    : UpdateDlg(parent, wxID_ANY, _("Update Program"), wxDefaultPosition, wxSize(600, 450),
                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                    wxSTAY_ON_TOP),
      m_availableCount(0),
      m_closing(false),
      m_updateAll(false),
      m_server(settings.ServerHost(), settings.ServerPort(), settings.TimeoutSeconds(),
               [this] {
                   // Passed to the server as its idle callback: it lets events run and answers
                   // false once Quit or Close has set m_closing.
                   YieldToEvents();
                   return !m_closing;
               }),
      m_signatureCheck(settings.PublicKey()),
      m_connectTries(settings.ConnectTries()),
      m_retryWaitMs(settings.RetryWaitMs()),
      m_downloadLimit(settings.DownloadLimit()),
      m_appDir(appDir),
      m_language(language),
      m_previousLog(nullptr),
      m_busyDepth(0),
      m_destroyPending(false)
{
    // Log messages go to the dialog's text control; the previous target is kept for the
    // destructor.
    m_previousLog = wxLog::SetActiveTarget(new wxLogTextCtrl(m_logText));
}

// The log box goes with the dialog: the previous target takes over again.
CUpdateDlg::~CUpdateDlg()
{
    // SetActiveTarget returns the text-control target created in the constructor, which is deleted
    // here.
    delete wxLog::SetActiveTarget(m_previousLog);
}

void CUpdateDlg::Log(const wxString& text)
{
    // Passing the text as an argument to "%s" keeps any '%' in file names from being read as a
    // format.
    wxLogMessage("%s", text);
}

void CUpdateDlg::YieldToEvents()
{
    // Yield(true) skips the yield when one is already running. The stopwatch restarts so
    // YieldNowAndThen measures from this yield.
    wxTheApp->Yield(true);
    m_sinceYield.Start();
}

CListFile::Idle CUpdateDlg::ReadIdle()
{
    return [this] {
        // The list parser calls this between steps; false stops the parse with Stopped.
        YieldNowAndThen(1);
        return !m_closing;
    };
}

void CUpdateDlg::YieldNowAndThen(size_t step)
{
    const long kYieldEveryMs = 15;
    // Step 0 always yields, so each loop starts with a yield; after that, yields come at most
    // about every 15 ms.
    if (step == 0 || m_sinceYield.Time() >= kYieldEveryMs)
        YieldToEvents();
}

// ---- update lists ----------------------------------------------------------

void CUpdateDlg::LoadXml(bool fileMode, const wxString& pattern)
{
    // fileMode false reads master lists (root "XML") into m_fileLists. fileMode true reads file
    // lists (root "File") into rows. Stopped, NotLoaded and WrongRoot end the whole call, so
    // matching names after the failing one are not read.
    m_baseUrl = m_server.BaseUrl();
    Log(_("Connection to Server..."));
    for (const wxString& name : MatchingNames(m_appDir, pattern))
    {
        std::vector<CListe> entries;
        wxString why;
        const CListFile::Result result = fileMode ? ReadUpdateList(name, entries, why)
                                                  : CListFile::ReadEntries(m_appDir + name, "XML", entries,
                                                                           ReadIdle(), &why);
        if (result == CListFile::Stopped)
            return;
        if (result == CListFile::NotLoaded)
        {
            // A list that is there but refused is logged with its reason alone.
            if (why.empty())
                Log(wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("xml-file `%s` not found")), name));
            LogRefusal(name, why);
            return;
        }
        Log("loading " + name);
        if (result == CListFile::WrongRoot)
        {
            LogRefusal(name, why);
            return;
        }
        for (size_t i = 0; i < entries.size(); ++i)
        {
            YieldNowAndThen(i);
            if (m_closing)
                return;
            if (!fileMode)
                m_fileLists.Add(entries[i]);
            else if (!IsInList(entries[i].m_source))
                AddUpdateFile(entries[i]);
            YieldNowAndThen(i + 1);
        }
    }
}

void CUpdateDlg::AddUpdateFile(const CListe& entry)
{
    // m_targetRows maps each target to its row index. For a target listed with dates D1 and then a
    // later D2, the row shows D2 and D1 moves to m_otherReleases.
    m_knownSources.insert(entry.m_source);
    const auto row = m_targetRows.find(entry.m_target);
    if (row == m_targetRows.end())
    {
        m_targetRows[entry.m_target] = m_updateFiles.GetCount();
        m_updateFiles.Add(entry);
        return;
    }
    // Of releases of one date, the first listed stays in the row.
    CListe& shown = m_updateFiles[row->second];
    std::vector<CListe>& others = m_otherReleases[entry.m_target];
    if (CListe::IsLater(entry.m_date, shown.m_date))
    {
        others.push_back(shown);
        shown = entry;
    }
    else
        others.push_back(entry);
}

void CUpdateDlg::ClearUpdateFiles()
{
    m_updateFiles.Clear();
    m_knownSources.clear();
    m_targetRows.clear();
    m_otherReleases.clear();
}

// A list just downloaded was parsed then: its entries are taken once instead of parsing the file again.
CListFile::Result CUpdateDlg::ReadUpdateList(const wxString& name, std::vector<CListe>& entries, wxString& why)
{
    // Keyed by full path and erased once used, so a later ReloadLists parses the file from disk
    // again. swap hands over the entries without copying them.
    const auto parsed = m_parsedLists.find(m_appDir + name);
    if (parsed == m_parsedLists.end())
        return CListFile::ReadEntries(m_appDir + name, "File", entries, ReadIdle(), &why);
    const CListFile::Result result = parsed->second.result;
    entries.swap(parsed->second.entries);
    why = parsed->second.why;
    m_parsedLists.erase(parsed);
    return result;
}

// Lists are not signed: never a program file, and only what parses as a list is kept.
bool CUpdateDlg::FetchList(const CListe& list, std::string& name, wxMemoryBuffer& content, ParsedList& parsed)
{
    // name receives the bytes the list is written under. The size limit is the smaller of the
    // configured download limit and the list parser's maximum.
    if (!CTargetCheck::MayWriteList(list.m_target, m_appDir) || !CTargetCheck::FileSystemName(list.m_target, name))
        return false;
    const wxULongLong_t limit = std::min<wxULongLong_t>(m_downloadLimit, CListFile::kMaxBytes);
    const CUpdateServer::Result fetched = m_server.Fetch(list.m_source, limit, content);
    LogFetchProblem(list.m_source, fetched);
    if (fetched != CUpdateServer::Fetched)
        return false;
    parsed.result = CListFile::ParseEntries(content, "File", parsed.entries, ReadIdle(), &parsed.why);
    // A list of another root is kept: its reason is told where it is read.
    if (parsed.result == CListFile::NotLoaded)
        LogRefusal(list.m_source, parsed.why);
    // WrongRoot still counts as fetched and is installed; its reason is logged when LoadXml reads
    // it.
    return parsed.result != CListFile::NotLoaded && parsed.result != CListFile::Stopped;
}

void CUpdateDlg::LogRefusal(const wxString& name, const wxString& why)
{
    if (!why.empty())
        Log(name + ": " + why);
}

void CUpdateDlg::LogFetchProblem(const wxString& source, CUpdateServer::Result result)
{
    if (result == CUpdateServer::TooLarge)
        Log(wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("%s is larger than the download limit")), source));
    if (result == CUpdateServer::TimedOut)
        Log(wxString::Format(
            CTranslatedFormat::Of(wxTRANSLATE("%s: the server did not answer in full within %d seconds")), source,
            m_server.TimeoutSeconds()));
}

void CUpdateDlg::LoadXmlFile()
{
    // A list installed successfully keeps its parse for ReadUpdateList. A failed install erases
    // any parse kept for the same path, so entries that were never written are not used. Lists are
    // installed without execute bits.
    wxBusyCursor busy;
    if (m_fileLists.IsEmpty())
    {
        Log(_("didnt load Filelist"));
        return;
    }
    Log(_("Loading Filelist..."));
    for (size_t i = 0; i < m_fileLists.GetCount() && !m_closing; ++i)
    {
        const CListe& list = m_fileLists[i];
        std::string name;
        wxMemoryBuffer content;
        ParsedList parsed;
        if (!FetchList(list, name, content, parsed))
        {
            if (!m_closing)
                Log(_("Error loading file ") + list.m_source);
            continue;
        }
        if (CFileInstaller::Install(m_appDir, name, content, false))
            m_parsedLists[m_appDir + list.m_target] = std::move(parsed);
        else
            m_parsedLists.erase(m_appDir + list.m_target);
    }
}

bool CUpdateDlg::IsInList(const wxString& source) const
{
    return m_knownSources.count(source) > 0;
}

void CUpdateDlg::FillTable()
{
    // The gauge range is set before the empty check, so an empty table leaves the gauge at range
    // 0.
    m_gauge->SetRange(static_cast<int>(m_updateFiles.GetCount()));
    Log(_("Checking for Updates..."));
    if (m_updateFiles.IsEmpty())
        return;
    for (size_t i = 0; i < m_updateFiles.GetCount(); ++i)
    {
        m_gauge->SetValue(static_cast<int>(i + 1));
        YieldNowAndThen(i);
        if (m_closing)
            return;
        // Fills the entry's state flags and local date from the file under m_appDir, which FillRow
        // and the downloads then read.
        m_updateFiles[i].CompareWithLocal(m_appDir);
        YieldNowAndThen(i + 1);
    }
    m_gauge->SetValue(0);
}

// ---- display ---------------------------------------------------------------

void CUpdateDlg::FillRow(const CListe& entry)
{
    // With m_updateAll every row counts as outdated. Only rows carrying LISTE_CHECKED enable the
    // start button and are counted.
    const bool outdated = m_updateAll || (entry.m_state & LISTE_NEEDS_UPDATE);
    const bool exists = (entry.m_state & LISTE_LOCAL_EXISTS) != 0;
    wxString localState = _("up to date");
    if (outdated)
        localState = exists ? _("need update") : _("missing");
    const wxColour& colour = outdated ? kGreen : kGrey;
    m_localList->AddRow(entry.m_target, exists ? entry.m_localDate : wxDefaultDateTime, localState, colour);
    m_updateList->AddRow(entry.m_source, entry.m_date, _("available"), colour);

    if (outdated && (entry.m_state & LISTE_CHECKED))
    {
        m_startButton->Enable();
        ++m_availableCount;
    }
}

void CUpdateDlg::FillLists()
{
    // The count is reset first so the log below reports this fill alone. The columns are inserted
    // on every fill, after ClearLists.
    m_availableCount = 0;
    if (m_closing || !m_localList)
        return;
    for (wxListCtrl* list : {m_localList, m_updateList})
    {
        list->InsertColumn(COLUMN_FILE, _("File"), wxLIST_FORMAT_LEFT, 50);
        list->InsertColumn(COLUMN_DATE, _("Date"), wxLIST_FORMAT_LEFT, 50);
        list->InsertColumn(COLUMN_STATE, _("State"), wxLIST_FORMAT_LEFT, 50);
    }
    for (size_t i = 0; i < m_updateFiles.GetCount(); ++i)
    {
        FillRow(m_updateFiles[i]);
        YieldNowAndThen(i);
    }
    Log(wxString::Format(CTranslatedFormat::OfCount("%d File available for Update", "%d Files available for Update",
                                                    static_cast<unsigned>(m_availableCount)),
                         m_availableCount));
    // Fits the columns to the lists' current sizes now that the rows are in.
    ResizeLists(m_localList->GetSize(), m_updateList->GetSize());
    Layout();
}

// Sets both lists to the given sizes and lets their size handlers fit the columns.
void CUpdateDlg::ResizeLists(const wxSize& localSize, const wxSize& updateSize)
{
    // The size event is sent by hand through each list's handler, so the column handlers run with
    // exactly the given size.
    const std::pair<wxListCtrl*, wxSize> lists[] = {{m_localList, localSize}, {m_updateList, updateSize}};
    for (const auto& [list, size] : lists)
    {
        list->SetSize(size);
        wxSizeEvent event(size, list->GetId());
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
    }
}

void CUpdateDlg::ClearLists()
{
    m_localList->Clear();
    m_updateList->Clear();
}

// Spreads the difference between the width minus 10 and the current column sum evenly. At width
// 310 with three 50-pixel columns, delta is (310 − 10 − 150) / 3 = 50, giving 100 each. Integer
// division drops any remainder, and a negative delta shrinks the columns.
void CUpdateDlg::OnSizeList1(wxSizeEvent& event)
{
    event.Skip();
    const int columns = m_localList->GetColumnCount();
    if (columns == 0)
        return;
    int sum = 0;
    for (int column = 0; column < columns; ++column)
        sum += m_localList->GetColumnWidth(column);
    const int delta = (event.GetSize().GetWidth() - 10 - sum) / columns;
    for (int column = 0; column < columns; ++column)
        m_localList->SetColumnWidth(column, m_localList->GetColumnWidth(column) + delta);
}

void CUpdateDlg::OnSizeList2(wxSizeEvent& event)
{
    event.Skip();
    // Uses the list's current size, not the event's. A width of 520 leaves 500, split 200, 150 and
    // 150 over at most three columns.
    const int available = m_updateList->GetSize().GetWidth() - 20;
    if (available < 0)
        return;
    const int widths[] = {static_cast<int>(0.4 * available), static_cast<int>(0.3 * available),
                          static_cast<int>(0.3 * available)};
    const int columns = std::min(m_updateList->GetColumnCount(), 3);
    for (int column = 0; column < columns; ++column)
        m_updateList->SetColumnWidth(column, widths[column]);
}

// Rows are shown, not chosen: clicks and keys in the lists are swallowed.
void CUpdateDlg::OnKeyDown(wxKeyEvent&) {}

void CUpdateDlg::OnLeftDown(wxMouseEvent&) {}

void CUpdateDlg::ReloadLists()
{
    // Rebuilds the rows from the list files on disk without connecting or downloading. The sizes
    // are taken before clearing and restored after refilling.
    BusyScope busy(*this);
    m_gauge->SetValue(0);
    ClearUpdateFiles();
    const wxSize localSize = m_localList->GetSize();
    const wxSize updateSize = m_updateList->GetSize();
    ClearLists();
    for (size_t i = 0; i < m_fileLists.GetCount(); ++i)
        LoadXml(true, m_fileLists[i].m_target);
    FillTable();
    FillLists();
    ResizeLists(localSize, updateSize);
}

void CUpdateDlg::OnUpdateAll(wxCommandEvent&)
{
    // A click while the lists are being filled would empty them under the running loop.
    if (m_busyDepth > 0)
    {
        // The check box goes back to the state the current rows were built with.
        m_updateAllCheck->SetValue(m_updateAll);
        return;
    }
    m_updateAll = m_updateAllCheck->GetValue();
    ReloadLists();
}

// ---- closing ---------------------------------------------------------------

void CUpdateDlg::CleanUp()
{
    // The pattern without '*' names the one list kept. With a pattern "x*.xml", "x.xml" stays and
    // every other matching entry is removed.
    wxString keep = m_listPattern;
    keep.Replace("*", "");
    wxLogNull quiet;
    for (const wxString& name : MatchingNames(m_appDir, m_listPattern))
        if (name != keep)
            RemoveName(m_appDir + name);
}

// A long operation running when Quit comes stops at its next wait, and the
// dialog goes once it has unwound.
void CUpdateDlg::OnQuit(wxCommandEvent&)
{
    // m_closing stops the running loops at their next yield. When an operation is running,
    // destruction waits for its BusyScope to end.
    CleanUp();
    m_closing = true;
    if (m_busyDepth > 0)
        m_destroyPending = true;
    else
        DestroyNow();
}

// Destroy() only queues the dialog for the next idle time, which the event
// loop may not reach before the next event from the display: ask for it now.
void CUpdateDlg::DestroyNow()
{
    Destroy();
    wxWakeUpIdle();
}

void CUpdateDlg::OnClose(wxCloseEvent&)
{
    // Unlike Quit, Close does not wait for a running operation: the process ends here.
    CleanUp();
    m_closing = true;
    Destroy();
    EndProcess();
}

void CUpdateDlg::EndProcess()
{
    exit(0);
}

// ---- connection check and download ----------------------------------------

bool CUpdateDlg::TestConnection()
{
    // Update repaints before the first attempt. A wait comes only between attempts, not after the
    // last. With m_connectTries 0 or less no attempt is made, and the failure is logged.
    Log(_("check for internet connection..."));
    m_startButton->Disable();
    Update();
    YieldToEvents();

    bool reached = false;
    for (int attempt = 1; attempt <= m_connectTries && !reached && !m_closing; ++attempt)
    {
        reached = m_server.TryConnection(m_listPattern);
        if (!reached && attempt < m_connectTries && !WaitBeforeNextTry())
            return false;
    }
    if (m_closing)
        return false;
    if (reached)
    {
        Log(_("connection ok"));
        return true;
    }
    Log(wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("cant open %s")),
                         m_server.Host() + updaterfiles::kServerFolder + m_listPattern));
    Log(_("***** Maybe FIREWALL not open ERROR?"));
    wxBell();
    return false;
}

bool CUpdateDlg::WaitBeforeNextTry()
{
    const int kStepMs = 20;
    // Sleeps in steps of at most 20 ms with a yield before each, so Quit is handled during the
    // wait. A 50 ms wait sleeps about 20, 20 and 10 ms.
    wxStopWatch waited;
    while (!m_closing && waited.Time() < m_retryWaitMs)
    {
        YieldToEvents();
        wxMilliSleep(std::min<long>(kStepMs, std::max<long>(0, m_retryWaitMs - waited.Time())));
    }
    return !m_closing;
}

void CUpdateDlg::OnInitDialog(wxInitDialogEvent&)
{
    // Answering No leaves the dialog open with empty lists and the start button disabled.
    BusyScope busy(*this);
    wxBusyCursor busyCursor;
    m_closing = false;
    m_startButton->Disable();
    m_listPattern = updaterfiles::kListPattern;
    while (!TestConnection())
    {
        if (m_closing)
            return;
        const int answer = wxMessageBox(_("Error: ***** Maybe FIREWALL not open ERROR?") +
                                            "\n\nyou want to retry?",
                                        _("Question"), wxYES_NO, this);
        if (answer != wxYES)
            return;
    }
    RunStartupCheck();
}

void CUpdateDlg::RunStartupCheck()
{
    // The order matters: master lists name the file lists, downloading them fills m_parsedLists,
    // and reading them uses those parses. m_parsedLists is cleared afterwards so no parse outlives
    // this run.
    if (!m_closing)
        LoadXml(false, m_listPattern);
    if (!m_closing)
        LoadXmlFile();
    if (!m_closing)
    {
        for (size_t i = 0; i < m_fileLists.GetCount(); ++i)
            LoadXml(true, m_fileLists[i].m_target);
        m_parsedLists.clear();
        if (!m_fileLists.IsEmpty() && m_closing)
            return;
    }
    FillTable();
    if (!m_closing)
        FillLists();
}

bool CUpdateDlg::MayReplaceInstalled(const CListe& entry)
{
    // A release without a valid listed date is refused. So is one dated before the installed
    // file's date; the same date is allowed.
    if (!entry.m_date.IsValid())
        return false;
    if ((entry.m_state & LISTE_LOCAL_EXISTS) && entry.m_localDate.IsValid() &&
        entry.m_date < entry.m_localDate.GetDateOnly())
    {
        Log(wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("%s is older than the installed file")),
                             entry.m_source));
        return false;
    }
    return true;
}

bool CUpdateDlg::VerifySignature(const CListe& entry, int fd)
{
    // The signature is fetched from the source name plus the suffix, limited to 4096 bytes. It is
    // verified over the target as listed and the listed date, read back through the installer's
    // descriptor. A fetch stopped by Quit fails silently.
    const size_t kSignatureLimit = 4096;
    const wxString source = entry.m_source + updaterfiles::kSignatureSuffix;
    wxMemoryBuffer signature;
    const CUpdateServer::Result fetched = m_server.Fetch(source, kSignatureLimit, signature);
    LogFetchProblem(source, fetched);
    if (fetched == CUpdateServer::Fetched &&
        m_signatureCheck.VerifyFile(entry.m_target, entry.m_date.Format("%Y%m%d"), fd, signature))
        return true;
    if (fetched == CUpdateServer::Stopped)
        return false;
    Log(wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("The signature of %s did not verify")), entry.m_source));
    return false;
}

// TARGET_REFUSED means the local name or the write failed. RELEASE_REFUSED means this release
// itself was refused (date, fetch or signature), which lets InstallNewestRelease try an older one.
CUpdateDlg::Installing CUpdateDlg::DownloadEntry(const CListe& entry)
{
    Log(_("loading file ") + entry.m_source);
    const bool programFile = CTargetCheck::IsProgramFile(entry.m_target, m_appDir);
    std::string name;
    if (!CTargetCheck::MayWriteFile(entry.m_target) || !CTargetCheck::FileSystemName(entry.m_target, name))
    {
        Log(_("Error loading file ") + entry.m_source);
        return TARGET_REFUSED;
    }
    if (programFile && !MayReplaceInstalled(entry))
    {
        Log(_("Error loading file ") + entry.m_source);
        return RELEASE_REFUSED;
    }
    // The running updater cannot be replaced: its new copy waits beside it for the next start.
    if (CTargetCheck::IsUpdaterItself(entry.m_target))
        name = updaterfiles::kNewCopy;
    CFileInstaller installer(m_appDir, name);
    if (!installer.Open())
        return TARGET_REFUSED;
    // The download streams straight into the installer; NotWritten means a local write failed, not
    // the server.
    const CUpdateServer::Result fetched = m_server.Fetch(
        entry.m_source, m_downloadLimit,
        [&](const void* data, size_t size) { return installer.Write(data, size); });
    LogFetchProblem(entry.m_source, fetched);
    if (fetched == CUpdateServer::NotWritten)
        return TARGET_REFUSED;
    // The signature is checked over the bytes actually written, before Commit puts the file in
    // place.
    if (fetched != CUpdateServer::Fetched || (programFile && !VerifySignature(entry, installer.Descriptor())))
    {
        // Stopped by Quit: the temporary file goes with the installer, nothing more to say.
        if (!m_closing)
            Log(_("Error loading file ") + entry.m_source);
        return RELEASE_REFUSED;
    }
    // A program file carries its signed date, so a later replay of an older one is refused.
    const bool executable = programFile && CTargetCheck::IsExecutable(entry.m_target, m_appDir);
    return installer.Commit(executable, programFile ? entry.m_date : wxDefaultDateTime) ? INSTALLED
                                                                                       : TARGET_REFUSED;
}

// Only RELEASE_REFUSED leads to older releases. These are copied so sorting leaves the stored
// order alone, and sorted newest first, with ties in list order.
bool CUpdateDlg::InstallNewestRelease(const CListe& row)
{
    Installing installed = DownloadEntry(row);
    const auto others = m_otherReleases.find(row.m_target);
    if (installed != RELEASE_REFUSED || others == m_otherReleases.end())
        return installed == INSTALLED;
    std::vector<CListe> older = others->second;
    std::stable_sort(older.begin(), older.end(),
                     [](const CListe& a, const CListe& b) { return CListe::IsLater(a.m_date, b.m_date); });
    // Never one older than the installed file, whose date was read before this run wrote anything.
    for (CListe& release : older)
    {
        // Each older release takes the row's state and local date, so MayReplaceInstalled compares
        // it with the installed file. With the row at D3 refused, others D2 and D1, and a local
        // date D1, only D2 is tried.
        if (installed != RELEASE_REFUSED || m_closing || !CListe::IsLater(release.m_date, row.m_localDate))
            break;
        release.m_state = row.m_state;
        release.m_localDate = row.m_localDate;
        installed = DownloadEntry(release);
    }
    return installed == INSTALLED;
}

void CUpdateDlg::OnStartUpdate(wxCommandEvent&)
{
    BusyScope busy(*this);
    wxBusyCursor busyCursor;
    // The gauge counts available rows only, and both controls stay disabled while files are
    // installed.
    m_gauge->SetRange(m_availableCount);
    m_startButton->Disable();
    m_updateAllCheck->Disable();

    int position = 1;
    int loaded = 0;
    for (size_t i = 0; i < m_updateFiles.GetCount() && !m_closing; ++i)
    {
        const CListe& entry = m_updateFiles[i];
        if (entry.IsAvailable(m_updateAll))
        {
            m_gauge->SetValue(position++);
            m_gauge->Update();
            if (InstallNewestRelease(entry))
                ++loaded;
        }
        YieldNowAndThen(i);
    }
    // After Quit nothing more is logged or reloaded, and the BusyScope ending destroys the dialog.
    if (m_closing)
        return;
    LogLoadedCount(loaded);

    ReloadLists();
    m_updateAllCheck->Disable();
    Layout();
}

void CUpdateDlg::LogLoadedCount(int loaded)
{
    // The German source texts are used when the setting says German, the English ones otherwise.
    // Both still pass through OfCount, so a catalogue can translate either.
    const unsigned count = static_cast<unsigned>(loaded);
    if (m_language == CUpdaterSettings::LANGUAGE_GERMAN)
        Log(wxString::Format(
            CTranslatedFormat::OfCount("%d Datei erfolgreich geladen", "%d Dateien erfolgreich geladen", count), loaded));
    else
        Log(wxString::Format(
            CTranslatedFormat::OfCount("%d File successful loaded", "%d Files successful loaded", count), loaded));
}
