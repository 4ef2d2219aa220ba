// Test main for tests that need real windows: starts one wx application under
// the display the test script provides, turns framework assertions into test
// failures and answers any modal dialog that a test did not expect.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include "DisplayStart.h"
#include "FileChooserTyping.h"
#include "MessageBoxKeys.h"
#include "OwnDisplay.h"
#include "PrintToFileProposal.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        wxImage::AddHandler(new wxJPEGHandler);
        wxImage::AddHandler(new wxGIFHandler);
        return true;
    }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion failed in " << func << ": " << cond << " " << msg;
}

// Registered before any wxTEST_DIALOG hook, so those are asked first; this one
// only sees dialogs nobody expected, fails the test and closes them. A file
// chooser or message box that a test answers with keys, or a print dialog a
// test reads, is let through.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (FileChooserTyping::IsAnswering(dialog) || MessageBoxKeys::IsAnswering(dialog)
            || PrintToFileProposal::IsAnswering(dialog))
            return wxID_NONE;
        ADD_FAILURE() << "Unexpected modal dialog \"" << dialog->GetTitle() << "\" ("
                      << dialog->GetClassInfo()->GetClassName() << ")";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Tests that drive the display's pointer, keyboard, focus or clipboard are
// started with VANDELOR_TEST_OWN_DISPLAY set, and run on a display of their
// own, which lives as long as the test process; so they run side by side.
bool UseOwnDisplayIfAsked()
{
    if (!getenv("VANDELOR_TEST_OWN_DISPLAY"))
        return true;
    static const OwnDisplay* const display = new OwnDisplay("1600x1200x24");
    if (display->Name().empty())
    {
        fprintf(stderr, "no display of its own\n");
        return false;
    }
    setenv("DISPLAY", display->Name().c_str(), 1);
    return true;
}
}

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs without a display: list without starting GTK.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    if (!UseOwnDisplayIfAsked())
        return 2;
    testsupport::UseStartLocale();
    wxSetAssertHandler(FailOnAssert);
    if (!testsupport::OpenDisplayWithRetries(argc, argv) || !wxEntryStart(argc, argv))
    {
        fprintf(stderr, "cannot start the wx application (is there a display?)\n");
        return 2;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit())
        return 2;

    UnexpectedDialogHook hook;
    hook.Register();
    const int result = RUN_ALL_TESTS();
    hook.Unregister();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
