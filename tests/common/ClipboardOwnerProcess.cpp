/*
 * Starts the clipboard-owning helper program and counts the clipboard as owned only once the
 * helper's first line reads "owner". The helper's input pipe stays open while the object lives. On
 * destruction it is closed, and then the helper is waited for.
 */
#include "ClipboardOwnerProcess.h"

#include "ChildProgram.h"

#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kStartMs = 10000;

// Reads the child's first line, giving up after kStartMs.
bool SaysOwner(int output)
{
    // Zero-filled, so a short or failed read still compares as a terminated string; at most 15
    // bytes are read.
    char line[16] = {};
    size_t length = 0;
    pollfd ready{output, POLLIN, 0};
    while (length + 1 < sizeof line && poll(&ready, 1, kStartMs) == 1)
    {
        const ssize_t got = read(output, line + length, sizeof line - 1 - length);
        if (got <= 0)
            break;
        length += static_cast<size_t>(got);
        if (std::memchr(line, '\n', length))
            break;
    }
    // A first line other than "owner", or silence for kStartMs before any read, counts as not
    // owning.
    return std::strncmp(line, "owner\n", 6) == 0;
}
}

ClipboardOwnerProcess::ClipboardOwnerProcess(const char* programPath, const char* text, const char* selection)
{
    // Without a text, argv ends after the program path, so the selection is passed only together
    // with a text.
    char* argv[] = {const_cast<char*>(programPath), const_cast<char*>(text), text ? const_cast<char*>(selection) : nullptr,
                    nullptr};
    int output = -1;
    m_pid = childprogram::Start(programPath, argv, &m_input, &output);
    m_owns = m_pid > 0 && SaysOwner(output);
    // The output is read only for that first line.
    if (output >= 0)
        close(output);
}

ClipboardOwnerProcess::~ClipboardOwnerProcess()
{
    if (m_input >= 0)
        close(m_input);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}
