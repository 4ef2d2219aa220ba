#ifndef VANDELOR_TOOLKITLOG_H
#define VANDELOR_TOOLKITLOG_H

#include <wx/arrstr.h>

// Collects the toolkit's own warnings and critical messages (those it would
// print to standard error as "Gtk-WARNING" or "Gtk-CRITICAL") while it lives.
class ToolkitLog
{
public:
    ToolkitLog();
    ~ToolkitLog();
    ToolkitLog(const ToolkitLog&) = delete;
    ToolkitLog& operator=(const ToolkitLog&) = delete;

    const wxArrayString& Messages() const { return m_messages; }

private:
    static void Collect(const char* domain, int level, const char* message, void* self);

    unsigned m_handler = 0;
    wxArrayString m_messages;
};

#endif
