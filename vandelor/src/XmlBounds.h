#ifndef VANDELOR_XMLBOUNDS_H
#define VANDELOR_XMLBOUNDS_H

#include <cstddef>

#include <wx/string.h>

#include "RegularFile.h"

class wxXmlDocument;

// The bounds an XML file from outside must keep before the XML library
// builds a tree of it, checked in one pass over its bytes: a size, a nesting
// depth (the library frees a tree by recursion, so a deep one overflows the
// stack), no document type (its entities make the tree larger than the
// bytes) and no NUL byte, so that the markup is ASCII bytes (UTF-16 always
// has NUL bytes) and the bytes alone tell the nesting. A file of a known
// shape, markup only, may be held to more: no text between its tags, and
// tags, attributes and nodes no more or longer than that shape needs. The
// library's parse takes seconds to hours on such text (an element's text is
// rebuilt for every line of it), on a long tag (the parser scans a tag again
// from its start for every kilobyte the library hands it) and on many
// attributes in one tag, and a node of memory for every element.
class CXmlBounds
{
public:
    // Why bytes or a file were not made a tree.
    enum Refusal
    {
        ADMITTED,
        UNREADABLE,     // the file could not be read (see SystemError)
        NOT_REGULAR,    // the path names no regular file (see FileKind)
        TOO_LARGE,
        NOT_XML,        // empty, or not beginning with markup
        UTF16,
        NUL_BYTE,
        DOCUMENT_TYPE,
        TOO_DEEP,
        MALFORMED,      // the parser stopped (see Line)
        TEXT,           // text between the tags of a file of markup only (see Line)
        TAG_TOO_LONG,   // see Line
        LONG_TAGS_TOO_LARGE, // together (see Line of the one beyond)
        TOO_MANY_ATTRIBUTES, // in one tag (see Line)
        TOO_MANY_NODES, // elements, comments and instructions
        TOO_MANY_LINES
    };

    // What became of a load: the refusal, the line the parser stopped at
    // or the refused markup stands on, what a path that is no regular file
    // names and the system's error number of a file that could not be read.
    struct Outcome
    {
        Refusal refusal = ADMITTED;
        int line = 0;
        CRegularFile::Kind fileKind = CRegularFile::REGULAR;
        int systemError = 0;
    };

    constexpr CXmlBounds(size_t maxBytes, int maxDepth) : m_maxBytes(maxBytes), m_maxDepth(maxDepth) {}
    // A file of markup only: blanks between the tags inside its root, and
    // each of these at most.
    struct Markup
    {
        size_t tagBytes;      // of one tag, comment or instruction
        size_t longTagBytes;  // a tag longer than this is a long one
        size_t allLongTagBytes;
        int attributes;       // in one tag
        size_t nodes;         // elements, comments and instructions
        size_t lines;
    };

    // The same bounds for a file of markup only.
    constexpr CXmlBounds MarkupOnly(const Markup& markup) const
    {
        CXmlBounds bounds(*this);
        bounds.m_markupOnly = true;
        bounds.m_markup = markup;
        return bounds;
    }

    size_t MaxBytes() const { return m_maxBytes; }
    // Elements from the root down to the deepest one, both counted.
    int MaxDepth() const { return m_maxDepth; }
    const Markup& MarkupBounds() const { return m_markup; }

    // Markup measured while it is made rather than read, tag by tag: what
    // the tags before have taken of the bounds.
    struct Tally
    {
        size_t longTagBytes = 0;
        size_t nodes = 0;
    };
    // A tag, comment or instruction of length bytes; node unless it closes
    // an element.
    Refusal Tag(size_t length, int attributes, bool node, Tally& tally) const;
    // The whole, with as many line breaks.
    Refusal Whole(size_t size, size_t lineBreaks) const;

    bool Admits(const char* data, size_t size) const { return Check(data, size) == ADMITTED; }
    Refusal Check(const char* data, size_t size) const;
    // The same, with the line of refused markup in the outcome.
    Refusal Check(const char* data, size_t size, Outcome& outcome) const;

    // Builds the tree of bytes that keep the bounds, read as UTF-8 unless
    // they declare another encoding; false when they do not keep them or do
    // not parse.
    bool Load(const void* data, size_t size, wxXmlDocument& doc) const;
    bool Load(const void* data, size_t size, wxXmlDocument& doc, Outcome& outcome) const;
    // The same for a file, refused unread when it is larger than the bounds
    // or no regular file.
    bool LoadFile(const wxString& path, wxXmlDocument& doc) const;
    bool LoadFile(const wxString& path, wxXmlDocument& doc, Outcome& outcome) const;

private:
    Refusal CheckMarkup(const char* data, size_t size, size_t& at) const;

    size_t m_maxBytes;
    int m_maxDepth;
    bool m_markupOnly = false;
    Markup m_markup = {};
};

#endif
