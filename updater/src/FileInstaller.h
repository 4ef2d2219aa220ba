#ifndef UPDATER_FILEINSTALLER_H
#define UPDATER_FILEINSTALLER_H

#include <string>
#include <wx/buffer.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Puts downloaded content in place: written to a temporary file in the
// target's folder and renamed over the target only when the whole content was
// written. The folder must really lie inside the program directory (links
// resolved), and a target that is a link, or a folder, is never written; both
// are checked when the temporary file is made and again right before the rename.
class CFileInstaller
{
public:
    // appDir ends with a separator; target: the file-system bytes of a name
    // relative to it, as CTargetCheck::FileSystemName gives them.
    CFileInstaller(const wxString& appDir, const std::string& target);
    ~CFileInstaller();

    // Makes the temporary file; false (and logged) when the target may not be written.
    bool Open();
    bool Write(const void* data, size_t size);
    // The temporary file, open for reading back.
    int Descriptor() const { return m_fd; }
    // executable: a verified program that runs, which gets the execute bits;
    // a valid stamp becomes the file's modification time, and one that cannot
    // be stored exactly is refused.
    bool Commit(bool executable, const wxDateTime& stamp = wxDefaultDateTime);
    // Removes the temporary file; the target stays as it was.
    void Discard();

    // The whole content at once.
    static bool Install(const wxString& appDir, const std::string& target, const wxMemoryBuffer& content,
                        bool executable);

private:
    bool TargetIsReplaceable(bool& exists, mode_t& mode) const;
    bool FolderStillInside() const;
    bool TakeTime(const wxDateTime& stamp);
    void LogFailure(int error) const;
    void LogNotPlainFile() const;

    std::string m_root;     // the program directory, links resolved
    std::string m_folder;   // the target's folder, links resolved
    std::string m_name;     // the target's own name in that folder
    std::string m_tempName;
    wxString m_shownName;
    int m_dirFd;
    int m_fd;
};

#endif
