#include "FieldForm.h"

#include <algorithm>

namespace
{
bool IsBreak(wxUint32 code)
{
    return code == '\t' || code == '\n' || code == '\r' || code == 0x2028 || code == 0x2029;
}

// Letters of the scripts written right to left (Hebrew, Arabic, Syriac,
// Thaana and their neighbours, their presentation forms, and those beyond
// the first plane).
bool IsRightToLeft(wxUint32 code)
{
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
           (code >= 0x1E800 && code <= 0x1EFFF);
}

struct Runs
{
    size_t breaks = 0;
    // Where the change of direction beyond the most begins, or npos.
    size_t cut = wxString::npos;
};

Runs CountRuns(const wxString& text)
{
    Runs runs;
    size_t changes = 0;
    int direction = 0;
    size_t index = 0;
    for (const wxUniChar ch : text)
    {
        const wxUint32 code = ch.GetValue();
        if (IsBreak(code))
            ++runs.breaks;
        else if (code > ' ')
        {
            const int now = IsRightToLeft(code) ? -1 : 1;
            if (direction != 0 && now != direction && ++changes > FieldForm::kMost && runs.cut == wxString::npos)
                runs.cut = index;
            direction = now;
        }
        ++index;
    }
    return runs;
}
}

namespace FieldForm
{
wxString Shown(const wxString& text)
{
    const Runs runs = CountRuns(text);
    if (runs.breaks <= kMost && runs.cut == wxString::npos)
        return text;
    wxString shown;
    shown.reserve(std::min(text.length(), runs.cut) + 1);
    size_t index = 0;
    for (const wxUniChar ch : text)
    {
        if (index++ == runs.cut)
            break;
        shown += IsBreak(ch.GetValue()) ? wxUniChar(' ') : ch;
    }
    if (runs.cut != wxString::npos)
        shown += wxUniChar(0x2026);
    return shown;
}
}
