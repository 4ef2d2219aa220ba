#ifndef VANDELOR_TESTS_MARKUPSHAPES_H
#define VANDELOR_TESTS_MARKUPSHAPES_H

// Pieces of XML of an exact size or count, for the tests of the byte checks
// that hold a file to the shape of its kind before it is parsed.
#include <string>

namespace markupshapes
{
inline std::string Repeated(const std::string& piece, size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A comment of exactly the given length, tag marks included.
inline std::string CommentOf(size_t bytes)
{
    return "<!--" + std::string(bytes - 7, 'c') + "-->";
}

// An empty element with the given number of attributes, each value a quoted
// '=' and '>', which are neither attributes nor the tag's end; a line of its own.
inline std::string TagWithAttributes(int attributes)
{
    std::string tag = "<Other";
    for (int i = 0; i < attributes; ++i)
        tag += " a" + std::to_string(i) + "='=>'";
    return tag + "/>\n";
}
}

#endif
