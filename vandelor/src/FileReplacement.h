#ifndef VANDELOR_FILEREPLACEMENT_H
#define VANDELOR_FILEREPLACEMENT_H

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/string.h>

// Replaces a file the safe way: what is written goes to a temporary file
// beside it, which is renamed over it only once complete and flushed, so a
// failed write keeps the old file and leaves nothing behind. A symbolic
// link is followed: the file it points to is replaced and the link stays.
// A file the user may not write, or nobody may, is kept and not replaced.
class CFileReplacement : public wxOutputStream
{
public:
    explicit CFileReplacement(const wxString& path);
    // Drops the temporary file unless it was committed.
    ~CFileReplacement() override;

    // The temporary file is open and nothing has failed yet.
    bool IsOk() const override;
    // Flushes, closes and renames the temporary file over the target.
    bool Commit();

    // The system's error number of what failed, 0 while nothing did.
    int ErrorCode() const { return m_error; }
    // The file a symbolic link at the path leads to when that does not
    // exist (nothing was written then), else empty.
    const wxString& MissingLinkTarget() const { return m_missingTarget; }

    // The file that is replaced for a path: the path, or the file its
    // symbolic links lead to. False, with the system's error number, when
    // the links cannot be followed.
    static bool Resolve(const wxString& path, wxString& target, int& error);

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    bool Fail(int error);
    void Discard();

    wxString m_target;
    wxString m_temp;
    wxFile m_file;
    int m_error = 0;
    wxString m_missingTarget;
};

#endif
