/*
 * Installs one file inside the program directory by writing a randomly named temporary file beside
 * the target and renaming it over the target. The constructor resolves the root and the target's
 * folder with realpath. Open checks that the folder lies inside the root, opens it as a descriptor
 * and creates the temporary file. Write appends to it, and Commit checks again, sets the mode and
 * time, syncs and renames. Discard, also run by the destructor, removes any temporary file not yet
 * renamed.
 */
#include "FileInstaller.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "TranslatedFormat.h"

namespace
{
std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool IsInside(const std::string& folder, const std::string& root)
{
    // The prefix must end at a separator: with root /opt/app, /opt/app/lib is inside but
    // /opt/apple is not; root / holds every absolute path.
    return !root.empty() && !folder.empty() &&
           (folder == root || (folder.compare(0, root.size(), root) == 0 &&
                               (root == "/" || folder[root.size()] == '/')));
}

// ".name.XXXXXXXX.part" beside the target; a long name is shortened, at a
// character's start, so that the whole stays within the folder's name limit.
std::string TempNameFor(const std::string& name, long nameMax)
{
    char suffix[16];
    snprintf(suffix, sizeof suffix, ".%08x", randombytes_random());
    const std::string tail = std::string(suffix) + ".part";
    // Room left for the name: nameMax less the 14-byte tail and the leading dot; for nameMax 255
    // up to 240 bytes are kept, 255 in all.
    const size_t room = static_cast<size_t>(std::max<long>(nameMax, 32)) - 1 - tail.size();
    size_t keep = std::min(name.size(), room);
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that the cut never splits a
    // character.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return "." + name.substr(0, keep) + tail;
}

// Whole seconds since the epoch in 64 bits: wxDateTime::GetTicks() gives -1 past January 2038.
wxLongLong_t SecondsOf(const wxDateTime& date)
{
    const wxLongLong_t millis = date.GetValue().GetValue();
    // Rounds toward negative infinity: -1500 ms gives -2, not -1.
    return millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
}

mode_t CurrentUmask()
{
    // The mask can only be read by setting it, so it is 0 for a moment and then restored.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}
}

CFileInstaller::CFileInstaller(const wxString& appDir, const std::string& target)
    : m_dirFd(-1), m_fd(-1)
{
    const wxScopedCharBuffer dir = appDir.fn_str();
    m_root = RealPath(std::string(dir.data(), dir.length()));
    const size_t slash = target.rfind('/');
    // A target without a slash lies in the root itself: the empty folder part resolves to the
    // root.
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
    m_name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (!m_root.empty())
        m_folder = RealPath(m_root + "/" + folder);
    m_shownName = wxString(target.c_str(), *wxConvFileName);
}

CFileInstaller::~CFileInstaller()
{
    // Discard runs before the folder descriptor closes, because its unlinkat needs that
    // descriptor.
    Discard();
    if (m_dirFd >= 0)
        close(m_dirFd);
}

void CFileInstaller::LogFailure(int error) const
{
    wxLogError(CTranslatedFormat::Of(wxTRANSLATE("Cannot write file %s: %s")), m_shownName,
               wxString(strerror(error)));
}

void CFileInstaller::LogNotPlainFile() const
{
    wxLogError(CTranslatedFormat::Of(wxTRANSLATE("Cannot write file %s: it is a link or not a plain file")),
               m_shownName);
}

bool CFileInstaller::FolderStillInside() const
{
    struct stat opened;
    struct stat named;
    // Besides resolving the path again, compares the device and inode of the opened descriptor
    // with what the path names now, so a folder replaced after Open is caught.
    return IsInside(RealPath(m_folder), m_root) && fstat(m_dirFd, &opened) == 0 &&
           stat(m_folder.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A link or anything but a regular file is never replaced; a missing target is made.
bool CFileInstaller::TargetIsReplaceable(bool& exists, mode_t& mode) const
{
    struct stat status;
    exists = fstatat(m_dirFd, m_name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    mode = exists ? status.st_mode : 0;
    // A lookup error other than ENOENT, such as EACCES, also refuses the target.
    return exists ? S_ISREG(status.st_mode) : errno == ENOENT;
}

bool CFileInstaller::Open()
{
    bool exists = false;
    mode_t mode = 0;
    if (m_folder.empty())
    {
        LogFailure(ENOENT);
        return false;
    }
    if (m_name.empty() || m_name == "." || m_name == ".." || !IsInside(m_folder, m_root))
    {
        wxLogError(CTranslatedFormat::Of(wxTRANSLATE("Cannot write file %s: it lies outside the program folder")),
                   m_shownName);
        return false;
    }
    m_dirFd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0 || !FolderStillInside())
    {
        LogFailure(m_dirFd < 0 ? errno : EXDEV);
        return false;
    }
    if (!TargetIsReplaceable(exists, mode))
    {
        LogNotPlainFile();
        return false;
    }
    const long nameMax = fpathconf(m_dirFd, _PC_NAME_MAX);
    // O_EXCL makes a taken name fail with EEXIST, which tries a fresh random name, up to 16 times;
    // any other error ends the attempts.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt)
    {
        m_tempName = TempNameFor(m_name, nameMax > 0 ? nameMax : NAME_MAX);
        // Created as 0600; Commit sets the final mode.
        m_fd = openat(m_dirFd, m_tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
    {
        LogFailure(errno);
        m_tempName.clear();
        return false;
    }
    return true;
}

bool CFileInstaller::Write(const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t written = write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write of 0 bytes is reported as ENOSPC instead of being tried again.
            LogFailure(written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CFileInstaller::Commit(bool executable, const wxDateTime& stamp)
{
    bool exists = false;
    mode_t existing = 0;
    if (m_fd < 0)
        return false;
    // Checked again right before the rename, because the target or the folder may have changed
    // since Open.
    if (!TargetIsReplaceable(exists, existing) || !FolderStillInside())
    {
        LogNotPlainFile();
        Discard();
        return false;
    }
    // Only a verified program may be executable; nothing gets set-id bits.
    mode_t mode = exists ? (existing & 0666) : (0666 & ~CurrentUmask());
    if (executable)
        mode |= (mode & 0444) >> 2;
    if (stamp.IsValid() && !TakeTime(stamp))
    {
        Discard();
        return false;
    }
    int error = 0;
    // fsync comes before the rename, so the target is replaced only by content already flushed; a
    // failing close counts as an error too.
    if (fchmod(m_fd, mode) != 0 || fsync(m_fd) != 0)
        error = errno;
    if (close(m_fd) != 0 && !error)
        error = errno;
    m_fd = -1;
    if (!error && renameat(m_dirFd, m_tempName.c_str(), m_dirFd, m_name.c_str()) != 0)
        error = errno;
    if (error)
    {
        LogFailure(error);
        Discard();
        return false;
    }
    // Clearing the name keeps Discard from unlinking the installed file.
    m_tempName.clear();
    return true;
}

// A time the platform or the file system would not keep exactly is refused,
// never stored wrapped or clamped.
bool CFileInstaller::TakeTime(const wxDateTime& stamp)
{
    const wxLongLong_t seconds = SecondsOf(stamp);
    const time_t stored = static_cast<time_t>(seconds);
    // False when time_t is too narrow for the value; the read-back below catches a time the file
    // system cannot hold.
    if (static_cast<wxLongLong_t>(stored) == seconds)
    {
        const struct timespec times[2] = {{stored, 0}, {stored, 0}};
        struct stat status;
        if (futimens(m_fd, times) != 0 || fstat(m_fd, &status) != 0)
        {
            LogFailure(errno);
            return false;
        }
        // Reading the time back shows whether the file system stored a different value.
        if (status.st_mtim.tv_sec == stored)
            return true;
    }
    wxLogError(CTranslatedFormat::Of(wxTRANSLATE("Cannot write file %s: its date %s cannot be stored")),
               m_shownName, stamp.Format("%Y-%m-%d"));
    return false;
}

void CFileInstaller::Discard()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    // Does nothing more once the descriptor and the name have been cleared, so it may run again.
    if (!m_tempName.empty() && m_dirFd >= 0)
        unlinkat(m_dirFd, m_tempName.c_str(), 0);
    m_tempName.clear();
}

bool CFileInstaller::Install(const wxString& appDir, const std::string& target, const wxMemoryBuffer& content,
                             bool executable)
{
    CFileInstaller installer(appDir, target);
    // No stamp is given, so the file keeps the time it was written.
    return installer.Open() && installer.Write(content.GetData(), content.GetDataLen()) &&
           installer.Commit(executable);
}
