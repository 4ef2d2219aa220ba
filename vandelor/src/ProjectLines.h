#ifndef VANDELOR_PROJECTLINES_H
#define VANDELOR_PROJECTLINES_H

#include <wx/datetime.h>
#include <wx/dynarray.h>

// One line of a value series: a base value of the project or a line of the
// calculated trend and forecast. Plain record, copied member by member.
class CProjectLines
{
public:
    CProjectLines();
    // A record on the given date; spares the clock read of the default
    // constructor where the date is known, as for every value of a file.
    explicit CProjectLines(const wxDateTime& date);

    wxDateTime Date;     // date of the value, 00:00 local time
    double Value;        // the value
    double Delta;        // base value: step from the previous one; calculated line: trend step or slope
    double EventAmount;  // forecast line: summed effect of the matching events, not in Value
    bool Inserted;       // the user edited the value in the grid
    bool Marked;         // the base value lies in the trend range
};

// Owning array of heap copies of CProjectLines.
WX_DECLARE_OBJARRAY(CProjectLines, ArrayOfCProjectLines);

#endif
