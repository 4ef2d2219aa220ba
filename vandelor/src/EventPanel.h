#ifndef VANDELOR_EVENTPANEL_H
#define VANDELOR_EVENTPANEL_H

#include "GUIFrame.h"

class CProject;

// The Events page: one grid row per event (begin, end, recurrence, percentage,
// reason), ending with an entry row.
class CEventPanel : public EventPanel
{
public:
    explicit CEventPanel(wxWindow* parent);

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
    bool m_changed;

private:
    void FillRow(int row, const class CEventLines& event);
};

#endif
