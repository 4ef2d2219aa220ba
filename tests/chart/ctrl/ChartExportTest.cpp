// JPEG export of the chart through the save dialog.
#include "ChartCtrlFixture.h"
#include "ExpectFileDialog.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dcclient.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wfstream.h>

#include "ChartScale.h"
#include "MyChartWindow.h"
#include "QuotedText.h"
#include "SaveFileName.h"

namespace
{
struct SaveDialogSeen
{
    wxString filename;
    wxString message;
    wxString wildcard;
    long style = 0;
};

// Answers the save dialog with a path and records what it proposed.
class ExpectSaveDialog : public ExpectFileDialog
{
public:
    ExpectSaveDialog(const wxString& path, int id, SaveDialogSeen& seen)
        : ExpectFileDialog(path, id), m_seen(seen)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dlg) const override
    {
        m_seen.filename = dlg->GetFilename();
        m_seen.message = dlg->GetMessage();
        m_seen.wildcard = dlg->GetWildcard();
        m_seen.style = dlg->GetWindowStyle();
        return ExpectFileDialog::OnInvoked(dlg);
    }

private:
    SaveDialogSeen& m_seen;
};

// Answers a message box with OK and records its text, and its caption when asked.
class ExpectMessage : public wxExpectModal<wxMessageDialog>
{
public:
    explicit ExpectMessage(wxString& message, wxString* caption = nullptr)
        : wxExpectModal<wxMessageDialog>(wxID_OK), m_message(message), m_caption(caption)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        m_message = dlg->GetMessage();
        if (m_caption)
            *m_caption = dlg->GetTitle();
        return wxExpectModal<wxMessageDialog>::OnInvoked(dlg);
    }

private:
    wxString& m_message;
    wxString* m_caption;
};

class ChartExport : public ChartCtrlFixture
{
protected:
    void SetUp() override
    {
        ChartCtrlFixture::SetUp();
        m_dir = testsupport::MakeTempDir("chartexport");
    }
    void TearDown() override
    {
        testsupport::RemoveDirTree(m_dir);
        ChartCtrlFixture::TearDown();
    }

    // The whole chart the picture shows, not just the part on screen.
    wxSize CanvasSize() const { return m_chart->m_chartWindow->GetSurfaceSize(); }

    // The export fails at once, before any file dialog, with its error message.
    wxString ErrorWithoutDialog()
    {
        wxString message;
        bool saved = true;
        wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectMessage(message));
        EXPECT_FALSE(saved);
        return message;
    }

    void ExpectErrorWithoutDialog() { EXPECT_EQ("Error saving image", ErrorWithoutDialog()); }

    // Zooms until the chart is width pixels wide; false when no zoom makes it so.
    bool ZoomToWidth(int width)
    {
        double low = chartscale::kMinZoom;
        double high = chartscale::kMaxZoom;
        for (int step = 0; step < 100 && CanvasSize().x != width; ++step)
        {
            const double zoom = (low + high) / 2;
            m_chart->m_chartWindow->m_zoom = zoom;
            m_chart->RecalcChart();
            (CanvasSize().x < width ? low : high) = zoom;
        }
        return CanvasSize().x == width;
    }

    // Saves the chart under path, picked in the save dialog.
    bool SaveAs(const wxString& path, SaveDialogSeen& seen)
    {
        bool saved = false;
        wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(path, wxID_OK, seen));
        return saved;
    }

    wxString m_dir;
};

bool IsJpegFile(const wxString& path)
{
    wxFileInputStream stream(path);
    wxImageHandler* jpeg = wxImage::FindHandler(wxBITMAP_TYPE_JPEG);
    return stream.IsOk() && jpeg && jpeg->CanRead(stream);
}

TEST_F(ChartExport, WritesAJpegOfTheCanvasSize)
{
    FillPoints(12);
    const wxString path = wxFileName(m_dir, "chart.jpg").GetFullPath();
    SaveDialogSeen seen;
    bool saved = false;
    wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(path, wxID_OK, seen));

    EXPECT_TRUE(saved);
    ASSERT_TRUE(IsJpegFile(path));
    wxImage image(path, wxBITMAP_TYPE_JPEG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(CanvasSize(), image.GetSize());
    EXPECT_EQ("Save image file", seen.message);
    EXPECT_EQ("image files (*.jpg)|*.jpg", seen.wildcard);
    EXPECT_TRUE(seen.style & wxFD_SAVE);
    EXPECT_TRUE(seen.style & wxFD_OVERWRITE_PROMPT);
}

TEST_F(ChartExport, ProposesTheTitleAsFileName)
{
    FillPoints(3);
    const struct
    {
        const char* title;
        const char* proposed;
    } cases[] = {{nullptr, "Chart.jpg"}, {"Sales 2024", "Sales 2024.jpg"}};
    for (const auto& c : cases)
    {
        if (c.title)
            m_chart->m_title = c.title;
        SaveDialogSeen seen;
        wxTEST_DIALOG(m_chart->SaveBitmap(), ExpectSaveDialog(wxString(), wxID_CANCEL, seen));
        EXPECT_EQ(c.proposed, seen.filename);
    }
}

TEST_F(ChartExport, CancelReturnsFalseAndWritesNothing)
{
    FillPoints(3);
    SaveDialogSeen seen;
    bool saved = true;
    const wxString path = wxFileName(m_dir, "never.jpg").GetFullPath();
    wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(path, wxID_CANCEL, seen));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(wxFileExists(path));
}

TEST_F(ChartExport, FailedWritesNameTheFileAndTheSystemsReason)
{
    FillPoints(3);
    // A folder of that name: no file can take its place, whoever runs the test.
    const wxString unwritable = wxFileName(m_dir, "chart.jpg").GetFullPath();
    ASSERT_TRUE(wxFileName::Mkdir(unwritable));
    wxString message;
    wxString caption;
    SaveDialogSeen seen;
    bool saved = true;
    wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(unwritable, wxID_OK, seen),
                  ExpectMessage(message, &caption));
    EXPECT_FALSE(saved);
    EXPECT_EQ("The image could not be saved as \"" + QuotedText::BriefPath(unwritable) + "\".\nThe system reports: " +
                  wxSysErrorMsgStr(EISDIR) + ".",
              message);
    EXPECT_EQ("Error", caption);
}

// The picture goes through a temporary file: a save that fails keeps the
// picture saved before, says why and leaves nothing beside it.
TEST_F(ChartExport, AFailedWriteKeepsTheImageSavedBefore)
{
    FillPoints(3);
    const wxString path = wxFileName(m_dir, "chart.jpg").GetFullPath();
    SaveDialogSeen seen;
    ASSERT_TRUE(SaveAs(path, seen));
    const std::string before = testsupport::ReadFileBytes(path);
    ASSERT_GT(before.size(), 1000u);

    FillPoints(40);
    bool saved = true;
    wxString message;
    {
        testsupport::FileSizeLimit limit(0);
        wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(path, wxID_OK, seen), ExpectMessage(message));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ("The image could not be saved as \"" + QuotedText::BriefPath(path) + "\".\nThe system reports: " + wxSysErrorMsgStr(EFBIG) +
                  ".",
              message);
    EXPECT_EQ(before, testsupport::ReadFileBytes(path));
    wxArrayString files;
    wxDir::GetAllFiles(m_dir, &files);
    EXPECT_EQ(files.GetCount(), 1u) << "a temporary file was left behind";
}

// A picture its owner made read-only stays as it is, also behind a link,
// even for the superuser, whom the system lets write it: the message names
// the file and the reason.
TEST_F(ChartExport, AReadOnlyImageIsKeptAndTheReasonGiven)
{
    FillPoints(3);
    const wxString real = wxFileName(m_dir, "kept.jpg").GetFullPath();
    const wxString link = wxFileName(m_dir, "link.jpg").GetFullPath();
    testsupport::WriteFileBytes(real, "the picture before");
    ASSERT_EQ(0, chmod(real.fn_str(), 0444));
    ASSERT_EQ(0, symlink("kept.jpg", link.fn_str()));
    for (const wxString& path : {real, link})
    {
        SCOPED_TRACE(path);
        SaveDialogSeen seen;
        wxString message;
        bool saved = true;
        wxTEST_DIALOG(saved = m_chart->SaveBitmap(), ExpectSaveDialog(path, wxID_OK, seen), ExpectMessage(message));
        EXPECT_FALSE(saved);
        EXPECT_EQ("The image could not be saved as \"" + QuotedText::BriefPath(path) + "\".\nThe system reports: " +
                      wxSysErrorMsgStr(EACCES) + ".",
                  message);
        EXPECT_EQ("the picture before", testsupport::ReadFileBytes(real));
        struct stat info;
        ASSERT_EQ(0, stat(real.fn_str(), &info));
        EXPECT_EQ(0444u, info.st_mode & 07777);
    }
    wxArrayString files;
    wxDir::GetAllFiles(m_dir, &files);
    EXPECT_EQ(files.GetCount(), 2u) << "a temporary file was left behind";
}

// A symbolic link stays a link: the picture goes into the file behind it.
TEST_F(ChartExport, SavingThroughALinkWritesTheFileBehindIt)
{
    FillPoints(3);
    const wxString real = wxFileName(m_dir, "real.jpg").GetFullPath();
    const wxString link = wxFileName(m_dir, "link.jpg").GetFullPath();
    testsupport::WriteFileBytes(real, "old");
    ASSERT_EQ(0, symlink("real.jpg", link.fn_str()));
    SaveDialogSeen seen;
    ASSERT_TRUE(SaveAs(link, seen));
    EXPECT_TRUE(wxFileName(link).Exists(wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_TRUE(IsJpegFile(real));
}

TEST_F(ChartExport, CanvasWithoutAreaGivesTheErrorInsteadOfACrash)
{
    // Never laid out, and squeezed to nothing.
    m_chart->SetSize(0, 0);
    ASSERT_TRUE(testsupport::WaitFor([&] { return CanvasSize().x * CanvasSize().y == 0; }));
    ExpectErrorWithoutDialog();
}

TEST_F(ChartExport, CanvasTooWideForAnImageGivesTheError)
{
    FillPoints(3000);
    const wxSize size = CanvasSize();
    ASSERT_GT(size.x, 32767);
    // It says why: the chart's size and what an image may hold.
    const wxString message = ErrorWithoutDialog();
    EXPECT_NE(wxNOT_FOUND, message.Find(wxString::Format("%d x %d", size.x, size.y))) << message;
    EXPECT_NE(wxNOT_FOUND, message.Find("32767")) << message;
}

// A picture may be 32767 pixels wide: a chart as wide saves whole, one a
// pixel wider is refused with its size and what a picture may hold.
TEST_F(ChartExport, AChartAsWideAsAPictureMayBeSavesAndOneWiderIsRefused)
{
    FillPoints(400);
    ASSERT_TRUE(ZoomToWidth(32767)) << CanvasSize().x;
    const wxSize size = CanvasSize();
    ASSERT_LE(static_cast<long long>(size.x) * size.y, 100000000LL) << "within the pixels a picture may hold";
    const wxString path = wxFileName(m_dir, "wide.jpg").GetFullPath();
    SaveDialogSeen seen;
    ASSERT_TRUE(SaveAs(path, seen));
    EXPECT_EQ(size, wxImage(path, wxBITMAP_TYPE_JPEG).GetSize());

    ASSERT_TRUE(ZoomToWidth(32768)) << CanvasSize().x;
    const wxSize wider = CanvasSize();
    EXPECT_EQ(wxString::Format("The chart is %d x %d pixels, too large to be saved as an image: an image may be at "
                               "most 32767 pixels wide and high and hold at most 100 million pixels.",
                               wider.x, wider.y),
              ErrorWithoutDialog());
}

TEST(SaveFileName, AddsTheExtensionOnlyWhereTheNameLacksIt)
{
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"/d/chart", "/d/chart.jpg"},         {"/d/chart.jpg", "/d/chart.jpg"},
                 {"/d/chart.JPG", "/d/chart.JPG"},     {"/d/chart.png", "/d/chart.png.jpg"},
                 {"/d/v1.2/chart", "/d/v1.2/chart.jpg"}, {"/d/chart.", "/d/chart..jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(SaveFileName::WithExtension(c.chosen, "jpg"), c.written) << c.chosen;
}
}
