#include "ProjectFont.h"

#include "Project.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/settings.h>

namespace
{
// On GTK every description makes a font whose IsOk() holds, even an empty
// one or "garbage"; the toolkit then silently takes a face and size of its
// own. A description it can read names a size.
bool IsUsable(const wxString& description)
{
    if (description.empty() || !wxFont(description).IsOk())
        return false;
    wxNativeFontInfo info;
    return info.FromString(description) && info.GetFractionalPointSize() > 0;
}
}

namespace ProjectFont
{
bool ReplaceUnusable(CProject& project)
{
    if (IsUsable(project.TextFont))
        return false;
    project.TextFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetNativeFontInfoDesc();
    return true;
}
}
