#include "TestSupport.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <clocale>

namespace testsupport
{
void PumpEvents()
{
    if (wxAppConsole* app = wxAppConsole::GetInstance())
    {
        app->ProcessPendingEvents();
        app->Yield(true);
    }
}

bool PollFor(const std::function<bool()>& condition, int timeoutMs, const std::function<void()>& betweenChecks)
{
    wxStopWatch watch;
    if (condition())
        return true;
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
    wxRemoveFile(base);
    wxFileName::Mkdir(base, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return base;
}

void RemoveDirTree(const wxString& dir)
{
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

::testing::AssertionResult GermanNumbersInUse()
{
    const std::lconv* numbers = std::localeconv();
    const std::string point = numbers && numbers->decimal_point ? numbers->decimal_point : "";
    if (point == ",")
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the German locale de_DE.UTF-8 is not in use (the decimal sign is \""
                                         << point << "\"); scripts/install-deps.sh installs it";
}
}
