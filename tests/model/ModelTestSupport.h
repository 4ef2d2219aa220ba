#ifndef VANDELOR_MODELTESTSUPPORT_H
#define VANDELOR_MODELTESTSUPPORT_H

#include <vector>

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "ProjectHost.h"

// A date at 00:00 local time, month counted from 1.
inline wxDateTime Ymd(int year, int month, int day)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day),
                      static_cast<wxDateTime::Month>(month - 1), year);
}

// A fresh folder below the system temporary folder, removed with its contents.
class TempFolder
{
public:
    TempFolder()
    {
        m_path = wxFileName::CreateTempFileName("vandelor-model");
        wxRemoveFile(m_path);
        wxMkdir(m_path);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

// Stands in for the application: records what the model asks of it.
// Registered for its lifetime.
class RecordingHost : public CProjectHost
{
public:
    RecordingHost() { CProjectHost::Set(this); }
    ~RecordingHost() override { CProjectHost::Set(nullptr); }

    void AddRecentFile(const wxString& path) override
    {
        recentFiles.push_back(path);
        existedWhenEntered.push_back(wxFileExists(path));
    }
    void ReloadPages(const CProject&) override { ++reloads; }
    void RefreshResultView() override { ++refreshes; }

    std::vector<wxString> recentFiles;
    std::vector<bool> existedWhenEntered;
    int reloads = 0;
    int refreshes = 0;
};

#endif
