// Numbers the chart writes: printf's fixed form, the owner's decimal sign.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "NumberText.h"

namespace
{
struct FixedCase
{
    double value;
    int decimals;
    wxUniChar sign;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c)
{
    return out << c.value << " with " << c.decimals << " decimals";
}

class FixedText : public ::testing::TestWithParam<FixedCase>
{
};

TEST_P(FixedText, RoundsAsPrintfAndWritesTheSignGiven)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(wxString(c.text), numbertext::Fixed(c.value, c.decimals, c.sign));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedText,
    ::testing::Values(FixedCase{1234.5, 2, '.', "1234.50"}, FixedCase{1234.5, 2, ',', "1234,50"},
                      FixedCase{0.125, 2, ',', "0,12"},     // an exact tie goes to the even digit
                      FixedCase{2.675, 2, '.', "2.67"},     // stored just below the half
                      FixedCase{-0.001, 2, ',', "-0,00"},   // the sign of a value rounded to nought stays
                      FixedCase{16.666666, 1, ',', "16,7"}, FixedCase{-50, 1, ',', "-50,0"},
                      FixedCase{49.6, 0, ',', "50"}, FixedCase{0.5, 0, '.', "0"}, FixedCase{2.5, 0, ',', "2"},
                      FixedCase{1e20, 2, ',', "100000000000000000000,00"}));

// The C locale's printf is the form the chart always had for ".".
TEST(FixedText, MatchesPrintfInTheCLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    const double values[] = {0,       -0.0,     0.005,   0.015,   1.005,   -1.005,  99.995, 123456.785,
                             -7.25e-3, 1e-300,  1e15,    1e300,   -1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(), std::nan("")};
    for (double value : values)
    {
        for (int decimals = 0; decimals <= 2; ++decimals)
        {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(wxString(expected), numbertext::Fixed(value, decimals, '.'))
                << value << " with " << decimals << " decimals";
        }
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}
}
