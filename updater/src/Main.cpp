// Program entry: the framework's standard application start with MyApp.
#include "Updater.h"

wxIMPLEMENT_APP(MyApp);
