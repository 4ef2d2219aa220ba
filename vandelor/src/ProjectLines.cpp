#include "ProjectLines.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(ArrayOfCProjectLines)

CProjectLines::CProjectLines()
    : Date(wxDateTime::Today()),
      Value(0.0),
      Delta(1.0),
      EventAmount(0.0),
      Inserted(false),
      Marked(false)
{
}
