/*
 * Cuts an overlong text to fieldLength characters; with length 5, four are kept, then the
 * ellipsis.
 */
#include "FieldForm.h"

#include <wx/debug.h>

namespace FieldForm
{
wxString Shown(const wxString& text, size_t fieldLength)
{
    wxASSERT(fieldLength > 0);
    if (text.length() <= fieldLength)
        return text;
    wxString shown(text, 0, fieldLength - 1);
    shown += wxUniChar(0x2026);
    return shown;
}
}
