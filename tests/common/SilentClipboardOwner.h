#ifndef VANDELOR_SILENTCLIPBOARDOWNER_H
#define VANDELOR_SILENTCLIPBOARDOWNER_H

#include <sys/types.h>

// Another process that owns the display's clipboard while this object lives
// and never answers a request for it.
class SilentClipboardOwner
{
public:
    explicit SilentClipboardOwner(const char* programPath);
    ~SilentClipboardOwner();
    SilentClipboardOwner(const SilentClipboardOwner&) = delete;
    SilentClipboardOwner& operator=(const SilentClipboardOwner&) = delete;

    // Whether the process said it owns the clipboard.
    bool Owns() const { return m_owns; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_owns = false;
};

#endif
