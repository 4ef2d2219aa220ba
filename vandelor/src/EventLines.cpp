/*
 * Instantiates the owning event array; each new event has its fields zeroed and is then given
 * SetDefaults' values.
 */
#include "EventLines.h"

#include <wx/arrimpl.cpp>
#include <wx/intl.h>

WX_DEFINE_OBJARRAY(ArrayOfCEventLines)

CEventLines::CEventLines()
    : What(0),
      When(0),
      TrendBase(0.0)
{
    SetDefaults();
}

void CEventLines::SetDefaults()
{
    Title = _("new event");
    Start = wxDateTime::Today();
    End = wxDateTime::Today().Add(wxDateSpan::Years(100));
    What = EVERY_DAY;
    When = 0;
    TrendBase = 10.0;
}
