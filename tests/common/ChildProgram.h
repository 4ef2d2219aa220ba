#ifndef VANDELOR_CHILDPROGRAM_H
#define VANDELOR_CHILDPROGRAM_H

#include <sys/types.h>

// Another program the tests start and talk to through its standard input
// and output.
namespace childprogram
{
// Starts path with argv (ending in null), its standard input and output on
// pipes whose other ends land in input and output; this process's ends are
// closed in any program it starts later. Returns the process id, or -1 with
// input and output -1 and nothing left open.
pid_t Start(const char* path, char* const argv[], int* input, int* output);
}

#endif
