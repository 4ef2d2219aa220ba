#ifndef UPDATER_LISTSHAPE_H
#define UPDATER_LISTSHAPE_H

#include <cstddef>
#include <wx/string.h>

// The shape an update list must have before the XML library builds a tree
// of it, checked in one pass over its bytes. A list is markup only: its
// entries are empty elements with a few attributes, so inside the root there
// are blanks between the tags and nothing else. The library's parse takes
// minutes to hours on what a list never holds: text (an element's text is
// rebuilt for every line of it), a long tag or comment (the parser scans it
// again from its start for every kilobyte it is handed), many attributes in
// one tag; and it keeps a node of memory for every element, comment and
// instruction. Nesting is bounded for the stack, and a document type is
// refused (its entities would make the tree larger than the bytes).
class CListShape
{
public:
    enum Refusal
    {
        Admitted,
        TooLarge,
        NulByte,        // UTF-16 or binary: the scan could not see its markup
        DocumentType,
        TooDeep,        // see line
        Unbalanced,     // an end tag without its start (see line)
        Text,           // see line
        TagTooLong,     // see line
        LongTagsTooLarge,  // together (see line of the one beyond)
        TooManyAttributes, // in one tag (see line)
        TooManyNodes,   // elements, comments and instructions
        TooManyLines
    };

    struct Outcome
    {
        Refusal refusal = Admitted;
        int line = 0;
    };

    static constexpr size_t kMaxBytes = 32 * 1024 * 1024;
    // Elements from the root down, both counted.
    static constexpr int kMaxDepth = 8;
    // An entry is some 60 bytes, so 32 MiB hold about 600,000; even the
    // shortest one takes 45 bytes.
    static constexpr size_t kMaxNodes = 1000000;
    // One entry a line, and as many blank lines again.
    static constexpr size_t kMaxLines = 2000000;
    // An entry names two paths and a date: two paths of 4,096 characters,
    // each written as a six-byte entity, fit in one tag.
    static constexpr size_t kMaxTagBytes = 64 * 1024;
    // The parse of a tag grows with the square of its length: tags longer
    // than this, which hold paths of thousands of characters, hold at most
    // kMaxLongTagBytes together.
    static constexpr size_t kLongTagBytes = 16 * 1024;
    static constexpr size_t kMaxLongTagBytes = 2 * 1024 * 1024;
    // An entry has three.
    static constexpr int kMaxAttributes = 16;

    static Outcome Check(const char* data, size_t size);
    // The reason for the log, a sentence naming the bound; empty when admitted.
    static wxString Reason(const Outcome& outcome);

private:
    static Refusal CheckMarkup(const char* data, size_t size, size_t& at);
};

#endif
