#ifndef VANDELOR_LOCALTIMEZONE_H
#define VANDELOR_LOCALTIMEZONE_H

// The process's time zone, settled once at start. Without TZ in the
// environment the C library asks the system again for the zone file at every
// conversion of a local date to a time, one call for each date a project
// reads; TZ naming the system's own zone file gives the same times, read once.
namespace LocalTimeZone
{
// Sets TZ to the system's zone file where the environment names none.
void Settle();
}

#endif
