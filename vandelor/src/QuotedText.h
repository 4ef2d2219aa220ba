#ifndef VANDELOR_QUOTEDTEXT_H
#define VANDELOR_QUOTEDTEXT_H

#include <wx/string.h>

// A user's or a file's text as a message quotes it: short, and on one line.
// A message box lays out its whole text at once and breaks lines only at
// blanks: a text quoted whole, be it a pasted column, a title of thousands of
// tabs or a long path, makes it wider or taller than the screen, or holds it
// for minutes. Line breaks and control characters would show as nothing or
// as a mark that tells the reader nothing.
namespace QuotedText
{
// The most characters a quoted text shows, the ellipsis included.
const size_t kMaxLength = 40;

// The text with line breaks (CR, LF, CR LF, U+2028, U+2029) shown as "↵",
// tabs as "→" and other control characters by their code ("[U+001B]");
// when that is longer than kMaxLength, its start, cut between two
// characters, and "…".
wxString Brief(const wxString& text);

// A path as Brief shows it, but where it is cut, its end is kept after a
// leading "…": the file's name tells the reader which file is meant.
wxString BriefPath(const wxString& path);
}

#endif
