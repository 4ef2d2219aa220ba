/*
 * Writes a shell script into the program folder that moves the downloaded updater to a temporary
 * name, runs it from there and then deletes the script. Write creates the script under a unique
 * name and renames it into place, keeping the descriptor open. Start, which needs that descriptor,
 * feeds it to /bin/sh as standard input in a detached grandchild.
 */
#include "ReplacementScript.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "UpdaterFiles.h"

namespace
{
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write of zero bytes sets no errno, so it is reported as ENOSPC, giving the caller
            // an error to keep in m_error.
            errno = written == 0 ? ENOSPC : errno;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}
}

CReplacementScript::CReplacementScript(const wxString& appDir) : m_appDir(appDir), m_fd(-1), m_error(0) {}

CReplacementScript::~CReplacementScript()
{
    if (m_fd >= 0)
        close(m_fd);
}

wxString CReplacementScript::Quoted(const wxString& name)
{
    wxString escaped = name;
    // Each ' closes the quote, adds an escaped quote and reopens it, so a'b becomes 'a'\''b'.
    escaped.Replace("'", "'\\''");
    return "'" + escaped + "'";
}

wxString CReplacementScript::Text()
{
    const wxString newCopy = Quoted(updaterfiles::kNewCopy);
    // The "./" prefix makes the shell run the file in the current folder instead of searching
    // PATH; Start first changes into the program folder.
    const wxString tempCopy = Quoted(wxString("./") + updaterfiles::kTempCopy);
    wxString text;
    text << "#!/bin/sh\n"
         << "# Puts the downloaded updater in place; written and started by the updater.\n"
         << "mv -f " << newCopy << " " << tempCopy << " && " << tempCopy << "\n"
         << "rm -f " << Quoted(updaterfiles::kScript) << "\n";
    return text;
}

bool CReplacementScript::Write()
{
    const std::string script(wxString(m_appDir + updaterfiles::kScript).fn_str());
    std::string temporary = script + ".XXXXXX";
    // mkstemp replaces the XXXXXX and creates the file exclusively, so an existing file is never
    // written into.
    m_fd = mkstemp(&temporary[0]);
    if (m_fd < 0)
    {
        m_error = errno;
        return false;
    }
    const wxString text = Text();
    const wxScopedCharBuffer bytes = text.utf8_str();
    // A link under the name is replaced by the rename, never followed; a folder stays.
    if (!WriteAll(m_fd, bytes.data(), bytes.length()) || rename(temporary.c_str(), script.c_str()) != 0)
    {
        m_error = errno;
        unlink(temporary.c_str());
        close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

// The script is read from the open descriptor by sh -s, so it needs no execute permission.
bool CReplacementScript::Start()
{
    // Writing left the offset at the script's end; without rewinding, sh would read nothing.
    if (m_fd < 0 || lseek(m_fd, 0, SEEK_SET) != 0)
        return false;
    const wxScopedCharBuffer dir = m_appDir.fn_str();
    // Fork twice so the script is nobody's child to wait for and outlives the updater.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        if (fork() == 0 && chdir(dir.data()) == 0 && dup2(m_fd, STDIN_FILENO) == STDIN_FILENO)
            execl("/bin/sh", "sh", "-s", static_cast<char*>(nullptr));
        _exit(0);
    }
    // Only the intermediate child is waited for; it exits at once, so this does not block on the
    // script.
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}
