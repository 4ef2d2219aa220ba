/*
 * Builds and drives the main frame for the GUI tests. SetUp writes settings with one recent entry
 * whose file does not exist, starts the application and runs the menu update handlers. Command
 * sends a menu event to the frame, the same way a menu or tool does. IsEnabled and IsChecked run
 * the update handlers again before they read an item. WriteProject and ReadStored clear the
 * project host around Save and Load, so the running program never sees those files.
 */
#include "FrameFixture.h"

#include "Project.h"
#include "ProjectHost.h"
#include "vandelorApp.h"

#include <wx/datetime.h>

void MainFrame::SetUp()
{
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + m_app.Home() + "/none.vdr\n");
    m_frame = m_app.Start();
    ASSERT_NE(m_frame, nullptr);
    // The menus are updated once here, so tests that read items straight away get states set by
    // the update handlers and not the states the items were built with.
    m_frame->GetMenuBar()->UpdateMenus();
}

void MainFrame::Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
}

bool MainFrame::IsEnabled(int id)
{
    m_frame->GetMenuBar()->UpdateMenus();
    return Item(id)->IsEnabled();
}

bool MainFrame::IsChecked(int id)
{
    m_frame->GetMenuBar()->UpdateMenus();
    return Item(id)->IsChecked();
}

wxString MainFrame::WriteProject(const wxString& name, const wxString& title, int values,
                                 int trendVal, int trendLen, int trendKind)
{
    CProject project;
    project.Title = title;
    project.TrendVal = trendVal;
    project.TrendLen = trendLen;
    project.TrendKind = trendKind;
    wxDateTime date(1, wxDateTime::Jan, 2024);
    // Each value is one day after the previous one and one greater: 0, 1, 2 give 10, 11 and 12 on
    // 2024-01-01, 01-02 and 01-03.
    for (int i = 0; i < values; ++i, date += wxDateSpan::Day())
        project.AddLine(date.FormatISODate(), 10.0 + i);
    const wxString path = m_app.Home() + "/" + name;
    // Written without the running program noticing: the recent list stays.
    CProjectHost* host = CProjectHost::Get();
    CProjectHost::Set(nullptr);
    EXPECT_TRUE(project.Save(path)) << path;
    // The host is put back even if Save fails; a failed Save only records a non-fatal expectation.
    CProjectHost::Set(host);
    return path;
}

bool MainFrame::ReadStored(const wxString& path, CProject& project)
{
    CProjectHost* host = CProjectHost::Get();
    CProjectHost::Set(nullptr);
    const bool loaded = project.Load(path);
    CProjectHost::Set(host);
    return loaded;
}
