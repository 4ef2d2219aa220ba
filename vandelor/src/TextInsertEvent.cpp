#include "TextInsertEvent.h"

#include "GtkSymbol.h"

#include <algorithm>
#include <wx/textctrl.h>

wxDEFINE_EVENT(EVT_TEXT_INSERT, wxNotifyEvent);

namespace
{
#ifdef __WXGTK__
// GTK's "insert-text" comes before the entry's text changes, with the text
// and the character position it goes in at; the entry's own handler, which
// inserts it, runs last and is left out when the emission stops.
using InsertText = void (*)(void* editable, const char* text, int bytes, int* position, void* field);

struct Gtk
{
    unsigned long (*connect)(void*, const char*, InsertText, void*, void*, int) =
        GtkSymbol<decltype(connect)>("g_signal_connect_data");
    void (*stopEmission)(void*, const char*) = GtkSymbol<decltype(stopEmission)>("g_signal_stop_emission_by_name");
    int (*isA)(void*, size_t) = GtkSymbol<decltype(isA)>("g_type_check_instance_is_a");
    size_t (*editableType)() = GtkSymbol<decltype(editableType)>("gtk_editable_get_type");

    static const Gtk& Get()
    {
        static const Gtk gtk;
        return gtk;
    }
};

void OnInsertText(void* editable, const char* text, int bytes, int* position, void* field)
{
    // The signal ends with the toolkit's widget, which the field outlives.
    auto* entry = static_cast<wxTextCtrl*>(field);
    const wxString inserted = bytes < 0 ? wxString::FromUTF8(text) : wxString::FromUTF8(text, bytes);
    const wxString value = entry->GetValue();
    // The entry puts a text at a position beyond its end at the end.
    const size_t at = position && *position >= 0 ? std::min(static_cast<size_t>(*position), value.length())
                                                 : value.length();
    wxNotifyEvent event(EVT_TEXT_INSERT, entry->GetId());
    event.SetEventObject(entry);
    event.SetString(wxString(value, 0, at) + inserted + wxString(value, at, wxString::npos));
    entry->ProcessWindowEvent(event);
    if (!event.IsAllowed())
        Gtk::Get().stopEmission(editable, "insert-text");
}
#endif
}

void CTextInsertEvent::Install(wxTextCtrl* field)
{
#ifdef __WXGTK__
    const Gtk& gtk = Gtk::Get();
    void* widget = field->GetHandle();
    if (gtk.connect && gtk.stopEmission && gtk.isA && gtk.editableType && widget && gtk.isA(widget, gtk.editableType()))
        gtk.connect(widget, "insert-text", &OnInsertText, field, nullptr, 0);
#else
    (void)field;
#endif
}
