// A CSV file of base values as the Values page imports it: decoded and read
// as the importer does, the values appended one step apart as the page
// appends them, the series calculated by both forecast kinds; then exported
// as the page exports and read again, which must give the same values.
#include "FuzzSupport.h"
#include "GridCellText.h"
#include "Project.h"
#include "ValuesCsv.h"

#include <cmath>
#include <cstdlib>

namespace
{
// The value as the grid shows and keeps it.
double Shown(double value)
{
    double shown = value;
    GridCellText::ParseNumber(GridCellText::FormatNumber(value, 2), &shown);
    return shown;
}

std::vector<double> ReadBack(const wxString& path)
{
    wxString text;
    if (!CValuesCsv::ReadText(path, &text))
        abort();
    const CValuesCsv::Reading reading = CValuesCsv::Parse(text);
    if (!reading.hasHeader || reading.stop != CValuesCsv::STOP_END_OF_FILE)
        abort();
    return reading.values;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const wxString path = fuzzsupport::WriteInput("values.csv", data, size);
    wxString text;
    if (!CValuesCsv::ReadText(path, &text))
        abort();
    const CValuesCsv::Reading reading = CValuesCsv::Parse(text);
    if (!reading.hasHeader)
        return 0;

    CProject project;
    project.StartDate = wxDateTime(1, wxDateTime::Jan, 2020);
    project.Steps = STEP_MONTHLY;
    wxDateTime date = project.StartDate;
    std::vector<CValuesCsv::Row> rows;
    for (double value : reading.values)
    {
        if (!std::isfinite(value))
            abort();
        project.AddLine(date.Format("%Y-%m-%d"), Shown(value));
        rows.emplace_back(GridCellText::FormatDate(date), GridCellText::FormatNumber(Shown(value), 2));
        date = project.DateAfterStep(date);
    }
    for (int kind : {FORECAST_BY_MOVEMENT, FORECAST_BY_AVERAGE})
    {
        project.TrendKind = kind;
        project.MarkTrendRange();
        project.Calculate();
    }

    const wxString exported = fuzzsupport::Home() + "/exported.csv";
    if (CValuesCsv::Write(exported, rows) != CValuesCsv::WRITE_OK)
        abort();
    const std::vector<double> again = ReadBack(exported);
    if (again.size() != project.Values.GetCount())
        abort();
    for (size_t i = 0; i < again.size(); ++i)
        if (again[i] != project.Values[i].Value)
            abort();
    return 0;
}
