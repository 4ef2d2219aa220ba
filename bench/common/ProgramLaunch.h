// Starting a program as its own process with a home of its own, so it reads
// and writes no real user settings.
#ifndef VANDELOR_BENCH_PROGRAMLAUNCH_H
#define VANDELOR_BENCH_PROGRAMLAUNCH_H

#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// A fresh folder to serve as a home; /tmp when none can be made.
inline std::string MakeTempHome()
{
    char pattern[] = "/tmp/vandelor-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "/tmp";
}

// Starts the program with HOME and XDG_CONFIG_HOME in the given home.
inline pid_t Launch(const char* program, const std::string& home)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

#endif
