// An update list from the server: read for both kinds of entries, and every
// target put through the checks the Updater applies before writing.
#include "FuzzSupport.h"
#include "ListFile.h"
#include "TargetCheck.h"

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
            CTargetCheck::IsInsideProgramDir(entry.m_target);
            CTargetCheck::IsReserved(entry.m_target);
            CTargetCheck::IsProgramFile(entry.m_target, appDir);
            CTargetCheck::IsUpdaterItself(entry.m_target);
            CTargetCheck::MayWriteFile(entry.m_target);
            CTargetCheck::MayWriteList(entry.m_target, appDir);
            entry.IsAvailable(true);
        }
    }
    return 0;
}
