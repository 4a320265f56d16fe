// Texts handed to a caller's buffer: a capacity in bytes on the way in, the
// bytes written on the way out. A text cut to the capacity never ends inside
// a UTF-8 character.
#ifndef VTPQ5X_API_TEXTOUT_H
#define VTPQ5X_API_TEXTOUT_H

#include <cstddef>
#include <string>

namespace vtpq5x {

// The longest start of text, at most max bytes, that ends on a character
// boundary (a broken sequence counts byte by byte).
size_t Utf8PrefixLength(const std::string& text, size_t max);

// As much of the text as fits before its zero, cut on a character boundary,
// the rest of the capacity zero-filled; *pLen the text's bytes written.
// Gives whether the whole text fitted. A capacity below 1 writes nothing and
// leaves *pLen. buffer and pLen must not be null.
bool CopyCutText(const std::string& text, char* buffer, int* pLen);

// As much of the text as the capacity holds, cut on a character boundary,
// with no zero behind it and the rest of the buffer as it was; *pLen the
// bytes copied. An empty text or a capacity below 1 writes nothing and
// leaves *pLen. buffer and pLen must not be null.
void CopyTextBytes(const std::string& text, char* buffer, int* pLen);

}  // namespace vtpq5x

#endif
