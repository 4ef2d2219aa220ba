#ifndef VANDELOR_HELPFILES_H
#define VANDELOR_HELPFILES_H

#include <wx/string.h>

// Where the help pages lie and which links lead to one: the page for each
// notebook page, the folder for each language, and the rule that a link only
// ever opens a help page inside that folder.
class CHelpFiles
{
public:
    // The help page for the window name of a notebook page.
    static wxString PageFile(const wxString& pageName);

    // "Hilfe" for German, "Help" for every other language (stored numbers).
    static wxString FolderName(int storedLanguage);

    // The language's help folder beside the program, else in the data folder
    // of an installed program; beside the program when neither has one.
    static wxString FindFolder(int storedLanguage, const wxString& programDir,
                               const wxString& dataDir);

    // Resolves a link clicked on currentPage (an absolute path, or empty for a
    // page built in memory). A link that is only an anchor stays on the page;
    // any other must name a regular .html/.htm file inside helpFolder, given
    // relative to the current page or as a file: address. Web, mail and other
    // addresses, paths leading out of the folder (also through a folder link)
    // and missing files give false.
    static bool ResolveLink(const wxString& helpFolder, const wxString& currentPage,
                            const wxString& href, wxString& path, wxString& anchor);

    // True when path is an existing regular file (not a link to one) that lies
    // inside folder once every folder link on the way is followed.
    static bool IsHelpFileInside(const wxString& folder, const wxString& path);

private:
    static wxString AbsolutePath(const wxString& path, const wxString& baseDir);
    static bool HasScheme(const wxString& target);
};

#endif
