#include "FileReplacement.h"

#include "ProposedFileName.h"
#include "ReadOnlyFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace fs = std::filesystem;

namespace
{
fs::path NativePath(const wxString& path)
{
    return fs::path(std::string(path.fn_str()));
}

wxString FromNativePath(const fs::path& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}

// More links in a row than this are a loop, as the system counts.
constexpr int kMaxLinks = 40;
}

bool CFileReplacement::Resolve(const wxString& path, wxString& target, int& error)
{
    fs::path current = NativePath(path);
    std::error_code ec;
    for (int links = 0; fs::is_symlink(fs::symlink_status(current, ec)); ++links)
    {
        if (links == kMaxLinks)
        {
            error = static_cast<int>(std::errc::too_many_symbolic_link_levels);
            return false;
        }
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
        {
            error = ec.value();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    target = FromNativePath(current);
    return true;
}

CFileReplacement::CFileReplacement(const wxString& path)
{
    // The library's own messages would come on top of the caller's.
    wxLogNull quiet;
    if (!Resolve(path, m_target, m_error))
        return;
    std::error_code ec;
    const fs::path target = NativePath(m_target);
    const fs::file_status status = fs::status(target, ec);
    if (m_target != path && !fs::exists(status))
    {
        m_missingTarget = m_target;
        m_error = static_cast<int>(std::errc::no_such_file_or_directory);
        return;
    }
    if (const int refusal = CReadOnlyFile::WriteRefusal(m_target))
    {
        Fail(refusal);
        return;
    }
    // A name of its own beside the target, so the rename stays on its file
    // system; the target's name is cut where the two would not fit a name.
    const wxFileName targetName(m_target);
    for (int attempt = 0; attempt < 100 && !m_file.IsOpened(); ++attempt)
    {
        const wxString suffix = wxString::Format("%lu-%d.tmp", wxGetProcessId(), attempt);
        m_temp = targetName.GetPathWithSep() + ProposedFileName::From(targetName.GetFullName(), suffix);
        if (!m_file.Create(m_temp, false, wxS_DEFAULT) && m_file.GetLastError() != EEXIST)
            break;
    }
    if (!m_file.IsOpened())
    {
        m_temp.clear();
        Fail(m_file.GetLastError());
        return;
    }
    // The replaced file keeps who may read and write it.
    if (fs::exists(status))
        fs::permissions(NativePath(m_temp), status.permissions(), ec);
}

CFileReplacement::~CFileReplacement()
{
    Discard();
}

bool CFileReplacement::IsOk() const
{
    return m_file.IsOpened() && m_error == 0 && wxOutputStream::IsOk();
}

size_t CFileReplacement::OnSysWrite(const void* buffer, size_t size)
{
    // A write may take only part; what comes after it shows why it stopped.
    const char* bytes = static_cast<const char*>(buffer);
    size_t written = 0;
    while (written < size && IsOk())
    {
        const size_t taken = m_file.Write(bytes + written, size - written);
        if (taken == 0)
        {
            Fail(m_file.GetLastError());
            m_lasterror = wxSTREAM_WRITE_ERROR;
        }
        written += taken;
    }
    return written;
}

bool CFileReplacement::Commit()
{
    wxLogNull quiet;
    if (!IsOk())
        return false;
    if (!m_file.Flush() || !m_file.Close())
        return Fail(m_file.GetLastError());
    std::error_code ec;
    fs::rename(NativePath(m_temp), NativePath(m_target), ec);
    if (ec)
        return Fail(ec.value());
    m_temp.clear();
    return true;
}

bool CFileReplacement::Fail(int error)
{
    // A failure the system gave no number for is still a failure.
    m_error = error != 0 ? error : static_cast<int>(std::errc::io_error);
    return false;
}

void CFileReplacement::Discard()
{
    if (m_temp.empty())
        return;
    wxLogNull quiet;
    if (m_file.IsOpened())
        m_file.Close();
    wxRemoveFile(m_temp);
    m_temp.clear();
}
