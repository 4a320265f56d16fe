#pragma once

// Internals shared by the zint wrapper's sources and its tests.

#include <QByteArray>
#include <QString>

struct zint_symbol;

namespace scenix {
namespace detail {

// The one call into zint's encoder. Tests replace it to count encodings.
using ZintEncodeFn = int (*)(zint_symbol*, const unsigned char*, int);
extern ZintEncodeFn zintEncode;

// How a symbology is painted and sized.
enum class SymbolFamily {
    None,
    Linear,
    Ean,            // 13, variant by the EAN option
    Upc,            // 34, 37
    Pdf417,
    Matrix,
    DatabarStacked, // 79
    DatabarTriple,  // 80, 81: bar rows with three separator rows between them
    CompositeEan,   // 130
    CompositeSingle, // 131 to 134
    CompositeUpc,   // 135, 136
    CompositeStacked // 137 to 139
};

SymbolFamily familyOf(int symbology);

// Text of bytes decoded as UTF-8 up to the first zero byte.
QString utf8UpToZero(const QByteArray& bytes);

// Text that was UTF-8 encoded twice (each byte of its UTF-8 form taken as a
// Latin-1 character and encoded again) comes back as the original text; any
// other text is returned as it is.
QString undoubleUtf8(const QString& text);

// What zint is given for the wrapper's data in Unicode mode. Data whose
// characters all lie in Latin-1 goes as those bytes in binary mode, so the
// symbol carries exactly those bytes and no ECI: the barcode object's doubled
// UTF-8 thus puts its text's UTF-8 bytes in the symbol. A QR Code with
// anything but ASCII carries the text's UTF-8 under the UTF-8 ECI instead.
// Other data and other modes go unchanged.
QByteArray zintInput(const QByteArray& data, int symbology, int& inputMode, int& eci);

} // namespace detail
} // namespace scenix
