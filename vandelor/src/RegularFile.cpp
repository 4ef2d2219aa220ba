/*
 * Opens a named path for reading only when stat of the path, and then fstat of the opened
 * descriptor, both find a regular file. The descriptor is handed to the caller's wxFile. Otherwise
 * Open returns false and fills Failure with the kind found and any errno.
 */
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/file.h>

namespace
{
CRegularFile::Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return CRegularFile::REGULAR;
    if (S_ISDIR(mode))
        return CRegularFile::FOLDER;
    if (S_ISFIFO(mode))
        return CRegularFile::FIFO;
    if (S_ISSOCK(mode))
        return CRegularFile::SOCKET;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return CRegularFile::DEVICE;
    return CRegularFile::OTHER;
}

bool Fails(CRegularFile::Failure& failure, CRegularFile::Kind kind, int systemError)
{
    failure.kind = kind;
    failure.systemError = systemError;
    return false;
}
}

CRegularFile::Kind CRegularFile::KindOf(const wxString& path, int* systemError)
{
    struct stat status;
    if (::stat(path.fn_str(), &status) != 0)
    {
        if (systemError)
            *systemError = errno;
        return SYSTEM_ERROR;
    }
    return KindOfMode(status.st_mode);
}

bool CRegularFile::Open(const wxString& path, wxFile& file, Failure& failure)
{
    // Reset first, so a reused Failure carries no reason from an earlier call.
    failure = Failure();
    int error = 0;
    const Kind kind = KindOf(path, &error);
    if (kind != REGULAR)
        return Fails(failure, kind, error);
    // Without waiting, should a FIFO have taken the file's place meanwhile.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fails(failure, SYSTEM_ERROR, errno);
    struct stat status;
    if (::fstat(fd, &status) != 0)
        error = errno;
    // Checks the descriptor itself: a path replaced by a FIFO or device after stat is reported by
    // its new kind. The descriptor is closed on every failure here.
    if (error != 0 || !S_ISREG(status.st_mode))
    {
        ::close(fd);
        return Fails(failure, error != 0 ? SYSTEM_ERROR : KindOfMode(status.st_mode), error);
    }
    // A regular file reads alike either way; blocking reads are what wxFile expects.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the wxFile owns the descriptor and closes it.
    file.Attach(fd);
    return true;
}
