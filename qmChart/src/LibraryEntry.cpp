// Library entry of qmChart. A Windows build answers the loader through a
// DLL entry that reports success and does nothing else. On this platform
// the loader needs no entry: the shared library exports its classes with
// default visibility (QMCHART_API), and the static initialisers run at load
// time register CMyChartCtrl's class information, which is all the entry
// ever stood for. The library-wide print settings are released by their
// own owner when the library is unloaded.
#include "MyChartCtrl.h"
