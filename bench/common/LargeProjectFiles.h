// Project files far beyond what users keep, written the way the program
// writes them: the file that used to stall the program for minutes, the
// largest project the program takes, and projects with a long unit or long
// event reasons.
#ifndef VANDELOR_BENCH_LARGEPROJECTFILES_H
#define VANDELOR_BENCH_LARGEPROJECTFILES_H

#include <cstdio>
#include <string>

struct LargeProject
{
    const char* name;
    int values;     // daily from 2000-01-01
    int events;     // 2000-01-01 to 2999-01-01, 1 %, kinds cycling through the four, slots through seven
    int trendLen;   // forecast, percent of the values
    int trendVal;   // trend range
    int unitLength = 0;     // "Euro" when 0, else a text of that many characters
    int reasonLength = 0;   // "e<number>" when 0, else a text of that many characters
    char reasonChar = 0;    // when set, every reason is reasonLength of it, '"' in single quotes
    int titleTabs = 0;      // the name as the title when 0, else that many tabs written as "&#9;"
};

// 100,000 values, 100,000 events, forecast and range 1000: refused now.
const LargeProject kStallingProject = {"stalling", 100000, 100000, 1000, 1000};
// The most of everything a project may hold.
const LargeProject kLargestProject = {"largest", 100000, 1000, 100, 1000};
// As many values as the sample, or more, with the longest unit a tag holds.
const LargeProject kSampleLongUnit = {"sample_unit_399000", 24, 2, 50, 50, 399000};
const LargeProject kSampleShortUnit = {"sample_unit_4", 24, 2, 50, 50};
const LargeProject kThousandLongUnit = {"values_1000_unit_399000", 1000, 2, 50, 50, 399000};
const LargeProject kValuesShortUnit = {"values_100000_unit_4", 100000, 0, 100, 1000};
const LargeProject kValuesUnit4000 = {"values_100000_unit_4000", 100000, 0, 100, 1000, 4000};
const LargeProject kValuesUnit16000 = {"values_100000_unit_16000", 100000, 0, 100, 1000, 16000};
const LargeProject kValuesUnit399000 = {"values_100000_unit_399000", 100000, 0, 100, 1000, 399000};
// 1,000 events whose reasons keep each tag just below 16 KiB.
const LargeProject kLongReasons = {"events_1000_reason_16000", 24, 1000, 50, 50, 0, 16000};
const LargeProject kReasonsShort = {"events_1000_reason_4", 24, 1000, 50, 50};
// Reasons that keep each tag just below 16 KiB while they stand raw; written
// escaped, as Save writes them, the double quotes and '>' would not.
const LargeProject kQuotedReasons = {"events_999_reason_16250_quotes", 24, 999, 50, 50, 0, 16250, '"'};
const LargeProject kRawGtReasons = {"events_999_reason_16250_gt", 24, 999, 50, 50, 0, 16250, '>'};
const LargeProject kLetterReasons = {"events_999_reason_16250_letters", 24, 999, 50, 50, 0, 16250, 'a'};
// A title of tabs, the most the Project tag takes written escaped.
const LargeProject kTabTitle = {"sample_title_79936_tabs", 24, 2, 50, 50, 0, 0, 0, 79936};

// A text of length characters, words of letters and spaces.
inline std::string LongText(int length)
{
    static const char kWords[] = "Kilowatt hours per household ";
    std::string text;
    text.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        text += kWords[i % (sizeof kWords - 1)];
    return text;
}

inline std::string IsoDay(int daysFrom2000)
{
    // Civil date from a day count (days from 1970-01-01), Howard Hinnant's method.
    long z = daysFrom2000 + 10957 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", year, month, day);
    return text;
}

// "e<number>", filled up to length characters when it is longer.
inline std::string ReasonOf(int event, int length)
{
    const std::string number = "e" + std::to_string(event);
    const int fill = length - static_cast<int>(number.size());
    return fill > 0 ? number + LongText(fill) : number;
}

// The event's reason as an attribute value, quotes included.
inline std::string QuotedReason(const LargeProject& project, int event)
{
    if (!project.reasonChar)
        return "\"" + ReasonOf(event, project.reasonLength) + "\"";
    const std::string quote = project.reasonChar == '"' ? "'" : "\"";
    return quote + std::string(static_cast<size_t>(project.reasonLength), project.reasonChar) + quote;
}

inline std::string TitleOf(const LargeProject& project)
{
    std::string title;
    for (int i = 0; i < project.titleTabs; ++i)
        title += "&#9;";
    return project.titleTabs > 0 ? title : project.name;
}

// Writes the project to path; false when the file cannot be written.
inline bool WriteLargeProject(const LargeProject& project, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const std::string unit = project.unitLength > 0 ? LongText(project.unitLength) : "Euro";
    std::fprintf(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"%s\" Unit=\"%s\" "
                 "StartDate=\"2000-01-01\" Steps=\"0\" TrendLen=\"%d\" TrendVal=\"%d\" TrendKind=\"1\" "
                 "ChartKind=\"0\" MarkItems=\"0\" TextFont=\"Arial 10\" TextColor=\"#000080\" "
                 "ValueColor=\"#FF0000\" ValueLineColor=\"#FFCCCC\" CalculatedColor=\"#60A000\" "
                 "CalculatedLineColor=\"#90A060\" VLineColor=\"#609060\" AktionColor=\"#E0E0C0\">",
                 TitleOf(project).c_str(), unit.c_str(), project.trendLen, project.trendVal);
    for (int i = 0; i < project.values; ++i)
        std::fprintf(file, "\n    <line Date=\"%s\" Value=\"%d.%02d\" Inserted=\"0\"/>", IsoDay(i).c_str(),
                     1000 + (i * 37) % 500, i % 100);
    for (int i = 0; i < project.events; ++i)
        std::fprintf(file,
                     "\n    <event Start=\"2000-01-01\" End=\"2999-01-01\" What=\"%d\" When=\"%d\" "
                     "TrendBase=\"1.0\" Title=%s/>",
                     i % 4, i % 7, QuotedReason(project, i).c_str());
    std::fputs("\n  </Project>\n</vandelor>\n", file);
    return std::fclose(file) == 0;
}

#endif
