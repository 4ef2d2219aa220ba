#include "FileInstaller.h"

#include <wx/file.h>
#include <wx/filename.h>

bool CFileInstaller::Install(const wxString& path, const wxMemoryBuffer& content, bool executable)
{
    wxTempFile file;
    if (!file.Open(path))
        return false;
    if (!file.Write(content.GetData(), content.GetDataLen()) || !file.Flush())
    {
        file.Discard();
        return false;
    }
    if (!file.Commit())
        return false;
    // wxTempFile keeps an existing file's mode; a new program file needs the execute bits.
    if (executable)
        wxFileName(path).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE |
                                        wxPOSIX_GROUP_READ | wxPOSIX_GROUP_EXECUTE |
                                        wxPOSIX_OTHERS_READ | wxPOSIX_OTHERS_EXECUTE);
    return true;
}
