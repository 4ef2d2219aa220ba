#include "Project.h"

CProject::CProject()
{
    SetDefaults();
}

CProject::~CProject()
{
}

void CProject::SetDefaults() {}
wxDateTime CProject::NextStepDate(wxDateTime& date) { return date; }
wxDateTime CProject::DateAfterStep(wxDateTime date) const { return date; }
bool CProject::MatchWeekday(const wxDateTime&, int) { return false; }
bool CProject::MatchWeekOfYear(const wxDateTime&, int) { return false; }
bool CProject::MatchMonth(const wxDateTime&, int) { return false; }
void CProject::ApplyEvents(CProjectLines&) const {}
void CProject::GetEventTexts(const CEventLines*, wxString&, wxString&) const {}
void CProject::SetEventFromTexts(CEventLines*, const wxString&, const wxString&) const {}
void CProject::AddLine(const wxString&, double, double) {}
void CProject::Calculate() {}
void CProject::ClearMarks() {}
void CProject::MarkTrendRange() {}
void CProject::RefreshResultView() {}
double CProject::TrendValue(int) { return 0; }
double CProject::AverageValue(int) { return 0; }
double CProject::MovementValue(int) { return 0; }
double CProject::TrendSlope(int) { return 0; }
double CProject::AverageSlope() { return 0; }
double CProject::MovementSlope(int) { return 0; }
bool CProject::SameDirection(int, const ArrayOfCProjectLines&) { return false; }
bool CProject::Save(wxString) { return false; }
bool CProject::Load(const wxString&) { return false; }
