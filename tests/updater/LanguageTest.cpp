// The German catalogue: loaded from the folder of the locale's canonical
// name, complete for every text of the updater, and shown by the dialog.
#include <gtest/gtest.h>

#include <memory>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "LanguageSetup.h"
#include "TranslatedFormat.h"
#include "TestSupport.h"
#include "UpdateDlg.h"
#include "UpdaterSettings.h"
#include "UpdaterTestSupport.h"

namespace
{
// Re-exports the dialog's protected controls through using-declarations so the test can read their
// labels, and inherits every CUpdateDlg constructor unchanged.
class LabelledDialog : public CUpdateDlg
{
public:
    using CUpdateDlg::CUpdateDlg;
    using CUpdateDlg::m_localLabel;
    using CUpdateDlg::m_quitButton;
    using CUpdateDlg::m_startButton;
    using CUpdateDlg::m_updateAllCheck;
    using CUpdateDlg::m_updateLabel;
};
}

TEST(UpdaterLanguage, GermanCatalogueTranslatesTheDialog)
{
    // The catalogue is searched under the build's binary folder. The locale is held for the whole
    // test, so the dialog and the later _() calls are all translated through it.
    std::unique_ptr<wxLocale> locale(CLanguageSetup::Create(wxLANGUAGE_GERMAN, VANDELOR_BIN_DIR));
    EXPECT_EQ("de_DE", locale->GetCanonicalName());
    const updatertest::SettingsFile settings("");
    CUpdaterSettings config;
    auto* dialog = new LabelledDialog(nullptr, config, "/nonexistent/", 87);
    EXPECT_EQ("Programm aktualisieren", dialog->GetTitle());
    EXPECT_EQ("Lokale Dateien", dialog->m_localLabel->GetLabel());
    EXPECT_EQ("Dateien auf dem Server", dialog->m_updateLabel->GetLabel());
    EXPECT_EQ("alles aktualisieren", dialog->m_updateAllCheck->GetLabel());
    // GetLabel keeps the "&" that marks the mnemonic letter, so the expected texts carry it too.
    EXPECT_EQ("Aktualisierung &starten", dialog->m_startButton->GetLabel());
    EXPECT_EQ("&Beenden", dialog->m_quitButton->GetLabel());
    delete dialog;

    // Used as a key, the German title comes back as written.
    EXPECT_EQ("Programm aktualisieren", wxString(_("Programm aktualisieren")));
    // Counts take the German form for their number.
    const struct
    {
        const char* singular;
        const char* plural;
        unsigned count;
        const char* german;
    } counts[] = {{"%d File available for Update", "%d Files available for Update", 1,
                   "1 Datei zum Aktualisieren verfügbar"},
                  {"%d File available for Update", "%d Files available for Update", 3,
                   "3 Dateien zum Aktualisieren verfügbar"},
                  {"%d File successful loaded", "%d Files successful loaded", 1, "1 Datei erfolgreich geladen"},
                  {"%d File successful loaded", "%d Files successful loaded", 0, "0 Dateien erfolgreich geladen"},
                  {"%d Datei erfolgreich geladen", "%d Dateien erfolgreich geladen", 2,
                   "2 Dateien erfolgreich geladen"}};
    // The fifth row's keys have no entry, so the untranslated fallback picks the form: singular
    // for a count of 1, plural otherwise, and 2 gives "Dateien". The streamed key and count name
    // the row that fails.
    for (const auto& c : counts)
        EXPECT_EQ(wxString::FromUTF8(c.german),
                  wxString::Format(CTranslatedFormat::OfCount(c.singular, c.plural, c.count), c.count))
            << c.singular << " " << c.count;
    EXPECT_EQ("Frage", wxString(_("Question")));
}

TEST(UpdaterLanguage, CataloguesOnlyUnderTheCanonicalName)
{
    const wxString dir = testsupport::MakeTempDir("updater-locale");
    wxFileName::Mkdir(dir + "/de");
    // The catalogue lies only under the short name "de", while the locale's canonical name is
    // "de_DE", so the updater's catalogue must stay unloaded.
    ASSERT_TRUE(wxCopyFile(VANDELOR_BIN_DIR "/de_DE/updater.mo", dir + "/de/updater.mo"));
    {
        std::unique_ptr<wxLocale> locale(CLanguageSetup::Create(wxLANGUAGE_GERMAN, dir));
        // A text of the updater's alone: the toolkit's own catalogue, loaded with the locale, has "&Quit" too.
        EXPECT_EQ("update complete", wxString(_("update complete")));
    }
    // Runs after the block has closed, so the locale is destroyed before the folder holding the
    // catalogue is removed.
    testsupport::RemoveDirTree(dir);
}

TEST(UpdaterLanguage, EveryTextOfTheUpdaterHasAGermanEntry)
{
    const wxString dir = testsupport::MakeTempDir("updater-pot");
    // xgettext gathers every _() and wxTRANSLATE text, and both arguments of OfCount as singular
    // and plural, from the updater's sources into a template. msgcmp then fails if de.po lacks any
    // of those keys.
    const wxString command = wxString::Format(
        "sh -c \"xgettext --from-code=UTF-8 -k_ -kwxTRANSLATE -kOfCount:1,2 -o '%s/updater.pot' '%s'/updater/src/*.cpp && "
        "msgcmp '%s/updater/locale/de.po' '%s/updater.pot'\"",
        dir, VANDELOR_SOURCE_DIR, VANDELOR_SOURCE_DIR, dir);
    wxArrayString output;
    wxArrayString errors;
    // A synchronous run returns the exit status. On failure, the lines the tools wrote to standard
    // error are joined into the message.
    const long status = wxExecute(command, output, errors, wxEXEC_SYNC);
    EXPECT_EQ(0, status) << wxJoin(errors, '\n');
    // Reached even when the comparison fails, because the check above is EXPECT rather than
    // ASSERT.
    testsupport::RemoveDirTree(dir);
}
