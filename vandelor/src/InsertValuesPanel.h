#ifndef VANDELOR_INSERTVALUESPANEL_H
#define VANDELOR_INSERTVALUESPANEL_H

#include "GUIFrame.h"

class CProject;

// The Values page: the base values in a grid of date, value and unit, ending
// with an entry row for the next value.
class CInsertValuesPanel : public InsertValuesPanel
{
public:
    explicit CInsertValuesPanel(wxWindow* parent);

    void FillGrid();
    bool RecalcIfChanged();
    void UpdatePasteState();
    void UpdateCopyCutMenu();
    void UpdatePasteMenu();

    CProject* m_project;
    bool m_hasSelection;
    wxGridCellCoords m_selTopLeft;
    wxGridCellCoords m_selBottomRight;
    bool m_canPaste;
    bool m_valuesChanged;

private:
    void AppendEntryRow();
};

#endif
