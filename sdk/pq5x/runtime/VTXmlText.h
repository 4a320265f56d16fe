// Texts handed to TinyXML, by every SDK library: its parser steps over the
// length a UTF-8 lead byte announces even where the text ends, so a text
// that ends in a lead byte is read past its terminator. The parser gets a
// copy with zero bytes to spare. Files are read here for the same reason,
// not by LoadFile. Header only: each library links TinyXML itself.
#pragma once

#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vtpq5x {

// More than the longest step the parser takes from one byte.
constexpr size_t kXmlTextSlack = 8;

// Parses the text up to its first zero byte; true when TinyXML found no error.
inline bool XmlParseText(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding) {
    std::vector<char> copy(text, text + length);
    copy.resize(length + kXmlTextSlack, '\0');
    doc.Parse(copy.data(), nullptr, encoding);
    return !doc.Error();
}

inline bool XmlParseText(TiXmlDocument& doc, const std::string& text, TiXmlEncoding encoding) {
    return XmlParseText(doc, text.data(), text.size(), encoding);
}

// LoadFile's part: false when the file cannot be read or does not parse.
// Line ends become "\n" as LoadFile makes them.
inline bool XmlLoadFile(TiXmlDocument& doc, const std::string& path, TiXmlEncoding encoding) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r') {
            text += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        } else {
            text += raw[i];
        }
    }
    return XmlParseText(doc, text, encoding);
}

}  // namespace vtpq5x
