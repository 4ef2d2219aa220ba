// The example projects: delivered beside the program, realistic, loadable,
// and put into the documents folder at the first start.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "FrameFixture.h"
#include "Project.h"
#include "QuotedText.h"
#include "SampleProjects.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{
struct SampleCase
{
    const char* file;
    const char* title;
    const char* firstEvent;
};

class DeliveredSample : public ::testing::TestWithParam<SampleCase>
{
};

TEST_P(DeliveredSample, IsTwoYearsOfMonthlySalesWithSeasonalEvents)
{
    // Both samples are checked against the same shape, so a change to either file must keep 24
    // monthly values with each date one step after the last, every value above zero, and two
    // events.
    const wxString path = wxString(VANDELOR_BIN_DIR) + "/" + GetParam().file;
    ASSERT_TRUE(wxFileName::FileExists(path));
    CProject project;
    ASSERT_TRUE(project.Load(path));
    EXPECT_EQ(project.Title, wxString::FromUTF8(GetParam().title));
    EXPECT_EQ(project.Steps, STEP_MONTHLY);
    ASSERT_EQ(project.Values.GetCount(), 24u);
    EXPECT_EQ(project.StartDate, project.Values[0].Date);
    for (size_t i = 1; i < project.Values.GetCount(); ++i)
    {
        // Each date must equal the step after the previous one, so a gap or a doubled month fails
        // at the index streamed after it.
        EXPECT_EQ(project.Values[i].Date, project.DateAfterStep(project.Values[i - 1].Date)) << i;
        EXPECT_GT(project.Values[i].Value, 0);
    }
    // December sells best in both years.
    for (size_t december : {11u, 23u})
        for (size_t month = december - 11; month < december; ++month)
            EXPECT_GT(project.Values[december].Value, project.Values[month].Value);
    // December sits at index 11 and 23, and the loop above requires each to exceed the eleven
    // months before it in its own year.
    ASSERT_EQ(project.Events.GetCount(), 2u);
    EXPECT_EQ(project.Events[0].Title, wxString::FromUTF8(GetParam().firstEvent));

    // Calculate fills Calculated with 24 + 12 + 1 rows; the first 24 are the loaded months and the
    // rows from index 24 on are the ones searched for event amounts.
    project.Calculate();
    ASSERT_EQ(project.Calculated.GetCount(), 24u + 12u + 1u);
    int eventLines = 0;
    // Counting starts at 24, past the loaded history, so only the calculated rows count; one
    // December and one August in that span give exactly two rows with an event amount.
    for (size_t i = 24; i < project.Calculated.GetCount(); ++i)
        if (project.Calculated[i].EventAmount != 0)
            ++eventLines;
    EXPECT_EQ(eventLines, 2) << "the forecast year has one December and one August";
}

// Runs the test once per delivered file; the titles are decoded with FromUTF8, so the umlaut in
// the German event title must stay UTF-8 in this source.
INSTANTIATE_TEST_SUITE_P(Files, DeliveredSample, ::testing::Values(
    SampleCase{"Sample1.vdr", "Monthly sales, north branch", "Christmas business"},
    SampleCase{"Beispiel1.vdr", "Monatsumsatz Filiale Nord", "Weihnachtsgeschäft"}));

class FirstStart : public ::testing::Test
{
protected:
    // SetUp runs after m_app is built, so Home() already names the test's own home; a failed
    // ASSERT here ends the test before any body starts the app.
    void SetUp() override
    {
        m_documents = wxStandardPaths::Get().GetDocumentsDir();
        // Never let a test write into a real user's documents.
        ASSERT_TRUE(m_documents.StartsWith(m_app.Home())) << m_documents;
        // The samples folder inside the documents folder that every test below looks in.
        m_samples = m_documents + "/Vandelor";
    }

    ScopedVandelorApp m_app;
    wxString m_documents;
    wxString m_samples;
};

TEST_F(FirstStart, PlacesTheSamplesAndOpensTheEnglishOne)
{
    // Language 57 is the stored number LanguageNumbers maps to English, so the start opens
    // Sample1.vdr and the title carries its file name.
    m_app.WriteSettings("[settings]\nLanguage=57\n");
    vandelorFrame* frame = m_app.Start();
    EXPECT_TRUE(wxFileName::FileExists(m_samples + "/Sample1.vdr"));
    EXPECT_TRUE(wxFileName::FileExists(m_samples + "/Beispiel1.vdr"));
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [Sample1.vdr]");
    EXPECT_EQ(frame->m_project->FileName, m_samples + "/Sample1.vdr");
    EXPECT_EQ(frame->m_project->Values.GetCount(), 24u);
    // A non-empty Calculated shows the opened project was also calculated during the start.
    EXPECT_FALSE(frame->m_project->Calculated.IsEmpty());
}

TEST_F(FirstStart, GermanOpensTheGermanSample)
{
    m_app.WriteSettings("[settings]\nLanguage=88\n");
    vandelorFrame* frame = m_app.Start();
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [Beispiel1.vdr]");
    EXPECT_EQ(frame->m_project->Title, "Monatsumsatz Filiale Nord");
}

TEST_F(FirstStart, SamplesAlreadyThereAreLeftAlone)
{
    // Sample1.vdr exists beforehand with text that is no project; the start must not overwrite it,
    // and with English chosen it still tries to open it.
    wxFileName::Mkdir(m_samples, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        // The inner block closes the file before the app starts, so the text is on disk when
        // placement checks for the file.
        wxFFile mine(m_samples + "/Sample1.vdr", "w");
        mine.Write("my own edits");
    }
    m_app.WriteSettings("[settings]\nLanguage=57\n");
    vandelorFrame* frame = nullptr;
    wxString message;
    // The user's own file is no project: the start says so.
    wxTEST_DIALOG(frame = m_app.Start(), ExpectMessage(wxOK, &message));
    // The message names the path as shortened by QuotedText::BriefPath, so the expected text is
    // built through the same call.
    EXPECT_EQ(message, "The project \"" + QuotedText::BriefPath(m_samples + "/Sample1.vdr") + "\" could not be opened.\n"
                       "The file is not a project file.");
    wxString text;
    wxFFile(m_samples + "/Sample1.vdr", "r").ReadAll(&text);
    EXPECT_EQ(text, "my own edits");
    EXPECT_TRUE(wxFileName::FileExists(m_samples + "/Beispiel1.vdr")) << "the missing one is added";
    // With the open failed, the frame is left on an unnamed project.
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [unnamed]");
}

TEST(SamplePlacement, NothingDeliveredPlacesNothing)
{
    const wxString dir = testsupport::MakeTempDir("vandelor-samples");
    // Neither the program nor the data folder exists here, so nothing is found and not even the
    // Vandelor folder appears.
    CSampleProjects::PlaceMissing(dir + "/program", dir + "/data", dir + "/documents");
    EXPECT_FALSE(wxFileName::DirExists(dir + "/documents/Vandelor"));
    testsupport::RemoveDirTree(dir);
}

TEST(SamplePlacement, DataFolderServesWhenTheProgramFolderHasNone)
{
    const wxString dir = testsupport::MakeTempDir("vandelor-samples");
    // Only the data folder gets the delivered files while the program folder is never created, so
    // placement has to take them from the data folder.
    wxFileName::Mkdir(dir + "/data", wxS_DIR_DEFAULT, 0);
    for (const wxString& name : CSampleProjects::FileNames())
        ASSERT_TRUE(wxCopyFile(wxString(VANDELOR_BIN_DIR) + "/" + name, dir + "/data/" + name));
    CSampleProjects::PlaceMissing(dir + "/program", dir + "/data", dir + "/documents");
    CProject project;
    EXPECT_TRUE(project.Load(dir + "/documents/Vandelor/Beispiel1.vdr"));
    EXPECT_TRUE(project.Load(dir + "/documents/Vandelor/Sample1.vdr"));
    wxArrayString leftovers;
    // Exactly two files in the folder means placement leaves nothing beside the two samples.
    EXPECT_EQ(wxDir::GetAllFiles(dir + "/documents/Vandelor", &leftovers), 2u) << "no temporary files stay";
    testsupport::RemoveDirTree(dir);
}
}
