#include "PrintToFileFolder.h"

#include <wx/cmndata.h>

#if defined(__WXGTK__) && wxUSE_GTKPRINT
#include <dlfcn.h>
#include <wx/gtk/print.h>
#endif

void PrintToFileFolder::Propose(wxPrintData& data, const wxString& folder)
{
#if defined(__WXGTK__) && wxUSE_GTKPRINT
    // wx installs no GTK headers: the one call is looked up in the running program.
    using SetSetting = void (*)(void* settings, const char* key, const char* value);
    static const auto setSetting = reinterpret_cast<SetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    auto* native = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    if (!setSetting || !native || !native->GetPrintConfig())
        return;
    // GTK 3 reads this key as a path, not a URI; "output-uri", which a print
    // to a file leaves, takes precedence over it.
    setSetting(native->GetPrintConfig(), "output-dir", folder.fn_str());
#else
    wxUnusedVar(data);
    wxUnusedVar(folder);
#endif
}
