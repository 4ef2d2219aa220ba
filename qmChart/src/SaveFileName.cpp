/*
 * Adds a save type's extension to the name chosen in a save dialog. It asks the user before
 * writing over a file only when that added extension names a different, existing file.
 */
#include "SaveFileName.h"

#include "QuotedText.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

wxString SaveFileName::WithExtension(const wxString& chosen, const wxString& extension)
{
    if (wxFileName(chosen).GetExt().IsSameAs(extension, false))
        return chosen;
    return chosen + "." + extension;
}

wxString SaveFileName::Confirm(wxWindow* parent, const wxString& chosen, const wxString& extension)
{
    const wxString path = WithExtension(chosen, extension);
    // An unchanged name was already checked by the save dialog, and a missing file needs no
    // question.
    if (path == chosen || !wxFileName::FileExists(path))
        return path;
    const int answer =
        wxMessageBox(wxString::Format(_("The file \"%s\" already exists.\nDo you want to replace it?"),
                                      QuotedText::BriefPath(path)),
                     _("Question"), wxYES_NO | wxICON_QUESTION, parent);
    // Any answer but Yes gives an empty path, which tells the caller not to write.
    return answer == wxYES ? path : wxString();
}
