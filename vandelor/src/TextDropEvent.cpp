#include "TextDropEvent.h"

#include <algorithm>
#include <wx/textctrl.h>

#include "GtkSymbol.h"

wxDEFINE_EVENT(EVT_TEXT_DROP, wxNotifyEvent);

namespace
{
#ifdef __WXGTK__
// GTK's "drag-data-received" comes before the entry inserts the dropped
// text.
using DataReceived = void (*)(void* widget, void* context, int x, int y, void* data, unsigned info,
                              unsigned time, void* field);

struct TextArea
{
    int x, y, width, height;
};

struct Gtk
{
    unsigned long (*connect)(void*, const char*, DataReceived, void*, void*, int) =
        GtkSymbol<decltype(connect)>("g_signal_connect_data");
    void (*stopEmission)(void*, const char*) = GtkSymbol<decltype(stopEmission)>("g_signal_stop_emission_by_name");
    void (*finish)(void*, int, int, unsigned) = GtkSymbol<decltype(finish)>("gtk_drag_finish");
    int (*selectedAction)(void*) = GtkSymbol<decltype(selectedAction)>("gdk_drag_context_get_selected_action");
    void* (*sourceWidget)(void*) = GtkSymbol<decltype(sourceWidget)>("gtk_drag_get_source_widget");
    char* (*selectionText)(void*) = GtkSymbol<decltype(selectionText)>("gtk_selection_data_get_text");
    void (*gFree)(void*) = GtkSymbol<decltype(gFree)>("g_free");
    int (*isA)(void*, size_t) = GtkSymbol<decltype(isA)>("g_type_check_instance_is_a");
    size_t (*entryType)() = GtkSymbol<decltype(entryType)>("gtk_entry_get_type");
    void (*layoutOffsets)(void*, int*, int*) = GtkSymbol<decltype(layoutOffsets)>("gtk_entry_get_layout_offsets");
    void (*textArea)(void*, TextArea*) = GtkSymbol<decltype(textArea)>("gtk_entry_get_text_area");
    void* (*layout)(void*) = GtkSymbol<decltype(layout)>("gtk_entry_get_layout");
    int (*textIndex)(void*, int) = GtkSymbol<decltype(textIndex)>("gtk_entry_layout_index_to_text_index");
    const char* (*entryText)(void*) = GtkSymbol<decltype(entryText)>("gtk_entry_get_text");
    void* (*firstLine)(void*, int) = GtkSymbol<decltype(firstLine)>("pango_layout_get_line_readonly");
    int (*xToIndex)(void*, int, int*, int*) = GtkSymbol<decltype(xToIndex)>("pango_layout_line_x_to_index");

    static const Gtk& Get()
    {
        static const Gtk gtk;
        return gtk;
    }
    bool CanTakeDrops() const
    {
        return stopEmission && finish && selectedAction && sourceWidget && selectionText && gFree && isA && entryType
            && layoutOffsets && textArea && layout && textIndex && entryText && firstLine && xToIndex;
    }
};

constexpr int kPangoScale = 1024;
constexpr int kActionMove = 1 << 2;

// The gap the entry itself shows a drop at x in, found as it finds it: the
// nearest gap to x, counted from the entry's own left edge rather than
// from where its text starts, plus how far its text is scrolled. Its drop
// caret stands there, so the text goes where the user saw it would.
long DropPosition(const Gtk& gtk, void* entry, int x)
{
    TextArea area{};
    gtk.textArea(entry, &area);
    int offsetX = 0;
    int offsetY = 0;
    gtk.layoutOffsets(entry, &offsetX, &offsetY);
    const int scrolled = area.x - offsetX;
    int index = 0;
    int trailing = 0;
    gtk.xToIndex(gtk.firstLine(gtk.layout(entry), 0), (x + scrolled) * kPangoScale, &index, &trailing);
    const char* text = gtk.entryText(entry);
    return static_cast<long>(wxString::FromUTF8(text, gtk.textIndex(entry, index)).length()) + trailing;
}

// Whether the field's handlers let the drop leave after as the field's text.
bool Allowed(wxTextCtrl* field, const wxString& after)
{
    wxNotifyEvent event(EVT_TEXT_DROP, field->GetId());
    event.SetEventObject(field);
    event.SetString(after);
    field->ProcessWindowEvent(event);
    return event.IsAllowed();
}

// Decided once and done here, so that the text judged is the text the
// field then holds and the source is told the same.
void OnDataReceived(void* widget, void* context, int x, int, void* data, unsigned, unsigned time, void* field)
{
    const Gtk& gtk = Gtk::Get();
    if (!gtk.CanTakeDrops() || !gtk.isA(widget, gtk.entryType()))
        return;
    char* utf8 = gtk.selectionText(data);
    if (!utf8)
        return;
    const wxString dropped = wxString::FromUTF8(utf8);
    gtk.gFree(utf8);
    gtk.stopEmission(widget, "drag-data-received");
    // The signal ends with the toolkit's widget, which the field outlives.
    auto* text = static_cast<wxTextCtrl*>(field);
    long from = 0;
    long to = 0;
    text->GetSelection(&from, &to);
    const wxString value = text->GetValue();
    const bool fromItself = gtk.sourceWidget(context) == widget;
    const bool move = gtk.selectedAction(context) == kActionMove;
    const CTextDropEvent::Change change =
        CTextDropEvent::Decide(value, from, to, DropPosition(gtk, widget, x), dropped, fromItself, move);
    const bool taken = change.changes && text->IsEditable() && Allowed(text, change.AppliedTo(value));
    if (taken)
    {
        // One change, one text event, counted as the user's edit.
        text->Replace(change.from, change.to, change.inserted);
        text->SetInsertionPoint(change.caret);
    }
    // A text moved within the field has left its place above already.
    gtk.finish(context, taken, taken && move && !fromItself, time);
}
#endif
}

void CTextDropEvent::Install(wxTextCtrl* field)
{
#ifdef __WXGTK__
    const Gtk& gtk = Gtk::Get();
    if (gtk.connect && field->GetHandle())
        gtk.connect(field->GetHandle(), "drag-data-received", &OnDataReceived, field, nullptr, 0);
#else
    (void)field;
#endif
}

wxString CTextDropEvent::Change::AppliedTo(const wxString& value) const
{
    return value.Left(from) + inserted + value.Mid(to);
}

CTextDropEvent::Change CTextDropEvent::Decide(const wxString& value, long selFrom, long selTo, long position,
                                              const wxString& dropped, bool fromItself, bool move)
{
    Change change;
    position = std::clamp(position, 0L, static_cast<long>(value.length()));
    const bool selected = selFrom < selTo;
    const bool onSelection = selected && position >= selFrom && position <= selTo;
    if (dropped.empty() || (fromItself && (onSelection || !selected)))
        return change;
    change.changes = true;
    if (fromItself && move)
    {
        // The selection leaves its place and goes in at the gap: one span
        // from the gap to the far end of the selection changes.
        if (position < selFrom)
        {
            change.from = position;
            change.to = selTo;
            change.inserted = dropped + value.Mid(position, selFrom - position);
            change.caret = position + static_cast<long>(dropped.length());
        }
        else
        {
            change.from = selFrom;
            change.to = position;
            change.inserted = value.Mid(selTo, position - selTo) + dropped;
            change.caret = selFrom + static_cast<long>(change.inserted.length());
        }
        return change;
    }
    change.from = onSelection ? selFrom : position;
    change.to = onSelection ? selTo : position;
    change.inserted = dropped;
    change.caret = change.from + static_cast<long>(dropped.length());
    return change;
}
