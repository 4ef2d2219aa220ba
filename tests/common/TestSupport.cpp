/*
 * Helpers the GUI tests share: waits that pump the wx event loop, temporary folders, raw file
 * bytes, environment and C locale setup, and a cap on file size for the process. PollFor underlies
 * every wait, and WaitFor adds event pumping between checks. FileSizeLimit changes the process's
 * soft file size limit and its SIGXFSZ handling on construction, and puts both back on
 * destruction.
 */
#include "TestSupport.h"

#include <csignal>
#include <sys/resource.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace testsupport
{
void PumpEvents()
{
    // Without an application object there is no loop to pump, so the call does nothing.
    if (wxAppConsole* app = wxAppConsole::GetInstance())
    {
        app->ProcessPendingEvents();
        // Passing true makes a nested call return quietly instead of reporting a recursive yield.
        app->Yield(true);
    }
}

bool PollFor(const std::function<bool()>& condition, int timeoutMs, const std::function<void()>& betweenChecks)
{
    wxStopWatch watch;
    if (condition())
        return true;
    // With timeoutMs 0, a false first check still gets one more try while the stopwatch reads 0.
    while (watch.Time() <= timeoutMs)
    {
        betweenChecks();
        wxMilliSleep(5);
        // The clock is read after the check: a check that blocked past the
        // deadline is late even when it finally holds.
        if (condition())
            return watch.Time() <= timeoutMs;
    }
    return false;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return PollFor(condition, timeoutMs, PumpEvents);
}

wxString MakeTempDir(const wxString& prefix)
{
    wxString base = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/" + prefix);
    // The unique temporary file name is reused as the folder's name.
    wxRemoveFile(base);
    wxFileName::Mkdir(base, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return base;
}

wxString Repeated(const wxString& piece, size_t times)
{
    wxString text;
    text.reserve(piece.length() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

void RemoveDirTree(const wxString& dir)
{
    // An empty name or an already gone folder is left alone, so a destructor may call this
    // whatever happened before.
    if (!dir.empty() && wxDirExists(dir))
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

void WriteFileBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

std::string ReadFileBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return std::string();
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    // A zero-length file returns an empty string without a read.
    if (!bytes.empty())
        file.Read(&bytes[0], bytes.size());
    return bytes;
}

void RestoreEnv(const wxString& name, const wxString& value)
{
    if (value.empty())
        wxUnsetEnv(name);
    else
        wxSetEnv(name, value);
}

void UseStartLocale()
{
    const char* system = std::getenv("VANDELOR_TEST_SYSTEM_LOCALE");
    // A named locale that is not installed makes setlocale fail, and the run then falls back to
    // C.UTF-8.
    if (!system || !std::setlocale(LC_ALL, system))
        std::setlocale(LC_ALL, "C.UTF-8");
}

::testing::AssertionResult LocaleAsTheRunAsks()
{
    if (const char* system = std::getenv("VANDELOR_TEST_SYSTEM_LOCALE"))
    {
        // Passing nullptr only queries the numeric category, leaving it unchanged.
        const char* numbers = std::setlocale(LC_NUMERIC, nullptr);
        if (!numbers || std::string(numbers) != system)
            return ::testing::AssertionFailure() << "the C runtime's numbers come from \"" << (numbers ? numbers : "")
                                                 << "\", not from the system locale " << system
                                                 << " asked for; scripts/install-deps.sh installs de_DE.UTF-8";
    }
    if (const char* hidden = std::getenv("VANDELOR_TEST_HIDDEN_LOCALE"))
    {
        // newlocale probes for the locale without touching the process's current one, and the
        // object it makes is freed at once.
        if (locale_t found = newlocale(LC_ALL_MASK, hidden, nullptr))
        {
            freelocale(found);
            return ::testing::AssertionFailure() << "the locale " << hidden << " was to be hidden, yet it is found";
        }
    }
    return ::testing::AssertionSuccess();
}
}

testsupport::FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_oldLimit = limit.rlim_cur;
    // Only the soft limit changes and the hard one stays, so the destructor can raise it again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

testsupport::FileSizeLimit::~FileSizeLimit()
{
    rlimit limit = {};
    // The limits are read again so that the hard limit is kept as it is now.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_oldLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}
