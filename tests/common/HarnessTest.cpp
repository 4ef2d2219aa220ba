// Checks the GUI test harness itself: expected dialogs are answered, an
// unexpected one fails the test instead of hanging, assertions fail tests,
// and a wait is met only by a condition that held before its deadline.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <functional>

#include "TestSupport.h"
#include "WindowCover.h"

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

namespace
{
using Condition = std::function<bool()>;

// Each way to wait: with the event loop pumped between checks, and without.
struct Waiter
{
    const char* name;
    std::function<bool(const Condition&, int)> wait;
};

const Waiter kWaiters[] = {
    {"WaitFor", [](const Condition& condition, int timeoutMs) { return testsupport::WaitFor(condition, timeoutMs); }},
    {"PollFor", [](const Condition& condition, int timeoutMs) {
         return testsupport::PollFor(condition, timeoutMs, [] {});
     }},
};

// Stands for a call that blocks: a download, a modal loop, a slow server.
const int kBlockedMs = 400;
const int kDeadlineMs = 100;
}

TEST(Harness, AConditionHeldAtTheStartIsMetWithNoTimeLeft)
{
    for (const Waiter& waiter : kWaiters)
        EXPECT_TRUE(waiter.wait([] { return true; }, 0)) << waiter.name;
}

TEST(Harness, AConditionMetBeforeTheDeadlineIsMet)
{
    for (const Waiter& waiter : kWaiters)
    {
        int checks = 0;
        EXPECT_TRUE(waiter.wait([&] { return ++checks == 3; }, 5000)) << waiter.name;
        EXPECT_EQ(3, checks) << waiter.name;
    }
}

TEST(Harness, AConditionNeverMetIsMissed)
{
    for (const Waiter& waiter : kWaiters)
        EXPECT_FALSE(waiter.wait([] { return false; }, kDeadlineMs)) << waiter.name;
}

// A check that blocks past the deadline and then holds came too late.
TEST(Harness, AConditionFirstSeenPastTheDeadlineIsMissed)
{
    for (const Waiter& waiter : kWaiters)
    {
        int checks = 0;
        const Condition blocksThenHolds = [&] {
            if (++checks == 1)
                return false;
            wxMilliSleep(kBlockedMs);
            return true;
        };
        EXPECT_FALSE(waiter.wait(blocksThenHolds, kDeadlineMs)) << waiter.name;
        EXPECT_EQ(2, checks) << waiter.name;
    }
}

// An event handler that blocks past the deadline inside the pump and then
// makes the condition true must not pass the wait.
TEST(Harness, AnEventThatBlocksPastTheDeadlineMakesTheWaitMissed)
{
    bool handled = false;
    wxTheApp->CallAfter([&] {
        wxMilliSleep(kBlockedMs);
        handled = true;
    });
    EXPECT_FALSE(testsupport::WaitFor([&] { return handled; }, kDeadlineMs));
    EXPECT_TRUE(handled) << "the handler ran inside the wait";
}

// A frame shown over another covers it; beside it, or hidden, it does not.
TEST(Harness, WindowCoverSeesAFrameOverAnother)
{
    auto* below = new wxFrame(nullptr, wxID_ANY, "below", wxPoint(100, 100), wxSize(300, 200));
    below->Show();
    ASSERT_TRUE(testsupport::WaitFor([&] { return below->IsShownOnScreen(); }));
    below->Raise();
    EXPECT_TRUE(testsupport::WaitFor([&] { return !WindowCover::IsCovered(below); }));

    auto* above = new wxFrame(nullptr, wxID_ANY, "above", wxPoint(350, 250), wxSize(200, 150));
    above->Show();
    ASSERT_TRUE(testsupport::WaitFor([&] { return above->IsShownOnScreen(); }));
    above->Raise();
    EXPECT_TRUE(testsupport::WaitFor([&] { return WindowCover::IsCovered(below); }));
    EXPECT_FALSE(WindowCover::IsCovered(above));

    above->Move(400, 100);   // just beside it: 100 + 300 is where below ends
    EXPECT_TRUE(testsupport::WaitFor([&] { return !WindowCover::IsCovered(below); }));
    above->Move(399, 100);
    EXPECT_TRUE(testsupport::WaitFor([&] { return WindowCover::IsCovered(below); }));
    above->Hide();
    EXPECT_TRUE(testsupport::WaitFor([&] { return !WindowCover::IsCovered(below); }));
    above->Destroy();
    below->Destroy();
    testsupport::PumpEvents();
}
