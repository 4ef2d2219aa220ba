#include "MapEventWatch.h"

#include <wx/window.h>

#include <dlfcn.h>

// The toolkit's signal functions are looked up at run time: the tests build
// against the framework's headers only.
namespace
{
using ConnectFn = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                    void (*destroy)(void*, void*), int flags);
using DisconnectFn = void (*)(void* instance, unsigned long handler);

template <typename Fn>
Fn Lookup(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}
}

MapEventWatch::MapEventWatch(wxWindow* window)
    : m_widget(window->GetHandle()), m_handler(0), m_mapped(false)
{
    const auto connect = Lookup<ConnectFn>("g_signal_connect_data");
    if (connect && m_widget)
        m_handler = connect(m_widget, "map-event", reinterpret_cast<void (*)()>(&MapEventWatch::OnMapEvent),
                            this, nullptr, 0);
    // Without the signal there is nothing to wait for.
    m_mapped = m_handler == 0;
}

MapEventWatch::~MapEventWatch()
{
    const auto disconnect = Lookup<DisconnectFn>("g_signal_handler_disconnect");
    if (disconnect && m_handler)
        disconnect(m_widget, m_handler);
}

int MapEventWatch::OnMapEvent(void*, void*, void* self)
{
    static_cast<MapEventWatch*>(self)->m_mapped = true;
    return 0;  // let the framework's own handler see the event too
}
