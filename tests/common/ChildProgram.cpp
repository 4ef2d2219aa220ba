/*
 * Spawns a program on two new pipes for its standard input and output, handing the caller the
 * other ends, or -1 for both on any failure.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

pid_t childprogram::Start(const char* path, char* const argv[], int* input, int* output)
{
    *input = -1;
    *output = -1;
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps every pipe end out of the child; dup2 gives it copies without that flag
    // as its standard input and output.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return -1;
    if (pipe2(fromChild, O_CLOEXEC) != 0)
    {
        close(toChild[0]);
        close(toChild[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, path, &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Only the child holds these ends now, so the reading end sees end of file once the child's
    // output closes.
    close(toChild[0]);
    close(fromChild[1]);
    if (pid < 0)
    {
        close(toChild[1]);
        close(fromChild[0]);
        return -1;
    }
    *input = toChild[1];
    *output = fromChild[0];
    return pid;
}
