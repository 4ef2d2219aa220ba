#ifndef VANDELOR_INSERTVALUESPANEL_H
#define VANDELOR_INSERTVALUESPANEL_H

#include "GUIFrame.h"
#include "GridPage.h"

// The Values page: the base values in a grid of date, value and unit, ending
// with an entry row for the next value.
class CInsertValuesPanel : public CGridPage<InsertValuesPanel>
{
public:
    explicit CInsertValuesPanel(wxWindow* parent);

    void FillGrid();
    bool RecalcIfChanged();
    void UpdatePasteState() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteFromClipboard() override;

    bool m_valuesChanged;

private:
    void AppendEntryRow();
};

#endif
