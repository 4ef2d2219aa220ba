/*
 * Starts the updater by building a CUpdaterStart for the running executable, making its folder the
 * working directory and letting it run. Only the ShowDialog outcome keeps the program alive with
 * the dialog shown. Every other outcome writes refusals to the error output, may announce a
 * self-copy, and ends the start by returning false.
 */
#include "Updater.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "UpdateDlg.h"
#include "UpdaterStart.h"

MyApp::MyApp() = default;

MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    m_start.reset(new CUpdaterStart(wxStandardPaths::Get().GetExecutablePath()));
    // Set before Run, so relative paths used afterwards resolve against the program's folder.
    wxSetWorkingDirectory(m_start->AppDir());
    const CSelfReplacement::Outcome outcome = m_start->Run();
    if (outcome == CSelfReplacement::ShowDialog)
    {
        m_start->CreateDialog()->Show();
        return true;
    }
    m_start->ReportToErrorOutput();
    if (outcome == CSelfReplacement::CopiedItself)
        wxMessageBox("Update program updated - please restart", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
    else if (outcome == CSelfReplacement::CopyFailed)
        wxMessageBox(_("Update program could not be updated - please restart"), wxMessageBoxCaptionStr,
                     wxOK | wxCENTRE);
    // Returning false from OnInit ends the program without entering the main loop.
    return false;
}

int MyApp::OnExit()
{
    m_start.reset();
    return wxApp::OnExit();
}

bool MyApp::OnExceptionInMainLoop()
{
    wxMessageBox("exception in main loop", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
    // Returning false ends the main loop and terminates the program.
    return false;
}

void MyApp::OnUnhandledException()
{
    wxMessageBox("unhandled exception", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}
