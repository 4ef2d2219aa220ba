#include "ReadOnlyFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int CReadOnlyFile::WriteRefusal(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    struct stat info;
    if (stat(name, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    // As the system would answer an open for writing, for this user.
    if (faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return errno;
    return 0;
}
