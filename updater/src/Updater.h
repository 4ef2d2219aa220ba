#ifndef UPDATER_UPDATER_H
#define UPDATER_UPDATER_H

#include <memory>
#include <wx/app.h>

class CUpdaterStart;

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
    std::unique_ptr<CUpdaterStart> m_start;
};

wxDECLARE_APP(MyApp);

#endif
