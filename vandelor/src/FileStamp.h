#ifndef VANDELOR_FILESTAMP_H
#define VANDELOR_FILESTAMP_H

#include <cstdint>
#include <filesystem>

#include <wx/string.h>

// A file as this program last read or wrote it: its modification time to
// the nanosecond, its size and a hash of its bytes, so that a save by
// another window or program in between is noticed, even on a file system
// whose times are too coarse to show a quick second save.
class CFileStamp
{
public:
    // Stamps nothing: no file has changed against it.
    CFileStamp() = default;
    // The file at the path as it is now; stamps nothing when it cannot be read.
    static CFileStamp Of(const wxString& path);

    // Both paths name one existing file, through links or not.
    static bool SameFile(const wxString& first, const wxString& second);

    bool IsSet() const { return m_set; }
    // The file at the path is not the one stamped; a file that is gone
    // holds nothing to lose and counts as unchanged.
    bool ChangedAt(const wxString& path) const;

private:
    bool m_set = false;
    std::filesystem::file_time_type m_time;
    std::uintmax_t m_size = 0;
    std::uint64_t m_hash = 0;
};

#endif
