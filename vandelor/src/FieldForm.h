#ifndef VANDELOR_FIELDFORM_H
#define VANDELOR_FIELDFORM_H

#include <wx/string.h>

#include <cstddef>

// What a one-line text field shows of a project's text. The toolkit lays
// out a field's whole text at every click and key, at a cost that grows
// with the square of the runs it splits the text into, and nearly any
// character starts one: a change of script, of font or of writing
// direction, a mark, a tab, a line break. Only a bound on the characters
// shown holds whatever the text: a text the field takes is shown as it is,
// a longer one as its first characters and "…", exactly as long as the
// field takes, so that a change to it is one the field takes too. The
// field's caller keeps the text itself until the user changes the field.
namespace FieldForm
{
// fieldLength, the characters the field takes, is at least 1.
wxString Shown(const wxString& text, size_t fieldLength);
}

#endif
