// The View Data page built for a project whose texts (title, unit and event
// titles) are the input: no text may make a tag, so the page's tags are those
// of the same project with plain texts, and the title shown, its entities
// read back, is the title as typed.
//
// Input: the first byte gives the number of base values (low four bits) and
// whether the forecast is calculated (bit 4); the rest is the text.
#include "DataTable.h"
#include "FuzzSupport.h"
#include "Project.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace
{
// The project of one shape with plain texts, made and calculated once:
// texts play no part in the calculation.
const CProject& ShapedProject(uint8_t shape)
{
    static std::map<uint8_t, CProject> projects;
    const auto found = projects.find(shape);
    if (found != projects.end())
        return found->second;
    CProject& project = projects[shape];
    project.StartDate = wxDateTime(1, wxDateTime::Jan, 2020);
    project.Steps = STEP_MONTHLY;
    wxDateTime date = project.StartDate;
    for (int i = 0; i < (shape & 0x0F); ++i)
    {
        project.AddLine(date.Format("%Y-%m-%d"), 100.0 + 7.5 * i - (i % 3) * 20.25);
        date = project.DateAfterStep(date);
    }
    CEventLines event;
    event.Start = project.StartDate;
    event.End = date;
    event.What = EVERY_MONTH;
    event.When = 0;
    event.TrendBase = 10;
    project.Events.Add(event);
    if (shape & 0x10)
    {
        project.MarkTrendRange();
        project.Calculate();
    }
    return project;
}

CProject WithTexts(uint8_t shape, const wxString& text)
{
    CProject project = ShapedProject(shape);
    project.Title = text;
    project.Unit = text;
    for (size_t i = 0; i < project.Events.GetCount(); ++i)
        project.Events[i].Title = text;
    return project;
}

// Every "<...>" of the page in order, as an HTML reader takes them; an
// unclosed "<" counts as a tag that runs to the end.
std::vector<wxString> Tags(const wxString& page)
{
    std::vector<wxString> tags;
    size_t at = 0;
    while ((at = page.find('<', at)) != wxString::npos)
    {
        const size_t end = page.find('>', at);
        tags.push_back(page.substr(at, end == wxString::npos ? wxString::npos : end - at + 1));
        if (end == wxString::npos)
            break;
        at = end + 1;
    }
    return tags;
}

// The shown text of an escaped segment; aborts on a "<" or on an "&" that
// begins no entity of the five the page uses.
wxString ReadBack(const wxString& segment)
{
    static const struct
    {
        const char* entity;
        char shown;
    } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    wxString shown;
    for (size_t i = 0; i < segment.length(); ++i)
    {
        if (segment[i] == '<')
            abort();
        if (segment[i] != '&')
        {
            shown += segment[i];
            continue;
        }
        bool known = false;
        for (const auto& e : kEntities)
        {
            if (segment.compare(i, strlen(e.entity), e.entity) == 0)
            {
                shown += e.shown;
                i += strlen(e.entity) - 1;
                known = true;
                break;
            }
        }
        if (!known)
            abort();
    }
    return shown;
}

wxString TitleShown(const wxString& page)
{
    const wxString lead = "List:&nbsp;";
    const size_t start = page.find(lead);
    const size_t end = start == wxString::npos ? wxString::npos : page.find("</i>", start);
    if (end == wxString::npos)
        abort();
    return ReadBack(page.substr(start + lead.length(), end - start - lead.length()));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    if (size == 0)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    wxString text = wxString::FromUTF8(bytes, size - 1);
    if (text.empty())
        text = wxString(bytes, wxConvISO8859_1, size - 1);

    const uint8_t shape = data[0] & 0x1F;
    const wxString page = CDataTable::Build(WithTexts(shape, text));
    const wxString plain = CDataTable::Build(WithTexts(shape, "x"));
    if (Tags(page) != Tags(plain) || TitleShown(page) != text)
        abort();
    return 0;
}
