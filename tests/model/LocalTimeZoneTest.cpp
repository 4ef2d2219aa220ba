// The time zone the program settles at its start: the system's zone file
// where the environment names none, whatever the environment names else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "LocalTimeZone.h"

namespace
{
struct ZoneCase
{
    const char* name;
    const char* before;  // nullptr: unset
    const char* after;
};

// The fixture saves TZ before each case and puts it back afterwards, calling tzset so the C
// library reads it again. Without this, later tests would run in the zone a case left behind.
class SettledZone : public ::testing::TestWithParam<ZoneCase>
{
protected:
    void SetUp() override
    {
        const char* now = std::getenv("TZ");
        m_had = now != nullptr;
        if (m_had)
            m_old = now;
    }
    void TearDown() override
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    bool m_had = false;
    std::string m_old;
};

// After Settle, TZ is set in every case. When unset, it becomes ":/etc/localtime". An empty TZ
// stays empty. A zone name and a POSIX rule are kept as given.
TEST_P(SettledZone, NamesTheSystemsZoneOnlyWhereNoneIsSet)
{
    if (GetParam().before)
        setenv("TZ", GetParam().before, 1);
    else
        unsetenv("TZ");
    LocalTimeZone::Settle();
    const char* now = std::getenv("TZ");
    ASSERT_NE(now, nullptr);
    EXPECT_STREQ(now, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Environment, SettledZone,
                         ::testing::Values(ZoneCase{"Unset", nullptr, ":/etc/localtime"},
                                           ZoneCase{"EmptyMeansUtc", "", ""},
                                           ZoneCase{"Named", "Europe/Berlin", "Europe/Berlin"},
                                           ZoneCase{"Rule", "CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3"}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return info.param.name; });

// The settled zone gives every local time the unset one gives.
TEST(SettledZoneTimes, AreTheSystemsOwn)
{
    // Saved here and restored at the end in the same way as the fixture does, since this test
    // changes TZ too.
    const char* now = std::getenv("TZ");
    const bool had = now != nullptr;
    const std::string old = had ? now : "";
    unsetenv("TZ");
    tzset();
    // tm_mon counts from 0, so this is 15 July 2026. tm_isdst = -1 lets mktime decide daylight
    // saving itself.
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 6;
    day.tm_mday = 15;
    day.tm_isdst = -1;
    // mktime normalises the struct it is given, so each call works on a fresh copy of the same
    // day.
    std::tm copy = day;
    const std::time_t unset = std::mktime(&copy);
    LocalTimeZone::Settle();
    copy = day;
    // The settled zone must give the same time_t for that local day as the unset zone did.
    EXPECT_EQ(std::mktime(&copy), unset);
    if (had)
        setenv("TZ", old.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
}
