#ifndef VANDELOR_EVENTPANEL_H
#define VANDELOR_EVENTPANEL_H

#include "GUIFrame.h"
#include "GridPage.h"

// The Events page: one grid row per event (begin, end, recurrence, percentage,
// reason), ending with an entry row.
class CEventPanel : public CGridPage<EventPanel>
{
public:
    explicit CEventPanel(wxWindow* parent);

    void FillGrid();
    bool RecalcIfChanged();
    void UpdatePasteState() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteFromClipboard() override;

    bool m_changed;

private:
    void FillRow(int row, const class CEventLines& event);
};

#endif
