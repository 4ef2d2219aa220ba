// Project files within the byte limit whose shape made the XML reader take
// seconds to minutes, or gigabytes: text inside the project element, one
// very long tag, very many attributes or elements. Written beside the
// largest files the program itself writes.
#ifndef VANDELOR_BENCH_HOSTILEPROJECTFILES_H
#define VANDELOR_BENCH_HOSTILEPROJECTFILES_H

#include <cstdio>
#include <string>

struct HostileShape
{
    const char* name;
    // Writes the part inside the project element.
    void (*body)(std::FILE* file, long count);
    long count;
    // The project element's own attributes beyond its title, if any.
    void (*attributes)(std::FILE* file, long count);
    // Whether the bare parse of the file takes a few seconds at most, so
    // that a benchmark can run it beside the load; the others take it
    // minutes to hours, or gigabytes.
    bool parsedBare;
};

namespace hostile
{
inline void TextLines(std::FILE* file, long lines)
{
    for (long i = 0; i < lines; ++i)
        std::fputs("a\n", file);
}

inline void EmptyElements(std::FILE* file, long elements)
{
    for (long i = 0; i < elements; ++i)
        std::fputs("<b/>", file);
}

inline void LongUnit(std::FILE* file, long bytes)
{
    std::fputs(" Unit=\"", file);
    for (long i = 0; i < bytes; ++i)
        std::fputc('x', file);
    std::fputc('"', file);
}

inline void ManyAttributes(std::FILE* file, long attributes)
{
    for (long i = 0; i < attributes; ++i)
        std::fprintf(file, " a%lx=\"\"", i);
}

// Comments just short enough not to count as long tags, one after the other.
inline void ShortComments(std::FILE* file, long comments)
{
    const std::string comment = "<!--" + std::string(16 * 1024 - 7, 'c') + "-->";
    for (long i = 0; i < comments; ++i)
        std::fputs(comment.c_str(), file);
}

// The same with elements whose one attribute is all escaped double quotes.
inline void ShortEscapedTags(std::FILE* file, long tags)
{
    std::string value;
    while (value.size() + 6 < 16 * 1024 - 8)
        value += "&quot;";
    const std::string tag = "<x a=\"" + value + "\"/>";
    for (long i = 0; i < tags; ++i)
        std::fputs(tag.c_str(), file);
}

// Events whose reason is as long as the events grid takes, every character a
// double quote, and more of them than a project file may hold.
inline void LongestReasons(std::FILE* file, long events)
{
    std::string reason;
    for (int i = 0; i < 65534; ++i)
        reason += "&quot;";
    for (long i = 0; i < events; ++i)
        std::fprintf(file,
                     "    <event Start=\"2000-01-01\" End=\"2999-01-01\" What=\"0\" When=\"0\" "
                     "TrendBase=\"1.0\" Title=\"%s\"/>\n",
                     reason.c_str());
}

inline void BlankLines(std::FILE* file, long lines)
{
    for (long i = 0; i < lines; ++i)
        std::fputs("\n", file);
}

inline void NoAttributes(std::FILE*, long) {}
}

// The shapes as they were found, then what the bounds leave.
const HostileShape kHostileShapes[] = {
    {"text_lines_104KB", hostile::TextLines, 51200, hostile::NoAttributes, true},
    {"text_lines_1MB", hostile::TextLines, 525000, hostile::NoAttributes, false},
    {"attribute_1MiB", hostile::NoAttributes, 0, [](std::FILE* f, long) { hostile::LongUnit(f, 1L << 20); }, true},
    {"attribute_8MiB", hostile::NoAttributes, 0, [](std::FILE* f, long) { hostile::LongUnit(f, 8L << 20); }, false},
    {"attributes_2097152", hostile::NoAttributes, 0,
     [](std::FILE* f, long) { hostile::ManyAttributes(f, 2097152); }, false},
    {"empty_elements_15.7M", hostile::EmptyElements, 15700000, hostile::NoAttributes, false},
    {"blank_lines_63MB", hostile::BlankLines, 63L << 20, hostile::NoAttributes, true},
    // The most of each that a project file may hold, and one more.
    {"blank_lines_1000000", hostile::BlankLines, 1000000 - 6, hostile::NoAttributes, true},
    {"blank_lines_1000001", hostile::BlankLines, 1000000 - 5, hostile::NoAttributes, true},
    {"short_comments_63MB", hostile::ShortComments, 4032, hostile::NoAttributes, true},
    {"short_escaped_tags_63MB", hostile::ShortEscapedTags, 4032, hostile::NoAttributes, true},
    {"empty_elements_102000", hostile::EmptyElements, 102000 - 3, hostile::NoAttributes, true},
    {"empty_elements_102001", hostile::EmptyElements, 102000 - 2, hostile::NoAttributes, true},
    {"longest_reasons_5", hostile::LongestReasons, 5, hostile::NoAttributes, true},
    {"longest_reasons_6", hostile::LongestReasons, 6, hostile::NoAttributes, true},
};

// Writes the shape as a project file at path; false when it cannot be written.
inline bool WriteHostileProject(const HostileShape& shape, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"hostile\"", file);
    shape.attributes(file, shape.count);
    std::fputs(">\n", file);
    shape.body(file, shape.count);
    std::fputs("\n  </Project>\n</vandelor>\n", file);
    return std::fclose(file) == 0;
}

#endif
