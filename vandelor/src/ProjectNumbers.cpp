#include "ProjectNumbers.h"

#include <charconv>
#include <cmath>

namespace ProjectNumbers
{
bool IsAllowed(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxMagnitude;
}

namespace
{
// Through the same text the file holds, so a saved and reopened number is
// bit for bit the one shown.
double Rounded(double number, int decimals)
{
    if (!std::isfinite(number))
        return number;
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof(text), number, std::chars_format::fixed, decimals);
    double rounded = number;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}
}

double RoundedValue(double value)
{
    return Rounded(value, 2);
}

double RoundedPercent(double percent)
{
    return Rounded(percent, 1);
}
}
