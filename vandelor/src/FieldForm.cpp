#include "FieldForm.h"

namespace
{
bool IsBreak(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    return code == '\t' || code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
}
}

namespace FieldForm
{
wxString Shown(const wxString& text)
{
    size_t breaks = 0;
    for (const wxUniChar ch : text)
        breaks += IsBreak(ch) ? 1 : 0;
    if (breaks <= kMostBreaks)
        return text;
    wxString shown;
    shown.reserve(text.length());
    for (const wxUniChar ch : text)
        shown += IsBreak(ch) ? wxUniChar(' ') : ch;
    return shown;
}
}
