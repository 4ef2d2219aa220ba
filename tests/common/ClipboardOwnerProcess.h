#ifndef VANDELOR_CLIPBOARDOWNERPROCESS_H
#define VANDELOR_CLIPBOARDOWNERPROCESS_H

#include <sys/types.h>

// Another process that owns the display's clipboard while this object lives:
// one that never answers a request for it, as a hung program, or, given a
// text, one that hands out that text as plain text, as any program that copied it.
// Given a selection name as well ("PRIMARY"), it owns that selection instead.
class ClipboardOwnerProcess
{
public:
    explicit ClipboardOwnerProcess(const char* programPath, const char* text = nullptr,
                                   const char* selection = nullptr);
    ~ClipboardOwnerProcess();
    ClipboardOwnerProcess(const ClipboardOwnerProcess&) = delete;
    ClipboardOwnerProcess& operator=(const ClipboardOwnerProcess&) = delete;

    // Whether the process said it owns the clipboard.
    bool Owns() const { return m_owns; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_owns = false;
};

#endif
