/*
 * Drives one start of the updater. Run creates the settings, chooses the language and then takes
 * the self-replacement's step. The refusals gathered from the settings files, the catalogues and
 * the replacement are turned into text afterwards, either logged into the new dialog or written to
 * standard error. Run must come before CreateDialog, ReportToErrorOutput and Settings, because
 * m_settings only exists once Run has created it.
 */
#include "UpdaterStart.h"

#include <wx/log.h>
#include <wx/msgout.h>

#include "LanguageSetup.h"
#include "UpdateDlg.h"
#include "UpdaterSettings.h"

CUpdaterStart::CUpdaterStart(const wxString& programPath)
    : m_replacement(programPath), m_language(CUpdaterSettings::LANGUAGE_ENGLISH)
{
}

CUpdaterStart::~CUpdaterStart() = default;

// The language comes first, so that what the replacement finds is told in it.
CSelfReplacement::Outcome CUpdaterStart::Run()
{
    m_settings.reset(new CUpdaterSettings);
    SetupLanguage();
    return m_replacement.Run();
}

void CUpdaterStart::SetupLanguage()
{
    int wxLanguage = wxLANGUAGE_DEFAULT;
    // A stored language wins; otherwise the system's language is mapped back to a stored number,
    // so m_language holds one either way.
    if (m_settings->ReadLanguage(m_language))
    {
        wxLanguage = CUpdaterSettings::ToWxLanguage(m_language);
    }
    else
    {
        wxLanguage = wxLocale::GetSystemLanguage();
        m_language = CUpdaterSettings::FromWxLanguage(wxLanguage);
    }
    // The locale lives in m_locale for the whole start; catalogue problems go into
    // m_catalogueRefusals.
    m_locale.reset(CLanguageSetup::Create(wxLanguage, AppDir(), &m_catalogueRefusals));
}

std::vector<wxString> CUpdaterStart::RefusalTexts() const
{
    std::vector<wxString> texts;
    // Texts follow this order: settings first, then catalogues, then replacement files.
    for (const auto* refusals : {&m_settings->Refusals(), &m_catalogueRefusals, &m_replacement.Refusals()})
        for (const CFileRefusal& refusal : *refusals)
            texts.push_back(refusal.Text());
    return texts;
}

CUpdateDlg* CUpdaterStart::CreateDialog()
{
    CUpdateDlg* dialog = MakeDialog(*m_settings, AppDir(), m_language);
    dialog->SetTitle(m_language == CUpdaterSettings::LANGUAGE_GERMAN ? _("Programm aktualisieren")
                                                                     : _("Update Program"));
    // The dialog's log box takes every log message from its creation on.
    for (const wxString& text : RefusalTexts())
        wxLogMessage("%s", text);
    return dialog;
}

void CUpdaterStart::ReportToErrorOutput() const
{
    wxMessageOutputStderr errorOutput;
    for (const wxString& text : RefusalTexts())
        errorOutput.Output(text);
}

CUpdateDlg* CUpdaterStart::MakeDialog(const CUpdaterSettings& settings, const wxString& appDir, int language)
{
    // This is virtual so that a subclass can supply another dialog; the dialog has no parent
    // window.
    return new CUpdateDlg(nullptr, settings, appDir, language);
}
