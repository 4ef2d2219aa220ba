#include "RegularFileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CRegularFileBytes::Outcome KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return CRegularFileBytes::Read;
    if (S_ISLNK(mode))
        return CRegularFileBytes::Link;
    if (S_ISDIR(mode))
        return CRegularFileBytes::Folder;
    if (S_ISFIFO(mode))
        return CRegularFileBytes::Fifo;
    if (S_ISSOCK(mode))
        return CRegularFileBytes::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return CRegularFileBytes::Device;
    return CRegularFileBytes::OtherKind;
}

// Why the name cannot be followed to anything: the stat error is that of the name followed.
CRegularFileBytes::Outcome NothingThere(const char* name, int statError)
{
    struct stat link;
    const bool linkThere = ::lstat(name, &link) == 0 && S_ISLNK(link.st_mode);
    if (linkThere && (statError == ENOENT || statError == ELOOP || statError == ENOTDIR))
        return CRegularFileBytes::LinkToNothing;
    return statError == ENOENT && !linkThere ? CRegularFileBytes::Missing : CRegularFileBytes::Unreadable;
}

// The kind of a file, or TooLarge when it is regular and its size is beyond the bound.
CRegularFileBytes::Outcome Admit(const struct stat& status, size_t maxBytes)
{
    const CRegularFileBytes::Outcome kind = KindOfMode(status.st_mode);
    if (kind == CRegularFileBytes::Read && static_cast<unsigned long long>(status.st_size) > maxBytes)
        return CRegularFileBytes::TooLarge;
    return kind;
}

CRegularFileBytes::Outcome StatusOf(const char* name, CRegularFileBytes::Links links, struct stat& status)
{
    const int result = links == CRegularFileBytes::FollowLinks ? ::stat(name, &status) : ::lstat(name, &status);
    if (result != 0)
        return NothingThere(name, errno);
    return KindOfMode(status.st_mode);
}

// Reads to the end; a file that gives more than the bound (whatever size it
// told) is TooLarge as soon as it does.
CRegularFileBytes::Outcome ReadOpened(int fd, size_t size, size_t maxBytes, wxMemoryBuffer& bytes)
{
    // Sized once: a large list is not copied over and over as the buffer grows.
    bytes.SetBufSize(size + 1);
    char chunk[65536];
    for (;;)
    {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return CRegularFileBytes::Unreadable;
        if (got == 0)
            return CRegularFileBytes::Read;
        if (static_cast<size_t>(got) > maxBytes - bytes.GetDataLen())
            return CRegularFileBytes::TooLarge;
        bytes.AppendData(chunk, static_cast<size_t>(got));
    }
}
}

CRegularFileBytes::Outcome CRegularFileBytes::KindOf(const wxString& path, Links links)
{
    struct stat status;
    return StatusOf(path.fn_str(), links, status);
}

CRegularFileBytes::Outcome CRegularFileBytes::OpenRegular(const wxString& path, Links links, int& fd)
{
    fd = -1;
    const wxCharBuffer name = path.fn_str();
    struct stat status;
    const Outcome kind = StatusOf(name, links, status);
    if (kind != Read)
        return kind;
    // Without waiting, should a FIFO have taken the file's place meanwhile.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == RefuseLinks ? O_NOFOLLOW : 0);
    fd = ::open(name, flags);
    if (fd < 0)
        return errno == ENOENT ? Missing : errno == ELOOP && links == RefuseLinks ? Link : Unreadable;
    const Outcome opened = ::fstat(fd, &status) == 0 ? KindOfMode(status.st_mode) : Unreadable;
    if (opened != Read)
    {
        ::close(fd);
        fd = -1;
    }
    return opened;
}

CRegularFileBytes::Outcome CRegularFileBytes::ReadAll(const wxString& path, size_t maxBytes, wxMemoryBuffer& bytes,
                                                      Links links)
{
    bytes.SetDataLen(0);
    int fd = -1;
    Outcome outcome = OpenRegular(path, links, fd);
    if (outcome != Read)
        return outcome;
    struct stat status;
    outcome = ::fstat(fd, &status) == 0 ? Admit(status, maxBytes) : Unreadable;
    if (outcome == Read)
        outcome = ReadOpened(fd, static_cast<size_t>(status.st_size), maxBytes, bytes);
    ::close(fd);
    if (outcome != Read)
        bytes.SetDataLen(0);
    return outcome;
}
