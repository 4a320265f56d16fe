#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The fixed tables of the barcode panel, its option sections and the
// date-time panels. Code and tests read the same data.
namespace BarcodeTables {

// The offered type names, in list order.
const QStringList& oneDimensionalTypes();
const QStringList& twoDimensionalTypes();

// List position of a symbology (as the item reports it: EAN-13 -2, EAN-8 -1)
// in the list of its dimension; -1 when it has none.
int typePosition(int symbology, bool twoDimensional);

struct TypeChoice
{
    int symbology;
    int inputMode;
};
// The symbology and input mode a type name gives for the item's stored
// format and composite flag; currentInputMode stands for "unchanged".
TypeChoice typeChoice(const QString& name, int format, bool composite, int currentInputMode);

// The option sections in the panel's fixed order.
enum Section {
    Encoding,
    ReadableText,
    Component2D,
    DatabarExpandedStacked,
    MsiPlessey,
    UPC,
    AztecCode,
    DataMatrix,
    MicroPDF417,
    PDF417,
    MicroQR,
    QR,
    SectionCount
};

struct TypeLayout
{
    bool moduleHeight = false;
    QVector<Section> sections;
    double expandHeight = 0;       // rem
    double expandHeightSpanish = 0; // rem, at interface language 5
    bool fixedHeight = false;      // set with setRemExpandHeight
};
// The row of a type name; false for a name outside both lists.
bool typeLayout(const QString& name, TypeLayout* layout);

// Section list entries (untranslated texts; the translated ones go through
// the section's tr()).
QStringList qrVersions();
QStringList microQrVersions();
QStringList aztecSizes();
QStringList aztecErrorLevels();
QStringList dataMatrixSizes(); // entry 0 "Auto"
QStringList rowHeights();
QStringList countedColumns(int count); // "Auto", "1".."count"
QStringList pdf417Capacities();        // entry 0 "Auto"
QStringList compositeTypes();          // entry 0 "Auto"
QStringList checkDigits();             // "None", ..., "Mod 11"

// The encoding families of the encoding section.
enum Family { NoFamily = -1, Code39, Code128, PDF417Family, QRFamily, DataMatrixFamily, MicroPDF417Family, Aztec };
Family encodingFamily(int symbology);
QStringList encodingEntries(Family family);
// The entry shown for an item of the family.
int encodingIndex(Family family, int symbology, int inputMode, int code39CheckDigit);

// Composite pairs: the composite symbology of a linear one (0 for none),
// and the linear symbology switching off leads to (0 for none).
int compositeOf(int symbology);
int linearOf(int symbology);

// The 33 date-time formats, in list order.
const QStringList& dateFormats();

} // namespace BarcodeTables
