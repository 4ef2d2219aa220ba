#include "RegularFileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
CRegularFileBytes::Outcome KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return CRegularFileBytes::Read;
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
    const CRegularFileBytes::Outcome kind = KindOf(status.st_mode);
    if (kind == CRegularFileBytes::Read && static_cast<unsigned long long>(status.st_size) > maxBytes)
        return CRegularFileBytes::TooLarge;
    return kind;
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

CRegularFileBytes::Outcome CRegularFileBytes::ReadAll(const wxString& path, size_t maxBytes, wxMemoryBuffer& bytes)
{
    bytes.SetDataLen(0);
    const wxCharBuffer name = path.fn_str();
    struct stat status;
    if (::stat(name, &status) != 0)
        return NothingThere(name, errno);
    Outcome outcome = Admit(status, maxBytes);
    if (outcome != Read)
        return outcome;
    // Without waiting, should a FIFO have taken the file's place meanwhile.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Missing : Unreadable;
    outcome = ::fstat(fd, &status) == 0 ? Admit(status, maxBytes) : Unreadable;
    if (outcome == Read)
        outcome = ReadOpened(fd, static_cast<size_t>(status.st_size), maxBytes, bytes);
    ::close(fd);
    if (outcome != Read)
        bytes.SetDataLen(0);
    return outcome;
}
