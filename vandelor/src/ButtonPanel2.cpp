#include "ButtonPanel2.h"

#include "WindowFont.h"
#include "vandelorApp.h"

CButtonPanel2::CButtonPanel2(wxWindow* parent)
    : ButtonPanel2(parent, wxID_ANY, wxDefaultPosition, wxSize(166, 208), wxTAB_TRAVERSAL),
      m_project(wxGetApp().GetMainProject())
{
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}
