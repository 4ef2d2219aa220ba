#include "HelpFiles.h"

#include "LanguageNumbers.h"

#include <wx/filename.h>
#include <wx/filesys.h>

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
    wxString prefix = AbsolutePath(folder, wxString());
    if (!prefix.EndsWith(wxFILE_SEP_PATH))
        prefix += wxFILE_SEP_PATH;
    return AbsolutePath(path, wxString()).StartsWith(prefix) &&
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
