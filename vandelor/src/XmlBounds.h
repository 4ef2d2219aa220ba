#ifndef VANDELOR_XMLBOUNDS_H
#define VANDELOR_XMLBOUNDS_H

#include <cstddef>

#include <wx/string.h>

class wxXmlDocument;

// The bounds an XML file from outside must keep before the XML library
// builds a tree of it, checked in one pass over its bytes: a size, a nesting
// depth (the library frees a tree by recursion, so a deep one overflows the
// stack), no document type (its entities make the tree larger than the
// bytes) and no NUL byte, so that the markup is ASCII bytes (UTF-16 always
// has NUL bytes) and the bytes alone tell the nesting.
class CXmlBounds
{
public:
    // Why bytes or a file were not made a tree.
    enum Refusal
    {
        ADMITTED,
        UNREADABLE,     // the file could not be read (see SystemError)
        TOO_LARGE,
        NOT_XML,        // empty, or not beginning with markup
        UTF16,
        NUL_BYTE,
        DOCUMENT_TYPE,
        TOO_DEEP,
        MALFORMED       // the parser stopped (see Line)
    };

    // What became of a load: the refusal, the line the parser stopped at
    // and the system's error number of a file that could not be read.
    struct Outcome
    {
        Refusal refusal = ADMITTED;
        int line = 0;
        int systemError = 0;
    };

    constexpr CXmlBounds(size_t maxBytes, int maxDepth) : m_maxBytes(maxBytes), m_maxDepth(maxDepth) {}

    size_t MaxBytes() const { return m_maxBytes; }
    // Elements from the root down to the deepest one, both counted.
    int MaxDepth() const { return m_maxDepth; }

    bool Admits(const char* data, size_t size) const { return Check(data, size) == ADMITTED; }
    Refusal Check(const char* data, size_t size) const;

    // Builds the tree of bytes that keep the bounds, read as UTF-8 unless
    // they declare another encoding; false when they do not keep them or do
    // not parse.
    bool Load(const void* data, size_t size, wxXmlDocument& doc) const;
    bool Load(const void* data, size_t size, wxXmlDocument& doc, Outcome& outcome) const;
    // The same for a file, refused unread when it is larger than the bounds.
    bool LoadFile(const wxString& path, wxXmlDocument& doc) const;
    bool LoadFile(const wxString& path, wxXmlDocument& doc, Outcome& outcome) const;

private:
    Refusal CheckMarkup(const char* data, size_t size) const;

    size_t m_maxBytes;
    int m_maxDepth;
};

#endif
