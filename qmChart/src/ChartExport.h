#ifndef QMCHART_CHARTEXPORT_H
#define QMCHART_CHARTEXPORT_H

#include <wx/defs.h>

// Marks the chart library's exported classes.
#ifdef QMCHART_BUILDING
#define QMCHART_API WXEXPORT
#else
#define QMCHART_API WXIMPORT
#endif

#endif
