#ifndef VANDELOR_FRAMEMENULABELS_H
#define VANDELOR_FRAMEMENULABELS_H

#include <wx/string.h>

class GUIFrame;
class wxMenuItem;

// The main frame's menu texts, given again in the language now in force.
namespace FrameMenuLabels
{
// Menu titles, item labels and help texts of every menu but the recent files
// and the language items; keyboard shortcuts stay as they were.
void Relabel(GUIFrame& frame);
// A new label for an item that keeps the item's shortcut.
void SetLabelKeepingShortcut(wxMenuItem* item, const wxString& label);
}

#endif
