#include "TextDropEvent.h"

#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

wxDEFINE_EVENT(EVT_TEXT_DROP, wxCommandEvent);

namespace
{
#ifdef __WXGTK__
// GTK's "drag-data-received" comes before the entry inserts the dropped
// text. wx links GTK but installs no GTK headers, so the call that connects
// to it is looked up in the running program.
using DataReceived = void (*)(void* widget, void* context, int x, int y, void* data, unsigned info,
                              unsigned time, void* field);
using SignalConnect = unsigned long (*)(void* instance, const char* signal, DataReceived handler, void* data,
                                        void* destroyData, int flags);

void OnDataReceived(void*, void*, int, int, void*, unsigned, unsigned, void* data)
{
    // The signal ends with the toolkit's widget, which the field outlives.
    auto* field = static_cast<wxTextCtrl*>(data);
    wxCommandEvent event(EVT_TEXT_DROP, field->GetId());
    event.SetEventObject(field);
    field->ProcessWindowEvent(event);
}
#endif
}

void CTextDropEvent::Send(wxTextCtrl* field)
{
#ifdef __WXGTK__
    static const auto connect = reinterpret_cast<SignalConnect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    if (connect && field->GetHandle())
        connect(field->GetHandle(), "drag-data-received", &OnDataReceived, field, nullptr, 0);
#else
    (void)field;
#endif
}
