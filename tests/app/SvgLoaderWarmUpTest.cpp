// The worker that loads the image library's SVG module before the first frame.
// This test program shows no window, so nothing else loads the module here.
#include <gtest/gtest.h>

#include "SvgLoaderWarmUp.h"

#include <fstream>
#include <glob.h>
#include <string>

namespace
{
const char kModule[] = "libpixbufloader-svg";

bool IsMapped(const char* name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

bool IsInstalled()
{
    glob_t found{};
    const int result = glob("/usr/lib/*/gdk-pixbuf-2.0/*/loaders/libpixbufloader-svg.so", 0, nullptr,
                            &found);
    const bool installed = result == 0 && found.gl_pathc > 0;
    globfree(&found);
    return installed;
}

TEST(SvgLoaderWarmUp, LoadsTheSvgModuleBeforeWaitReturns)
{
    if (!IsInstalled())
        GTEST_SKIP() << "no SVG module installed on this machine";
    ASSERT_FALSE(IsMapped(kModule)) << "something loaded the module before the test";
    CSvgLoaderWarmUp warmUp;
    warmUp.Wait();
    EXPECT_TRUE(IsMapped(kModule));
}
}
