#include "ResultPanel.h"

#include "ButtonPanel.h"
#include "LanguageForm.h"
#include "MyChartCtrl.h"
#include "Project.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/evtloop.h>
#include <wx/scopeguard.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <optional>

namespace
{
// The chart is disabled while it is refilled and enabled again on every way out.
class ChartRefillGuard
{
public:
    explicit ChartRefillGuard(wxWindow* chart) : m_chart(chart) { m_chart->Enable(false); }
    ~ChartRefillGuard() { m_chart->Enable(true); }

private:
    wxWindow* m_chart;
};

// Paints and sizes go on while the chart is refilled; user input and
// commands wait until it is done, so none can run inside the refill.
void YieldToEvents()
{
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
    {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    wxGUIEventLoop startUpLoop;
    startUpLoop.YieldFor(wxEVT_CATEGORY_UI);
}
}

CResultPanel::CResultPanel(wxWindow* parent)
    : ResultPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(500, 300), wxTAB_TRAVERSAL),
      m_project(vandelorFrame::ProjectOf(parent)),
      m_refilling(false),
      m_refillAgain(false)
{
    SetName("CResultPanel");
}

wxString CResultPanel::FormatDateLabel(const wxDateTime& date) const
{
    if (!m_project || !date.IsValid())
        return wxString();
    switch (m_project->Steps)
    {
    case STEP_DAILY:
        return date.Format("%d.%m.");
    case STEP_WEEKLY:
        return date.Format("KW %W");
    case STEP_MONTHLY:
    case STEP_QUARTERLY:
        // The month's name in the program's language: "%b" would take the
        // runtime's, which the system's locales decide.
        return LanguageForm::MonthAbbreviation(date.GetMonth()) + date.Format(" %y");
    case STEP_YEARLY:
        return date.Format("%Y");
    default:
        return wxString();
    }
}

void CResultPanel::ShowResult()
{
    if (!m_project)
        return;
    // A refill asked for while one runs (from inside its yields) would add
    // the points and amounts a second time: it is run after the current one.
    if (m_refilling)
    {
        m_refillAgain = true;
        return;
    }
    m_refilling = true;
    wxON_BLOCK_EXIT_SET(m_refilling, false);
    // Before the window is on screen nobody waits at it, and the cursor
    // would only load its theme on the way to the first frame.
    std::optional<wxBusyCursor> busy;
    if (IsShownOnScreen())
        busy.emplace();
    do
    {
        m_refillAgain = false;
        RefillChart();
    } while (m_refillAgain);
}

bool CResultPanel::IsRefilling() const
{
    return m_refilling;
}

void CResultPanel::RefillChart()
{
    // The event loop runs between the stages: a chart painted half-filled,
    // before its scale is recomputed, would show nonsense, so it is painted
    // once, when the refill is complete.
    wxWindowUpdateLocker paintOnceAtTheEnd(m_chart);
    {
        ChartRefillGuard disabled(m_chart);
        m_chart->Clear();
        WriteChartSettings();
        AddSeries();
        m_chart->m_unit = m_project->Unit;
        m_project->MarkTrendRange();
        YieldToEvents();
        AddEventAmounts();
        YieldToEvents();
        MarkBaseTime();
        YieldToEvents();
        SyncShowChecks();
        YieldToEvents();
    }
    m_chart->RecalcChart();
}

void CResultPanel::WriteChartSettings()
{
    m_chart->m_chartType = m_project->ChartKind;
    m_chart->m_labelFont = wxFont(m_project->TextFont);
    m_chart->m_fontColour = wxColour(m_project->TextColor);
    m_chart->m_seriesOutlineColour[0] = wxColour(m_project->ValueColor);
    m_chart->m_seriesOutlineColour[1] = wxColour(m_project->CalculatedColor);
    m_chart->m_seriesColour[0] = wxColour(m_project->ValueLineColor);
    m_chart->m_seriesColour[1] = wxColour(m_project->CalculatedLineColor);
    m_chart->m_gridColour = wxColour(m_project->VLineColor);
    m_chart->m_seriesName[0] = _("Values");
    m_chart->m_seriesName[1] = _("Trend");
    m_chart->m_title = m_project->Title;
    // Every fill, a language switch's too, passes here: the axis titles and
    // pie shares take the language's sign, whatever the runtime's locale.
    m_chart->SetDecimalSign(LanguageForm::DecimalSign().GetChar(0));
}

void CResultPanel::AddSeries()
{
    if (m_project->ShowValues)
        for (size_t i = 0; i < m_project->Values.GetCount(); ++i)
        {
            const CProjectLines& line = m_project->Values[i];
            m_chart->AddPoints(line.Value, FormatDateLabel(line.Date), 0);
        }
    YieldToEvents();
    if (m_project->ShowTrend)
        for (size_t i = 0; i < m_project->Calculated.GetCount(); ++i)
        {
            const CProjectLines& line = m_project->Calculated[i];
            m_chart->AddPoints(line.Value, FormatDateLabel(line.Date), 1);
        }
    YieldToEvents();
}

void CResultPanel::AddEventAmounts()
{
    if (!m_project->ShowTrend || !m_project->ShowEvents)
        return;
    ArrayOfCChartPoints& trend = m_chart->m_series[1];
    for (size_t i = 0; i < m_project->Calculated.GetCount() && i < trend.GetCount(); ++i)
    {
        const double amount = m_project->Calculated[i].EventAmount;
        if (amount == 0.0)
            continue;
        trend[i].m_value += amount;
        if (m_project->MarkItems == 1)
            m_chart->MarkPoint(static_cast<int>(i), true);
    }
}

void CResultPanel::MarkBaseTime()
{
    if (m_project->MarkItems != 2)
        return;
    for (size_t i = 0; i < m_project->Values.GetCount(); ++i)
        if (m_project->Values[i].Marked)
            m_chart->MarkPoint(static_cast<int>(i), true);
}

void CResultPanel::SyncShowChecks()
{
    vandelorFrame* frame = vandelorFrame::Holding(this);
    if (!frame || !frame->m_settingPanel)
        return;
    frame->m_settingPanel->ShowProjectFlags(*m_project);
}
