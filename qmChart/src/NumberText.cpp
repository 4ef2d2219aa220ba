#include "NumberText.h"

#include <charconv>

namespace numbertext
{
wxString Fixed(double value, int decimals, wxUniChar decimalSign)
{
    // Room for the 309 integer digits of the largest double, sign and decimals.
    char buffer[400];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return wxString();
    wxString text = wxString::FromAscii(buffer, static_cast<size_t>(written.ptr - buffer));
    if (decimalSign != '.')
        text.Replace(".", wxString(decimalSign), false);
    return text;
}
}
