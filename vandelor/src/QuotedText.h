#ifndef VANDELOR_QUOTEDTEXT_H
#define VANDELOR_QUOTEDTEXT_H

#include <wx/string.h>

// A user's or a file's text as a message quotes it: short, and on one line.
// A refused text may be a whole pasted column or a value of thousands of
// digits; quoted whole, it makes a message box wider than the screen, and
// its line breaks and control characters show as nothing or as a mark that
// tells the reader nothing.
namespace QuotedText
{
// The most characters a quoted text shows, the ellipsis included.
const size_t kMaxLength = 40;

// The text with line breaks shown as "↵", tabs as "→" and other control
// characters by their code ("[U+001B]"); when that is longer than
// kMaxLength, its start, cut between two characters, and "…".
wxString Brief(const wxString& text);
}

#endif
