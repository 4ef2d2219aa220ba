#ifndef VANDELOR_DISPLAYSTART_H
#define VANDELOR_DISPLAYSTART_H

// Opens the toolkit's display connection before the wx application starts,
// trying again a few times: a loaded X server now and then drops a client
// that is still setting up its connection.
namespace testsupport
{
bool OpenDisplayWithRetries(int& argc, char**& argv);
}

#endif
