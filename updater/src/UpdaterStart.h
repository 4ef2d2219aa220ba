#ifndef UPDATER_UPDATERSTART_H
#define UPDATER_UPDATERSTART_H

#include <memory>
#include <vector>
#include <wx/intl.h>
#include <wx/string.h>

#include "FileRefusal.h"
#include "SelfReplacement.h"

class CUpdateDlg;
class CUpdaterSettings;

// One start of the updater: its settings, its language and catalogues, and
// whether the start serves its self-replacement or shows the dialog. What was
// refused on the way (settings, catalogues, replacement files that were no
// regular files) is told in the dialog's log once the dialog is there, or on
// the error output by a start that shows none.
class CUpdaterStart
{
public:
    // programPath: the running program's file.
    explicit CUpdaterStart(const wxString& programPath);
    virtual ~CUpdaterStart();

    const wxString& AppDir() const { return m_replacement.AppDir(); }
    const CUpdaterSettings& Settings() const { return *m_settings; }
    int Language() const { return m_language; }

    // Reads the settings, sets up the language, then takes the self-replacement's step.
    CSelfReplacement::Outcome Run();
    // The dialog of a normal start, titled, with what was refused in its log; not yet shown.
    CUpdateDlg* CreateDialog();
    // What was refused, for a start without a dialog.
    void ReportToErrorOutput() const;

protected:
    virtual CUpdateDlg* MakeDialog(const CUpdaterSettings& settings, const wxString& appDir, int language);

private:
    void SetupLanguage();
    std::vector<wxString> RefusalTexts() const;

    CSelfReplacement m_replacement;
    std::unique_ptr<CUpdaterSettings> m_settings;
    int m_language;
    std::unique_ptr<wxLocale> m_locale;
    std::vector<CFileRefusal> m_catalogueRefusals;
};

#endif
