// Process entry of the main program. On the platform the program comes from
// this was the framework's release-build WinMain; here it is the framework's
// ordinary entry with the same settings: assertions off, log level Info.
#include "LocalTimeZone.h"
#include "vandelorApp.h"

#include <clocale>
#include <cstring>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
wxAppConsole* CreateVandelorApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "vandelor");
    return new vandelorApp;
}

// Texts reach the toolkit as UTF-8 whatever locale the session was started in.
void UseUtf8Locale()
{
    const char* locale = std::setlocale(LC_ALL, "");
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    const bool utf8 = ctype && (std::strstr(ctype, "UTF-8") || std::strstr(ctype, "utf8"));
    if (!locale || !utf8)
        std::setlocale(LC_ALL, "C.UTF-8");
}
}

int main(int argc, char** argv)
{
    UseUtf8Locale();
    LocalTimeZone::Settle();
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
    wxApp::SetInitializerFunction(CreateVandelorApp);
    return wxEntry(argc, argv);
}
