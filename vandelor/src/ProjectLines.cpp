/*
 * Defines the owning array's storage and the constructors, which start a record at zero with a
 * step of one.
 */
#include "ProjectLines.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(ArrayOfCProjectLines)

CProjectLines::CProjectLines()
    : CProjectLines(wxDateTime::Today())
{
}

CProjectLines::CProjectLines(const wxDateTime& date)
    : Date(date),
      Value(0.0),
      Delta(1.0),
      EventAmount(0.0),
      Inserted(false),
      Marked(false)
{
}
