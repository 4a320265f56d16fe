/*
 * Translates between the type names a user picks and the numeric symbologies a barcode stores, and
 * supplies the texts of the option lists. A name goes through typeChoice() to a symbology and
 * input mode, and typePosition() leads back from a symbology to the list entry. Encoding lists
 * work in two steps: encodingFamily() gives the family, which then selects both the entries and
 * the current index. The tables depend on each other by position or by exact spelling, so a new
 * type has to be added to several of them together.
 */
#include "binding/BarcodeTables.h"

#include <QHash>

namespace BarcodeTables {

namespace {

// One list position, with the symbologies that select it in each list. The two columns are
// unrelated; they share a row just because they have the same index.
struct PositionRow
{
    QVector<int> oneD;
    QVector<int> twoD;
};

const QVector<PositionRow>& positionRows()
{
    // Row order must match the two name lists. Row 6, for example, holds 8 and 99 for "Code 39" in
    // the linear list, and 58 and 104 for "QR Code" in the other. The linear list has 20 names and
    // the other 7, so later rows leave the second column empty.
    static const QVector<PositionRow> rows = {
        {{20, 16, 60, 98, 131}, {92, 112}},
        {{2}, {128}},
        {{3}, {71, 102}},
        {{4}, {84, 108}},
        {{6}, {97}},
        {{7}, {55, 56, 106}},
        {{8, 99}, {58, 104}},
        {{29, 132}, {}},
        {{31, 134}, {}},
        {{81, 139}, {}},
        {{30, 133}, {}},
        {{79, 137}, {}},
        {{80, 138}, {}},
        {{13, -2, 130}, {}},
        {{72}, {}},
        {{47}, {}},
        {{32}, {}},
        {{86}, {}},
        {{34, 135}, {}},
        {{37, 136}, {}},
    };
    return rows;
}

// Types with the same option sections and heights share one row, found by any of its names.
struct LayoutRow
{
    QStringList names;
    TypeLayout layout;
};

const QVector<LayoutRow>& layoutRows()
{
    // The names must be spelled exactly as in the type lists, since typeLayout() compares whole
    // strings. The values after the names fill TypeLayout in the order its fields are declared.
    static const QVector<LayoutRow> rows = {
        {{"Code 128"}, {true, {Encoding, ReadableText, Component2D}, 33, 33, false}},
        {{"Code 2 of 5 Matrix", "Code 2 of 5 Interleaved", "Code 2 of 5 IATA", "Code 2 of 5 Data Logic",
          "Code 2 of 5 Data Industrial"},
         {true, {ReadableText}, 21, 23, false}},
        {{"Code 39"}, {true, {Encoding, ReadableText}, 29, 29, false}},
        {{"Databar", "Databar Expanded", "Databar Limited", "Databar Stacked", "Databar Stacked Omnidirectional"},
         {true, {ReadableText, Component2D}, 29, 29, false}},
        {{"Databar Expanded Stacked"}, {false, {Component2D, DatabarExpandedStacked}, 25, 25, false}},
        {{"EAN-13", "UPC-A", "UPC-E"}, {true, {ReadableText, Component2D, UPC}, 34, 34, false}},
        {{"EAN-14"}, {true, {ReadableText}, 21, 23, true}},
        {{"MSI Plessey"}, {true, {ReadableText, MsiPlessey}, 25, 27, false}},
        {{"Telepen", "UK Plessey"}, {true, {ReadableText}, 21, 23, false}},
        {{"Aztec Code"}, {false, {Encoding, AztecCode}, 24.5, 28.5, false}},
        {{"Aztec Runes"}, {false, {}, 13, 16, false}},
        {{"Data Matrix"}, {false, {Encoding, DataMatrix}, 25.4, 25.4, false}},
        {{"Micro PDF417"}, {false, {Encoding, MicroPDF417}, 25, 28, false}},
        {{"PDF417"}, {false, {Encoding, PDF417}, 29, 31, true}},
        {{"Micro QR Code"}, {false, {MicroQR}, 25, 25, false}},
        {{"QR Code"}, {false, {Encoding, QR}, 29, 29, false}},
    };
    return rows;
}

// Both ends are included: numbered(1, 3) gives "1", "2", "3". The list is empty when from is
// larger than to.
QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

// The index of a name here is what typePosition() returns, so inserting or moving a name needs the
// same change in positionRows().
const QStringList& oneDimensionalTypes()
{
    static const QStringList names = {"Code 128",
                                      "Code 2 of 5 Matrix",
                                      "Code 2 of 5 Interleaved",
                                      "Code 2 of 5 IATA",
                                      "Code 2 of 5 Data Logic",
                                      "Code 2 of 5 Data Industrial",
                                      "Code 39",
                                      "Databar",
                                      "Databar Expanded",
                                      "Databar Expanded Stacked",
                                      "Databar Limited",
                                      "Databar Stacked",
                                      "Databar Stacked Omnidirectional",
                                      "EAN-13",
                                      "EAN-14",
                                      "MSI Plessey",
                                      "Telepen",
                                      "UK Plessey",
                                      "UPC-A",
                                      "UPC-E"};
    return names;
}

const QStringList& twoDimensionalTypes()
{
    static const QStringList names = {"Aztec Code",   "Aztec Runes", "Data Matrix", "Micro PDF417",
                                      "Micro QR Code", "PDF417",     "QR Code"};
    return names;
}

// Searches just the column of the requested dimension. 102 with twoDimensional set is found in row
// 2, "Data Matrix", while the same number in the linear list gives -1. -1 itself is in no row and
// so has no position either.
int typePosition(int symbology, bool twoDimensional)
{
    const auto& rows = positionRows();
    for (int i = 0; i < rows.size(); ++i) {
        if ((twoDimensional ? rows[i].twoD : rows[i].oneD).contains(symbology))
            return i;
    }
    return -1;
}

// The name is matched first, then the format or the composite flag picks a variant. An input mode
// of 0 or 2 in the result replaces the item's mode, while current keeps it. "EAN-13" with
// composite set gives {130, 0}, and without it {13, 0}.
TypeChoice typeChoice(const QString& name, int format, bool composite, int current)
{
    const auto pick = [composite](int withComposite, int plain) { return composite ? withComposite : plain; };
    if (name == "Code 128") {
        // The composite flag is not consulted for Code 128; the composite symbology 131 is reached
        // through format 5. An unlisted format falls back to 20.
        switch (format) {
        case 3: return {16, 2};
        case 1: return {98, 0};
        case 4: return {60, 0};
        case 5: return {131, 0};
        default: return {20, 0};
        }
    }
    static const QHash<QString, int> plain = {{"Code 2 of 5 Matrix", 2},  {"Code 2 of 5 Interleaved", 3},
                                              {"Code 2 of 5 IATA", 4},    {"Code 2 of 5 Data Logic", 6},
                                              {"Code 2 of 5 Data Industrial", 7},
                                              {"EAN-14", 72},             {"MSI Plessey", 47},
                                              {"Telepen", 32},            {"UK Plessey", 86},
                                              {"Aztec Runes", 128}};
    // These names have a single symbology, so format and composite are ignored and the input mode
    // is reset to 0.
    if (plain.contains(name))
        return {plain.value(name), 0};
    if (name == "Code 39")
        return {format == 1 ? 99 : 8, 0};
    // Each pair holds the composite symbology first and the linear one second, the order pick()
    // expects. The same pairs appear in compositeOf() and linearOf() and must stay in step with
    // them.
    static const QHash<QString, QPair<int, int>> withComposite = {
        {"Databar", {132, 29}},          {"Databar Expanded", {134, 31}},
        {"Databar Expanded Stacked", {139, 81}}, {"Databar Limited", {133, 30}},
        {"Databar Stacked", {137, 79}},  {"Databar Stacked Omnidirectional", {138, 80}},
        {"EAN-13", {130, 13}},           {"UPC-A", {135, 34}},
        {"UPC-E", {136, 37}}};
    if (withComposite.contains(name)) {
        const auto pair = withComposite.value(name);
        return {pick(pair.first, pair.second), 0};
    }
    // Input mode 2 is what encodingIndex() later shows as the GS1 entry of Aztec and Data Matrix.
    // Format 1 is tested before this value is used, so it always gets mode 0.
    const int gs1OrPlain = format == 3 ? 2 : 0;
    if (name == "Aztec Code")
        return format == 1 ? TypeChoice{112, 0} : TypeChoice{92, gs1OrPlain};
    if (name == "Data Matrix")
        return format == 1 ? TypeChoice{102, 0} : TypeChoice{71, gs1OrPlain};
    if (name == "Micro PDF417")
        return {format == 1 ? 108 : 84, 0};
    if (name == "Micro QR Code")
        return {97, current};
    // Formats 1 and 2 keep the current input mode; any other format returns to symbology 55 and
    // resets the mode to 0.
    if (name == "PDF417") {
        if (format == 1)
            return {106, current};
        if (format == 2)
            return {56, current};
        return {55, 0};
    }
    if (name == "QR Code") {
        if (format == 1)
            return {104, 0};
        return {58, format == 3 ? 2 : current};
    }
    // A name not handled above is treated as standard Code 128, with the input mode kept.
    return {20, current};
}

// layout may be null when just the existence of the name matters. On false the caller's layout is
// left as it was.
bool typeLayout(const QString& name, TypeLayout* layout)
{
    for (const auto& row : layoutRows()) {
        if (row.names.contains(name)) {
            if (layout)
                *layout = row.layout;
            return true;
        }
    }
    return false;
}

// Each version adds 4 modules per side: entry 0 is "21 x 21 (Ver. 1)" and entry 39 is 21 + 4 * 39
// = 177, "177 x 177 (Ver. 40)". The version is the index plus 1.
QStringList qrVersions()
{
    QStringList out;
    for (int i = 0; i < 40; ++i)
        out << QString("%1 x %2 (Ver. %3)").arg(21 + 4 * i).arg(21 + 4 * i).arg(i + 1);
    return out;
}

QStringList microQrVersions()
{
    return {"11 x 11 (ver M1)", "13 x 13 (ver M2)", "15 x 15 (ver M3)", "17 x 17 (ver M4)"};
}

// Compact sizes come first. 19, 23 and 27 occur both as compact and as full size, so the side
// length alone does not identify an entry.
QStringList aztecSizes()
{
    return {"15 x 15 compact", "19 x 19 compact", "23 x 23 compact", "27 x 27 compact", "19 x 19",
            "23 x 23",         "27 x 27",         "31 x 31",         "37 x 37",         "41 x 41"};
}

QStringList aztecErrorLevels()
{
    return {"10% + 3 words", "23% + 3 words", "36% + 3 words", "50% + 3 words"};
}

QStringList dataMatrixSizes()
{
    QStringList out = {"Auto"};
    // Even sides from 10 to 26 follow "Auto", so entry n has side 8 + 2 * n: entry 1 is 10 x 10
    // and entry 9 is 26 x 26. The single arg() fills both %1 places.
    for (int side = 10; side <= 26; side += 2)
        out << QString("%1 x %1").arg(side);
    return out;
}

// There is no "Auto" here: entry 0 is "3X", so the height is the index plus 3.
QStringList rowHeights()
{
    QStringList out;
    for (int i = 3; i <= 10; ++i)
        out << QString("%1X").arg(i);
    return out;
}

// With "Auto" at 0, the index equals the number of columns. A count of 0 leaves just "Auto".
QStringList countedColumns(int count)
{
    return QStringList{"Auto"} + numbered(1, count);
}

QStringList pdf417Capacities()
{
    QStringList out = {"Auto"};
    // The shift doubles the count at each level: level 0 gives 2 words and level 8 gives 512.
    // "Auto" moves each level one entry down, so level 3, 16 words, is entry 4.
    for (int level = 0; level <= 8; ++level)
        out << QString("%1 words").arg(2 << level);
    return out;
}

QStringList compositeTypes()
{
    return {"Auto", "CC-A", "CC-B", "CC-C"};
}

QStringList checkDigits()
{
    return {"None", "Mod 10", "Mod 10 & Mod 10", "Mod 11"};
}

// Variants of one type, such as 8 and 99, share a family and therefore one entry list. A symbology
// without encoding choices gives NoFamily, for which encodingEntries() is empty and
// encodingIndex() is -1.
Family encodingFamily(int symbology)
{
    switch (symbology) {
    case 8:
    case 99: return Code39;
    case 16:
    case 20:
    case 60:
    case 98:
    case 131: return Code128;
    case 55:
    case 56:
    case 106: return PDF417Family;
    case 58:
    case 104: return QRFamily;
    case 71:
    case 102: return DataMatrixFamily;
    case 84:
    case 108: return MicroPDF417Family;
    case 92:
    case 112: return Aztec;
    default: return NoFamily;
    }
}

// The order of the entries is fixed by encodingIndex(), which returns positions in these lists;
// reordering one means changing both.
QStringList encodingEntries(Family family)
{
    switch (family) {
    case Code39: return {"No check digit", "Mod-43 check digit", "HIBC Code39"};
    case Code128: return {"Standard", "Subset c suppression", "GS1", "HIBC128"};
    case PDF417Family: return {"Standard mode", "HIBC PDF417", "Truncated"};
    case QRFamily: return {"Standard", "UCC/EAN", "HIBC"};
    case DataMatrixFamily: return {"Standard Mode", "GS1 Data Mode", "HIBC DataMatrix"};
    case MicroPDF417Family: return {"Standard", "HIBC MicroPDF417"};
    case Aztec: return {"Standard mode", "GS1 data mode", "HIBC Aztec Code"};
    case NoFamily: break;
    }
    return {};
}

// The result is a list position, not the format that typeChoice() takes. Format 1 of Code 128
// gives symbology 98, for example, which is entry 3 here, "HIBC128".
int encodingIndex(Family family, int symbology, int inputMode, int code39CheckDigit)
{
    switch (family) {
    // Symbology 99 decides before the check digit is looked at; a check digit other than 1 shows
    // as entry 0.
    case Code39: return symbology == 99 ? 2 : (code39CheckDigit == 1 ? 1 : 0);
    case Code128:
        switch (symbology) {
        case 16:
        case 131: return 2;
        case 60: return 1;
        case 98: return 3;
        default: return 0;
        }
    case PDF417Family: return symbology == 106 ? 1 : (symbology == 56 ? 2 : 0);
    case QRFamily:
    case DataMatrixFamily:
    case Aztec:
        // The input mode is tested first, so symbology 104 with mode 2 shows entry 1, while with
        // mode 0 it shows entry 2.
        if (inputMode == 2)
            return 1;
        return (symbology == 104 || symbology == 102 || symbology == 112) ? 2 : 0;
    case MicroPDF417Family: return symbology == 108 ? 1 : 0;
    case NoFamily: break;
    }
    return -1;
}

// Several linear symbologies can lead to one composite: 16, 20 and 60 all give 131. Symbologies
// that are already composite, and 98, give 0.
int compositeOf(int symbology)
{
    switch (symbology) {
    case 13:
    case -1:
    case -2: return 130;
    case 16:
    case 20:
    case 60: return 131;
    case 29: return 132;
    case 30: return 133;
    case 31: return 134;
    case 34: return 135;
    case 37: return 136;
    case 79: return 137;
    case 80: return 138;
    case 81: return 139;
    default: return 0;
    }
}

// Takes linear and composite symbologies alike, so it can be called without knowing which one is
// set. It is not an exact inverse of compositeOf(): 20 goes to 131, and 131 comes back as 16.
int linearOf(int symbology)
{
    switch (symbology) {
    case 13:
    case -1:
    case -2:
    case 130: return 13;
    case 16:
    case 20:
    case 60:
    case 131: return 16;
    case 29:
    case 132: return 29;
    case 30:
    case 133: return 30;
    case 31:
    case 134: return 31;
    case 34:
    case 135: return 34;
    case 37:
    case 136: return 37;
    case 79:
    case 137: return 79;
    case 80:
    case 138: return 80;
    case 81:
    case 139: return 81;
    default: return 0;
    }
}

const QStringList& dateFormats()
{
    // These are Qt date-time patterns, in which case matters: MM is the month and mm the minute.
    // An "a" or "ap" part also switches hh to the 12-hour clock. The first entry has characters
    // outside ASCII and is decoded explicitly as UTF-8.
    static const QStringList formats = {QString::fromUtf8("yyyy年MM月dd日"),
                                        "dd-MM-yyyy",
                                        "dd-MMM-yyyy",
                                        "dd-MMMM-yyyy",
                                        "dd/MM/yyyy",
                                        "dd/MMM/yyyy",
                                        "MM-dd-yy",
                                        "MM-dd-yyyy",
                                        "MM/dd/yy",
                                        "MM/dd/yyyy",
                                        "MMMM dd,yyyy",
                                        "yyyy-MM-dd",
                                        "yyyy-MMM-dd",
                                        "yyyy-MMMM-dd",
                                        "yyyy/MM/dd",
                                        "yyyy/MMM/dd",
                                        "yyyy/MMMM/dd",
                                        "hh:mm",
                                        "hh:mm:ss",
                                        "hh:mm:ss:zzz",
                                        "dd-MM-yyyy hh:mm",
                                        "dd-MM-yyyy hh:mm:ss",
                                        "dd/MM/yyyy hh:mm",
                                        "dd/MM/yyyy hh:mm:ss",
                                        "MM-dd-yy hh:mm",
                                        "MM-dd-yyyy hh:mm",
                                        "MM/dd/yyyy hh:mm",
                                        "MM/dd/yyyy hh:mm:ss",
                                        "MMMM dd,yyyy hh:mm",
                                        "MMMM dd,yyyy hh:mm:ss",
                                        "hh:mm:ss a",
                                        "hh:mm:ss ap",
                                        "hh:mm:ss t"};
    return formats;
}

} // namespace BarcodeTables
