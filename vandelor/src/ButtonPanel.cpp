#include "ButtonPanel.h"

#include "WindowFont.h"
#include "vandelorApp.h"

CButtonPanel::CButtonPanel(wxWindow* parent)
    : ButtonPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(152, 228), wxTAB_TRAVERSAL),
      m_project(wxGetApp().GetMainProject())
{
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}
