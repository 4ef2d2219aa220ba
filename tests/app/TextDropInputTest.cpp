// A drop a field takes goes where the toolkit's own field would put it, and
// where that field shows its drop caret while the text is dragged over it:
// beside a selection or over it, in a field with a frame and in one
// without, as a grid's editor is. The program takes the drop itself in a
// guarded field; the toolkit does in a plain one.
#include "TestSupport.h"
#include "TextDragSource.h"
#include "TextFieldGuard.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
class TextDropInputTest : public ::testing::TestWithParam<long>
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Drops", wxPoint(100, 100), wxSize(400, 160));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (wxTextCtrl** field : {&m_plain, &m_guarded})
        {
            *field = new wxTextCtrl(m_frame, wxID_ANY, "", wxDefaultPosition, wxSize(300, -1), GetParam());
            sizer->Add(*field, 0, wxALL, 10);
        }
        m_guarded->SetValidator(CTextFieldGuard(1000, "Field"));
        m_frame->SetSizer(sizer);
        m_frame->Show();
        ASSERT_TRUE(testsupport::WaitFor([this] { return m_guarded->IsShownOnScreen(); }));
        testsupport::PumpEvents();
    }

    void TearDown() override
    {
        m_frame->Destroy();
        testsupport::PumpEvents();
    }

    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_plain = nullptr;
    wxTextCtrl* m_guarded = nullptr;
};

TEST_P(TextDropInputTest, ATakenDropGoesWhereTheToolkitsFieldPutsIt)
{
    const wxString value = "0123456789";
    const wxString dropped = "ab";
    const struct
    {
        long selFrom;
        long selTo;
        long gap;
        int side;
    } drops[] = {
        {0, 0, 4, -1}, {0, 0, 4, 1}, {3, 6, 2, 1}, {3, 6, 3, -1},
        {3, 6, 3, 1},  {3, 6, 6, -1}, {3, 6, 6, 1}, {3, 6, 7, -1},
    };
    TextDragSource source(dropped);
    for (const auto& drop : drops)
    {
        SCOPED_TRACE(wxString::Format("%s the gap %ld, %ld to %ld selected", drop.side < 0 ? "left of" : "right of",
                                      drop.gap, drop.selFrom, drop.selTo));
        const bool onSelection = drop.selFrom < drop.selTo && drop.gap >= drop.selFrom && drop.gap <= drop.selTo;
        const wxString expected = onSelection ? value.Left(drop.selFrom) + dropped + value.Mid(drop.selTo)
                                              : value.Left(drop.gap) + dropped + value.Mid(drop.gap);
        for (wxTextCtrl* field : {m_plain, m_guarded})
        {
            field->ChangeValue(value);
            field->SetSelection(drop.selFrom, drop.selTo);
            testsupport::PumpEvents();
            ASSERT_TRUE(source.Offer(dropped));
            ASSERT_TRUE(source.DropAt(field, GapPoint(field, drop.gap, drop.side)));
            EXPECT_TRUE(source.ToldTaken());
            EXPECT_TRUE(testsupport::WaitFor([&] { return field->GetValue() == expected; }))
                << (field == m_plain ? "the toolkit's field" : "the guarded field") << " holds " << field->GetValue();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TextDropInputTest, ::testing::Values(0L, static_cast<long>(wxNO_BORDER)),
                         [](const ::testing::TestParamInfo<long>& info) {
                             return std::string(info.param == 0 ? "Framed" : "Borderless");
                         });
}
