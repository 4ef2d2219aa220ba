// Program entry: the framework's application start with MyApp, after the
// process settings of a shipped build.
#include <wx/init.h>

#include "ProcessSetup.h"
#include "Updater.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    CProcessSetup::Apply();
    return wxEntry(argc, argv);
}
