#include "HelpFiles.h"

#include "LanguageNumbers.h"

#include <wx/filename.h>
#include <wx/filesys.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// Where an existing path really leads, with every link on the way followed;
// empty when it does not exist.
std::filesystem::path RealPath(const wxString& path)
{
    const wxCharBuffer bytes = path.fn_str();
    std::error_code error;
    std::filesystem::path real =
        std::filesystem::canonical(std::string(bytes.data(), bytes.length()), error);
    return error ? std::filesystem::path() : real;
}

// Compared name by name, so "Help2" does not count as inside "Help".
bool LiesBelow(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    const auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}
}

wxString CHelpFiles::PageFile(const wxString& pageName)
{
    if (pageName == "CNewProjectPanel")
        return "Projektbeschreibung.html";
    if (pageName == "CInsertValuesPanel")
        return "Werteingabe.html";
    if (pageName == "CEventPanel")
        return "Vorkommnisse.html";
    return "Information.html";
}

wxString CHelpFiles::FolderName(int storedLanguage)
{
    return LanguageNumbers::IsGerman(storedLanguage) ? "Hilfe" : "Help";
}

wxString CHelpFiles::FindFolder(int storedLanguage, const wxString& programDir,
                                const wxString& dataDir)
{
    const wxString name = FolderName(storedLanguage);
    const wxString besideProgram = AbsolutePath(name, programDir);
    if (wxFileName::DirExists(besideProgram) || dataDir.empty())
        return besideProgram;
    const wxString inDataDir = AbsolutePath(name, dataDir);
    return wxFileName::DirExists(inDataDir) ? inDataDir : besideProgram;
}

bool CHelpFiles::ResolveLink(const wxString& helpFolder, const wxString& currentPage,
                             const wxString& href, wxString& path, wxString& anchor)
{
    const wxString link = wxString(href).Trim(true).Trim(false);
    const wxString target = link.BeforeFirst('#');
    anchor = link.Contains("#") ? link.AfterFirst('#') : wxString();
    if (target.empty())
    {
        path = currentPage;
        return !anchor.empty();
    }
    if (helpFolder.empty())
        return false;

    wxString file = target;
    if (HasScheme(target))
    {
        if (!target.Lower().StartsWith("file:"))
            return false;
        file = wxFileSystem::URLToFileName(target).GetFullPath();
    }
    const wxString baseDir =
        currentPage.empty() ? helpFolder : wxFileName(currentPage).GetPath();
    path = AbsolutePath(file, baseDir);
    const wxString extension = wxFileName(path).GetExt().Lower();
    return (extension == "html" || extension == "htm") && IsHelpFileInside(helpFolder, path);
}

bool CHelpFiles::IsHelpFileInside(const wxString& folder, const wxString& path)
{
    // The file system would end the name at a NUL and open another file.
    if (path.find(wxUniChar(0)) != wxString::npos || folder.find(wxUniChar(0)) != wxString::npos)
        return false;
    // The text of a path says nothing about where a folder link in it leads.
    const std::filesystem::path realFolder = RealPath(AbsolutePath(folder, wxString()));
    const std::filesystem::path realPath = RealPath(AbsolutePath(path, wxString()));
    return !realFolder.empty() && !realPath.empty() && LiesBelow(realFolder, realPath) &&
           wxFileName::Exists(path, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW);
}

// Absolute, with "." and ".." worked out, so the folder test sees where a
// path really leads.
wxString CHelpFiles::AbsolutePath(const wxString& path, const wxString& baseDir)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, baseDir);
    return name.GetFullPath();
}

// "http:", "mailto:", "file:" ...: a letter, then letters, digits, "+", "-"
// or "." up to a colon.
bool CHelpFiles::HasScheme(const wxString& target)
{
    const size_t colon = target.find(':');
    if (colon == wxString::npos || colon == 0 || !wxIsalpha(target[0]))
        return false;
    for (size_t i = 1; i < colon; ++i)
    {
        const wxUniChar c = target[i];
        if (!wxIsalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}
