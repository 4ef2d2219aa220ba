#ifndef VANDELOR_PROJECT_H
#define VANDELOR_PROJECT_H

#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include "EventLines.h"
#include "ProjectLines.h"
#include "XmlBounds.h"

class wxXmlNode;

// Calendar step between two consecutive values (CProject::Steps).
enum StepKind
{
    STEP_DAILY = 0,
    STEP_WEEKLY = 1,
    STEP_MONTHLY = 2,
    STEP_QUARTERLY = 3,
    STEP_YEARLY = 4
};

// How trend and forecast are computed (CProject::TrendKind).
enum ForecastKind
{
    FORECAST_BY_AVERAGE = 0,
    FORECAST_BY_MOVEMENT = 1
};

// The forecast project: header and chart settings, base values, events and
// the calculated trend and forecast, with its XML project file. The model
// knows no window: calls into the running application go through
// CProjectHost. Colours are kept as "#RRGGBB" texts (wxColour converts
// from and to them) so that the model needs no GUI library.
class CProject
{
public:
    CProject();
    virtual ~CProject();
    // A whole project: the frame loads into a fresh copy and assigns it to
    // its own object only on success, so pointers the pages keep stay valid.
    CProject(const CProject&) = default;
    CProject& operator=(const CProject&) = default;

    // Every field to its default, the three arrays emptied; the name lists stay.
    void SetDefaults();

    // Calendar stepping and event recurrence.
    wxDateTime NextStepDate(wxDateTime& date);
    wxDateTime DateAfterStep(wxDateTime date) const;
    static bool MatchWeekday(const wxDateTime& date, int slot);
    static bool MatchWeekOfYear(const wxDateTime& date, int slot);
    static bool MatchMonth(const wxDateTime& date, int slot);
    void ApplyEvents(CProjectLines& line) const;
    void GetEventTexts(const CEventLines* event, wxString& reactText, wxString& everyText) const;
    void SetEventFromTexts(CEventLines* event, const wxString& reactText,
                           const wxString& everyText) const;

    // Base values, trend and forecast.
    void AddLine(const wxString& dateText, double value, double unused = 0.0);
    void Calculate();
    void ClearMarks();
    void MarkTrendRange();
    static void RefreshResultView();
    double TrendValue(int i);
    double AverageValue(int i);
    double MovementValue(int i);
    double TrendSlope(int i);
    double AverageSlope();
    double MovementSlope(int i);
    static bool SameDirection(int i, const ArrayOfCProjectLines& lines);

    // How many of count values or events the project can still take; a
    // value dated after the last year a date may have is none of them. When
    // not all, why says how many were left out and why.
    size_t RoomForValues(size_t count, wxString& why) const;
    size_t RoomForEvents(size_t count, wxString& why) const;

    // Project file. The forms with why give, when they fail, the reason in
    // the user's words.
    bool Save(wxString path);
    bool Save(wxString path, wxString& why);
    bool Load(const wxString& path);
    bool Load(const wxString& path, wxString& why);
    // The largest project file that is read.
    static size_t MaxFileBytes();
    // The bounds on the markup of a project file that is read.
    static const CXmlBounds::Markup& FileMarkup();
    // The file name of a project that has no file yet.
    static wxString DefaultFileName();

    wxString Title;
    wxString FileName;
    wxString Unit;
    wxDateTime StartDate;
    int Steps;       // StepKind
    int TrendLen;    // forecast length, percent of the number of base values
    bool ShowValues;
    bool ShowTrend;
    bool ShowEvents;
    int TrendVal;    // trend range: percent (average) or window length (movement)
    int TrendKind;   // ForecastKind
    int ChartKind;   // chart type: 0 line, 1 line with percentages, 2 bar, 3 3D bar, 4 pie
    int MarkItems;   // 0 none, 1 events, 2 trend range
    wxString TextColor;
    wxString ValueColor;
    wxString ValueLineColor;
    wxString CalculatedLineColor;
    wxString CalculatedColor;
    wxString VLineColor;
    wxString AktionColor;
    wxString TextFont;  // native font description of the chart's label font
    wxArrayString WeekdayNames;
    wxArrayString WeekNames;
    wxArrayString MonthNames;
    wxArrayString YearNames;
    ArrayOfCProjectLines Values;
    ArrayOfCProjectLines Calculated;
    ArrayOfCEventLines Events;

private:
    int TrendRangeSize() const;
    int BoundedTrendVal() const;
    // Last position of the calculated series: n trend lines, then the forecast.
    long long ForecastBound() const;
    // Forecast lines for a number of values and a length in percent, before any bound.
    static double ForecastLength(size_t values, int trendLen);
    double SumValues(long long first, long long last) const;
    double CalculatedValue(long long i) const;
    const wxArrayString* SlotNames(int what) const;

    void AddLine(const wxDateTime& date, double value);
    // Takes the texts from the node rather than copying them.
    void ReadProjectAttributes(wxXmlNode& node);
    bool IsWithinLimits(const wxXmlNode& node, wxString& why) const;
    // Adds the values in document order and notes the event elements;
    // false, with why, at a number the project may not hold.
    bool ReadLines(const wxXmlNode& node, std::vector<wxXmlNode*>& events, wxString& why);
    bool ReadEvents(const std::vector<wxXmlNode*>& elements, wxString& why);
    bool ReadRecurrence(const wxXmlNode& node, CEventLines& event, wxString& why) const;

    // V[0] + ... + V[i], added from the first as the plain loop does, so
    // the running means cost constant time per line; filled only while
    // Calculate runs.
    std::vector<double> m_valueSums;
};

#endif
