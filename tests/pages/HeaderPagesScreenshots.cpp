// Screenshots of the Project and Settings tabs and of the Result page in each
// chart type with a realistic project, for a person to look at. Not part of
// the normal run: --gtest_also_run_disabled_tests with VANDELOR_SHOT_DIR set.
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
class HeaderPagesScreenshots : public HeaderPages
{
protected:
    void Shoot(const wxString& name)
    {
        m_frame->Refresh();
        m_frame->Update();
        testsupport::WaitFor([] { return false; }, 300);  // let the toolkit paint
        const wxString path = m_dir + "/" + name + ".png";
        wxExecute("import -window root -crop " + wxString::Format("%dx%d+%d+%d", m_rect.width, m_rect.height,
                                                                  m_rect.x, m_rect.y) +
                      " " + path,
                  wxEXEC_SYNC);
        EXPECT_TRUE(wxFileName::FileExists(path)) << path;
    }

    wxString m_dir;
    wxRect m_rect;
};

TEST_F(HeaderPagesScreenshots, DISABLED_PagesWithTheSalesProject)
{
    ASSERT_TRUE(wxGetEnv("VANDELOR_SHOT_DIR", &m_dir));
    m_frame->SetSize(0, 0, 1100, 760);
    LoadSalesProject();
    m_frame->ShowMainScreen();
    m_rect = m_frame->GetScreenRect();

    Notebook()->SelectPage("CNewProjectPanel");
    Notebook()->m_projectPanel->m_notebook->SetSelection(0);
    Shoot("project_tab");
    Notebook()->m_projectPanel->m_notebook->SetSelection(1);
    Shoot("settings_tab");
    Notebook()->m_projectPanel->m_notebook->SetSelection(0);

    const char* kinds[] = {"line", "line_percent", "bar", "bar3d", "pie"};
    for (int kind = 0; kind < 5; ++kind)
    {
        Project().ChartKind = kind;
        Notebook()->SelectPage("CResultPanel");
        Notebook()->m_resultPanel->ShowResult();
        Shoot(wxString("result_") + kinds[kind]);
        Notebook()->SelectPage("CNewProjectPanel");
    }
}
}
