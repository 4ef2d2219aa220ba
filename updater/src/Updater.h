#ifndef UPDATER_UPDATER_H
#define UPDATER_UPDATER_H

#include <memory>
#include <wx/app.h>
#include <wx/intl.h>

class CUpdaterSettings;

// The updater application: completes or begins its own replacement, else sets
// up its language and shows the update dialog.
class MyApp : public wxApp
{
public:
    MyApp();
    ~MyApp() override;

    bool OnInit() override;
    int OnExit() override;
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

private:
    // False when the start only served the self-replacement.
    bool ReplaceSelf();
    void SetupLanguage();

    CUpdaterSettings* m_config;
    int m_language;
    wxString m_appDir;
    std::unique_ptr<wxLocale> m_locale;
};

wxDECLARE_APP(MyApp);

#endif
