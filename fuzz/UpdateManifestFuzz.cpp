// The update server's manifest as the update-check dialog receives it: the
// fetched bytes read and every listed file compared with the installed one
// in a program folder that holds a few files. Checks that the byte check
// never lets the library build a tree deeper than its bound, that bytes it
// refuses are never valid, and that the verdict is the one the listed files
// give, each looked up in the program folder and nowhere else.
#include "FuzzSupport.h"
#include "UpdateManifest.h"

#include <algorithm>
#include <cstdlib>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
wxString ProgramDir()
{
    static const wxString folder = [] {
        const wxString dir = fuzzsupport::Home() + "/program/";
        wxFileName::Mkdir(dir + "lib", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (const char* name : {"vandelor", "lib/libqmChart.so", "Molvanta.xml"})
            wxFFile(dir + name, "w").Write("installed");
        // The same names in the home folder must never stand in for them.
        wxFFile(fuzzsupport::Home() + "/vandelor", "w").Write("elsewhere");
        return dir;
    }();
    return folder;
}

int Depth(const wxXmlNode* node)
{
    int deepest = 0;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        deepest = std::max(deepest, Depth(child));
    return node->GetType() == wxXML_ELEMENT_NODE ? deepest + 1 : deepest;
}

// The verdict from the listed files: an entry without a target names no
// file, and every target lies below the program folder.
CUpdateManifest::Verdict ExpectedVerdict(const wxXmlNode& root)
{
    for (const wxXmlNode* entry = root.GetChildren(); entry; entry = entry->GetNext())
    {
        if (entry->GetType() != wxXML_ELEMENT_NODE || entry->GetName() != "File")
            continue;
        const wxString target = entry->GetAttribute("target", wxString());
        if (target.empty() || IsFileOlderThan(ProgramDir() + target, entry->GetAttribute("date", wxString())))
            return CUpdateManifest::UPDATE_NEEDED;
    }
    return CUpdateManifest::UP_TO_DATE;
}

void Require(bool holds)
{
    if (!holds)
        abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const CUpdateManifest::Verdict verdict = CUpdateManifest::Check(data, size, ProgramDir());
    if (!CUpdateManifest::kBounds.Admits(reinterpret_cast<const char*>(data), size))
    {
        Require(verdict == CUpdateManifest::NOT_VALID);
        return 0;
    }
    wxXmlDocument manifest;
    wxMemoryInputStream bytes(data, size);
    if (size == 0 || !manifest.Load(bytes, "UTF-8"))
    {
        Require(verdict == CUpdateManifest::NOT_VALID);
        return 0;
    }
    Require(Depth(manifest.GetRoot()) <= CUpdateManifest::kBounds.MaxDepth());
    if (manifest.GetRoot()->GetName() != "Update")
        Require(verdict == CUpdateManifest::NOT_VALID);
    else
        Require(verdict == ExpectedVerdict(*manifest.GetRoot()));
    return 0;
}
