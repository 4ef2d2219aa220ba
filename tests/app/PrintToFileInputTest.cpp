// File › Preview Sheet, then the preview's Print: the toolkit's print dialog
// proposes to print to a file in the user's documents, under the toolkit's
// own name for it, not in the program's folder that the start-up makes the
// working directory.
#include "AppTestSupport.h"
#include "PreviewFrameLookup.h"
#include "PrintToFileProposal.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <gtest/gtest.h>

#include <clocale>
#include <dlfcn.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/stdpaths.h>
#include <wx/uiaction.h>

namespace
{
struct ProposalCase
{
    const char* name;
    int language;             // the program's language setting
    const char* offered;      // the toolkit's name for the file in that language
    const char* documents;    // the user's documents folder below home, if named
    bool printedToAFile;      // a print to a file of the user's choice came before
};

void PrintTo(const ProposalCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintToFileInputTest : public ::testing::TestWithParam<ProposalCase>
{
protected:
    void SetUp() override
    {
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=%d\n[Update]\nRecent1=%s/none.vdr\n",
                                             GetParam().language, m_app.Home()));
        // Without a documents folder named, the home folder is the documents
        // folder, while the toolkit's own choice is the working directory.
        // One named is neither, so that no fallback can pass for it.
        m_documents = m_app.Home();
        if (const char* folder = GetParam().documents)
        {
            m_documents += wxString("/") + folder;
            ASSERT_TRUE(wxMkdir(m_documents));
            wxFFile userDirs(m_app.ConfigDir() + "/user-dirs.dirs", "w");
            ASSERT_TRUE(userDirs.Write(wxString::Format("XDG_DOCUMENTS_DIR=\"$HOME/%s\"\n", folder)));
        }

        m_frame = m_app.Start();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_EQ(wxStandardPaths::Get().GetDocumentsDir(), m_documents);
        // The program's folder, as the start-up sets it.
        ASSERT_TRUE(wxFileName::DirName(wxGetCwd()).SameAs(wxFileName::DirName(VANDELOR_BIN_DIR))) << wxGetCwd();
        CProject& project = *m_frame->m_project;
        project.Steps = STEP_MONTHLY;
        for (int i = 0; i < 12; ++i)
            project.AddLine(wxString::Format("2030-%02d-01", i + 1), 100.0 + i);
    }

    static wxPreviewFrame* OpenPreview(vandelorFrame* frame)
    {
        wxCommandEvent previewSheet(wxEVT_MENU, wxID_PREVIEW);
        previewSheet.SetEventObject(frame);
        frame->ProcessWindowEvent(previewSheet);
        wxPreviewFrame* preview = nullptr;
        testsupport::WaitFor([&preview] { return (preview = ShownPreviewFrame()) != nullptr; });
        return preview;
    }

    static void ClosePreview(wxPreviewFrame* preview)
    {
        preview->Close(true);
        EXPECT_TRUE(testsupport::WaitFor([] { return ShownPreviewFrame() == nullptr; }));
    }

    // What a print to a file leaves in the print data the preview was given:
    // the toolkit writes the dialog's settings back there, the file chosen with them.
    static void LeaveFileChosen(wxPreviewFrame* preview, const wxString& path)
    {
        const wxPrintData& data = preview->GetControlBar()->GetPrintPreview()->GetPrintDialogData().GetPrintData();
        auto* native = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
        using SetSetting = void (*)(void*, const char*, const char*);
        const auto setSetting = reinterpret_cast<SetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
        ASSERT_TRUE(native && setSetting);
        setSetting(native->GetPrintConfig(), "output-uri", ("file://" + path).utf8_str());
    }

    ScopedVandelorApp m_app;
    vandelorFrame* m_frame = nullptr;
    wxString m_documents;
};

TEST_P(PrintToFileInputTest, TheDialogProposesTheDocumentsFolderOrTheFileChosenBefore)
{
    const ProposalCase& c = GetParam();
    if (c.language == 88)
    {
        // The toolkit names the file in the C library's language, which the
        // program's language setting sets where the system has its locale.
        ASSERT_TRUE(wxString(std::setlocale(LC_MESSAGES, nullptr)).StartsWith("de"))
            << "no German locale; scripts/install-deps.sh generates de_DE.UTF-8";
    }
    wxString expected = m_documents + "/" + c.offered;
    if (c.printedToAFile)
    {
        const wxString elsewhere = m_app.Home() + "/Elsewhere";
        ASSERT_TRUE(wxMkdir(elsewhere));
        expected = elsewhere + "/chosen.pdf";
        wxPreviewFrame* earlier = OpenPreview(m_frame);
        ASSERT_NE(earlier, nullptr);
        LeaveFileChosen(earlier, expected);
        ClosePreview(earlier);
    }

    wxPreviewFrame* preview = OpenPreview(m_frame);
    ASSERT_NE(preview, nullptr);
    wxWindow* print = preview->GetControlBar()->FindWindow(wxID_PREVIEW_PRINT);
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(testsupport::WaitFor([print] { return print->IsShownOnScreen(); }));
    const wxPoint button = print->ClientToScreen(wxPoint(print->GetClientSize().x / 2, print->GetClientSize().y / 2));
    PrintToFileProposal proposal;
    wxUIActionSimulator pointer;
    pointer.MouseMove(button);
    ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == button; }));
    testsupport::PumpEvents();
    pointer.MouseClick();
    // Generous: the dialog, its printers and the clicks on a loaded machine.
    ASSERT_TRUE(testsupport::WaitFor([&] { return proposal.Done(); }, 60000))
        << "the print dialog never showed its offer";
    EXPECT_EQ(proposal.ProposedFile().ToStdString(), expected.ToStdString());
    ClosePreview(preview);
}

INSTANTIATE_TEST_SUITE_P(DocumentsFolder, PrintToFileInputTest,
                         ::testing::Values(ProposalCase{"English", 57, "output.pdf", nullptr, false},
                                           ProposalCase{"German", 88, "Ausgabe.pdf", nullptr, false},
                                           ProposalCase{"NamedDocumentsFolder", 57, "output.pdf", "Papers", false},
                                           ProposalCase{"AfterAPrintToAFile", 57, "output.pdf", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });
}
