// Checks the GUI test harness itself: expected dialogs are answered, an
// unexpected one fails the test instead of hanging, assertions fail tests.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "TestSupport.h"

TEST(Harness, ExpectedMessageBoxIsAnswered)
{
    int answer = 0;
    wxTEST_DIALOG(answer = wxMessageBox("Go on?", "Question", wxYES_NO),
                  wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(wxNO, answer);
}

TEST(Harness, UnexpectedDialogFailsInsteadOfHanging)
{
    EXPECT_NONFATAL_FAILURE(wxMessageBox("Nobody expects this", "Info"), "Unexpected modal dialog");
}

TEST(Harness, AssertionBecomesFailure)
{
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(Harness, WaitForSeesAShownFrame)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    frame->Show();
    EXPECT_TRUE(testsupport::WaitFor([&] { return frame->IsShownOnScreen(); }));
    frame->Destroy();
    testsupport::PumpEvents();
}
