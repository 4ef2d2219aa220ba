#ifndef VANDELOR_FIELDFORM_H
#define VANDELOR_FIELDFORM_H

#include <wx/string.h>

// What a one-line text field shows of a project's text. The toolkit lays
// out each tab or line break in a field as a run of its own, at a cost that
// grows with the square of their number (5,000 tabs take more than a second,
// the 79,938 a title may hold minutes). A text with more of them than
// kMostBreaks is shown with a blank for each, a character for a character;
// the field's caller keeps the text itself until the user changes the field.
namespace FieldForm
{
const size_t kMostBreaks = 1000;

wxString Shown(const wxString& text);
}

#endif
