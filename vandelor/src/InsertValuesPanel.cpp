#include "InsertValuesPanel.h"

#include "Project.h"
#include "vandelorApp.h"

CInsertValuesPanel::CInsertValuesPanel(wxWindow* parent)
    : CGridPage<InsertValuesPanel>(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL),
      m_valuesChanged(false)
{
    m_project = wxGetApp().GetMainProject();
    SetName("CInsertValuesPanel");
    m_valuesGrid->SetFont(wxGetApp().GetWindowFont());
    FillGrid();
}

void CInsertValuesPanel::FillGrid()
{
    if (!m_project)
        return;
    if (m_valuesGrid->GetNumberRows() > 0)
        m_valuesGrid->DeleteRows(0, m_valuesGrid->GetNumberRows());
    const size_t count = m_project->Values.GetCount();
    m_valuesGrid->AppendRows(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
    {
        const CProjectLines& line = m_project->Values[i];
        const int row = static_cast<int>(i);
        m_valuesGrid->SetCellValue(row, 0, GridCellText::FormatDate(line.Date));
        m_valuesGrid->SetCellValue(row, 1, wxString::Format("%.2f", line.Value));
        m_valuesGrid->SetCellValue(row, 2, m_project->Unit);
    }
    AppendEntryRow();
    m_valuesChanged = true;
}

void CInsertValuesPanel::AppendEntryRow()
{
    m_valuesGrid->AppendRows(1);
    const int row = m_valuesGrid->GetNumberRows() - 1;
    const ArrayOfCProjectLines& values = m_project->Values;
    const wxDateTime next = values.IsEmpty() ? m_project->StartDate
                                             : m_project->DateAfterStep(values.Last().Date);
    m_valuesGrid->SetCellValue(row, 0, GridCellText::FormatDate(next));
    m_valuesGrid->SetCellValue(row, 2, m_project->Unit);
}

bool CInsertValuesPanel::RecalcIfChanged()
{
    const bool changed = m_valuesChanged;
    if (changed && m_project)
    {
        m_project->MarkTrendRange();
        m_project->Calculate();
    }
    m_valuesChanged = false;
    return changed;
}

void CInsertValuesPanel::UpdatePasteState()
{
    m_canPaste = GridEditMenu::ClipboardHasText();
}

void CInsertValuesPanel::CopySelection() {}
void CInsertValuesPanel::CutSelection() {}
void CInsertValuesPanel::PasteFromClipboard() {}
