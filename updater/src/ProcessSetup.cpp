/*
 * Sets up the process before the framework starts: a UTF-8 locale, assertions and log level, and
 * an ignored SIGXFSZ.
 */
#include "ProcessSetup.h"

#include <clocale>
#include <csignal>
#include <cstring>
#include <langinfo.h>
#include <wx/debug.h>
#include <wx/log.h>

void CProcessSetup::Apply()
{
    std::setlocale(LC_ALL, "");
    // The environment's locale is kept when its codeset is UTF-8; otherwise C.UTF-8 is tried.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_ALL, "C.UTF-8");
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    // Ignored, SIGXFSZ no longer ends the process, and the write over the limit fails with EFBIG
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
}
