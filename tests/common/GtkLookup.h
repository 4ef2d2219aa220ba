#ifndef VANDELOR_GTKLOOKUP_H
#define VANDELOR_GTKLOOKUP_H

#include <cstddef>
#include <dlfcn.h>
#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>

// GTK is loaded through wx; its headers are not installed, so the few calls
// needed to see the chooser's state are looked up by name.
class GtkLookup
{
public:
    static const GtkLookup& Get()
    {
        static const GtkLookup gtk;
        return gtk;
    }

    bool IsLoaded() const
    {
        return m_isActive && m_getFocus && m_isA && m_entryType && m_messageDialogType && m_entryText
            && m_toplevels && m_listFree && m_connect && m_disconnect && m_isMapped && m_present && m_defaultScreen
            && m_windowManagerName && m_windowSize && m_translate && m_allocatedWidth && m_allocatedHeight
            && m_children && m_containerType && m_buttonType;
    }
    bool IsActive(void* window) const { return m_isActive(window) != 0; }
    bool IsMapped(void* window) const { return m_isMapped(window) != 0; }
    // Gives a window the keyboard, as a window manager does with a new dialog.
    void Present(void* window) const { m_present(window); }
    // The text field that has the keyboard in a window, or null.
    void* FocusedEntry(void* window) const
    {
        void* focus = m_getFocus(window);
        return focus && m_isA(focus, m_entryType()) ? focus : nullptr;
    }
    wxString EntryText(void* entry) const { return wxString::FromUTF8(m_entryText(entry)); }
    // The name the window manager of the display gives itself; "unknown" without one.
    wxString WindowManagerName() const
    {
        return wxString::FromUTF8(m_windowManagerName(m_defaultScreen()));
    }
    // The toolkit's own message dialog (the replace question) on screen, or null.
    void* ShownQuestion() const { return ShownWindowOfType(m_messageDialogType()); }
    // A window of the toolkit's type on screen, or null.
    void* ShownWindowOfType(size_t type) const
    {
        void* shown = nullptr;
        List* windows = m_toplevels();
        for (List* window = windows; window && !shown; window = window->next)
            if (m_isA(window->data, type) && IsMapped(window->data))
                shown = window->data;
        m_listFree(windows);
        return shown;
    }
    unsigned long Connect(void* instance, const char* signal, void (*handler)(void*, void*), void* data) const
    {
        return m_connect(instance, signal, reinterpret_cast<void*>(handler), data, nullptr, 0);
    }
    // Calls seen(data) whenever instance emits signal, whatever the signal's
    // arguments (they are swapped behind data); seen gives 0, so that the
    // toolkit still handles a signal that stops at the first handler saying 1.
    unsigned long Watch(void* instance, const char* signal, int (*seen)(void*), void* data) const
    {
        const int swapped = 2;
        return m_connect(instance, signal, reinterpret_cast<void*>(seen), data, nullptr, swapped);
    }
    void Disconnect(void* instance, unsigned long id) const { m_disconnect(instance, id); }
    // A top-level window's size as the toolkit gave it.
    wxSize WindowSize(void* window) const
    {
        int width = 0;
        int height = 0;
        m_windowSize(window, &width, &height);
        return wxSize(width, height);
    }
    // Where the buttons inside a window lie, in the window's coordinates.
    std::vector<wxRect> ButtonsIn(void* window) const
    {
        std::vector<wxRect> buttons;
        CollectButtons(window, window, buttons);
        return buttons;
    }

private:
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };

    void CollectButtons(void* widget, void* window, std::vector<wxRect>& buttons) const
    {
        if (m_isA(widget, m_buttonType()) && IsMapped(widget))
        {
            int x = 0;
            int y = 0;
            if (m_translate(widget, window, 0, 0, &x, &y))
                buttons.emplace_back(x, y, m_allocatedWidth(widget), m_allocatedHeight(widget));
            return;
        }
        if (!m_isA(widget, m_containerType()))
            return;
        List* children = m_children(widget);
        for (List* child = children; child; child = child->next)
            CollectButtons(child->data, window, buttons);
        m_listFree(children);
    }

    template <class Function>
    static Function Find(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    GtkLookup()
        : m_isActive(Find<int (*)(void*)>("gtk_window_is_active")),
          m_getFocus(Find<void* (*)(void*)>("gtk_window_get_focus")),
          m_isA(Find<int (*)(void*, size_t)>("g_type_check_instance_is_a")),
          m_entryType(Find<size_t (*)()>("gtk_entry_get_type")),
          m_messageDialogType(Find<size_t (*)()>("gtk_message_dialog_get_type")),
          m_entryText(Find<const char* (*)(void*)>("gtk_entry_get_text")),
          m_toplevels(Find<List* (*)()>("gtk_window_list_toplevels")),
          m_listFree(Find<void (*)(List*)>("g_list_free")),
          m_connect(Find<unsigned long (*)(void*, const char*, void*, void*, void*, int)>("g_signal_connect_data")),
          m_disconnect(Find<void (*)(void*, unsigned long)>("g_signal_handler_disconnect")),
          m_isMapped(Find<int (*)(void*)>("gtk_widget_get_mapped")),
          m_present(Find<void (*)(void*)>("gtk_window_present")),
          m_defaultScreen(Find<void* (*)()>("gdk_screen_get_default")),
          m_windowManagerName(Find<const char* (*)(void*)>("gdk_x11_screen_get_window_manager_name")),
          m_windowSize(Find<void (*)(void*, int*, int*)>("gtk_window_get_size")),
          m_translate(Find<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates")),
          m_allocatedWidth(Find<int (*)(void*)>("gtk_widget_get_allocated_width")),
          m_allocatedHeight(Find<int (*)(void*)>("gtk_widget_get_allocated_height")),
          m_children(Find<List* (*)(void*)>("gtk_container_get_children")),
          m_containerType(Find<size_t (*)()>("gtk_container_get_type")),
          m_buttonType(Find<size_t (*)()>("gtk_button_get_type"))
    {
    }

    int (*m_isActive)(void*);
    void* (*m_getFocus)(void*);
    int (*m_isA)(void*, size_t);
    size_t (*m_entryType)();
    size_t (*m_messageDialogType)();
    const char* (*m_entryText)(void*);
    List* (*m_toplevels)();
    void (*m_listFree)(List*);
    unsigned long (*m_connect)(void*, const char*, void*, void*, void*, int);
    void (*m_disconnect)(void*, unsigned long);
    int (*m_isMapped)(void*);
    void (*m_present)(void*);
    void* (*m_defaultScreen)();
    const char* (*m_windowManagerName)(void*);
    void (*m_windowSize)(void*, int*, int*);
    int (*m_translate)(void*, void*, int, int, int*, int*);
    int (*m_allocatedWidth)(void*);
    int (*m_allocatedHeight)(void*);
    List* (*m_children)(void*);
    size_t (*m_containerType)();
    size_t (*m_buttonType)();
};

// The pace at which tests answer the toolkit's own dialogs with keys.
namespace answering
{
// Generous: a loaded machine needs seconds for a dialog to come up.
constexpr long kTimeoutMs = 30000;
constexpr int kTickMs = 10;
// A key pressed while the dialog was still busy can be dropped.
constexpr long kRetryMs = 500;
}

#endif
