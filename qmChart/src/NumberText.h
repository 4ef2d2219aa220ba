// Numbers as the chart writes them: fixed decimals with the decimal sign its
// owner gives, never the C runtime's, whose locale need not match the
// owner's language.
#ifndef QMCHART_NUMBERTEXT_H
#define QMCHART_NUMBERTEXT_H

#include <wx/string.h>

namespace numbertext
{
// The sign a chart uses until its owner sets another.
const wxUniChar kDefaultDecimalSign('.');

// The value with that many decimals, rounded as printf's "%.Nf" in the C
// locale does, the point replaced by decimalSign.
wxString Fixed(double value, int decimals, wxUniChar decimalSign);
}

#endif
