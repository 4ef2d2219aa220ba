/*
 * Starts an Xvfb server for the test process and learns its display number. Start forks; the child
 * execs Xvfb with -displayfd pointing at a pipe. The parent reads the number the server writes
 * there once it takes connections, waiting until a deadline. The constructor calls Start up to
 * kTries times and ends any half-started server between tries. End and the destructor terminate
 * and reap the server.
 */
#include "OwnDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kTries = 4;
constexpr int kStartMs = 10000;

using Clock = std::chrono::steady_clock;

// Clamped to 0, since poll takes a negative timeout as waiting forever.
int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The display number the server writes on its pipe once it takes
// connections; -1 where it does not in time.
int ReadNumber(int pipe)
{
    std::string text;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
    pollfd ready{pipe, POLLIN, 0};
    // Reads in chunks until a newline arrives; atoi then stops at the newline, so "12\n" gives 12.
    while (text.find('\n') == std::string::npos && poll(&ready, 1, MsLeft(deadline)) == 1)
    {
        char buffer[16];
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text.find('\n') == std::string::npos ? -1 : atoi(text.c_str());
}
}

OwnDisplay::OwnDisplay(const char* screen)
{
    for (int attempt = 1; attempt <= kTries; ++attempt)
    {
        if (Start(screen))
            return;
        fprintf(stderr, "no display of its own (try %d of %d)\n", attempt, kTries);
        // Kills a server that started but sent no number in time, so the next try does not leave
        // it running.
        End();
    }
}

OwnDisplay::~OwnDisplay()
{
    End();
}

bool OwnDisplay::Start(const char* screen)
{
    int numberPipe[2];
    // O_CLOEXEC keeps the pipe out of other programs this process may start; the child clears the
    // flag on the write end so Xvfb keeps it across exec.
    if (pipe2(numberPipe, O_CLOEXEC) != 0)
        return false;
    m_server = fork();
    if (m_server == 0)
    {
        // The server gets SIGTERM if the test process dies.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Its output would hold the test's output open after the test ends.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        fcntl(numberPipe[1], F_SETFD, 0);
        const std::string fd = std::to_string(numberPipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-noreset", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec failed; the parent then sees the pipe close with no number.
        _exit(127);
    }
    // With the parent's write end closed, read sees end of file as soon as the child exits,
    // instead of poll waiting out the whole deadline.
    close(numberPipe[1]);
    const int number = m_server > 0 ? ReadNumber(numberPipe[0]) : -1;
    close(numberPipe[0]);
    if (number < 0)
        return false;
    m_name = ":" + std::to_string(number);
    return true;
}

bool OwnDisplay::HasExited()
{
    // Once the server is reaped, m_server is -1, so End does not signal a process id that may have
    // been reused.
    if (m_server > 0 && waitpid(m_server, nullptr, WNOHANG) == m_server)
        m_server = -1;
    return m_server <= 0;
}

void OwnDisplay::End()
{
    m_name.clear();
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
    m_server = -1;
}
