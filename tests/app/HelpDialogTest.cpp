// The help window: which page F1 opens for each notebook page and language,
// loading, zooming, the print object, and links that may and may not open.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "BasePanel.h"
#include "HelpDialog.h"
#include "HelpFiles.h"
#include "HelpWindowExpectation.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/testing.h>
#include <unistd.h>

namespace
{
// Creates every missing parent folder first, so a path such as Help/sub/deep.html can be written
// in one call. The file is opened in binary mode and the text written as UTF-8, so line breaks and
// umlauts reach the disk unchanged; LoadFileKeepsTheLineBreaks and LoadFileReadsUtf8 rely on this.
void WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

// A heading, 200 short paragraphs and then an anchor named bottom. The page is tall enough that
// the view has to scroll to reach the anchor, which AnchorsScrollTheView and
// ZoomingEnlargesTheText need.
wxString TallPage(const wxString& heading)
{
    wxString page = "<html><body><h1>" + heading + "</h1>\n";
    for (int i = 0; i < 200; ++i)
        page << "<p>line " << i << "</p>\n";
    return page + "<a name=\"bottom\"></a><p>the end</p></body></html>\n";
}

// Uses POSIX symlink, which returns 0 on success. Any other result records a fatal failure that
// names the link.
void MakeLink(const wxString& target, const wxString& link)
{
    ASSERT_EQ(symlink(target.utf8_str().data(), link.utf8_str().data()), 0) << link;
}

// "$ROOT" stands for the test's root folder, "$NUL" for a NUL character.
wxString Href(const char* text, const wxString& root)
{
    // Every occurrence is replaced. The NUL is a real zero character inside the string:
    // "notes.txt$NUL.html" becomes nine letters, one NUL and ".html", 15 characters in all.
    wxString href(text);
    href.Replace("$ROOT", root);
    href.Replace("$NUL", wxString(wxUniChar(0)));
    return href;
}

// A help folder with pages, a sub folder, a text file, links to a page and
// to folders inside and outside it, beside pages that lie outside it: one
// next to it, one in a folder a link leads to and two in sibling folders
// whose names start like the help folder's.
class HelpFolder : public ::testing::Test
{
protected:
    // Everything lives under a fresh temporary root. link.html leads to a file outside the help
    // folder, and folder.html is a folder with a page's name. alias leads to a folder outside,
    // while inner leads back into sub. Help2 and Help-old begin with the same letters as Help, so
    // only a check by whole folder names keeps their pages out.
    void SetUp() override
    {
        m_root = testsupport::MakeTempDir("vandelor-help");
        m_folder = m_root + "/Help";
        WriteText(m_folder + "/Information.html",
                  "<html><body><a href=\"Werteingabe.html\">values</a></body></html>\n");
        WriteText(m_folder + "/Werteingabe.html", TallPage("Values"));
        WriteText(m_folder + "/sub/deep.html", "<html><body>deep</body></html>\n");
        WriteText(m_folder + "/notes.txt", "plain text\n");
        WriteText(m_root + "/outside.html", "<html><body>outside</body></html>\n");
        MakeLink(m_root + "/outside.html", m_folder + "/link.html");
        // Flags 0 create only the last level. The Help folder already exists because of the
        // WriteText calls above.
        wxFileName::Mkdir(m_folder + "/folder.html", wxS_DIR_DEFAULT, 0);
        WriteText(m_root + "/elsewhere/secret.html", "<html><body>elsewhere</body></html>\n");
        MakeLink(m_root + "/elsewhere", m_folder + "/alias");
        // inner points inside the help folder, so a page reached through it must still resolve
        // (ThroughFolderLinkInside).
        MakeLink(m_folder + "/sub", m_folder + "/inner");
        for (const char* sibling : {"/Help2", "/Help-old"})
            WriteText(m_root + sibling + "/page.html", "<html><body>sibling</body></html>\n");
    }

    // Removes the whole temporary tree, links included, so each test starts from an empty root.
    void TearDown() override { testsupport::RemoveDirTree(m_root); }

    // Joins a name to the help folder with a slash: Page("sub/deep.html") gives the root +
    // "/Help/sub/deep.html".
    wxString Page(const wxString& name) const { return m_folder + "/" + name; }

    wxString m_root;
    wxString m_folder;
};

// One row of the ResolveLink table: the page the link is clicked on, the raw href and the expected
// outcome.
struct LinkCase
{
    const char* name;
    const char* from;    // page the link is clicked on, in the help folder; "" for a page from memory
    const char* href;
    const char* target;  // page reached, relative to the help folder; null when refused
    // The part after '#', empty when the href has none. It is checked only when the link resolves.
    const char* anchor;
};

// Each parameter gets its own fixture, so every row runs in a freshly built temporary help folder.
class HelpLink : public HelpFolder, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(HelpLink, LeadsOnlyToHelpPagesInsideTheFolder)
{
    const LinkCase& link = GetParam();
    const wxString href = Href(link.href, m_root);
    // An empty from stands for a page shown from memory and is passed on as an empty wxString.
    const wxString from = *link.from ? Page(link.from) : wxString();
    wxString path;
    wxString anchor;
    // ResolveLink reports through its return value and writes its result into the path and anchor
    // out parameters.
    const bool resolved = CHelpFiles::ResolveLink(m_folder, from, href, path, anchor);
    // The bool must match whether the row names a target. The printed path shows where a wrongly
    // accepted link led.
    ASSERT_EQ(resolved, link.target != nullptr) << href << " -> " << path;
    if (!resolved)
        return;
    // An empty target means the link stays on the same page, so the expected path is the from
    // page. For AnchorOnMemoryPage, from is empty, so path must be empty too.
    EXPECT_EQ(path, *link.target ? Page(link.target) : from);
    EXPECT_EQ(anchor, link.anchor);
}

// RelativeToCurrentPage is refused because "Information.html" is taken relative to sub/, where no
// such page exists. FromMemoryPage resolves because, with no current page, a relative href is
// taken from the help folder itself.
INSTANTIATE_TEST_SUITE_P(Links, HelpLink, ::testing::Values(
    LinkCase{"Sibling", "Information.html", "Werteingabe.html", "Werteingabe.html", ""},
    LinkCase{"SiblingWithAnchor", "Information.html", "Werteingabe.html#bottom", "Werteingabe.html", "bottom"},
    LinkCase{"AnchorOnly", "Werteingabe.html", "#bottom", "", "bottom"},
    LinkCase{"AnchorOnMemoryPage", "", "#bottom", "", "bottom"},
    LinkCase{"DownIntoSubFolder", "Information.html", "sub/deep.html", "sub/deep.html", ""},
    LinkCase{"UpFromSubFolder", "sub/deep.html", "../Information.html", "Information.html", ""},
    LinkCase{"RelativeToCurrentPage", "sub/deep.html", "Information.html", nullptr, ""},
    LinkCase{"FileAddressInside", "Information.html", "file://$ROOT/Help/Werteingabe.html", "Werteingabe.html", ""},
    LinkCase{"AbsolutePathInside", "Information.html", "$ROOT/Help/sub/deep.html", "sub/deep.html", ""},
    LinkCase{"OutOfTheFolder", "Information.html", "../outside.html", nullptr, ""},
    LinkCase{"OutThroughSubFolder", "Information.html", "sub/../../outside.html", nullptr, ""},
    LinkCase{"AbsolutePathOutside", "Information.html", "$ROOT/outside.html", nullptr, ""},
    LinkCase{"SystemFile", "Information.html", "/etc/passwd", nullptr, ""},
    LinkCase{"FileAddressOutside", "Information.html", "file:///etc/passwd", nullptr, ""},
    LinkCase{"WebAddress", "Information.html", "http://example.com/Werteingabe.html", nullptr, ""},
    LinkCase{"SecureWebAddress", "Information.html", "https://example.com/", nullptr, ""},
    LinkCase{"MailAddress", "Information.html", "mailto:help@example.com", nullptr, ""},
    LinkCase{"Script", "Information.html", "javascript:alert(1)", nullptr, ""},
    LinkCase{"MissingPage", "Information.html", "Vorkommnisse.html", nullptr, ""},
    LinkCase{"NotAPage", "Information.html", "notes.txt", nullptr, ""},
    LinkCase{"LinkLeadingOut", "Information.html", "link.html", nullptr, ""},
    LinkCase{"FolderNamedLikeAPage", "Information.html", "folder.html", nullptr, ""},
    LinkCase{"ThroughFolderLinkLeadingOut", "Information.html", "alias/secret.html", nullptr, ""},
    LinkCase{"FileAddressThroughFolderLink", "Information.html", "file://$ROOT/Help/alias/secret.html", nullptr, ""},
    LinkCase{"ThroughFolderLinkInside", "Information.html", "inner/deep.html", "inner/deep.html", ""},
    LinkCase{"NulBeforeTheExtension", "Information.html", "notes.txt$NUL.html", nullptr, ""},
    LinkCase{"NulInFileAddress", "Information.html", "file://$ROOT/Help/notes.txt%00.html", nullptr, ""},
    LinkCase{"SiblingFolderNamedLikeIt", "Information.html", "../Help2/page.html", nullptr, ""},
    LinkCase{"SiblingFolderWithSuffix", "Information.html", "$ROOT/Help-old/page.html", nullptr, ""},
    LinkCase{"FileAddressInSiblingFolder", "Information.html", "file://$ROOT/Help2/page.html", nullptr, ""},
    LinkCase{"FromMemoryPage", "", "Werteingabe.html", "Werteingabe.html", ""},
    LinkCase{"Empty", "Information.html", "", nullptr, ""}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// With no help folder, neither a bare name nor a full path to an existing page resolves, so a page
// from memory opens no file.
TEST_F(HelpFolder, PageFromMemoryWithoutFolderFollowsNoFileLink)
{
    wxString path;
    wxString anchor;
    EXPECT_FALSE(CHelpFiles::ResolveLink(wxString(), wxString(), "Werteingabe.html", path, anchor));
    EXPECT_FALSE(CHelpFiles::ResolveLink(wxString(), wxString(), Page("Werteingabe.html"), path, anchor));
}

TEST_F(HelpFolder, FolderReachedThroughALinkKeepsItsPages)
{
    // HelpLink points at the Help folder, so the same pages can be reached under a second name.
    MakeLink(m_folder, m_root + "/HelpLink");
    const wxString linked = m_root + "/HelpLink";
    wxString path;
    wxString anchor;
    EXPECT_TRUE(CHelpFiles::ResolveLink(linked, linked + "/Information.html", "Werteingabe.html", path, anchor));
    // The result keeps the linked prefix it was given, not the folder the link resolves to.
    // Stepping out with ../ is still refused.
    EXPECT_EQ(path, linked + "/Werteingabe.html");
    EXPECT_FALSE(CHelpFiles::ResolveLink(linked, linked + "/Information.html", "../outside.html", path, anchor));
}

// The mapping from notebook page class names to help files. An empty name and CResultPanel both
// give Information.html. FolderName gives "Hilfe" for 88, and "Help" for both 57 and 376.
TEST(HelpFiles, PageFilePerNotebookPage)
{
    EXPECT_EQ(CHelpFiles::PageFile("CNewProjectPanel"), "Projektbeschreibung.html");
    EXPECT_EQ(CHelpFiles::PageFile("CInsertValuesPanel"), "Werteingabe.html");
    EXPECT_EQ(CHelpFiles::PageFile("CEventPanel"), "Vorkommnisse.html");
    EXPECT_EQ(CHelpFiles::PageFile("CResultPanel"), "Information.html");
    EXPECT_EQ(CHelpFiles::PageFile(""), "Information.html");
    EXPECT_EQ(CHelpFiles::FolderName(88), "Hilfe");
    EXPECT_EQ(CHelpFiles::FolderName(57), "Help");
    EXPECT_EQ(CHelpFiles::FolderName(376), "Help");
}

// Here the program folder is root/bin and the data folder is root. At first only the data folder
// holds Help, so that folder is found. No folder holds Hilfe, so the program folder's path comes
// back anyway. Once bin/Help exists, it wins over the data folder.
TEST_F(HelpFolder, FolderBesideTheProgramElseInTheDataFolder)
{
    const wxString program = m_root + "/bin";
    const wxString data = m_root;
    wxFileName::Mkdir(program, wxS_DIR_DEFAULT, 0);
    EXPECT_EQ(CHelpFiles::FindFolder(57, program, data), m_folder) << "only the data folder has it";
    EXPECT_EQ(CHelpFiles::FindFolder(88, program, data), program + "/Hilfe") << "nobody has it";
    wxFileName::Mkdir(program + "/Help", wxS_DIR_DEFAULT, 0);
    EXPECT_EQ(CHelpFiles::FindFolder(57, program, data), program + "/Help");
}

class HelpWindow : public HelpFolder
{
protected:
    // The dialog starts with empty text and is pointed at the test's help folder before any page
    // is loaded.
    void SetUp() override
    {
        HelpFolder::SetUp();
        m_dialog = new CHelpDialog(nullptr, wxString());
        m_dialog->SetHelpFolder(m_folder);
    }

    // A top-level window is destroyed only later, when events are processed, so the test waits
    // until none is left before it removes the folder the dialog was reading.
    void TearDown() override
    {
        m_dialog->Destroy();
        testsupport::WaitFor([&] { return wxTopLevelWindows.empty(); });
        HelpFolder::TearDown();
    }

    // Sends the menu event with the toolbar as its source and handles it at once, as a click on
    // that tool would.
    void Tool(int id)
    {
        wxCommandEvent click(wxEVT_MENU, id);
        click.SetEventObject(m_dialog->m_toolBar);
        m_dialog->ProcessWindowEvent(click);
    }

    // Calls the view's link handler directly with only an href, so the dialog's link rules run
    // without the mouse.
    void Click(const wxString& href) { m_dialog->m_htmlWindow->OnLinkClicked(wxHtmlLinkInfo(href)); }

    CHelpDialog* m_dialog = nullptr;
};

TEST_F(HelpWindow, StartsWithTheGivenTextAtSizeTen)
{
    // A dialog built on the stack with text from memory, separate from m_dialog.
    CHelpDialog dialog(nullptr, "<html><body>Hello</body></html>");
    EXPECT_EQ(dialog.GetTitle(), "Program Help");
    EXPECT_EQ(dialog.GetSize(), wxSize(600, 450));
    EXPECT_EQ(dialog.m_fontSize, 10);
    EXPECT_EQ(dialog.m_text, "<html><body>Hello</body></html>");
    EXPECT_EQ(dialog.m_htmlWindow->ToText(), "Hello");
    EXPECT_TRUE(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER);
}

TEST_F(HelpWindow, LoadFileKeepsTheLineBreaks)
{
    // The newline inside pre must stay. The one inside p folds into a space when shown, hence
    // "Hello World". m_text keeps the raw bytes.
    const wxString text = "<html><body><pre>first\nsecond</pre>\n\n<p>Hello\nWorld</p></body></html>\n";
    WriteText(Page("lines.html"), text);
    ASSERT_TRUE(m_dialog->LoadFile(Page("lines.html")));
    EXPECT_EQ(m_dialog->m_text, text);
    EXPECT_EQ(m_dialog->m_currentFile, Page("lines.html"));
    const wxString shown = m_dialog->m_htmlWindow->ToText();
    EXPECT_TRUE(shown.Contains("first\nsecond")) << shown;
    EXPECT_TRUE(shown.Contains("Hello World")) << shown;
}

TEST_F(HelpWindow, LoadFileReadsUtf8)
{
    WriteText(Page("umlaut.html"), wxString::FromUTF8("<p>Größe ändern</p>"));
    ASSERT_TRUE(m_dialog->LoadFile(Page("umlaut.html")));
    // Trim(false) removes only leading white space before the comparison.
    EXPECT_EQ(m_dialog->m_htmlWindow->ToText().Trim(false), wxString::FromUTF8("Größe ändern"));
}

TEST_F(HelpWindow, MissingFileLeavesThePageAsItWas)
{
    ASSERT_TRUE(m_dialog->LoadFile(Page("Information.html")));
    const wxString before = m_dialog->m_text;
    // Both a missing file and the folder itself must fail without touching m_text or
    // m_currentFile.
    EXPECT_FALSE(m_dialog->LoadFile(Page("gone.html")));
    EXPECT_FALSE(m_dialog->LoadFile(m_folder));
    EXPECT_EQ(m_dialog->m_text, before);
    EXPECT_EQ(m_dialog->m_currentFile, Page("Information.html"));
}

TEST_F(HelpWindow, ZoomToolsChangeTheSizeNeverBelowSix)
{
    ASSERT_TRUE(m_dialog->LoadFile(Page("Information.html")));
    // Starting at 10, each zoom-out lowers the size by one until 6; the fifth press stays at 6.
    for (int expected : {9, 8, 7, 6, 6})
    {
        Tool(ID_ZOOM_OUT);
        EXPECT_EQ(m_dialog->m_fontSize, expected);
    }
    // Zooming in climbs one step at a time from 6 to 12. Afterwards Information.html is shown
    // again as "values".
    for (int expected : {7, 8, 9, 10, 11, 12})
    {
        Tool(ID_ZOOM_IN);
        EXPECT_EQ(m_dialog->m_fontSize, expected);
    }
    EXPECT_EQ(m_dialog->m_htmlWindow->ToText().Trim(), "values") << "the page is shown again";
}

TEST_F(HelpWindow, ZoomingEnlargesTheText)
{
    // The dialog must be shown so the rendered page has a real layout height. Two zoom-ins take
    // the size from 10 to 12.
    m_dialog->Show();
    ASSERT_TRUE(m_dialog->LoadFile(Page("Werteingabe.html")));
    const int before = m_dialog->m_htmlWindow->GetInternalRepresentation()->GetHeight();
    Tool(ID_ZOOM_IN);
    Tool(ID_ZOOM_IN);
    EXPECT_GT(m_dialog->m_htmlWindow->GetInternalRepresentation()->GetHeight(), before);
}

// Counts the printers freed, so a test can see the dialog free its own.
class CountingPrinter : public wxHtmlEasyPrinting
{
public:
    explicit CountingPrinter(int* freed) : m_freed(freed) {}
    // Counts through a pointer, so the counter must outlive the printer.
    ~CountingPrinter() override { ++*m_freed; }

private:
    int* m_freed;
};

TEST(HelpWindowPrinter, IsCreatedNamedPrintingAndFreedWithTheDialog)
{
    int freed = 0;
    {
        CHelpDialog dialog(nullptr, wxString());
        ASSERT_NE(dialog.m_printer, nullptr);
        EXPECT_EQ(dialog.m_printer->GetName(), "Printing");
        EXPECT_EQ(dialog.m_printer->GetParentWindow(), nullptr);
        // reset swaps in a CountingPrinter. When the block ends the dialog is destroyed, and freed
        // reaching exactly 1 shows that the dialog freed the printer it held.
        dialog.m_printer.reset(new CountingPrinter(&freed));
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
}

TEST_F(HelpWindow, LinkToAHelpPageLoadsIt)
{
    ASSERT_TRUE(m_dialog->LoadFile(Page("Information.html")));
    Click("Werteingabe.html");
    EXPECT_EQ(m_dialog->m_currentFile, Page("Werteingabe.html"));
    EXPECT_TRUE(m_dialog->m_htmlWindow->ToText().Trim(false).StartsWith("Values"));
    // Goes down into sub and back up, which checks that each link is resolved against the page
    // shown at that moment.
    Click("sub/deep.html");
    Click("../Information.html");
    EXPECT_EQ(m_dialog->m_currentFile, Page("Information.html"));
    // An empty opened page shows that the dialog loaded each page itself; the view followed no
    // link on its own.
    EXPECT_EQ(m_dialog->m_htmlWindow->GetOpenedPage(), "") << "the view itself followed nothing";
}

// The parameter is an href pattern, with $ROOT and $NUL replaced as in the table above.
class HostileLink : public HelpWindow, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(HostileLink, IsRefusedWithANoticeAndThePageStays)
{
    const wxString href = Href(GetParam(), m_root);
    ASSERT_TRUE(m_dialog->LoadFile(Page("Information.html")));
    const wxString before = m_dialog->m_text;
    // wxTEST_DIALOG requires a modal message box during the click and answers it with OK; without
    // that notice the test fails.
    wxTEST_DIALOG(Click(href), wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(m_dialog->m_text, before);
    EXPECT_EQ(m_dialog->m_currentFile, Page("Information.html"));
    EXPECT_EQ(m_dialog->m_htmlWindow->GetOpenedPage(), "");
}

// gone.html is refused as a page that does not exist; the others also appear as refused rows in
// the ResolveLink table.
INSTANTIATE_TEST_SUITE_P(Links, HostileLink, ::testing::Values(
    "../outside.html", "$ROOT/outside.html", "/etc/passwd", "file:///etc/passwd",
    "http://example.com/", "mailto:help@example.com", "link.html", "notes.txt", "gone.html",
    "alias/secret.html", "notes.txt$NUL.html", "../Help2/page.html", "$ROOT/Help-old/page.html"));

TEST_F(HelpWindow, AnchorsScrollTheView)
{
    // The view needs a size and a pass through pending events before its scroll position means
    // anything.
    m_dialog->Show();
    ASSERT_TRUE(m_dialog->LoadFile(Page("Werteingabe.html")));
    testsupport::PumpEvents();
    EXPECT_EQ(m_dialog->m_htmlWindow->GetViewStart().y, 0);
    // An anchor alone scrolls the current page away from the top.
    Click("#bottom");
    EXPECT_GT(m_dialog->m_htmlWindow->GetViewStart().y, 0);

    ASSERT_TRUE(m_dialog->LoadFile(Page("Information.html")));
    // A link to another page with an anchor both loads that page and scrolls to the anchor.
    Click("Werteingabe.html#bottom");
    EXPECT_EQ(m_dialog->m_currentFile, Page("Werteingabe.html"));
    EXPECT_GT(m_dialog->m_htmlWindow->GetViewStart().y, 0);
}

// F1 through the real frame, started from the build's program folder where
// the help pages are installed.
struct ContextCase
{
    const char* page;
    int language;
    const char* file;
};

class ContextHelp : public ::testing::TestWithParam<ContextCase>
{
protected:
    vandelorFrame* Start(int language, const wxString& programDir = VANDELOR_BIN_DIR)
    {
        // The settings give the language, a 1024 by 768 window and one recent project that does
        // not exist. The frame is then started from programDir, which by default is the build
        // folder with the installed pages.
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=%d\nSizeWindow=1024,768\n[Update]\nRecent1=",
                                             language) + m_app.Home() + "/none.vdr\n");
        return m_app.StartFrom(programDir);
    }

    // F1 is sent as the wxID_HELP menu command. ExpectHelpWindow takes the help window that opens
    // and records its file and size into opened.
    void PressF1(vandelorFrame* frame, ShownHelp& opened)
    {
        wxCommandEvent help(wxEVT_MENU, wxID_HELP);
        wxTEST_DIALOG(frame->ProcessWindowEvent(help), ExpectHelpWindow(&opened));
    }

    ScopedVandelorApp m_app;
};

TEST_P(ContextHelp, OpensThePagesFileInTheLanguagesFolder)
{
    vandelorFrame* frame = Start(GetParam().language);
    frame->m_basePanel->SelectPage(GetParam().page);
    ASSERT_EQ(frame->m_basePanel->GetCurrentPageName(), GetParam().page);
    ShownHelp opened;
    PressF1(frame, opened);
    EXPECT_EQ(opened.file, wxString(VANDELOR_BIN_DIR) + "/" + GetParam().file);
    const wxSize frameSize = frame->GetSize();
    // The help window is half the frame's width and the height divided by 1.5. A 1024 by 768 frame
    // gives 512 by 512.
    EXPECT_EQ(opened.size, wxSize(frameSize.x / 2, static_cast<int>(frameSize.y / 1.5)));
}

// Each of the four pages maps to the same file name in both language folders; only the folder
// differs.
INSTANTIATE_TEST_SUITE_P(Pages, ContextHelp, ::testing::Values(
    ContextCase{"CResultPanel", 57, "Help/Information.html"},
    ContextCase{"CNewProjectPanel", 57, "Help/Projektbeschreibung.html"},
    ContextCase{"CInsertValuesPanel", 57, "Help/Werteingabe.html"},
    ContextCase{"CEventPanel", 57, "Help/Vorkommnisse.html"},
    ContextCase{"CResultPanel", 88, "Hilfe/Information.html"},
    ContextCase{"CNewProjectPanel", 88, "Hilfe/Projektbeschreibung.html"},
    ContextCase{"CInsertValuesPanel", 88, "Hilfe/Werteingabe.html"},
    ContextCase{"CEventPanel", 88, "Hilfe/Vorkommnisse.html"}));

TEST_F(ContextHelp, DisabledNotebookOpensTheInformationPage)
{
    vandelorFrame* frame = Start(57);
    frame->m_basePanel->SelectPage("CEventPanel");
    // With the notebook disabled, the selected Event page is ignored. The notebook is enabled
    // again after the check.
    frame->m_basePanel->m_notebook->Disable();
    ShownHelp opened;
    PressF1(frame, opened);
    frame->m_basePanel->m_notebook->Enable();
    EXPECT_EQ(opened.file, wxString(VANDELOR_BIN_DIR) + "/Help/Information.html");
}

TEST_F(ContextHelp, MissingHelpFolderIsReported)
{
    // A fresh temporary program folder with no help folder in it, so F1 has to report the problem
    // in a message box.
    const wxString programDir = testsupport::MakeTempDir("vandelor-nohelp");
    vandelorFrame* frame = Start(57, programDir);
    wxCommandEvent help(wxEVT_MENU, wxID_HELP);
    wxTEST_DIALOG(frame->ProcessWindowEvent(help), wxExpectModal<wxMessageDialog>(wxOK));
    testsupport::RemoveDirTree(programDir);
}

// Every href in every installed page of both folders must resolve inside its folder, and each page
// must render more than 400 characters and hold at least one link.
TEST_F(ContextHelp, DeliveredPagesLinkOnlyToEachOther)
{
    for (const char* folder : {"Help", "Hilfe"})
    {
        const wxString dir = wxString(VANDELOR_BIN_DIR) + "/" + folder;
        for (const char* page : {"Information.html", "Projektbeschreibung.html", "Werteingabe.html",
                                 "Vorkommnisse.html"})
        {
            CHelpDialog dialog(nullptr, wxString());
            dialog.SetHelpFolder(dir);
            ASSERT_TRUE(dialog.LoadFile(dir + "/" + page)) << folder << "/" << page;
            EXPECT_GT(dialog.m_htmlWindow->ToText().length(), 400u) << folder << "/" << page;
            wxString text = dialog.m_text;
            int links = 0;
            // Searching again from at + 1 moves past the current match, so every href is visited
            // exactly once.
            for (size_t at = text.find("href=\""); at != wxString::npos; at = text.find("href=\"", at + 1))
            {
                // Mid(at + 6) skips the six characters of href=" and BeforeFirst cuts at the
                // closing quote.
                const wxString href = text.Mid(at + 6).BeforeFirst('"');
                wxString path;
                wxString anchor;
                EXPECT_TRUE(CHelpFiles::ResolveLink(dialog.m_helpFolder, dialog.m_currentFile, href, path, anchor))
                    << folder << "/" << page << ": " << href;
                ++links;
            }
            EXPECT_GT(links, 0) << folder << "/" << page;
        }
    }
}
}
