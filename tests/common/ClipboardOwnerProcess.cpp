#include "ClipboardOwnerProcess.h"

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int kStartMs = 10000;

// Reads the child's first line, giving up after kStartMs.
bool SaysOwner(int output)
{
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
    return std::strncmp(line, "owner\n", 6) == 0;
}
}

ClipboardOwnerProcess::ClipboardOwnerProcess(const char* programPath, const char* text, const char* selection)
{
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0)
    {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    char* argv[] = {const_cast<char*>(programPath), const_cast<char*>(text), text ? const_cast<char*>(selection) : nullptr,
                    nullptr};
    if (posix_spawn(&m_pid, programPath, &actions, nullptr, argv, environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    m_input = toChild[1];
    m_owns = m_pid > 0 && SaysOwner(fromChild[0]);
    close(fromChild[0]);
}

ClipboardOwnerProcess::~ClipboardOwnerProcess()
{
    if (m_input >= 0)
        close(m_input);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}
