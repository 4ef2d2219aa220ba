/*
 * Decides from fetched manifest bytes whether any installed file is older than its listed version.
 * Check loads the bytes within kBounds with the library's log muted and needs an "Update" root.
 * NeedsUpdate then walks the root's "File" children, turns each target into a path under the
 * program folder with ProgramFile, and asks IsFileOlderThan about that path against the entry's
 * date.
 */
#include "UpdateManifest.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

bool IsFileOlderThan(const wxString& path, const wxString& date)
{
    if (!wxFileName::Exists(path))
        return true;
    wxDateTime versionDay;
    wxString::const_iterator end;
    // ParseFormat on its own accepts a date followed by more text; comparing end with the string's
    // end makes such a date unreadable.
    if (!versionDay.ParseFormat(date, "%Y-%m-%d", &end) || end != date.end())
        return false;
    wxDateTime modified;
    {
        wxLogNull quiet;
        if (!wxFileName(path).GetTimes(nullptr, &modified, nullptr) || !modified.IsValid())
            return true;
    }
    // The raw millisecond values are compared, so a file modified at any moment of the version's
    // day or later is not older.
    return modified.GetValue() < versionDay.GetValue();
}

CUpdateManifest::Verdict CUpdateManifest::Check(const void* data, size_t length, const wxString& programDir)
{
    wxXmlDocument manifest;
    bool loaded;
    {
        // Muted so that bytes that fail the bounds or the parse yield NOT_VALID without a library
        // message.
        wxLogNull quiet;
        loaded = kBounds.Load(data, length, manifest);
    }
    const wxXmlNode* root = loaded ? manifest.GetRoot() : nullptr;
    if (!root || root->GetName() != "Update")
        return NOT_VALID;
    return NeedsUpdate(*root, programDir) ? UPDATE_NEEDED : UP_TO_DATE;
}

wxString CUpdateManifest::ProgramFile(const wxString& name, const wxString& programDir)
{
    if (name.empty())
        return name;
    // Joined as text: the library would look up a leading "~" in the home
    // folder and keep an absolute name outside the program folder.
    wxFileName folder = wxFileName::DirName(programDir);
    folder.MakeAbsolute();
    return folder.GetPath(wxPATH_GET_SEPARATOR) + name;
}

bool CUpdateManifest::NeedsUpdate(const wxXmlNode& root, const wxString& programDir)
{
    for (const wxXmlNode* entry = root.GetChildren(); entry; entry = entry->GetNext())
    {
        if (entry->GetType() != wxXML_ELEMENT_NODE || entry->GetName() != "File")
            continue;
        const wxString target = entry->GetAttribute("target", wxString());
        // A missing date attribute reads as empty and never parses, so such an entry counts only
        // when its file is missing.
        const wxString date = entry->GetAttribute("date", wxString());
        if (IsFileOlderThan(ProgramFile(target, programDir), date))
            return true;
    }
    return false;
}
