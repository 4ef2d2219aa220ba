// The bound on a project's numbers and the one-decimal percentage: what the
// bound admits at and beyond its edge, and that a rounded percentage is the
// very number the file writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ProjectNumbers.h"

namespace
{
TEST(ProjectNumbers, TheBoundAdmitsItsEdgeAndNothingBeyondOrNotFinite)
{
    const double max = ProjectNumbers::kMaxMagnitude;
    EXPECT_TRUE(ProjectNumbers::IsAllowed(0));
    EXPECT_TRUE(ProjectNumbers::IsAllowed(max));
    EXPECT_TRUE(ProjectNumbers::IsAllowed(-max));
    EXPECT_FALSE(ProjectNumbers::IsAllowed(std::nextafter(max, 2 * max)));
    EXPECT_FALSE(ProjectNumbers::IsAllowed(-1e308));
    EXPECT_FALSE(ProjectNumbers::IsAllowed(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ProjectNumbers::IsAllowed(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ProjectNumbers, APercentageKeepsOneDecimalAsTheFileWritesIt)
{
    struct Case
    {
        double typed;
        double kept;
    };
    // 5.25 and 0.05 lie exactly or just below half-way in binary: the file's
    // writer gives 5.2 and 0.1, and so must the rounding.
    const Case cases[] = {{5.25, 5.2}, {5.35, 5.3}, {-7.45, -7.5}, {12.5, 12.5},
                          {0.05, 0.1}, {99.99, 100.0}, {-0.04, -0.0}, {1e15, 1e15}};
    for (const Case& c : cases)
        EXPECT_EQ(ProjectNumbers::RoundedPercent(c.typed), c.kept) << c.typed;
    EXPECT_EQ(ProjectNumbers::RoundedPercent(ProjectNumbers::RoundedPercent(5.25)), 5.2);
}

TEST(ProjectNumbers, AValueKeepsTwoDecimalsAsTheFileWritesIt)
{
    // 1.505 and 2.675 lie just below half-way in binary.
    EXPECT_EQ(ProjectNumbers::RoundedValue(1.505), 1.5);
    EXPECT_EQ(ProjectNumbers::RoundedValue(2.675), 2.67);
    EXPECT_EQ(ProjectNumbers::RoundedValue(-0.125), -0.12);
    EXPECT_EQ(ProjectNumbers::RoundedValue(123456.789), 123456.79);
}
}
