#include "EventPanel.h"

#include "Project.h"
#include "vandelorApp.h"

CEventPanel::CEventPanel(wxWindow* parent)
    : CGridPage<EventPanel>(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL),
      m_changed(false)
{
    m_project = wxGetApp().GetMainProject();
    SetName("CEventPanel");
    m_eventsGrid->SetFont(wxGetApp().GetWindowFont());
    FillGrid();
}

void CEventPanel::FillRow(int row, const CEventLines& event)
{
    wxString react;
    wxString every;
    m_project->GetEventTexts(&event, react, every);
    m_eventsGrid->SetCellValue(row, 0, GridCellText::FormatDate(event.Start));
    m_eventsGrid->SetCellValue(row, 1, " ");
    m_eventsGrid->SetCellValue(row, 2, GridCellText::FormatDate(event.End));
    m_eventsGrid->SetCellValue(row, 3, " ");
    m_eventsGrid->SetCellValue(row, 4, react);
    m_eventsGrid->SetCellValue(row, 5, every);
    m_eventsGrid->SetCellValue(row, 6, wxString::Format("%.1f", event.TrendBase));
    m_eventsGrid->SetCellValue(row, 7, event.Title);
}

void CEventPanel::FillGrid()
{
    if (!m_project)
        return;
    if (m_eventsGrid->GetNumberRows() > 0)
        m_eventsGrid->DeleteRows(0, m_eventsGrid->GetNumberRows());
    const ArrayOfCEventLines& events = m_project->Events;
    m_eventsGrid->AppendRows(static_cast<int>(events.GetCount()) + 1);
    for (size_t i = 0; i < events.GetCount(); ++i)
        FillRow(static_cast<int>(i), events[i]);
    FillRow(m_eventsGrid->GetNumberRows() - 1, CEventLines());
}

bool CEventPanel::RecalcIfChanged()
{
    if (!m_project || !m_changed)
        return false;
    FillGrid();
    CProject::RefreshResultView();
    m_project->MarkTrendRange();
    m_project->Calculate();
    m_changed = false;
    return true;
}

void CEventPanel::UpdatePasteState()
{
    m_canPaste = GridEditMenu::ClipboardHasText();
}

void CEventPanel::CopySelection() {}
void CEventPanel::CutSelection() {}
void CEventPanel::PasteFromClipboard() {}
