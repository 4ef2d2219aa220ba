#include "Project.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/stream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include "EventIndex.h"
#include "FileCharacters.h"
#include "FileReplacement.h"
#include "ProjectFileReason.h"
#include "ProjectHost.h"
#include "ProjectFileFields.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"
#include "RecurrenceSlots.h"
#include "XmlBounds.h"
#include "XmlFileText.h"

namespace
{
// Limits on numbers that may come from a project file. The sliders allow a
// trend range of 3 to 100 and a forecast of 3 to 100 percent; ten times that
// keeps every file within bounded time and memory.
const int kMaxTrendVal = 1000;
const double kMaxForecastPercent = 1000.0;

// A project file is flat (root, project, values and events) and 100,000
// values take 6 MB; far beyond both, a file is no project, and its tree
// would overflow the stack or take the memory. It is markup only, one
// element a line, and beside the most values and events it may hold it
// has room for a few comments. The pages keep a reason to 1,000
// characters, so every tag the program writes stays short, even with each
// character written as "&quot;"; a few reasons as long as a text entry
// takes (65,534 characters, written before that bound) still fit in one
// tag. The parser's time grows with the square of a tag's length: 2 MB in
// such long tags cost it about a second, the 64 MB of a file in tags of
// 16 KB three.
const CXmlBounds::Markup kProjectMarkup = {400000, 16 * 1024, 2 * 1024 * 1024, 32,
                                           ProjectLimits::kMaxValues + ProjectLimits::kMaxEvents + 1000, 1000000};
const CXmlBounds kProjectFileBounds = CXmlBounds(64 * 1024 * 1024, 32).MarkupOnly(kProjectMarkup);

// The events grid's text for a recurrence kind.
wxString RecurrenceText(int what)
{
    switch (what)
    {
    case EVERY_DAY: return _("every Day");
    case EVERY_WEEK: return _("every Week");
    case EVERY_MONTH: return _("every Month");
    case EVERY_YEAR: return _("every Year");
    }
    return wxString();
}

bool StepSpan(int steps, wxDateSpan& span)
{
    switch (steps)
    {
    case STEP_DAILY: span = wxDateSpan::Days(1); return true;
    case STEP_WEEKLY: span = wxDateSpan::Days(7); return true;
    case STEP_MONTHLY: span = wxDateSpan::Months(1); return true;
    case STEP_QUARTERLY: span = wxDateSpan::Months(3); return true;
    case STEP_YEARLY: span = wxDateSpan::Years(1); return true;
    }
    return false;
}

// Names of the elements and attributes of every value and event, made once:
// a narrow literal would be converted again for every element.
const wxString kProjectElement("Project");
const wxString kLineElement("line");
const wxString kEventElement("event");
const wxString kDateAttribute("Date");
const wxString kValueAttribute("Value");
const wxString kStartAttribute("Start");
const wxString kEndAttribute("End");
const wxString kWhatAttribute("What");
const wxString kWhenAttribute("When");
const wxString kTrendBaseAttribute("TrendBase");
const wxString kTitleAttribute("Title");

bool IsElement(const wxXmlNode& node, const wxString& name)
{
    return node.GetType() == wxXML_ELEMENT_NODE && node.GetName() == name;
}

// The root's first element named "Project", whatever comes before it.
wxXmlNode* ProjectElement(wxXmlDocument& doc)
{
    wxXmlNode* root = doc.GetRoot();
    for (wxXmlNode* child = root ? root->GetChildren() : nullptr; child; child = child->GetNext())
        if (IsElement(*child, kProjectElement))
            return child;
    return nullptr;
}

// The attribute's text, or absent when the element has no such attribute;
// unlike wxXmlNode::GetAttribute it copies nothing.
const wxString& AttributeOr(const wxXmlNode& node, const wxString& name, const wxString& absent)
{
    for (const wxXmlAttribute* attribute = node.GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() == name)
            return attribute->GetValue();
    }
    return absent;
}

// Moves the attribute's text into text; false, with text left as it was,
// when the element has no such attribute. The document is dropped once the
// project is read, and a text may be hundreds of kilobytes: it is taken,
// not copied.
bool TakeAttribute(wxXmlNode& node, const wxString& name, wxString& text)
{
    for (wxXmlAttribute* attribute = node.GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() == name)
        {
            // The library hands the value out as const only; the attribute is not.
            text.swap(const_cast<wxString&>(attribute->GetValue()));
            return true;
        }
    }
    return false;
}

const wxString& AttributeOrEmpty(const wxXmlNode& node, const wxString& name)
{
    static const wxString empty;
    return AttributeOr(node, name, empty);
}

int ReadInt(const wxXmlNode& node, const wxString& name, const wxString& absent)
{
    return ProjectFileFields::ReadInt(AttributeOr(node, name, absent));
}

// The attribute's text, or null when the element has none.
const wxString* FindAttribute(const wxXmlNode& node, const wxString& name)
{
    static const wxString absent;
    const wxString& text = AttributeOr(node, name, absent);
    return &text == &absent ? nullptr : &text;
}

// A number of a value or an event: a number as the file writes it, finite
// and within the bound that keeps every sum over it finite. An absent one
// is 0 unless it is required. Otherwise false, and why names the line.
bool ReadProjectNumber(const wxXmlNode& node, const wxString& name, bool required, double& value,
                       wxString& why)
{
    value = 0.0;
    const wxString* text = FindAttribute(node, name);
    if (!text)
    {
        if (required)
            why = ProjectFileReason::Missing(node.GetLineNumber(), name);
        return !required;
    }
    const int line = node.GetLineNumber();
    switch (ProjectFileFields::ReadNumber(*text, value))
    {
    case ProjectFileFields::NUMBER: break;
    case ProjectFileFields::NO_NUMBER: why = ProjectFileReason::NoNumber(line, name, *text); return false;
    case ProjectFileFields::NOT_FINITE: why = ProjectFileReason::NotFinite(line, *text); return false;
    }
    if (!ProjectNumbers::IsAllowed(value))
    {
        why = ProjectFileReason::BeyondBound(line, *text);
        return false;
    }
    return true;
}

// A date of a value or an event, read by the given reader; it has no default.
bool ReadProjectDate(const wxXmlNode& node, const wxString& name,
                     ProjectFileFields::DateRead (*reader)(const wxString&, wxDateTime&), wxDateTime& date,
                     wxString& why)
{
    const wxString* text = FindAttribute(node, name);
    const int line = node.GetLineNumber();
    if (!text)
    {
        why = ProjectFileReason::Missing(line, name);
        return false;
    }
    switch (reader(*text, date))
    {
    case ProjectFileFields::DATE: return true;
    case ProjectFileFields::NO_DATE: why = ProjectFileReason::NoDate(line, name, *text); break;
    case ProjectFileFields::TEXT_AFTER_DATE: why = ProjectFileReason::TextAfterDate(line, name, *text); break;
    case ProjectFileFields::YEAR_NOT_NAMED: why = ProjectFileReason::YearNotNamed(line, name, *text); break;
    }
    return false;
}

// A kind or slot of an event: a whole number, 0 when absent.
bool ReadRecurrenceField(const wxXmlNode& node, const wxString& name, int& value, wxString& why)
{
    value = 0;
    const wxString* text = FindAttribute(node, name);
    if (!text || ProjectFileFields::ReadWholeNumber(*text, value))
        return true;
    why = ProjectFileReason::NoWholeNumber(node.GetLineNumber(), name, *text);
    return false;
}

bool IsHexDigits(const wxString& text)
{
    for (const wxUniChar ch : text)
        if (!wxIsxdigit(ch))
            return false;
    return true;
}

// Colours are stored as "#RRGGBB"; any other text keeps the colour as it was.
void ReadColour(const wxXmlNode& node, const wxString& name, wxString& colour)
{
    const wxString text = node.GetAttribute(name, colour);
    if (text.length() == 7 && text[0] == '#' && IsHexDigits(text.Mid(1)))
        colour = text.Upper();
}

bool WriteProjectAttributes(const CProject& project, XmlFileText& text)
{
    if (!text.Attribute("Title", project.Title) || !text.Attribute("Unit", project.Unit))
        return false;
    text.DateAttribute("StartDate", project.StartDate);
    text.IntAttribute("Steps", project.Steps);
    text.IntAttribute("TrendLen", project.TrendLen);
    text.IntAttribute("TrendVal", project.TrendVal);
    text.IntAttribute("TrendKind", project.TrendKind);
    text.IntAttribute("ChartKind", project.ChartKind);
    text.IntAttribute("MarkItems", project.MarkItems);
    return text.Attribute("TextFont", project.TextFont) &&
           text.Attribute("TextColor", project.TextColor) &&
           text.Attribute("ValueColor", project.ValueColor) &&
           text.Attribute("ValueLineColor", project.ValueLineColor) &&
           text.Attribute("CalculatedColor", project.CalculatedColor) &&
           text.Attribute("CalculatedLineColor", project.CalculatedLineColor) &&
           text.Attribute("VLineColor", project.VLineColor) &&
           text.Attribute("AktionColor", project.AktionColor);
}

// Whether a file's text holds the values. Without them it is the file's
// text-bearing tags alone: a value's tag is short and of a fixed form, and
// only texts can make a tag long when they are written escaped.
enum class Values
{
    WRITTEN,
    LEFT_OUT
};

// The tags of the file Save writes, each held to the bounds Load applies as
// it ends, so that a file Save writes always opens again.
struct HeldTags
{
    CXmlBounds::Tally tally;
    CXmlBounds::Outcome outcome;

    // The tag just begun ends with end: false when it breaks the bounds.
    bool End(XmlFileText& text, const char* end, bool node = true)
    {
        size_t length = 0;
        int attributes = 0;
        text.EndTag(end, length, attributes);
        outcome.refusal = kProjectFileBounds.Tag(length, attributes, node, tally);
        outcome.line = static_cast<int>(text.LineBreaks()) + 1;
        return outcome.refusal == CXmlBounds::ADMITTED;
    }

    // Why: a tag too long is named by the text that made it so, long tags
    // too large together by the events' reasons (the Project tag comes
    // first, so no other tag adds the long one beyond the bound).
    wxString Broken(const wxString& tagTooLong) const
    {
        const CXmlBounds::Markup& markup = kProjectFileBounds.MarkupBounds();
        if (outcome.refusal == CXmlBounds::TAG_TOO_LONG && !tagTooLong.empty())
            return tagTooLong;
        if (outcome.refusal == CXmlBounds::LONG_TAGS_TOO_LARGE)
            return ProjectFileReason::ReasonsTooLong(markup.longTagBytes, markup.allLongTagBytes);
        return ProjectFileReason::Refused(outcome, kProjectFileBounds);
    }
};

// The text of the Project tag that takes the most bytes: the texts beside
// it are short, so it is the one that made the tag too long.
wxString ProjectTagTooLong(const CProject& project)
{
    const size_t tagBytes = kProjectFileBounds.MarkupBounds().tagBytes;
    const size_t title = XmlFileText::EscapedBytes(project.Title);
    const size_t unit = XmlFileText::EscapedBytes(project.Unit);
    const size_t font = XmlFileText::EscapedBytes(project.TextFont);
    if (title >= unit && title >= font)
        return ProjectFileReason::TitleTooLong(tagBytes);
    return unit >= font ? ProjectFileReason::UnitTooLong(tagBytes) : ProjectFileReason::FontTooLong(tagBytes);
}

bool WriteLines(const ArrayOfCProjectLines& values, XmlFileText& text, HeldTags& tags, wxString& why)
{
    for (size_t i = 0; i < values.GetCount(); ++i)
    {
        const CProjectLines& value = values[i];
        text.Ascii("\n    ");
        text.BeginTag("line");
        text.DateAttribute("Date", value.Date);
        text.RealAttribute("Value", value.Value, 2);
        text.AsciiAttribute("Inserted", value.Inserted ? "1" : "0", 1);
        if (!tags.End(text, "/>"))
        {
            why = tags.Broken(wxString());
            return false;
        }
    }
    return true;
}

bool WriteEvents(const ArrayOfCEventLines& events, XmlFileText& text, HeldTags& tags, wxString& why)
{
    const size_t tagBytes = kProjectFileBounds.MarkupBounds().tagBytes;
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventLines& event = events[i];
        text.Ascii("\n    ");
        text.BeginTag("event");
        text.DateAttribute("Start", event.Start);
        text.DateAttribute("End", event.End);
        text.IntAttribute("What", event.What);
        text.IntAttribute("When", event.When);
        text.RealAttribute("TrendBase", event.TrendBase, 1);
        if (!text.Attribute("Title", event.Title))
        {
            why = ProjectFileReason::TextNotWritable();
            return false;
        }
        if (!tags.End(text, "/>"))
        {
            why = tags.Broken(ProjectFileReason::ReasonTooLong(i + 1, tagBytes));
            return false;
        }
    }
    return true;
}

// The closing tag of an element.
bool Close(const char* lead, const char* name, XmlFileText& text, HeldTags& tags, wxString& why)
{
    text.Ascii(lead);
    text.BeginTag(name);
    if (tags.End(text, ">", false))
        return true;
    why = tags.Broken(wxString());
    return false;
}

// The file as Save writes it, made or measured, held to the bounds Load
// applies; otherwise false, and why names the text that breaks them.
bool WriteDocument(const CProject& project, Values values, XmlFileText& text, wxString& why)
{
    HeldTags tags;
    text.BeginTag("?xml version=\"1.0\" encoding=\"UTF-8\"?");
    tags.End(text, ">");
    text.Ascii("\n");
    text.BeginTag("vandelor");
    tags.End(text, ">");
    text.Ascii("\n  ");
    text.BeginTag("Project");
    if (!WriteProjectAttributes(project, text))
    {
        why = ProjectFileReason::TextNotWritable();
        return false;
    }
    const bool empty = project.Values.IsEmpty() && project.Events.IsEmpty();
    if (!tags.End(text, empty ? "/>" : ">"))
    {
        why = tags.Broken(ProjectTagTooLong(project));
        return false;
    }
    if (!empty && ((values == Values::WRITTEN && !WriteLines(project.Values, text, tags, why)) ||
                   !WriteEvents(project.Events, text, tags, why) || !Close("\n  ", "/Project", text, tags, why)))
        return false;
    if (!Close("\n", "/vandelor", text, tags, why))
        return false;
    text.Ascii("\n");
    tags.outcome.refusal = kProjectFileBounds.Whole(text.Size(), text.LineBreaks());
    if (tags.outcome.refusal == CXmlBounds::ADMITTED)
        return true;
    why = ProjectFileReason::Refused(tags.outcome, kProjectFileBounds);
    return false;
}

wxString WriteProblem(const wxString& path, const CFileReplacement& file)
{
    if (!file.MissingLinkTarget().empty())
        return ProjectFileReason::MissingLinkTarget(path, file.MissingLinkTarget());
    if (file.ErrorCode() != 0)
        return ProjectFileReason::SystemError(file.ErrorCode());
    return ProjectFileReason::TextNotWritable();
}

// The character of text the file cannot carry, when it holds one.
bool FindUncarried(const wxString& text, wxUniChar& ch)
{
    const size_t at = FileCharacters::FirstRefused(text);
    if (at == wxString::npos)
        return false;
    ch = text[at];
    return true;
}

// Every text Save writes, checked before the file is touched: the file
// would be written, but Load refuses it, and the project would be lost.
bool CarriesEveryText(const CProject& project, wxString& why)
{
    wxUniChar ch;
    if (FindUncarried(project.Title, ch))
    {
        why = ProjectFileReason::TitleNotCarried(ch);
        return false;
    }
    if (FindUncarried(project.Unit, ch))
    {
        why = ProjectFileReason::UnitNotCarried(ch);
        return false;
    }
    const std::pair<const char*, const wxString*> settings[] = {
        {"TextFont", &project.TextFont},
        {"TextColor", &project.TextColor},
        {"ValueColor", &project.ValueColor},
        {"ValueLineColor", &project.ValueLineColor},
        {"CalculatedColor", &project.CalculatedColor},
        {"CalculatedLineColor", &project.CalculatedLineColor},
        {"VLineColor", &project.VLineColor},
        {"AktionColor", &project.AktionColor}};
    for (const auto& setting : settings)
    {
        if (FindUncarried(*setting.second, ch))
        {
            why = ProjectFileReason::SettingNotCarried(setting.first, ch);
            return false;
        }
    }
    for (size_t i = 0; i < project.Events.GetCount(); ++i)
    {
        if (FindUncarried(project.Events[i].Title, ch))
        {
            why = ProjectFileReason::ReasonNotCarried(i + 1, ch);
            return false;
        }
    }
    return true;
}

// The file as Save writes it, made or only measured: a text the file
// cannot carry or one that breaks its bounds is named in why.
bool WrittenFile(const CProject& project, Values values, XmlFileText& text, wxString& why)
{
    return CarriesEveryText(project, why) && WriteDocument(project, values, text, why);
}

// Writes through a temporary file beside the target (the file a symbolic
// link points to), renamed over it only when the whole file was written,
// so a failed save keeps the old file. Nothing is created for a file that
// would not open again.
bool WriteFile(const CProject& project, const wxString& path, wxString& why)
{
    XmlFileText text;
    if (!WrittenFile(project, Values::WRITTEN, text, why))
        return false;
    const std::string& bytes = text.Bytes();
    CFileReplacement file(path);
    const bool written = file.IsOk() && file.Write(bytes.data(), bytes.size()).LastWrite() == bytes.size() &&
                         file.Commit();
    if (!written)
        why = WriteProblem(path, file);
    return written;
}
}

CProject::CProject()
{
    WeekdayNames.Add(_("Monday"));
    WeekdayNames.Add(_("Tuesday"));
    WeekdayNames.Add(_("Wednesday"));
    WeekdayNames.Add(_("Thursday"));
    WeekdayNames.Add(_("Friday"));
    WeekdayNames.Add(_("Saturday"));
    WeekdayNames.Add(_("Sunday"));
    for (int week = 1; week <= 52; ++week)
        WeekNames.Add(wxString::Format("%s %d", _("Week"), week));
    MonthNames.Add(_("January"));
    MonthNames.Add(_("February"));
    MonthNames.Add(_("March"));
    MonthNames.Add(_("April"));
    MonthNames.Add(_("May"));
    MonthNames.Add(_("June"));
    MonthNames.Add(_("July"));
    MonthNames.Add(_("August"));
    MonthNames.Add(_("September"));
    MonthNames.Add(_("October"));
    MonthNames.Add(_("November"));
    MonthNames.Add(_("December"));
    for (unsigned year = CRecurrenceSlots::kFirstSlotYear; year < CRecurrenceSlots::kFirstSlotYear + 50; ++year)
        YearNames.Add(wxString::Format("%u", year));
    SetDefaults();
}

CProject::~CProject() = default;

void CProject::SetDefaults()
{
    Title = "noname";
    FileName = DefaultFileName();
    Unit = _("Euro");
    StartDate = wxDateTime::Today().SetDay(1);
    Steps = STEP_DAILY;
    TrendLen = 25;
    ShowValues = true;
    ShowTrend = true;
    ShowEvents = true;
    TrendVal = 100;
    TrendKind = FORECAST_BY_MOVEMENT;
    ChartKind = 0;
    MarkItems = 0;
    TextColor = "#000080";
    ValueColor = "#FF0000";
    ValueLineColor = "#FFCCCC";
    CalculatedLineColor = "#90A060";
    CalculatedColor = "#60A000";
    VLineColor = "#609060";
    AktionColor = "#E0E0C0";
    // The toolkit's own description form (Pango on GTK) of 10-point Arial.
    TextFont = "Arial 10";
    Values.Clear();
    Calculated.Clear();
    Events.Clear();
}

// ---------------------------------------------------------------------------
// Calendar stepping and event recurrence

wxDateTime CProject::NextStepDate(wxDateTime& date)
{
    if (!date.IsValid())
        date = Values.IsEmpty() ? wxDateTime::Today() : Values.Last().Date;
    date = DateAfterStep(date);
    return date;
}

wxDateTime CProject::DateAfterStep(wxDateTime date) const
{
    wxDateSpan span;
    if (StepSpan(Steps, span))
        date.Add(span);
    return date;
}

bool CProject::MatchWeekday(const wxDateTime& date, int slot)
{
    return CRecurrenceSlots(date).Matches(EVERY_DAY, slot);
}

bool CProject::MatchWeekOfYear(const wxDateTime& date, int slot)
{
    return CRecurrenceSlots(date).Matches(EVERY_WEEK, slot);
}

bool CProject::MatchMonth(const wxDateTime& date, int slot)
{
    return CRecurrenceSlots(date).Matches(EVERY_MONTH, slot);
}

void CProject::ApplyEvents(CProjectLines& line) const
{
    CEventIndex(Events).Apply(line);
}

const wxArrayString* CProject::SlotNames(int what) const
{
    switch (what)
    {
    case EVERY_DAY: return &WeekdayNames;
    case EVERY_WEEK: return &WeekNames;
    case EVERY_MONTH: return &MonthNames;
    case EVERY_YEAR:
    case EVERY_YEAR + 1: return &YearNames;
    }
    return nullptr;
}

void CProject::GetEventTexts(const CEventLines* event, wxString& reactText,
                             wxString& everyText) const
{
    if (!event)
        return;
    const wxArrayString* slotNames = SlotNames(event->What);
    if (!slotNames)
        return;
    // The kind after the last shares the every-year texts.
    reactText = RecurrenceText(std::min(event->What, static_cast<int>(EVERY_YEAR)));
    if (event->When >= 0 && static_cast<size_t>(event->When) < slotNames->GetCount())
        everyText = (*slotNames)[event->When];
}

void CProject::SetEventFromTexts(CEventLines* event, const wxString& reactText,
                                 const wxString& everyText) const
{
    for (int what = EVERY_DAY; what <= EVERY_YEAR; ++what)
    {
        if (reactText != RecurrenceText(what))
            continue;
        event->What = what;
        const int slot = SlotNames(what)->Index(everyText);
        if (slot != wxNOT_FOUND)
            event->When = slot;
        return;
    }
}

// ---------------------------------------------------------------------------
// Base values, trend and forecast

void CProject::AddLine(const wxString& dateText, double value, double)
{
    wxDateTime date;
    if (!ProjectFileFields::ParseValueDate(dateText, date))
        date = wxDateTime::Today();
    AddLine(date, value);
}

void CProject::AddLine(const wxDateTime& date, double value)
{
    CProjectLines line(date);
    line.Value = value;
    Values.Add(line);
}

void CProject::Calculate()
{
    Calculated.Clear();
    const int n = static_cast<int>(Values.GetCount());
    if (n < 2)
        return;
    for (int i = 1; i < n; ++i)
        Values[i].Delta = Values[i].Value - Values[i - 1].Value;

    m_valueSums.resize(n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        m_valueSums[i] = sum += Values[i].Value;

    const long long bound = ForecastBound();
    Calculated.Alloc(static_cast<size_t>(std::max(bound + 1, 0LL)));
    const CEventIndex events(Events);
    CProjectLines line;
    for (long long i = 0; i <= bound; ++i)
    {
        const int pos = static_cast<int>(i);
        if (pos == 0)
        {
            line.Value = Values[0].Value;
            line.Date = Values[0].Date;
        }
        else if (pos < n)
        {
            const double trend = TrendValue(pos);
            line.Delta = trend;
            // A kind from a file that is neither takes the mean as its trend
            // too, rather than adding up the means.
            if (TrendKind != FORECAST_BY_MOVEMENT)
            {
                line.Value = trend;
                line.Delta = trend - Calculated[pos - 1].Value;
            }
            else
                line.Value = line.Value + trend;
            line.Date = Values[pos].Date;
        }
        else
        {
            NextStepDate(line.Date);
            const double slope = TrendSlope(pos);
            line.Delta = slope;
            line.Value = line.Value + slope;
            line.EventAmount = 0;
            events.Apply(line);
        }
        Calculated.Add(line);
    }
    m_valueSums.clear();
}

long long CProject::ForecastBound() const
{
    const double n = static_cast<double>(Values.GetCount());
    const double forecast = std::clamp(ForecastLength(Values.GetCount(), TrendLen), -n - 2,
                                       std::trunc(kMaxForecastPercent * n / 100.0));
    const long long count = static_cast<long long>(forecast);
    const long long bound = static_cast<long long>(n) + count;
    return count > 0 ? bound : bound + 1;
}

double CProject::ForecastLength(size_t values, int trendLen)
{
    return std::trunc(trendLen * static_cast<double>(values) / 100.0 + 0.5);
}

int CProject::BoundedTrendVal() const
{
    return std::min(TrendVal, kMaxTrendVal);
}

int CProject::TrendRangeSize() const
{
    const double n = static_cast<double>(Values.GetCount());
    double k = std::trunc(n / 100.0 * BoundedTrendVal() + 0.5);
    if (k <= 1)
        k = 2;
    if (k > n)
        k = n;
    return static_cast<int>(k);
}

double CProject::SumValues(long long first, long long last) const
{
    if (first == 0 && last < static_cast<long long>(m_valueSums.size()))
        return m_valueSums[last];
    double sum = 0.0;
    for (long long j = first; j <= last; ++j)
        sum += Values[j].Value;
    return sum;
}

double CProject::CalculatedValue(long long i) const
{
    return i >= 0 && i < static_cast<long long>(Calculated.GetCount()) ? Calculated[i].Value : 0.0;
}

double CProject::TrendValue(int i)
{
    return TrendKind == FORECAST_BY_MOVEMENT ? MovementValue(i) : AverageValue(i);
}

double CProject::AverageValue(int i)
{
    if (i < 0 || i >= static_cast<int>(Values.GetCount()))
        return 0.0;
    return SumValues(0, i) / (i + 1);
}

double CProject::MovementValue(int i)
{
    if (i < 1 || i >= static_cast<int>(Values.GetCount()))
        return 0.0;
    if (SameDirection(i, Values))
        return Values[i].Delta;
    const long long start = std::max(0LL, static_cast<long long>(i) - BoundedTrendVal() + 1);
    const long long count = i + 1 - start;
    if (count == 0)
        return 0.0;
    const double sum = start > i ? 0.0 : SumValues(start, i);
    return sum / count - CalculatedValue(i - 1);
}

bool CProject::SameDirection(int i, const ArrayOfCProjectLines& lines)
{
    if (i <= 0 || i >= static_cast<int>(lines.GetCount()))
        return false;
    if (i == 1)
        return true;
    const double before = lines[i - 1].Delta;
    const double now = lines[i].Delta;
    return (before > 0 && now > 0) || (before < 0 && now < 0) || (before == 0 && now == 0);
}

double CProject::TrendSlope(int i)
{
    switch (TrendKind)
    {
    case FORECAST_BY_AVERAGE: return AverageSlope();
    case FORECAST_BY_MOVEMENT: return MovementSlope(i);
    }
    return 0.0;
}

double CProject::AverageSlope()
{
    const int n = static_cast<int>(Values.GetCount());
    const int k = TrendRangeSize();
    if (k < 2 || n > static_cast<int>(Calculated.GetCount()))
        return 0.0;
    return (Calculated[n - 1].Value - Calculated[n - k].Value) / (k - 1);
}

double CProject::MovementSlope(int i)
{
    long long start = static_cast<long long>(i) - BoundedTrendVal();
    if (start <= 0)
        start = 1;
    const long long count = i - start;
    if (count <= 0 || i > static_cast<int>(Calculated.GetCount()))
        return 0.0;
    double sum = 0.0;
    for (long long j = start; j < i; ++j)
        sum += Calculated[j].Delta;
    return sum / count;
}

void CProject::ClearMarks()
{
    for (size_t i = 0; i < Values.GetCount(); ++i)
        Values[i].Marked = false;
}

void CProject::MarkTrendRange()
{
    ClearMarks();
    const int n = static_cast<int>(Values.GetCount());
    if (n == 0)
        return;
    for (int i = n - TrendRangeSize(); i < n; ++i)
        Values[i].Marked = true;
}

void CProject::RefreshResultView()
{
    if (CProjectHost* host = CProjectHost::Get())
        host->RefreshResultView();
}

size_t CProject::RoomForValues(size_t count, wxString& why) const
{
    const size_t values = Values.GetCount();
    const size_t free = values < ProjectLimits::kMaxValues ? ProjectLimits::kMaxValues - values : 0;
    wxDateTime date = values == 0 ? StartDate : DateAfterStep(Values.Last().Date);
    size_t room = 0;
    for (; room < std::min(count, free) && ProjectFileFields::HasFourDigitYear(date); ++room)
        date = DateAfterStep(date);
    if (room < count)
        why = ProjectLimits::ValuesLeftOut(count - room, room < std::min(count, free));
    return room;
}

size_t CProject::RoomForEvents(size_t count, wxString& why) const
{
    const size_t events = Events.GetCount();
    const size_t room = std::min(count, events < ProjectLimits::kMaxEvents ? ProjectLimits::kMaxEvents - events : 0);
    if (room < count)
        why = ProjectLimits::EventsLeftOut(count - room);
    return room;
}

// ---------------------------------------------------------------------------
// Project file

bool CProject::Save(wxString path)
{
    wxString why;
    return Save(path, why);
}

bool CProject::Save(wxString path, wxString& why)
{
    wxFileName name(path);
    name.SetExt("vdr");
    path = name.GetFullPath();
    if (CProjectHost* host = CProjectHost::Get())
        host->AddRecentFile(path);
    return WriteFile(*this, path, why);
}

bool CProject::Load(const wxString& path)
{
    wxString why;
    return Load(path, why);
}

bool CProject::Load(const wxString& path, wxString& why)
{
    SetDefaults();
    wxXmlDocument doc;
    CXmlBounds::Outcome outcome;
    if (!kProjectFileBounds.LoadFile(path, doc, outcome))
    {
        why = ProjectFileReason::Refused(outcome, kProjectFileBounds);
        return false;
    }
    wxXmlNode* project = ProjectElement(doc);
    if (!project)
    {
        why = ProjectFileReason::NotAProject();
        return false;
    }

    ReadProjectAttributes(*project);
    std::vector<wxXmlNode*> events;
    // A project whose texts would not fit the file Save writes is refused
    // here, so every file that opens saves again. The values came from a
    // file that kept the bounds and are written as short as they were read.
    XmlFileText measured(XmlFileText::MEASURE);
    if (!IsWithinLimits(*project, why) || !ReadLines(*project, events, why) || !ReadEvents(events, why) ||
        !WrittenFile(*this, Values::LEFT_OUT, measured, why))
    {
        SetDefaults();
        return false;
    }

    if (CProjectHost* host = CProjectHost::Get())
    {
        host->AddRecentFile(path);
        host->ReloadPages(*this);
    }
    return true;
}

size_t CProject::MaxFileBytes()
{
    return kProjectFileBounds.MaxBytes();
}

const CXmlBounds::Markup& CProject::FileMarkup()
{
    return kProjectMarkup;
}

wxString CProject::DefaultFileName()
{
    return wxStandardPaths::Get().GetDocumentsDir() + wxFILE_SEP_PATH + "noname";
}

void CProject::ReadProjectAttributes(wxXmlNode& node)
{
    if (!TakeAttribute(node, kTitleAttribute, Title))
        Title = "unnamed";
    if (!TakeAttribute(node, "Unit", Unit))
        Unit = "Euro";
    ProjectFileFields::ReadFixedDate(node.GetAttribute("StartDate", wxString()), StartDate);
    Steps = ReadInt(node, "Steps", "0");
    TrendLen = ReadInt(node, "TrendLen", "25");
    TrendVal = ReadInt(node, "TrendVal", "100");
    TrendKind = ReadInt(node, "TrendKind", "0");
    ChartKind = ReadInt(node, "ChartKind", "0");
    MarkItems = ReadInt(node, "MarkItems", "0");
    // Kept verbatim, even empty: the program replaces a description the
    // toolkit cannot use by the system's GUI font, which the model cannot know.
    TakeAttribute(node, "TextFont", TextFont);
    ReadColour(node, "TextColor", TextColor);
    ReadColour(node, "ValueColor", ValueColor);
    ReadColour(node, "ValueLineColor", ValueLineColor);
    ReadColour(node, "CalculatedColor", CalculatedColor);
    ReadColour(node, "CalculatedLineColor", CalculatedLineColor);
    ReadColour(node, "VLineColor", VLineColor);
    ReadColour(node, "AktionColor", AktionColor);
}

// Counted before anything is read, so a file too large to calculate costs
// no records either.
bool CProject::IsWithinLimits(const wxXmlNode& node, wxString& why) const
{
    size_t values = 0;
    size_t events = 0;
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (IsElement(*child, kLineElement))
            ++values;
        else if (IsElement(*child, kEventElement))
            ++events;
    }
    // The forecast's length as the user sets it, its share of the values.
    const double forecastLines = ForecastLength(values, TrendLen);
    if (values > ProjectLimits::kMaxValues)
        why = ProjectFileReason::TooManyValues(values);
    else if (events > ProjectLimits::kMaxEvents)
        why = ProjectFileReason::TooManyEvents(events);
    else if (forecastLines > ProjectLimits::kMaxForecastLines)
        why = ProjectFileReason::ForecastTooLong(static_cast<long long>(forecastLines), TrendLen, values);
    return why.empty();
}

bool CProject::ReadLines(const wxXmlNode& node, std::vector<wxXmlNode*>& events, wxString& why)
{
    // The events are noted on the way: a second walk over the children of
    // a large file costs a cache miss per child.
    for (wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (IsElement(*child, kLineElement))
        {
            wxDateTime date;
            double value = 0.0;
            if (!ReadProjectDate(*child, kDateAttribute, ProjectFileFields::ReadValueDate, date, why) ||
                !ReadProjectNumber(*child, kValueAttribute, true, value, why))
                return false;
            // The file's two decimals, as a typed value is taken: load, save
            // and reload give the same forecast.
            AddLine(date, ProjectNumbers::RoundedValue(value));
        }
        else if (IsElement(*child, kEventElement))
            events.push_back(child);
    }
    return true;
}

bool CProject::ReadEvents(const std::vector<wxXmlNode*>& elements, wxString& why)
{
    CEventLines event;
    for (wxXmlNode* child : elements)
    {
        double percent = 0.0;
        if (!ReadProjectDate(*child, kStartAttribute, ProjectFileFields::ReadEventDate, event.Start, why) ||
            !ReadProjectDate(*child, kEndAttribute, ProjectFileFields::ReadEventDate, event.End, why) ||
            !ReadRecurrence(*child, event, why) ||
            !ReadProjectNumber(*child, kTrendBaseAttribute, false, percent, why))
            return false;
        // As a typed percentage is taken: the file's one decimal, so load,
        // save and reload give the same number.
        event.TrendBase = ProjectNumbers::RoundedPercent(percent);
        Events.Add(event);
        if (!TakeAttribute(*child, kTitleAttribute, Events.Last().Title))
            Events.Last().Title = _("new event");
    }
    return true;
}

// The kind and slot of an event must name an entry of the grid's lists: an
// event the grid cannot show would act unseen, or never. A field that is no
// number at all is named before one outside its list.
bool CProject::ReadRecurrence(const wxXmlNode& node, CEventLines& event, wxString& why) const
{
    if (!ReadRecurrenceField(node, kWhatAttribute, event.What, why) ||
        !ReadRecurrenceField(node, kWhenAttribute, event.When, why))
        return false;
    if (event.What < EVERY_DAY || event.What > EVERY_YEAR)
    {
        why = ProjectFileReason::NoReactKind(node.GetLineNumber(), AttributeOrEmpty(node, kWhatAttribute));
        return false;
    }
    const int slots = static_cast<int>(SlotNames(event.What)->GetCount());
    if (event.When < 0 || event.When >= slots)
    {
        why = ProjectFileReason::NoEverySlot(node.GetLineNumber(), AttributeOrEmpty(node, kWhenAttribute),
                                             slots - 1);
        return false;
    }
    return true;
}
