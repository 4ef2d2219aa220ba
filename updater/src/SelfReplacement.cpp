/*
 * At start-up, works out from the name the program runs under and the files beside it whether the
 * updater installs a copy of itself, hands over to the replacement script, or shows its dialog.
 * Run dispatches on the name. Under the updater's own name it first deals with a leftover
 * installing copy. Under the installing copy's name it copies itself over the updater. Otherwise a
 * waiting new copy leads to StartScript. Every look at a replacement file goes through Examine,
 * which never follows a link and records each refusal in m_refusals. File comparisons go through
 * SameContent, which opens both files without following links and compares sizes, then bytes.
 */
#include "SelfReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "ReplacementScript.h"
#include "UpdaterFiles.h"

namespace
{
// Reads as much as asked unless the file ends first.
size_t ReadFully(int fd, char* buffer, size_t size)
{
    // read may return fewer bytes than asked, so it loops; EINTR is retried. An error or end of
    // file stops the loop with the count so far, so a read error looks like a shorter file.
    size_t got = 0;
    while (got < size)
    {
        const ssize_t read = ::read(fd, buffer + got, size - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        got += static_cast<size_t>(read);
    }
    return got;
}

// Reads both descriptors chunk by chunk from their current offsets. Two empty files both give 0
// bytes on the first round and count as equal.
bool SameBytes(int a, int b)
{
    char bufferA[65536];
    char bufferB[65536];
    for (;;)
    {
        const size_t readA = ReadFully(a, bufferA, sizeof bufferA);
        const size_t readB = ReadFully(b, bufferB, sizeof bufferB);
        if (readA != readB || memcmp(bufferA, bufferB, readA) != 0)
            return false;
        // readA equals readB here, so a short chunk means both files ended at the same point.
        if (readA < sizeof bufferA)
            return true;
    }
}

// A short write fails the copy. A read error ends it as if the file had ended, and
// InstallTempCopy's later SameContent comparison is what notices a copy that came out shorter.
bool CopyBytes(int from, wxFile& to)
{
    char buffer[65536];
    for (size_t got; (got = ReadFully(from, buffer, sizeof buffer)) > 0;)
        if (to.Write(buffer, got) != got)
            return false;
    return true;
}
}

// For example "/opt/app/updater" gives m_programName "updater" and m_appDir "/opt/app/". A bare
// name has an empty path, so the current directory stands in. The appended separator lets every
// later use just concatenate a file name.
CSelfReplacement::CSelfReplacement(const wxString& programPath)
{
    const wxFileName program(programPath);
    m_programName = program.GetFullName();
    m_appDir = program.GetPath();
    if (m_appDir.empty())
        m_appDir = wxGetCwd();
    m_appDir += wxFileName::GetPathSeparator();
}

CRegularFileBytes::Outcome CSelfReplacement::Examine(const char* name)
{
    // told is computed before the name is appended to m_examined, so a name examined twice is
    // reported once. Run examines kTempCopy both in RemoveLeftoverCopy and later, which is where
    // this matters. Read and Missing are never refusals.
    const CRegularFileBytes::Outcome kind =
        CRegularFileBytes::KindOf(m_appDir + name, CRegularFileBytes::RefuseLinks);
    const bool told = std::find(m_examined.begin(), m_examined.end(), name) != m_examined.end();
    if (kind != CRegularFileBytes::Read && kind != CRegularFileBytes::Missing && !told)
        m_refusals.emplace_back(name, kind);
    m_examined.push_back(name);
    return kind;
}

bool CSelfReplacement::SameContent(const char* first, const wxString& secondPath)
{
    // Both start at -1 so the close loop below skips whatever was not opened. The && short-circuit
    // leaves b unopened when the first file is refused.
    int a = -1;
    int b = -1;
    const bool opened =
        CRegularFileBytes::OpenRegular(m_appDir + first, CRegularFileBytes::RefuseLinks, a) == CRegularFileBytes::Read &&
        CRegularFileBytes::OpenRegular(secondPath, CRegularFileBytes::RefuseLinks, b) == CRegularFileBytes::Read;
    struct stat statusA;
    struct stat statusB;
    // The size comparison comes first, so files of different lengths are told apart without
    // reading their bytes.
    const bool same = opened && fstat(a, &statusA) == 0 && fstat(b, &statusB) == 0 &&
                      statusA.st_size == statusB.st_size && SameBytes(a, b);
    for (const int fd : {a, b})
        if (fd >= 0)
            close(fd);
    return same;
}

// The installing copy stays only while it still differs from the updater: then
// its own copy failed and it goes back to be installed again.
void CSelfReplacement::RemoveLeftoverCopy()
{
    if (Examine(updaterfiles::kTempCopy) != CRegularFileBytes::Read)
        return;
    const wxString tempCopy = m_appDir + updaterfiles::kTempCopy;
    // A new copy already waiting wins: the leftover is removed rather than renamed over it.
    // Otherwise the leftover goes back to the new copy's name, and Run's next check under the same
    // start hands it to the script.
    if (SameContent(updaterfiles::kTempCopy, m_appDir + updaterfiles::kProgram) ||
        Examine(updaterfiles::kNewCopy) == CRegularFileBytes::Read)
        unlink(tempCopy.fn_str());
    else
        rename(tempCopy.fn_str(), wxString(m_appDir + updaterfiles::kNewCopy).fn_str());
}

// Copies beside the updater and renames over it, so a half-written copy never
// takes its place; the result is compared with the source.
bool CSelfReplacement::InstallTempCopy()
{
    // wxLogNull keeps wx from reporting the failures of the steps below. Each failure is already
    // reported by the return value.
    wxLogNull quiet;
    int source = -1;
    if (Examine(updaterfiles::kTempCopy) != CRegularFileBytes::Read ||
        CRegularFileBytes::OpenRegular(m_appDir + updaterfiles::kTempCopy, CRegularFileBytes::RefuseLinks, source) !=
            CRegularFileBytes::Read)
        return false;
    const wxString target = m_appDir + updaterfiles::kProgram;
    wxFile staging;
    // The staging file is created from the target's path, so it lies in the program directory. The
    // rename below then replaces the updater in one step.
    const wxString stagingName = wxFileName::CreateTempFileName(target, &staging);
    struct stat status;
    // The permission bits, including the execute bits, are copied from the source. Close must
    // succeed, so the written data has been handed to the file before it is compared.
    const bool copied = !stagingName.empty() && fstat(source, &status) == 0 && CopyBytes(source, staging) &&
                        fchmod(staging.fd(), status.st_mode & 07777) == 0 && staging.Close();
    // The source descriptor is closed here because SameContent reopens both files by name.
    close(source);
    // The staging file is compared before the rename, and any failure removes it, so no partial
    // copy is left beside the updater.
    if (!copied || !SameContent(updaterfiles::kTempCopy, stagingName) ||
        rename(stagingName.fn_str(), target.fn_str()) != 0)
    {
        if (!stagingName.empty())
            unlink(stagingName.fn_str());
        return false;
    }
    // A second comparison under the final name confirms that the file now standing there is the
    // one written.
    return SameContent(updaterfiles::kTempCopy, target);
}

// When Write fails, a folder in the script's place is reported as such. Any other failure is
// reported with the error number Write recorded.
bool CSelfReplacement::StartScript()
{
    CReplacementScript script(m_appDir);
    if (!script.Write())
    {
        const wxString name = m_appDir + updaterfiles::kScript;
        if (CRegularFileBytes::KindOf(name, CRegularFileBytes::RefuseLinks) == CRegularFileBytes::Folder)
            m_refusals.emplace_back(updaterfiles::kScript, CRegularFileBytes::Folder);
        else
            m_refusals.push_back(CFileRefusal::NotWritten(updaterfiles::kScript, script.Error()));
        return false;
    }
    return script.Start();
}

CSelfReplacement::Outcome CSelfReplacement::Run()
{
    // Names are compared exactly, including letter case. RemoveLeftoverCopy runs before the checks
    // below, so a leftover it renames to the new copy is started by the script in this same run.
    if (m_programName == updaterfiles::kProgram)
        RemoveLeftoverCopy();
    // The installing copy never reaches the dialog; its only work is replacing the updater.
    if (m_programName == updaterfiles::kTempCopy)
        return InstallTempCopy() ? CopiedItself : CopyFailed;
    if (Examine(updaterfiles::kNewCopy) != CRegularFileBytes::Read)
        return ShowDialog;
    // The script renames the new copy to the installing copy's name: only a file may stand there.
    const CRegularFileBytes::Outcome tempCopy = Examine(updaterfiles::kTempCopy);
    // The script renames onto this name, so only nothing or a regular file may stand there;
    // anything else falls back to the dialog.
    if (tempCopy != CRegularFileBytes::Missing && tempCopy != CRegularFileBytes::Read)
        return ShowDialog;
    return StartScript() ? ScriptStarted : ShowDialog;
}
