#ifndef VANDELOR_FIELDFORM_H
#define VANDELOR_FIELDFORM_H

#include <wx/string.h>

// What a one-line text field shows of a project's text. The toolkit lays
// out each tab or line break in a field, and each change between text
// written left to right and right to left, as a run of its own, at a cost
// that grows with the square of their number (5,000 tabs take more than a
// second, the 79,938 a title may hold minutes). A text with more tabs and
// line breaks than kMost is shown with a blank for each, a character for a
// character; one with more changes of direction only up to the change
// beyond kMost, cut with "…". The field's caller keeps the text itself
// until the user changes the field.
namespace FieldForm
{
const size_t kMost = 1000;

wxString Shown(const wxString& text);
}

#endif
