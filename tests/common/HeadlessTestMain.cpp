// Test main for tests that need wx's non-GUI classes only: no display needed.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <wx/init.h>
#include <wx/log.h>

namespace
{
// Turns a failed wx assertion into a nonfatal failure of the running test, reported at the
// assertion's own file and line, so the test goes on.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion failed in " << func << ": " << cond << " " << msg;
}
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::UseStartLocale();
    // Installed before wx is initialised, so an assertion raised while it starts is reported the
    // same way.
    wxSetAssertHandler(FailOnAssert);
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
    {
        fprintf(stderr, "cannot initialise wxWidgets\n");
        // Exit code 2 keeps a failed start apart from failed tests, for which RUN_ALL_TESTS gives
        // 1.
        return 2;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
