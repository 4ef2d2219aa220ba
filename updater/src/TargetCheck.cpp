/*
 * Static checks on target names from update lists. Normalised rewrites both kinds of separator to
 * '/' and drops "." components, and the other checks work on that form. MayWriteFile combines
 * containment, the reserved names and FileSystemName. MayWriteList also refuses program files.
 * ListedName gives the single spelling that the installed file and the signature use.
 */
#include "TargetCheck.h"

#include <sys/stat.h>
#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/tokenzr.h>

#include "UpdaterFiles.h"

namespace
{
bool HasDriveLetter(const wxString& target)
{
    // A second character ':' marks a drive, as in "C:x" or "C:\x", whatever the first character
    // is.
    return target.length() >= 2 && target[1] == ':';
}

// Characters no installed file is named with, and that conversions may turn into other bytes.
bool IsRefusedCharacter(wxUniChar::value_type c)
{
    // Refuses C0 controls, DEL and C1 controls, surrogates, the private-use area from E000 to
    // F8FF, and everything from F0000 upwards. It also refuses the replacement character FFFD and
    // the noncharacters FFFE and FFFF.
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0xd800 && c < 0xe000) ||
           (c >= 0xe000 && c < 0xf900) || c >= 0xf0000 || c == 0xfffd || c == 0xfffe || c == 0xffff;
}

// A relative path of plain components, as bytes.
bool IsPlainRelativePath(const std::string& bytes)
{
    // Runs on the converted bytes, so a separator, dot component or backslash that only appears
    // after conversion is still caught. A leading or trailing '/' is refused, and an empty
    // component catches "a//b".
    if (bytes.empty() || bytes.front() == '/' || bytes.back() == '/')
        return false;
    size_t start = 0;
    // After the last component start becomes size + 1, which ends the loop; "a/b" yields the parts
    // "a" and "b".
    while (start <= bytes.size())
    {
        size_t end = bytes.find('/', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string part = bytes.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos)
            return false;
        start = end + 1;
    }
    // An embedded NUL would cut the name short at the system call.
    return bytes.find('\0') == std::string::npos;
}

// lstat does not follow a link, so only a regular file itself counts, and any one of the three
// execute bits makes it executable.
bool IsExecutableFile(const wxString& path)
{
    struct stat status;
    const wxScopedCharBuffer name = path.fn_str();
    return name.length() > 0 && lstat(name.data(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH));
}
}

// Lists written for Windows may use backslashes: both count as separators here.
wxString CTargetCheck::Normalised(const wxString& target)
{
    // ".." is kept; only "." disappears. For example "a\.\b" becomes "a/b".
    wxString joined;
    wxStringTokenizer parts(target, "/\\");
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (part == ".")
            continue;
        if (!joined.empty())
            joined += "/";
        joined += part;
    }
    return joined;
}

bool CTargetCheck::IsInsideProgramDir(const wxString& target)
{
    // Absolute paths in either separator style, and names with a drive letter, are refused.
    if (target.empty() || target[0] == '/' || target[0] == '\\' || HasDriveLetter(target))
        return false;
    // A name ending in a separator or in "/." names a folder.
    if (target.Last() == '/' || target.Last() == '\\' || target.EndsWith("/.") || target.EndsWith("\\."))
        return false;
    // ".." is refused as any component, whichever separator surrounds it.
    wxStringTokenizer parts(target, "/\\");
    while (parts.HasMoreTokens())
        if (parts.GetNextToken() == "..")
            return false;
    // A target made only of "." components, such as ".", normalises to empty and is refused.
    return !Normalised(target).empty();
}

bool CTargetCheck::IsReserved(const wxString& target)
{
    const wxString name = Normalised(target);
    // This comparison is exact in letter case, unlike IsUpdaterItself.
    return name == updaterfiles::kNewCopy || name == updaterfiles::kTempCopy ||
           name == updaterfiles::kScript;
}

bool CTargetCheck::IsExecutable(const wxString& target, const wxString& appDir)
{
    const wxString name = Normalised(target);
    const wxString base = wxFileName(name).GetFullName();
    // The base name is compared case-insensitively, wherever in the tree the file lies, so
    // "sub/UPDATER-NAME" counts if its base matches a program name.
    for (const char* program : {updaterfiles::kProgram, updaterfiles::kNewCopy, updaterfiles::kTempCopy,
                                updaterfiles::kMainProgram})
        if (base.IsSameAs(program, false))
            return true;
    // ".exe" in any case counts, as does an existing regular file with an execute bit under
    // appDir.
    return base.Lower().EndsWith(".exe") || IsExecutableFile(appDir + name);
}

bool CTargetCheck::IsProgramFile(const wxString& target, const wxString& appDir)
{
    // Matches ".dll", ".mo", ".so" and numbered forms such as "libx.so.1.2" in any case, but not
    // "libx.so.a".
    static const wxRegEx trustedSuffix("\\.(dll|so(\\.[0-9]+)*|mo)$", wxRE_ICASE);
    return IsExecutable(target, appDir) || trustedSuffix.Matches(wxFileName(Normalised(target)).GetFullName());
}

bool CTargetCheck::FileSystemName(const wxString& target, std::string& bytes)
{
    bytes.clear();
    // The check runs on the target as listed, before normalising, so no refused character can be
    // dropped along the way.
    for (const wxUniChar c : target)
        if (IsRefusedCharacter(c.GetValue()))
            return false;
    const wxString name = Normalised(target);
    const wxScopedCharBuffer converted = name.fn_str();
    // An empty conversion result means the name could not be converted to the file-name encoding.
    if (name.empty() || converted.length() == 0)
        return false;
    bytes.assign(converted.data(), converted.length());
    // The way back must give the same name, or the check above saw other characters than the file system.
    if (wxString(converted.data(), *wxConvFileName) != name || !IsPlainRelativePath(bytes))
    {
        bytes.clear();
        return false;
    }
    return true;
}

bool CTargetCheck::IsUpdaterItself(const wxString& target)
{
    return Normalised(target).IsSameAs(updaterfiles::kProgram, false);
}

wxString CTargetCheck::ListedName(const wxString& target)
{
    if (!IsInsideProgramDir(target))
        return target;
    return IsUpdaterItself(target) ? wxString(updaterfiles::kProgram) : Normalised(target);
}

bool CTargetCheck::MayWriteFile(const wxString& target)
{
    std::string bytes;
    // The converted bytes are only needed for the check and are discarded.
    return IsInsideProgramDir(target) && !IsReserved(target) && FileSystemName(target, bytes);
}

bool CTargetCheck::MayWriteList(const wxString& target, const wxString& appDir)
{
    return MayWriteFile(target) && !IsProgramFile(target, appDir);
}
