// Starting a program as its own process with a home of its own, so it reads
// and writes no real user settings.
#ifndef VANDELOR_BENCH_PROGRAMLAUNCH_H
#define VANDELOR_BENCH_PROGRAMLAUNCH_H

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

// A fresh folder to serve as a home; /tmp when none can be made.
inline std::string MakeTempHome()
{
    char pattern[] = "/tmp/vandelor-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "/tmp";
}

// Starts the program with HOME and XDG_CONFIG_HOME in the given home; with
// a memory cap above 0 its address space is held to that many bytes, so a
// runaway start fails instead of exhausting the machine.
inline pid_t Launch(const char* program, const std::string& home, unsigned long long memoryCap = 0)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (memoryCap > 0)
        {
            const rlimit cap = {memoryCap, memoryCap};
            setrlimit(RLIMIT_AS, &cap);
        }
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

#endif
