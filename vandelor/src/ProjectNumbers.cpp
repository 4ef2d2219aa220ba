#include "ProjectNumbers.h"

#include <charconv>
#include <cmath>

namespace ProjectNumbers
{
bool IsAllowed(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxMagnitude;
}

double RoundedPercent(double percent)
{
    if (!std::isfinite(percent))
        return percent;
    // Through the same text the file holds, so a saved and reopened
    // percentage is bit for bit the one shown.
    char text[400];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof(text), percent, std::chars_format::fixed, 1);
    double rounded = percent;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}
}
