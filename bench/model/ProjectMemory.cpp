// Peak memory of a large project loaded, calculated and shown in the chart,
// beside the bare XML document of the same file. Each run does one of:
//   project_memory write FILE     writes the 100,000-value project to FILE
//   project_memory none FILE      starts the program with an empty chart
//   project_memory bare FILE      ... and holds the file as a bare wxXmlDocument
//   project_memory project FILE   ... and loads, calculates and shows the project
// and prints its maximum resident set size, the figure /usr/bin/time -v
// reports. Needs a display: run under xvfb-run.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/xml/xml.h>

#include "BenchProject.h"
#include "MyChartCtrl.h"
#include "Project.h"

namespace
{
const int kValues = 100000;

class MemoryApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The chart as the result page fills it: values and trend with date labels.
void ShowProject(CMyChartCtrl& chart, const CProject& project)
{
    for (size_t i = 0; i < project.Values.GetCount(); ++i)
        chart.AddPoints(project.Values[i].Value, project.Values[i].Date.Format("%d.%m."), 0);
    for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
        chart.AddPoints(project.Calculated[i].Value, project.Calculated[i].Date.Format("%d.%m."), 1);
    chart.RecalcChart();
}

int Run(const char* mode, const char* path)
{
    if (std::strcmp(mode, "write") == 0)
    {
        CProject project;
        FillProject(project, kValues);
        return project.Save(path) ? 0 : 1;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "memory", wxDefaultPosition, wxSize(1000, 700));
    auto* chart = new CMyChartCtrl(frame, wxID_ANY, CHART_LINE);
    frame->Show();
    std::unique_ptr<wxXmlDocument> document;
    CProject project;
    if (std::strcmp(mode, "bare") == 0)
    {
        document = std::make_unique<wxXmlDocument>();
        if (!document->Load(path, "UTF-8"))
            return 1;
    }
    else if (std::strcmp(mode, "project") == 0)
    {
        if (!project.Load(path))
            return 1;
        project.Calculate();
        ShowProject(*chart, project);
    }
    else if (std::strcmp(mode, "none") != 0)
    {
        return 2;
    }
    // Painted once on the display, as the user sees it.
    const wxStopWatch waited;
    while (!frame->IsShownOnScreen() && waited.Time() < 10000)
        wxTheApp->Yield(true);
    frame->Refresh();
    frame->Update();
    wxTheApp->Yield(true);
    std::printf("%s: maximum resident set size %ld kB\n", mode, PeakKilobytes());
    frame->Destroy();
    return 0;
}
}

wxIMPLEMENT_APP_NO_MAIN(MemoryApp);

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: project_memory write|none|bare|project FILE\n");
        return 2;
    }
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "cannot start the wx application (is there a display?)\n");
        return 2;
    }
    const int result = Run(argv[1], argv[2]);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
