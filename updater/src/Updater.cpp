#include "Updater.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "LanguageSetup.h"
#include "SelfReplacement.h"
#include "UpdateDlg.h"
#include "UpdaterSettings.h"

MyApp::MyApp() : m_config(nullptr), m_language(CUpdaterSettings::LANGUAGE_ENGLISH) {}

MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    // Settings only once the dialog will run: OnExit, which frees them, is not called when OnInit fails.
    if (!ReplaceSelf())
        return false;
    m_config = new CUpdaterSettings;
    SetupLanguage();

    auto* dialog = new CUpdateDlg(nullptr, *m_config, m_appDir, m_language);
    dialog->SetTitle(m_language == CUpdaterSettings::LANGUAGE_GERMAN ? _("Programm aktualisieren")
                                                                     : _("Update Program"));
    dialog->Show();
    return true;
}

bool MyApp::ReplaceSelf()
{
    CSelfReplacement replacement(wxStandardPaths::Get().GetExecutablePath());
    wxSetWorkingDirectory(replacement.AppDir());
    m_appDir = replacement.AppDir();
    switch (replacement.Run())
    {
    case CSelfReplacement::ShowDialog:
        return true;
    case CSelfReplacement::CopiedItself:
        wxMessageBox("Update program updated - please restart", wxMessageBoxCaptionStr,
                     wxOK | wxCENTRE);
        return false;
    case CSelfReplacement::CopyFailed:
        wxMessageBox(_("Update program could not be updated - please restart"),
                     wxMessageBoxCaptionStr, wxOK | wxCENTRE);
        return false;
    case CSelfReplacement::ScriptStarted:
    case CSelfReplacement::ScriptFailed:
        return false;
    }
    return false;
}

void MyApp::SetupLanguage()
{
    int wxLanguage = wxLANGUAGE_DEFAULT;
    if (m_config->ReadLanguage(m_language))
    {
        wxLanguage = CUpdaterSettings::ToWxLanguage(m_language);
    }
    else
    {
        wxLanguage = wxLocale::GetSystemLanguage();
        m_language = CUpdaterSettings::FromWxLanguage(wxLanguage);
    }
    m_locale.reset(CLanguageSetup::Create(wxLanguage, wxGetCwd()));
}

int MyApp::OnExit()
{
    delete m_config;
    m_config = nullptr;
    return wxApp::OnExit();
}

bool MyApp::OnExceptionInMainLoop()
{
    wxMessageBox("exception in main loop", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
    return false;
}

void MyApp::OnUnhandledException()
{
    wxMessageBox("unhandled exception", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}
