// Texts handed to a caller's buffer: a capacity in bytes on the way in, the
// text's length (no terminator) on the way out. Every text written ends with
// a zero inside the capacity and never ends inside a UTF-8 character.
#ifndef VTPQ5X_API_TEXTOUT_H
#define VTPQ5X_API_TEXTOUT_H

#include <cstddef>
#include <string>

namespace vtpq5x {

// The longest start of text, at most max bytes, that ends on a character
// boundary (a broken sequence counts byte by byte).
size_t Utf8PrefixLength(const std::string& text, size_t max);

// The whole text or nothing: when text and its zero fit, writes them, sets
// *pLen to the length and gives 0; otherwise leaves an empty text (when the
// capacity holds one), sets *pLen to the capacity needed (length plus the
// zero) and gives 105. buffer and pLen must not be null.
int CopyWholeText(const std::string& text, char* buffer, int* pLen);

// As much of the text as fits before its zero, cut on a character boundary,
// the rest of the capacity zero-filled; *pLen the text's bytes written.
// Gives whether the whole text fitted. A capacity below 1 writes nothing and
// leaves *pLen. buffer and pLen must not be null.
bool CopyCutText(const std::string& text, char* buffer, int* pLen);

}  // namespace vtpq5x

#endif
