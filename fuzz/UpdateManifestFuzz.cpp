// The update server's manifest as the update-check dialog receives it: the
// fetched bytes read and every listed file compared with the installed one
// in a program folder that holds a few files.
#include "FuzzSupport.h"
#include "UpdateManifest.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
wxString ProgramDir()
{
    static const wxString folder = [] {
        const wxString dir = fuzzsupport::Home() + "/program/";
        wxFileName::Mkdir(dir + "lib", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (const char* name : {"vandelor", "lib/libqmChart.so", "Molvanta.xml"})
            wxFFile(dir + name, "w").Write("installed");
        return dir;
    }();
    return folder;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    CUpdateManifest::Check(data, size, ProgramDir());
    return 0;
}
