/*
 * Puts the delivered example projects into the user's documents folder. PlaceMissing goes through
 * the names from FileNames and skips any already there. It looks for each in the program folder,
 * then the data folder. It creates the target folder only once a source is found, and copies the
 * file whole through a temporary file.
 */
#include "SampleProjects.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

wxArrayString CSampleProjects::FileNames()
{
    wxArrayString names;
    names.Add("Sample1.vdr");
    names.Add("Beispiel1.vdr");
    return names;
}

void CSampleProjects::PlaceMissing(const wxString& programDir, const wxString& dataDir,
                                   const wxString& documentsDir)
{
    // Every failure stays silent; a sample still missing is tried again at the next start, since
    // only existing targets are skipped.
    wxLogNull quiet;
    const wxString folder = documentsDir + wxFILE_SEP_PATH + kFolder;
    for (const wxString& name : FileNames())
    {
        const wxString target = folder + wxFILE_SEP_PATH + name;
        if (wxFileName::Exists(target))
            continue;
        const wxString delivered = FindDelivered(name, programDir, dataDir);
        // The folder is made only for a file that will be copied, so a program without its
        // examples leaves no empty folder behind.
        if (delivered.empty() || !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
            continue;
        CopyWhole(delivered, target);
    }
}

wxString CSampleProjects::FindDelivered(const wxString& name, const wxString& programDir,
                                        const wxString& dataDir)
{
    for (const wxString& dir : {programDir, dataDir})
    {
        const wxString path = dir + wxFILE_SEP_PATH + name;
        // An empty folder is skipped; it would otherwise yield a path at the file system's root.
        if (!dir.empty() && wxFileName::FileExists(path))
            return path;
    }
    return wxString();
}

// Through a temporary file renamed into place, so an interrupted copy never
// leaves half a project where the first start would open it.
bool CSampleProjects::CopyWhole(const wxString& from, const wxString& to)
{
    wxFFile source(from, "rb");
    if (!source.IsOpened())
        return false;
    wxTempFileOutputStream target(to);
    char chunk[16384];
    while (!source.Eof())
    {
        const size_t got = source.Read(chunk, sizeof chunk);
        // A read error or a failed write discards the temporary file, leaving any file at the
        // target untouched.
        if (source.Error() || !target.WriteAll(chunk, got))
        {
            target.Discard();
            return false;
        }
    }
    return target.Commit();
}
