#ifndef VANDELOR_SAMPLEPROJECTS_H
#define VANDELOR_SAMPLEPROJECTS_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The example projects delivered with the program. The first recent file of a
// new user names one of them in the documents folder, so they are put there
// at start-up whenever they are missing, and the first start opens a
// working example.
class CSampleProjects
{
public:
    // The file names: the English and the German example.
    static wxArrayString FileNames();

    // Copies each example that is missing from documentsDir/Vandelor there,
    // from the program's folder or else the data folder of an installed
    // program. Files already there are left alone; nothing is reported.
    static void PlaceMissing(const wxString& programDir, const wxString& dataDir,
                             const wxString& documentsDir);

    static constexpr const char* kFolder = "Vandelor";

private:
    static wxString FindDelivered(const wxString& name, const wxString& programDir,
                                  const wxString& dataDir);
    static bool CopyWhole(const wxString& from, const wxString& to);
};

#endif
