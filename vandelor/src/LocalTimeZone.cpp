#include "LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace LocalTimeZone
{
void Settle()
{
    // An empty TZ means UTC to the C library: only an unset one is settled.
    if (std::getenv("TZ"))
        return;
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}
}
