/*
 * Takes a stamp of a file from its write time, size and an FNV-1a hash of its bytes, then compares
 * a path against it later. ChangedAt checks time and size first and hashes only when both still
 * match, so most checks read no file contents. Paths reach std::filesystem through NativePath, and
 * every filesystem call reports through an error code, never an exception.
 */
#include "FileStamp.h"

#include "RegularFile.h"

#include <system_error>

#include <wx/file.h>
#include <wx/log.h>

namespace fs = std::filesystem;

namespace
{
fs::path NativePath(const wxString& path)
{
    return fs::path(std::string(path.fn_str()));
}

// FNV-1a over the file's bytes; false when they cannot be read.
bool HashOf(const wxString& path, std::uint64_t& hash)
{
    wxLogNull quiet;
    wxFile file;
    CRegularFile::Failure failure;
    if (!CRegularFile::Open(path, file, failure))
        return false;
    hash = 14695981039346656037ULL;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = file.Read(buffer, sizeof(buffer));
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            return true;
        for (ssize_t i = 0; i < got; ++i)
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ULL;
    }
}

bool TimeAndSize(const wxString& path, fs::file_time_type& time, std::uintmax_t& size)
{
    std::error_code ec;
    const fs::path native = NativePath(path);
    time = fs::last_write_time(native, ec);
    if (ec)
        return false;
    size = fs::file_size(native, ec);
    return !ec;
}
}

CFileStamp CFileStamp::Of(const wxString& path)
{
    CFileStamp stamp;
    // Short-circuits: a file whose time or size cannot be read is never hashed, and any failure
    // leaves m_set false, so ChangedAt reports no change against this stamp.
    stamp.m_set = TimeAndSize(path, stamp.m_time, stamp.m_size) && HashOf(path, stamp.m_hash);
    return stamp;
}

bool CFileStamp::SameFile(const wxString& first, const wxString& second)
{
    std::error_code ec;
    return fs::equivalent(NativePath(first), NativePath(second), ec) && !ec;
}

bool CFileStamp::ChangedAt(const wxString& path) const
{
    if (!m_set)
        return false;
    fs::file_time_type time;
    std::uintmax_t size = 0;
    if (!TimeAndSize(path, time, size))
        return false;
    if (time != m_time || size != m_size)
        return true;
    std::uint64_t hash = 0;
    // Unlike a failed stat above, a file that stats but cannot be read counts as changed.
    return !HashOf(path, hash) || hash != m_hash;
}
