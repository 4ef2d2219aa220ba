#include "FieldDropSweep.h"

#include "TestSupport.h"
#include "TextDragSource.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace
{
// Takes the next message box's text and answers it at once: the sweep
// makes dozens of refusals, and the tests of the refusals themselves
// answer the real box with keys.
class MessageAnswer : public wxModalDialogHook
{
public:
    MessageAnswer() { Register(); }
    ~MessageAnswer() override { Unregister(); }
    const wxString& Message() const { return m_message; }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box || !m_message.empty())
            return wxID_NONE;
        m_message = box->GetMessage();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_message;
};

// Where the pointer lets go: a little left (side -1) or right (side 1) of a gap.
struct Point
{
    long gap;
    int side;
};
}

void FieldDropSweep::Run(bool move) const
{
    const Point points[] = {
        // before
        {1, 1},
        // the start
        {selFrom - 1, 1}, {selFrom, -1}, {selFrom, 1}, {selFrom + 1, -1},
        // inside
        {selFrom + 2, 1},
        // the end
        {selTo - 1, 1}, {selTo, -1}, {selTo, 1}, {selTo + 1, -1},
        // after
        {selTo + 4, -1},
    };
    const wxString replaced = value.Left(selFrom) + dropped + value.Mid(selTo);
    TextDragSource source(dropped);
    for (const Point& point : points)
    {
        const long gap = point.gap;
        SCOPED_TRACE(wxString::Format("%s %s the gap %ld", move ? "moved" : "copied",
                                      point.side < 0 ? "left of" : "right of", gap));
        wxTextCtrl* text = field();
        ASSERT_TRUE(text);
        // The caret at the start first: the field scrolls to its start, and
        // the selection then keeps it there.
        text->ChangeValue(value);
        text->SetInsertionPoint(0);
        ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetScreenRect().Contains(GapPoint(text, 1, -1)); }))
            << "the field does not show its start";
        text->SetSelection(selFrom, selTo);
        testsupport::PumpEvents();
        const wxPoint at = GapPoint(text, point.gap, point.side);
        ASSERT_TRUE(text->GetScreenRect().Contains(at)) << "the gap is not shown";
        ASSERT_TRUE(source.Offer(dropped));
        const MessageAnswer answer;
        ASSERT_TRUE(source.DropAt(text, at, move));
        EXPECT_TRUE(source.Dropped());
        const bool taken = gap >= selFrom && gap <= selTo;
        if (!taken)
            EXPECT_TRUE(testsupport::WaitFor([&] { return answer.Message() == refusal; }))
                << "said \"" << answer.Message() << "\"";
        else
            EXPECT_EQ(answer.Message(), "");
        EXPECT_EQ(text->GetValue(), taken ? replaced : value);
        EXPECT_EQ(source.ToldTaken(), taken) << "the other program was told otherwise";
        EXPECT_EQ(source.AskedToDelete(), taken && move) << "the other program was asked otherwise";
    }
}

wxString FieldDropSweep::Digits(size_t length)
{
    wxString digits;
    for (size_t i = 0; i < length; ++i)
        digits += static_cast<char>('0' + i % 10);
    return digits;
}
