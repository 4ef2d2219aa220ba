#include "TargetCheck.h"

#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/tokenzr.h>

#include "UpdaterFiles.h"

namespace
{
bool HasDriveLetter(const wxString& target)
{
    return target.length() >= 2 && target[1] == ':';
}
}

// Lists written for Windows may use backslashes: both count as separators here.
wxString CTargetCheck::Normalised(const wxString& target)
{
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
    if (target.empty() || target[0] == '/' || target[0] == '\\' || HasDriveLetter(target))
        return false;
    if (target.Last() == '/' || target.Last() == '\\')
        return false;
    wxStringTokenizer parts(target, "/\\");
    while (parts.HasMoreTokens())
        if (parts.GetNextToken() == "..")
            return false;
    return !Normalised(target).empty();
}

bool CTargetCheck::IsReserved(const wxString& target)
{
    const wxString name = Normalised(target);
    return name == updaterfiles::kNewCopy || name == updaterfiles::kTempCopy ||
           name == updaterfiles::kScript;
}

bool CTargetCheck::IsProgramFile(const wxString& target, const wxString& appDir)
{
    const wxString name = Normalised(target);
    const wxString base = wxFileName(name).GetFullName();
    if (base.IsSameAs(updaterfiles::kProgram, false) || base.IsSameAs(updaterfiles::kNewCopy, false) ||
        base.IsSameAs(updaterfiles::kTempCopy, false) || base.IsSameAs(updaterfiles::kMainProgram, false))
        return true;
    static const wxRegEx programSuffix("\\.(exe|dll|so)(\\.[0-9]+)*$", wxRE_ICASE);
    if (programSuffix.Matches(base))
        return true;
    const wxString local = appDir + name;
    return wxFileExists(local) && wxFileName::IsFileExecutable(local);
}

bool CTargetCheck::IsUpdaterItself(const wxString& target)
{
    return Normalised(target).IsSameAs(updaterfiles::kProgram, false);
}

bool CTargetCheck::MayWriteFile(const wxString& target)
{
    return IsInsideProgramDir(target) && !IsReserved(target);
}

bool CTargetCheck::MayWriteList(const wxString& target, const wxString& appDir)
{
    return MayWriteFile(target) && !IsProgramFile(target, appDir);
}
