/*
 * While a ToolkitLog lives, a GLib log handler, found by name at run time, is installed for the
 * "Gtk" domain at the critical and warning levels, and the destructor removes it. Each message is
 * appended to m_messages as domain, kind and text. If the handler cannot be installed, a line
 * saying so is recorded instead, so a test that expects no messages fails rather than passing
 * unwatched.
 */
#include "ToolkitLog.h"

#include <dlfcn.h>

namespace
{
// GLib's headers are not installed; its log calls are looked up by name.
using Handler = void (*)(const char*, int, const char*, void*);
using SetHandler = unsigned (*)(const char*, int, Handler, void*);
using RemoveHandler = void (*)(const char*, unsigned);

const char kDomain[] = "Gtk";
// G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING
constexpr int kLevels = (1 << 3) | (1 << 4);

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
}

ToolkitLog::ToolkitLog()
{
    // m_handler stays 0 when the function is not found or does not return a handler id, and the
    // next line treats 0 as failure.
    if (auto set = Find<SetHandler>("g_log_set_handler"))
        m_handler = set(kDomain, kLevels, &ToolkitLog::Collect, this);
    if (!m_handler)
        m_messages.Add("the toolkit's log could not be watched");
}

ToolkitLog::~ToolkitLog()
{
    if (auto remove = Find<RemoveHandler>("g_log_remove_handler"); remove && m_handler)
        remove(kDomain, m_handler);
}

void ToolkitLog::Collect(const char* domain, int level, const char* message, void* self)
{
    // A level with the critical bit set is reported as CRITICAL; every other level that reaches
    // here is reported as WARNING.
    const wxString kind = (level & (1 << 3)) ? "CRITICAL" : "WARNING";
    static_cast<ToolkitLog*>(self)->m_messages.Add(wxString(domain) + "-" + kind + ": " + wxString::FromUTF8(message));
}
