// An update list from the server: read for both kinds of entries, every
// target put through the checks the Updater applies before writing, and
// compared with the (empty) program folder. The parse must give the one name a
// target stands for, and only a valid server date can make a file outdated.
#include <cstdlib>

#include "FuzzSupport.h"
#include "ListFile.h"
#include "TargetCheck.h"

namespace
{
// Taken again the name stays the same, and a name that may be written has one spelling only.
bool IsTheOneName(const wxString& target)
{
    return CTargetCheck::ListedName(target) == target &&
           (!CTargetCheck::MayWriteFile(target) || CTargetCheck::Normalised(target) == target) &&
           (!CTargetCheck::IsUpdaterItself(target) || !CTargetCheck::IsInsideProgramDir(target) ||
            target == "Updater");
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const wxString appDir = fuzzsupport::Home() + "/";
    const wxString path = fuzzsupport::WriteInput("list.xml", data, size);
    for (const char* element : {"File", "XML"})
    {
        std::vector<CListe> entries;
        if (CListFile::ReadEntries(path, element, entries) != CListFile::Read)
            continue;
        for (CListe& entry : entries)
        {
            if (!IsTheOneName(entry.m_target))
                abort();
            CTargetCheck::IsReserved(entry.m_target);
            CTargetCheck::IsProgramFile(entry.m_target, appDir);
            CTargetCheck::MayWriteList(entry.m_target, appDir);
            entry.CompareWithLocal(appDir);
            if (!entry.IsAvailable(true) || ((entry.m_state & LISTE_NEEDS_UPDATE) && !entry.m_date.IsValid()))
                abort();
        }
    }
    return 0;
}
