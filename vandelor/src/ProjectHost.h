#ifndef VANDELOR_PROJECTHOST_H
#define VANDELOR_PROJECTHOST_H

#include <wx/string.h>

class CProject;

// The services of the running application that the project model calls back
// into (recent-file list, page reload, result refresh). The application
// registers one at start-up; tests and tools register none, so the model runs
// without any window.
class CProjectHost
{
public:
    virtual ~CProjectHost() = default;

    virtual void AddRecentFile(const wxString& path) = 0;
    // Refills the Project, Values and Events pages after the project was
    // loaded, when they show that project; does nothing otherwise (a project
    // loaded aside is shown by whoever takes it over).
    virtual void ReloadPages(const CProject& loaded) = 0;
    // Refills the result chart; does nothing without a main frame or result page.
    virtual void RefreshResultView() = 0;

    static void Set(CProjectHost* host);
    static CProjectHost* Get();
};

#endif
