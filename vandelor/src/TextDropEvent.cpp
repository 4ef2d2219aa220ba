#include "TextDropEvent.h"

#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

wxDEFINE_EVENT(EVT_TEXT_DROP, wxNotifyEvent);

namespace
{
#ifdef __WXGTK__
// GTK's "drag-data-received" comes before the entry inserts the dropped
// text. wx links GTK but installs no GTK headers, so the calls used here
// are looked up in the running program.
using DataReceived = void (*)(void* widget, void* context, int x, int y, void* data, unsigned info,
                              unsigned time, void* field);

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

struct Gtk
{
    unsigned long (*connect)(void*, const char*, DataReceived, void*, void*, int) =
        Find<decltype(connect)>("g_signal_connect_data");
    void (*stopEmission)(void*, const char*) = Find<decltype(stopEmission)>("g_signal_stop_emission_by_name");
    void (*finish)(void*, int, int, unsigned) = Find<decltype(finish)>("gtk_drag_finish");
    int (*selectedAction)(void*) = Find<decltype(selectedAction)>("gdk_drag_context_get_selected_action");
    void* (*sourceWidget)(void*) = Find<decltype(sourceWidget)>("gtk_drag_get_source_widget");
    char* (*selectionText)(void*) = Find<decltype(selectionText)>("gtk_selection_data_get_text");
    void (*gFree)(void*) = Find<decltype(gFree)>("g_free");
    int (*isA)(void*, size_t) = Find<decltype(isA)>("g_type_check_instance_is_a");
    size_t (*entryType)() = Find<decltype(entryType)>("gtk_entry_get_type");
    void (*layoutOffsets)(void*, int*, int*) = Find<decltype(layoutOffsets)>("gtk_entry_get_layout_offsets");
    void* (*layout)(void*) = Find<decltype(layout)>("gtk_entry_get_layout");
    int (*textIndex)(void*, int) = Find<decltype(textIndex)>("gtk_entry_layout_index_to_text_index");
    const char* (*entryText)(void*) = Find<decltype(entryText)>("gtk_entry_get_text");
    void* (*firstLine)(void*, int) = Find<decltype(firstLine)>("pango_layout_get_line_readonly");
    int (*xToIndex)(void*, int, int*, int*) = Find<decltype(xToIndex)>("pango_layout_line_x_to_index");

    static const Gtk& Get()
    {
        static const Gtk gtk;
        return gtk;
    }
    bool CanRefuse() const
    {
        return stopEmission && finish && selectedAction && sourceWidget && selectionText && gFree && isA && entryType
            && layoutOffsets && layout && textIndex && entryText && firstLine && xToIndex;
    }
};

constexpr int kPangoScale = 1024;
constexpr int kActionMove = 1 << 2;

// The character position the entry puts a drop at x, found as the entry
// finds it: the nearest gap between characters in its one line of text.
long DropPosition(const Gtk& gtk, void* entry, int x)
{
    int offsetX = 0;
    int offsetY = 0;
    gtk.layoutOffsets(entry, &offsetX, &offsetY);
    int index = 0;
    int trailing = 0;
    gtk.xToIndex(gtk.firstLine(gtk.layout(entry), 0), (x - offsetX) * kPangoScale, &index, &trailing);
    const char* text = gtk.entryText(entry);
    return static_cast<long>(wxString::FromUTF8(text, gtk.textIndex(entry, index)).length()) + trailing;
}

void OnDataReceived(void* widget, void* context, int x, int, void* data, unsigned, unsigned time, void* field)
{
    // The signal ends with the toolkit's widget, which the field outlives.
    auto* text = static_cast<wxTextCtrl*>(field);
    wxNotifyEvent event(EVT_TEXT_DROP, text->GetId());
    event.SetEventObject(text);
    const Gtk& gtk = Gtk::Get();
    const bool entry = gtk.CanRefuse() && gtk.isA(widget, gtk.entryType());
    char* dropped = entry ? gtk.selectionText(data) : nullptr;
    if (dropped)
    {
        long from = 0;
        long to = 0;
        text->GetSelection(&from, &to);
        const bool moveWithin = gtk.sourceWidget(context) == widget && gtk.selectedAction(context) == kActionMove;
        event.SetString(CTextDropEvent::After(text->GetValue(), from, to, DropPosition(gtk, widget, x),
                                              wxString::FromUTF8(dropped), moveWithin));
        event.SetInt(moveWithin);
        gtk.gFree(dropped);
    }
    else
        event.SetString(text->GetValue());
    text->ProcessWindowEvent(event);
    if (entry && !event.IsAllowed())
    {
        gtk.stopEmission(widget, "drag-data-received");
        gtk.finish(context, false, false, time);
    }
}
#endif
}

void CTextDropEvent::Send(wxTextCtrl* field)
{
#ifdef __WXGTK__
    const Gtk& gtk = Gtk::Get();
    if (gtk.connect && field->GetHandle())
        gtk.connect(field->GetHandle(), "drag-data-received", &OnDataReceived, field, nullptr, 0);
#else
    (void)field;
#endif
}

wxString CTextDropEvent::After(const wxString& value, long selFrom, long selTo, long position,
                               const wxString& dropped, bool moveWithin)
{
    const bool selected = selFrom < selTo;
    if (selected && moveWithin)
    {
        // Never inside the selection: the toolkit refuses such a drop.
        const long at = position > selTo ? position - (selTo - selFrom) : position;
        const wxString rest = value.Left(selFrom) + value.Mid(selTo);
        return rest.Left(at) + dropped + rest.Mid(at);
    }
    if (selected && position >= selFrom && position <= selTo)
        return value.Left(selFrom) + dropped + value.Mid(selTo);
    return value.Left(position) + dropped + value.Mid(position);
}
