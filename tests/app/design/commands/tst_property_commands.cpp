// Every property command as a round trip on a real face: the push changes
// each object, undo gives each its own former value back, redo the new one,
// and the face reads as before or after the step each time.
#include <QGraphicsScene>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <type_traits>

#include "design/commands/AlignmentCommand.h"
#include "design/commands/BarcodeCommand.h"
#include "design/commands/FillColor.h"
#include "design/commands/FontCommand.h"
#include "design/commands/ImageCommand.h"
#include "design/commands/ItemCommand.h"
#include "design/commands/ShapeCommand.h"
#include "design/commands/TextSourceCounterCommand.h"
#include "design/face/AddCommand.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

namespace {

// The overloads of str turn a property of any type into text, so one Case type can hold and
// compare them all. Two values with the same text count as equal, so the values chosen for a case
// must differ in what their overload shows.
QString str(const QString& v) { return v; }
// HexArgb includes the alpha channel, so a change in opacity alone would show.
QString str(const QColor& v) { return v.name(QColor::HexArgb); }
// Only the family is compared; size and weight are ignored.
QString str(const QFont& v) { return v.family(); }
// An image is known by its size alone. The crop case therefore uses four different sizes; a change
// of colour would go unnoticed.
QString str(const QImage& v) { return QStringLiteral("%1x%2").arg(v.width()).arg(v.height()); }
// Only the type and the start colour are compared: gradient(2, Qt::blue) reads "2 #ff0000ff".
QString str(const _PictureGradientParameters& v)
{
    return QStringLiteral("%1 %2").arg(v.gradientPrcssType).arg(str(v.gradientPrcssStartColor));
}
// Takes numbers, bools and enums. Being an exact match, it wins over the QColor overload for an
// unsigned colour, which would otherwise convert.
template <typename T>
QString str(T v, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0)
{
    // Ten digits are just enough for a 32-bit colour: 0xff0000ff prints as 4278190335. They also
    // round away binary noise, so 0.35 prints as 0.35.
    return QString::number(double(v), 'g', 10);
}

QImage filled(int w, int h, QColor c)
{
    // A new QImage has uninitialised pixels, so it is filled before use.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

_PictureGradientParameters gradient(int type, QColor start)
{
    // The braces zero the fields not set below, so two calls with the same arguments give the same
    // parameters.
    _PictureGradientParameters g{};
    g.gradientPrcssType = type;
    g.gradientPrcssStartColor = start;
    g.gradientPrcssEndColor = Qt::white;
    return g;
}

// One class under test: how to read its value, the three old values, the
// new value and how to build either form.
struct Case
{
    const char* name;
    // Together with shape it selects what makeObject builds. It must fit the class that read and
    // one cast to, as those casts are unchecked.
    int type;
    int shape;
    // False when the command has no constructor for several objects; many then returns nullptr and
    // must not be pushed.
    bool hasSelection;
    std::function<QString(ScenixPrototype*)> read;
    // Command taking the object from its value to old value i (to set up)
    // or to the new value (i = -1).
    std::function<QUndoCommand*(ScenixPrototype*, int, Canvas*)> one;
    // Selection form over the objects with their present values.
    std::function<QUndoCommand*(const QList<ScenixPrototype*>&, Canvas*)> many;
    // Entry i is the text of the value that one(o, i, face) sets and belongs to object i. The
    // three-object rows need three entries.
    QStringList olds;
    QString fresh;
};

// The commands differ in their constructors: some take the manager after the object, some take the
// scene first, the others take neither. The form is probed at compile time, and if constexpr drops
// the branches that do not fit, so one template serves every class. A class that fits no form
// fails to compile in the last branch.
template <typename Cmd, typename Obj, typename V>
QUndoCommand* buildOne(Obj* o, const V& old, const V& v, Canvas* face)
{
    if constexpr (std::is_constructible_v<Cmd, Obj*, ObjManage*, V, V, QUndoCommand*>)
        return new Cmd(o, face->objManage(), old, v, nullptr);
    else if constexpr (std::is_constructible_v<Cmd, QGraphicsScene*, Obj*, V, V, QUndoCommand*>)
        return new Cmd(face, o, old, v, nullptr);
    else
        return new Cmd(o, old, v, nullptr);
}

// The same probing for the constructors that take a list of objects with one old value each. A
// class without one still compiles and gives nullptr, so prop can use this for any command.
template <typename Cmd, typename Obj, typename V>
QUndoCommand* buildMany(const QVector<Obj*>& os, const QVector<V>& olds, const V& v, Canvas* face)
{
    if constexpr (std::is_constructible_v<Cmd, QVector<Obj*>, ObjManage*, QVector<V>, V, QUndoCommand*>)
        return new Cmd(os, face->objManage(), olds, v, nullptr);
    else if constexpr (std::is_constructible_v<Cmd, QVector<Obj*>, QVector<V>, V, QUndoCommand*>)
        return new Cmd(os, olds, v, nullptr);
    else
        return nullptr;
}

// Builds a Case for a command that changes one value. The getter is the only part that knows the
// property: it supplies the text for comparison and also the old values handed to the command.
// Commands that change two values at once do not fit and are written out by hand in cases().
template <typename Cmd, typename Obj, typename V, typename Get>
Case prop(const char* name, int type, int shape, Get get, QVector<V> olds, V fresh)
{
    Case c;
    c.name = name;
    c.type = type;
    c.shape = shape;
    // The lambdas capture by value because the Case outlives this call.
    c.read = [get](ScenixPrototype* o) { return str(get(static_cast<Obj*>(o))); };
    c.one = [get, olds, fresh](ScenixPrototype* o, int i, Canvas* face) {
        Obj* t = static_cast<Obj*>(o);
        // The old value is read from the object at the moment of the call, so the command records
        // what undo really has to restore, including during set-up, when the object still has its
        // default.
        return buildOne<Cmd, Obj, V>(t, get(t), i < 0 ? fresh : olds.at(i), face);
    };
    // These are the two probes of buildMany. A constructor form added there has to be added here
    // as well, or its selection rows are silently left out.
    c.hasSelection = std::is_constructible_v<Cmd, QVector<Obj*>, QVector<V>, V, QUndoCommand*> ||
                     std::is_constructible_v<Cmd, QVector<Obj*>, ObjManage*, QVector<V>, V, QUndoCommand*>;
    // Objects and values are filled in step, so entry i of both lists belongs to the same object.
    c.many = [get, fresh](const QList<ScenixPrototype*>& objects, Canvas* face) {
        QVector<Obj*> os;
        QVector<V> values;
        for (ScenixPrototype* o : objects) {
            os << static_cast<Obj*>(o);
            values << get(static_cast<Obj*>(o));
        }
        return buildMany<Cmd, Obj, V>(os, values, fresh, face);
    };
    for (const V& v : olds)
        c.olds << str(v);
    c.fresh = str(fresh);
    return c;
}

using T = ScenixText;
using B = ScenixBarcode;
using P = ScenixPicture;
using O = ScenixPrototype;
// Plain int copies of the object types, short enough to keep the table below readable.
constexpr int Text = OBJ_TEXT, Barcode = OBJ_BARCODE, Picture = OBJ_PICTURE, Shape = OBJ_SHAPE;

// The table is built on the first call and never changes, so an index stored in a data row always
// finds the same Case. Building it that late also matters for the QFont and QColor values in it:
// the application object already exists then, which would not hold for a global initialised before
// main.
const QVector<Case>& cases()
{
    static const QVector<Case> all = [] {
        QVector<Case> c;
        const int txt = SHAPE_SIMPLE_TEXT, cnt = SHAPE_COUNTER, b1 = SHAPE_BARCODE_1D, b2 = SHAPE_BARCODE_2D;
        const int pic = SHAPE_PICTURE_FILE, rect = SHAPE_RECT;
        // Many barcode properties are kept by the wrapper and not by the barcode object, so their
        // getters go through it.
        auto z = [](B* b) { return b->zintWrapper(); };
        // Text typography.
        c << prop<FontFamilyCommand, T, QString>("FontFamily", Text, txt, [](T* t) { return t->fontFamily(); },
                                                 {"Liberation Serif", "Liberation Mono", "DejaVu Sans"}, "Liberation Sans");
        c << prop<FontSizeCommand, T, double>("FontSize", Text, txt, [](T* t) { return t->fontPtSz(); }, {9, 12, 16}, 24);
        c << prop<FontSpacingValueCommand, T, double>("FontSpacingValue", Text, txt, [](T* t) { return t->fontSpacing(); },
                                                      {110, 120, 130}, 150);
        c << prop<FontStretchCommand, T, int>("FontStretch", Text, txt, [](T* t) { return t->fontStretch(); },
                                              {90, 110, 120}, 150);
        c << prop<FontCapCommand, T, QFont::Capitalization>(
            "FontCap", Text, txt, [](T* t) { return t->fontCapitalize(); },
            {QFont::AllUppercase, QFont::AllLowercase, QFont::Capitalize}, QFont::SmallCaps);
        // With only two values, the middle object already has the new one before the push. Three
        // objects read 0, 1, 0, then 1, 1, 1 after the push, and undo has to bring back 0, 1, 0. A
        // command that restored one value for all of them, or simply inverted the flag, would fail
        // here. The other yes-or-no cases follow the same pattern.
        c << prop<FontBoldCommand, T, bool>("FontBold", Text, txt, [](T* t) { return t->isBold(); }, {false, true, false}, true);
        c << prop<FontItalicCommand, T, bool>("FontItalic", Text, txt, [](T* t) { return t->isItalic(); }, {false, true, false}, true);
        c << prop<FontUnderlineCommand, T, bool>("FontUnderline", Text, txt, [](T* t) { return t->isUnderline(); },
                                                 {false, true, false}, true);
        c << prop<FontStrikeOutCommand, T, bool>("FontStrikeOut", Text, txt, [](T* t) { return t->isStrikeOut(); },
                                                 {false, true, false}, true);
        c << prop<FontOverLineCommand, T, bool>("FontOverLine", Text, txt, [](T* t) { return t->isOverline(); },
                                                {false, true, false}, true);
        c << prop<FontWorkSpacingCommand, T, double>("FontWorkSpacing", Text, txt, [](T* t) { return t->fontWordSpacing(); },
                                                     {0.5, 1, 1.5}, 2);
        c << prop<TextOutputTypeCommand, T, Text_Output_Type>(
            "TextOutputType", Text, txt, [](T* t) { return t->fontOutputType(); },
            {TEXT_OUTPUT_PLAIN, TEXT_OUTPUT_PINYIN, TEXT_OUTPUT_PLAIN}, TEXT_OUTPUT_PINYIN);
        // The colour is a plain unsigned number here, unlike the QColor of BarcodeFillColor, so V
        // has to be unsigned int for the constructor probe to match.
        c << prop<FontColorCommand, T, unsigned int>("FontColor", Text, txt, [](T* t) { return t->fontColor(); },
                                                     {0xff101010u, 0xffff0000u, 0xff00ff00u}, 0xff0000ffu);
        c << prop<FontFormatType, T, Text_Format>("FontFormatType", Text, txt, [](T* t) { return t->fontFormatType(); },
                                                  {TEXT_SINGLE_LINE, TEXT_PARAGRAPH, TEXT_SINGLE_LINE}, TEXT_PARAGRAPH);
        c << prop<FontWordWrapCommand, T, bool>("FontWordWrap", Text, txt, [](T* t) { return t->isWordwrap(); },
                                                {false, true, false}, true);
        c << prop<TextContent, T, QString>("TextContent", Text, txt, [](T* t) { return t->fontText(); },
                                           {"one", "two words", "three"}, "a longer text than before");
        {
            // Type and spacing travel together; read both.
            Case s;
            s.name = "FontSpacingType";
            s.type = Text;
            s.shape = txt;
            s.hasSelection = true;
            // Gives type and spacing in one string, so a command that restores only one of the two
            // is caught.
            s.read = [](O* o) {
                auto* t = static_cast<T*>(o);
                return QStringLiteral("%1/%2").arg(int(t->fontSpacingType())).arg(t->fontSpacing());
            };
            const QVector<QPair<QFont::SpacingType, double>> olds = {
                {QFont::PercentageSpacing, 120}, {QFont::AbsoluteSpacing, 1}, {QFont::PercentageSpacing, 90}};
            s.one = [olds](O* o, int i, Canvas*) -> QUndoCommand* {
                auto* t = static_cast<T*>(o);
                const auto v = i < 0 ? qMakePair(QFont::AbsoluteSpacing, 2.0) : olds.at(i);
                // The arguments go old type, new type, old spacing, new spacing, with the pairs
                // side by side. Mixing them up can still compile, since the spacings are plain
                // numbers.
                return new FontSpacingTypeCommand(t, t->fontSpacingType(), v.first, t->fontSpacing(), v.second);
            };
            s.many = [](const QList<O*>& objects, Canvas*) -> QUndoCommand* {
                QVector<T*> ts;
                QVector<int> types;
                QVector<double> spacings;
                for (O* o : objects) {
                    ts << static_cast<T*>(o);
                    // The selection constructor takes the old types as int, whereas the single
                    // form takes the enum value itself.
                    types << int(ts.last()->fontSpacingType());
                    spacings << ts.last()->fontSpacing();
                }
                return new FontSpacingTypeCommand(ts, types, QFont::AbsoluteSpacing, spacings, 2.0);
            };
            // Written by hand in the form that read produces: PercentageSpacing is 0 and
            // AbsoluteSpacing is 1, so the first pair above reads "0/120". A change to the pairs
            // has to be made here too.
            s.olds = QStringList{"0/120", "1/1", "0/90"};
            s.fresh = "1/2";
            c << s;
        }
        // Barcodes.
        c << prop<BarcodeFillColorCommand, B, QColor>("BarcodeFillColor", Barcode, b1,
                                                      [z](B* b) { return z(b)->getFgColor(); },
                                                      {QColor(Qt::black), QColor(Qt::red), QColor(Qt::green)}, QColor(Qt::blue));
        c << prop<BarcodeModxCommand, B, double>("BarcodeModx", Barcode, b1, [](B* b) { return b->modX(); },
                                                 {0.3, 0.35, 0.4}, 0.5);
        c << prop<BarcodeModyCommand, B, double>("BarcodeMody", Barcode, b1, [](B* b) { return b->modY(); }, {10, 11, 12}, 14);
        c << prop<BarcodeIsCompositeCommand, B, bool>("BarcodeIsComposite", Barcode, b1, [](B* b) { return b->isComponent(); },
                                                      {false, true, false}, true);
        c << prop<BarcodeComponentDataCommand, B, QString>("BarcodeComponentData", Barcode, b1,
                                                           [](B* b) { return b->componentText(); }, {"a", "b", "c"}, "d");
        // The new value is 0 here, so a command that treats zero as not set would be caught.
        c << prop<BarcodeCompositeTypeCommand, B, int>("BarcodeCompositeType", Barcode, b1,
                                                       [z](B* b) { return z(b)->getComponentType(); }, {1, 2, 3}, 0);
        c << prop<BarcodeIsReadCommand, B, bool>("BarcodeIsRead", Barcode, b1, [z](B* b) { return z(b)->getHasReadableText(); },
                                                 {true, false, true}, false);
        c << prop<BarcodeFontSizeCommand, B, double>("BarcodeFontSize", Barcode, b1, [](B* b) { return b->fontPointSz(); },
                                                     {8, 9, 10}, 12);
        // The four fonts differ by family, the only part of a font that str shows.
        c << prop<BarcodeFontFmlyCommand, B, QFont>("BarcodeFontFmly", Barcode, b1, [z](B* b) { return z(b)->getTextFont(); },
                                                    {QFont("Liberation Serif"), QFont("Liberation Mono"), QFont("DejaVu Sans")},
                                                    QFont("Liberation Sans"));
        c << prop<BarcodeGuardBarCommand, B, double>("BarcodeGuardBar", Barcode, b1, [](B* b) { return b->guardBarSize(); },
                                                     {1, 2, 3}, 4);
        c << prop<BarcodeColumnsCommand, B, int>("BarcodeColumns", Barcode, b1, [z](B* b) { return z(b)->getRssExpStackedColumn(); },
                                                 {1, 2, 3}, 4);
        c << prop<BarcodeCheckDigCommand, B, int>("BarcodeCheckDig", Barcode, b1, [z](B* b) { return z(b)->getMsiPlsyChkDigitOpt(); },
                                                  {1, 2, 3}, 4);
        c << prop<BarcodeContentCommand, B, QString>("BarcodeContent", Barcode, b1, [](B* b) { return b->contentText(); },
                                                     {"1111", "2222", "3333"}, "4444");
        c << prop<BarcodeAztecLayerCommand, B, int>("BarcodeAztecLayer", Barcode, b2, [z](B* b) { return z(b)->getAztecDataLayer(); },
                                                    {1, 2, 3}, 4);
        c << prop<BarcodeAztecErrorCommand, B, int>("BarcodeAztecError", Barcode, b2,
                                                    [z](B* b) { return z(b)->getAztecErrorCorrect(); }, {1, 2, 3}, 4);
        c << prop<BarcodeDataMatrixSymbolSzCommand, B, int>("BarcodeDataMatrixSymbolSz", Barcode, b2,
                                                            [z](B* b) { return z(b)->getDataMatrixSymbolSz(); }, {1, 2, 3}, 4);
        c << prop<BarcodeDataMatrixSuppressCommand, B, int>("BarcodeDataMatrixSuppress", Barcode, b2,
                                                            [z](B* b) { return z(b)->getDataMatrixSquareRectOpt(); }, {1, 2, 0}, 3);
        // Reads the same wrapper value as the BarcodePDF47Column case below: two commands write
        // one property. The two height cases share getRowHeightRatio in the same way.
        c << prop<BarcodeMiPDF417ColumnCommand, B, int>("BarcodeMiPDF417Column", Barcode, b2,
                                                        [z](B* b) { return z(b)->getPDF417Column(); }, {1, 2, 3}, 4);
        c << prop<BarcodeMiPDF417HeightCommand, B, int>("BarcodeMiPDF417Height", Barcode, b2,
                                                        [z](B* b) { return z(b)->getRowHeightRatio(); }, {1, 2, 3}, 4);
        c << prop<BarcodeMicroQRCodeVerCommand, B, int>("BarcodeMicroQRCodeVer", Barcode, b2,
                                                        [z](B* b) { return z(b)->getMicroQRVersion(); }, {1, 2, 3}, 4);
        c << prop<BarcodeMicroQRCodeErrCommand, B, int>("BarcodeMicroQRCodeErr", Barcode, b2,
                                                        [z](B* b) { return z(b)->getMicroQRErrCorrect(); }, {1, 2, 3}, 0);
        c << prop<BarcodePDF47ColumnCommand, B, int>("BarcodePDF47Column", Barcode, b2,
                                                     [z](B* b) { return z(b)->getPDF417Column(); }, {1, 2, 3}, 4);
        c << prop<BarcodePDF47LevelCommand, B, int>("BarcodePDF47Level", Barcode, b2,
                                                    [z](B* b) { return z(b)->getPDF417CorrectionLevel(); }, {1, 2, 3}, 4);
        c << prop<BarcodePDF47HeightCommand, B, int>("BarcodePDF47Height", Barcode, b2,
                                                     [z](B* b) { return z(b)->getRowHeightRatio(); }, {1, 2, 3}, 4);
        c << prop<BarcodeQRCodeVerCommand, B, int>("BarcodeQRCodeVer", Barcode, b2,
                                                   [z](B* b) { return z(b)->getQRcodeVersion(); }, {1, 2, 3}, 4);
        c << prop<BarcodeQRCodeErrCommand, B, int>("BarcodeQRCodeErr", Barcode, b2,
                                                   [z](B* b) { return z(b)->getQRErrCorrect(); }, {1, 2, 3}, 4);
        // Pictures.
        c << prop<ImageHorizontalCommand, P, bool>("ImageHorizontal", Picture, pic, [](P* p) { return p->isFlipHorizontal(); },
                                                   {false, true, false}, true);
        c << prop<ImageVerticalCommand, P, bool>("ImageVertical", Picture, pic, [](P* p) { return p->isFlipVertical(); },
                                                 {false, true, false}, true);
        c << prop<ImageGrayCommand, P, bool>("ImageGray", Picture, pic, [](P* p) { return p->isGray(); }, {false, true, false}, true);
        c << prop<ImageRatioCommand, P, bool>("ImageRatio", Picture, pic, [](P* p) { return p->isKeepRatio(); },
                                              {true, false, true}, false);
        c << prop<ImageFromPathCommand, P, bool>("ImageFromPath", Picture, pic, [](P* p) { return p->isReadImgPath(); },
                                                 {false, true, false}, true);
        // The getter converts the source type to int because the command takes plain numbers.
        c << prop<DbImageSource, P, int>("DbImageSource", Picture, pic, [](P* p) { return int(p->pictureScourceType()); },
                                         {0, 4, 5}, 6);
        // All four sizes differ (40x30, 30x30, 20x40 and 10x10), as the size is all that is
        // compared. They also differ from the 60x40 picture that addObjects sets first.
        c << prop<ImageCropCommand, P, QImage>("ImageCrop", Picture, pic, [](P* p) { return p->pictureImage(); },
                                               {filled(40, 30, Qt::red), filled(30, 30, Qt::green), filled(20, 40, Qt::blue)},
                                               filled(10, 10, Qt::yellow));
        // Both the type and the start colour differ from entry to entry, so mixed-up objects show
        // in either part.
        c << prop<ImageGradientPrcssParam, P, _PictureGradientParameters>(
            "ImageGradientPrcssParam", Picture, pic, [](P* p) { return p->gradientPrcssParam(); },
            {gradient(3, Qt::black), gradient(0, Qt::red), gradient(1, Qt::green)}, gradient(2, Qt::blue));
        // Any object.
        c << prop<ItemIdCommand, O, QString>("ItemId", Shape, rect, [](O* o) { return o->objID(); }, {"First", "Second", "Third"},
                                             "Renamed");
        c << prop<ItemPrintCommand, O, bool>("ItemPrint", Shape, rect, [](O* o) { return o->isPrint(); }, {true, false, true}, false);
        c << prop<ItemOptionCommand, O, bool>("ItemOption", Shape, rect, [](O* o) { return o->isProtect(); },
                                              {false, true, false}, true);
        c << prop<ItemOpacityCommand, O, int>("ItemOpacity", Text, txt, [](O* o) { return o->objOpacity(); }, {255, 200, 100}, 50);
        c << prop<LineTypeCommand, O, int>("LineType", Text, txt, [](O* o) { return int(o->objBorderPenStyle()); }, {1, 2, 3}, 4);
        c << prop<LineWidthCommand, O, double>("LineWidth", Shape, rect, [](O* o) { return o->objBorderWidthPhy(); },
                                               {0.2, 0.5, 1}, 1.5);
        c << prop<LineColorCommand, O, unsigned int>("LineColor", Shape, rect, [](O* o) { return o->objBorderColor(); },
                                                     {0xff000000u, 0xffff0000u, 0xff00ff00u}, 0xff0000ffu);
        // Fill.
        c << prop<FillColorTypeCommand, O, int>("FillColorType", Shape, rect, [](O* o) { return int(o->objBrushStyle()); },
                                                {0, 1, 15}, 16);
        c << prop<FillSolidCommand, O, unsigned int>("FillSolid", Shape, rect, [](O* o) { return o->objBrushColor(); },
                                                     {0xff000000u, 0xffff0000u, 0xff00ff00u}, 0xff0000ffu);
        c << prop<FillFromColorCommand, O, unsigned int>("FillFromColor", Shape, rect, [](O* o) { return o->objGradientFromClr(); },
                                                         {0xff000000u, 0xffff0000u, 0xff00ff00u}, 0xff0000ffu);
        c << prop<FillToColorCommand, O, unsigned int>("FillToColor", Shape, rect, [](O* o) { return o->objGradientToClr(); },
                                                       {0xff000000u, 0xffff0000u, 0xff00ff00u}, 0xff0000ffu);
        c << prop<FillGradientX1Command, O, double>("FillGradientX1", Shape, rect, [](O* o) { return o->objGradientX1(); },
                                                    {0.1, 0.2, 0.3}, 0.9);
        c << prop<FillGradientY1Command, O, double>("FillGradientY1", Shape, rect, [](O* o) { return o->objGradientY1(); },
                                                    {0.1, 0.2, 0.3}, 0.9);
        c << prop<FillGradientX2Command, O, double>("FillGradientX2", Shape, rect, [](O* o) { return o->objGradientX2(); },
                                                    {0.1, 0.2, 0.3}, 0.9);
        c << prop<FillGradientY2Command, O, double>("FillGradientY2", Shape, rect, [](O* o) { return o->objGradientY2(); },
                                                    {0.1, 0.2, 0.3}, 0.9);
        // The value this command sets is read back through objGradientAngle.
        c << prop<FillGrandientRadiusCommand, O, double>("FillGrandientRadius", Shape, rect,
                                                         [](O* o) { return o->objGradientAngle(); }, {10, 20, 30}, 45);
        c << prop<AlignmentCommand, O, int>("Alignment", Text, txt, [](O* o) { return o->objAlignment(); }, {33, 130, 68}, 66);
        // Shapes.
        c << prop<ShapeCommand, O, int>("Shape", Shape, rect, [](O* o) { return int(o->objClipShape()); }, {0, 1, 2}, 3);
        c << prop<ShapeSideCommand, O, int>("ShapeSide", Shape, rect, [](O* o) { return o->objPolygonNum(); }, {3, 6, 8}, 5);
        c << prop<ShapeAngleCommand, O, int>("ShapeAngle", Shape, rect, [](O* o) { return int(o->objPolygonStartAngle()); },
                                             {0, 30, 60}, 45);
        {
            Case s;
            s.name = "ShapeRadius";
            s.type = Shape;
            // The radii are tested on a rounded rectangle, while the other shape commands use a
            // plain one.
            s.shape = SHAPE_ROUNDRECT;
            s.hasSelection = true;
            // The two radii change together and are compared together. The pairs are uneven except
            // for one, so swapped radii show: "1/2" would read "2/1".
            s.read = [](O* o) { return QStringLiteral("%1/%2").arg(o->objOvalXRadius()).arg(o->objOvalYRadius()); };
            const QVector<QPair<double, double>> olds = {{1, 2}, {3, 1}, {2, 2}};
            s.one = [olds](O* o, int i, Canvas*) -> QUndoCommand* {
                const auto v = i < 0 ? qMakePair(4.0, 5.0) : olds.at(i);
                // Both old radii come first and then both new ones, unlike the paired order of the
                // spacing command.
                return new ShapeRadiusCommand(o, o->objOvalXRadius(), o->objOvalYRadius(), v.first, v.second);
            };
            s.many = [](const QList<O*>& objects, Canvas*) -> QUndoCommand* {
                QVector<O*> os;
                QVector<double> xs, ys;
                for (O* o : objects) {
                    os << o;
                    xs << o->objOvalXRadius();
                    ys << o->objOvalYRadius();
                }
                return new ShapeRadiusCommand(os, xs, ys, 4.0, 5.0);
            };
            // The texts of the pairs in olds above, in the same order; both lists have to be
            // changed together.
            s.olds = QStringList{"1/2", "3/1", "2/2"};
            s.fresh = "4/5";
            c << s;
        }
        // Counter and date texts.
        c << prop<TextCurrentCounterCommand, T, QString>("TextCurrentCounter", Text, cnt, [](T* t) { return t->fontCounter(); },
                                                         {"5", "17", "-3"}, "123");
        // Counter limits are kept as text, so the values are strings and include a negative one.
        c << prop<TextMinCounterCommand, T, QString>("TextMinCounter", Text, cnt, [](T* t) { return t->fontMinValue(); },
                                                     {"0", "2", "-5"}, "3");
        c << prop<TextMaxCounterCommand, T, QString>("TextMaxCounter", Text, cnt, [](T* t) { return t->fontMaxValue(); },
                                                     {"100", "200", "300"}, "999");
        c << prop<TextIncrementCounterCommand, T, int>("TextIncrementCounter", Text, cnt,
                                                       [](T* t) { return t->fontIncreaseValue(); }, {2, 3, 4}, 5);
        c << prop<TextDigitCounterCommand, T, int>("TextDigitCounter", Text, cnt, [](T* t) { return t->fontDigitsNum(); },
                                                   {3, 5, 7}, 9);
        c << prop<TextJustfyWithZeroCommand, T, bool>("TextJustfyWithZero", Text, cnt, [](T* t) { return t->isJustifyZero(); },
                                                      {false, true, false}, true);
        // A date format needs the date text shape; the counter cases above use the counter shape.
        c << prop<TextDateFormatCommand, T, QString>("TextDateFormat", Text, SHAPE_DATETIME,
                                                     [](T* t) { return t->fontDateFormat(); },
                                                     {"yyyy", "yyyy-MM", "dd.MM.yyyy"}, "yyyy-MM-dd hh:mm");
        return c;
    }();
    return all;
}

} // namespace

// Each test, and each data row, gets a new card with two faces. The helpers work on the front
// face; the back is used only where ids have to be compared across both. Changes go through
// pushCommand, which puts the command on the undo stack and thereby runs it, and the stack is then
// stepped back and forth through the manager as a user would.
class TestPropertyCommands : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: created in init and deleted in cleanup, also after a failed test.
    // Objects and commands made by a test must not be used after that.
    TwoFaces* card = nullptr;
    Canvas* face() { return &card->front; }
    ObjManage* manage() { return card->front.objManage(); }
    QUndoStack* stack() { return manage()->undoStack(); }

    // Puts n objects of the case on the front face, staggered so that they do not coincide: object
    // 2 starts at (55, 29). With prepare, object i gets old value i, so c.olds must have at least
    // n entries; without it the objects keep what makeObject gave them.
    QList<ScenixPrototype*> addObjects(const Case& c, int n, bool prepare)
    {
        QList<ScenixPrototype*> objects;
        for (int i = 0; i < n; ++i) {
            ScenixPrototype* o = makeObject(face(), c.type, c.shape, QRectF(5 + 25 * i, 5 + 12 * i, 20, 10));
            if (auto* p = qobject_cast<ScenixPicture*>(o))
                p->setPictureImage(filled(60, 40, Qt::gray));
            manage()->pushCommand(new AddCommand(o, face()));
            // Gives each text its own content, so exchanged objects show in the face text. For the
            // TextContent case the prepared value then replaces it.
            if (auto* t = qobject_cast<ScenixText*>(o))
                manage()->pushCommand(new TextContent(t, manage(), t->fontText(), QStringLiteral("Text %1").arg(i)));
            // Each object its own old value, set by the command itself so
            // that the object is refreshed the way undo refreshes it.
            if (prepare)
                manage()->pushCommand(c.one(o, i, face()));
            objects << o;
        }
        // The set-up steps leave the stack, so a test counts from zero and its undo cannot reach
        // back into them.
        manage()->clearUndoStack();
        return objects;
    }

private Q_SLOTS:
    void init() { card = new TwoFaces; }
    void cleanup()
    {
        delete card;
        card = nullptr;
    }

    void roundTrip_data();
    void roundTrip();
    void emptySelection_data();
    void emptySelection();
    void noMerging();
    void commandTexts();
    void fontSizeRefitsSingleLineOnly();
    void formatTypeBothWays();
    void moduleWidthKeepsRegionFlag();
    void symbologyUndoKeepsComposite();
    void compositeEncodesPrimaryAndComponent();
    void protectTogglesHandles();
    void renamedIdStaysReserved();
    void undoneIdTakenOnTheOtherFace();
    void counterMinimumRaisesValueAndDigits();
    void shortOldValuesLeaveTheRestAlone();
    void renderedBarcodeFollowsUndo();
    void barcodeFillFollowsFillType();
};

// The rows carry an index into cases(), as a Case is no registered Qt type. "FontBold one" runs
// the constructor for a single object and "FontBold three" the one for a selection.
void TestPropertyCommands::roundTrip_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("selection");
    for (int i = 0; i < cases().size(); ++i) {
        const Case& c = cases().at(i);
        QTest::newRow(qPrintable(QStringLiteral("%1 one").arg(c.name))) << i << false;
        if (c.hasSelection)
            QTest::newRow(qPrintable(QStringLiteral("%1 three").arg(c.name))) << i << true;
    }
}

void TestPropertyCommands::roundTrip()
{
    QFETCH(int, index);
    QFETCH(bool, selection);
    const Case& c = cases().at(index);
    // Every object starts with a different old value where the property allows it. The reads below
    // prove the set-up, since an object that never took its old value would make the later undo
    // check meaningless.
    const QList<ScenixPrototype*> objects = addObjects(c, selection ? 3 : 1, true);
    for (int i = 0; i < objects.size(); ++i)
        QCOMPARE(c.read(objects.at(i)), c.olds.at(i));

    const QString before = faceText(face());
    // The push itself applies the new value. The index -1 asks for the new value instead of one of
    // the old ones.
    manage()->pushCommand(selection ? c.many(objects, face()) : c.one(objects.first(), -1, face()));
    // One step for the whole selection, so a single undo takes back all three objects.
    QCOMPARE(stack()->count(), 1);
    for (ScenixPrototype* o : objects)
        QCOMPARE(c.read(o), c.fresh);
    const QString after = faceText(face());
    // Catches a command that changes a getter's answer but nothing in the written face, and a case
    // whose new value equals its old one.
    QVERIFY2(after != before, "the face text shows no change");

    // The second round catches commands that are right only once, for example because undo or redo
    // overwrites the stored old value.
    for (int round = 0; round < 2; ++round) {
        manage()->onUndoRequested();
        for (int i = 0; i < objects.size(); ++i)
            QCOMPARE(c.read(objects.at(i)), c.olds.at(i));
        QCOMPARE(faceText(face()), before);
        manage()->onRedoRequested();
        for (ScenixPrototype* o : objects)
            QCOMPARE(c.read(o), c.fresh);
        QCOMPARE(faceText(face()), after);
    }
}

// Only commands with a selection constructor take part, as many gives nullptr for the rest.
void TestPropertyCommands::emptySelection_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i) {
        if (cases().at(i).hasSelection)
            QTest::newRow(cases().at(i).name) << i;
    }
}

void TestPropertyCommands::emptySelection()
{
    QFETCH(int, index);
    const Case& c = cases().at(index);
    // Two unselected objects stand on the face, so a command that reaches beyond its own list
    // would change the text.
    addObjects(c, 2, false);
    const QString before = faceText(face());
    manage()->pushCommand(c.many({}, face()));
    // Even an empty selection counts as a step, and its undo has to move the stack back to index 0
    // without harm.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(faceText(face()), before);
    manage()->onUndoRequested();
    QCOMPARE(faceText(face()), before);
    QCOMPARE(stack()->index(), 0);
}

// QUndoStack can merge neighbouring commands with the same id. Here two changes of one property in
// a row must stay two steps.
void TestPropertyCommands::noMerging()
{
    auto* t = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8)));
    manage()->pushCommand(new AddCommand(t, face()));
    manage()->clearUndoStack();
    manage()->pushCommand(new FontBoldCommand(t, false, true));
    manage()->pushCommand(new FontBoldCommand(t, true, false));
    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 20, 40, 15)));
    manage()->pushCommand(new AddCommand(b, face()));
    manage()->pushCommand(new BarcodeFillColorCommand(b, Qt::black, Qt::red));
    manage()->pushCommand(new BarcodeFillColorCommand(b, Qt::red, Qt::blue));
    // The stack was cleared after the text was added, leaving bold on, bold off, the added
    // barcode, red and blue: five steps. Merging would give fewer.
    QCOMPARE(stack()->count(), 5);
    // Four undos follow. The first goes from blue back to red, the second undoes red, the third
    // takes the barcode off the face, and the fourth undoes bold off, so the text is bold again.
    // The barcode is read only while it is still on the face.
    manage()->onUndoRequested();
    QCOMPARE(b->zintWrapper()->getFgColor(), QColor(Qt::red));
    manage()->onUndoRequested();
    manage()->onUndoRequested();
    manage()->onUndoRequested();
    QVERIFY(t->isBold());
}

void TestPropertyCommands::commandTexts()
{
    auto* t = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8)));
    manage()->pushCommand(new AddCommand(t, face()));
    auto* stretch = new FontStretchCommand(t, 100, 120);
    // The constructor leaves the text empty; redo and undo each set their own, and the two strings
    // differ. They are compared letter by letter, so their spelling is part of what is tested.
    QVERIFY(stretch->text().isEmpty());
    manage()->pushCommand(stretch);
    QCOMPARE(stretch->text(), QStringLiteral("StrethValue"));
    manage()->onUndoRequested();
    QCOMPARE(stretch->text(), QStringLiteral("Streth Value"));

    auto* format = new FontFormatType(t, TEXT_SINGLE_LINE, TEXT_PARAGRAPH);
    // The stretch command was undone, so this push removes it from the stack and deletes it. The
    // pointer stretch must not be used from here on.
    manage()->pushCommand(format);
    auto* content = new TextContent(t, manage(), t->fontText(), QString());
    manage()->pushCommand(content);
    auto* output = new TextOutputTypeCommand(t, TEXT_OUTPUT_PLAIN, TEXT_OUTPUT_PINYIN);
    manage()->pushCommand(output);
    QVERIFY(format->text().isEmpty());
    QVERIFY(content->text().isEmpty());
    QVERIFY(output->text().isEmpty());
    // An empty text leaves one blank on the object; undo brings the old one.
    QCOMPARE(t->fontText(), QStringLiteral(" "));
    // The first undo takes back the output type, the second the content.
    manage()->onUndoRequested();
    manage()->onUndoRequested();
    QVERIFY(t->fontText() != QStringLiteral(" "));

    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 20, 40, 15)));
    // The output and content commands were undone, so this push deletes them too; their texts had
    // to be read before.
    manage()->pushCommand(new AddCommand(b, face()));
    auto* barcodeContent = new BarcodeContentCommand(b, b->contentText(), QStringLiteral("777"));
    manage()->pushCommand(barcodeContent);
    QVERIFY(barcodeContent->text().isEmpty());

    auto* parent = new FillColor;
    // The result of new is not kept because the parent owns its children. They are applied and
    // undone with it, and only the parent is pushed.
    new FillColorTypeCommand(t, int(t->objBrushStyle()), 15, parent);
    auto* child = new FillGradientX1Command(t, t->objGradientX1(), 0.25, parent);
    manage()->pushCommand(parent);
    QVERIFY(parent->text().isEmpty());
    QCOMPARE(child->text(), QStringLiteral("X1"));
    QCOMPARE(int(t->objBrushStyle()), 15);
    manage()->onUndoRequested();
    QCOMPARE(int(t->objBrushStyle()), 0);
    // The start value had been read when the child was built, before the parent ran, so undo
    // returns to the untouched 0.0.
    QCOMPARE(t->objGradientX1(), 0.0);
}

// A single line takes its box from its text, while a paragraph keeps the box it was given and
// wraps inside it. One object of each kind gets the doubled font size.
void TestPropertyCommands::fontSizeRefitsSingleLineOnly()
{
    auto* line = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8)));
    auto* para = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 25, 40, 20)));
    manage()->pushCommand(new AddCommand(line, face()));
    manage()->pushCommand(new AddCommand(para, face()));
    // Both objects are made as single lines; this step turns the second into a paragraph before
    // the boxes are measured.
    manage()->pushCommand(new FontFormatType(para, TEXT_SINGLE_LINE, TEXT_PARAGRAPH));
    manage()->clearUndoStack();
    const QRectF lineBefore = line->sceneBoundingRect();
    const QRectF paraBefore = para->sceneBoundingRect();

    manage()->pushCommand(new FontSizeCommand(line, manage(), line->fontPtSz(), line->fontPtSz() * 2));
    manage()->pushCommand(new FontSizeCommand(para, manage(), para->fontPtSz(), para->fontPtSz() * 2));
    // The size doubles, but the check asks for only 1.5 times, as fonts do not scale exactly and a
    // box may include a fixed margin.
    QVERIFY(line->sceneBoundingRect().width() > lineBefore.width() * 1.5);
    QVERIFY(line->sceneBoundingRect().height() > lineBefore.height() * 1.5);
    QCOMPARE(para->sceneBoundingRect(), paraBefore);
    // The millimetres follow the refit.
    QVERIFY(qAbs(line->phyRect().width() - line->sceneBoundingRect().width() / 10) < 0.5);
    manage()->onUndoRequested();
    manage()->onUndoRequested();
    // Undo has to bring back the exact box, not one fitted anew that comes out slightly different.
    QCOMPARE(line->sceneBoundingRect(), lineBefore);
    QCOMPARE(para->sceneBoundingRect(), paraBefore);
}

void TestPropertyCommands::formatTypeBothWays()
{
    auto* t = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8)));
    manage()->pushCommand(new AddCommand(t, face()));
    // The text is long, so the change to a paragraph has a visible effect on it.
    manage()->pushCommand(new TextContent(t, manage(), t->fontText(), QStringLiteral("a fairly long single line")));
    manage()->clearUndoStack();
    const QString single = faceText(face());
    const QRectF singleBox = t->sceneBoundingRect();
    manage()->pushCommand(new FontFormatType(t, TEXT_SINGLE_LINE, TEXT_PARAGRAPH));
    QCOMPARE(t->fontFormatType(), TEXT_PARAGRAPH);
    const QString paragraph = faceText(face());
    QVERIFY(paragraph != single);
    // This is a second forward step, not an undo. Going back to a single line must fit the box to
    // the text again and arrive at the same rectangle as at the start.
    manage()->pushCommand(new FontFormatType(t, TEXT_PARAGRAPH, TEXT_SINGLE_LINE));
    QCOMPARE(t->sceneBoundingRect(), singleBox);
    // The two undos pass through the paragraph state, and each has to match the text recorded at
    // that point.
    manage()->onUndoRequested();
    QCOMPARE(faceText(face()), paragraph);
    manage()->onUndoRequested();
    QCOMPARE(faceText(face()), single);
}

void TestPropertyCommands::moduleWidthKeepsRegionFlag()
{
    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 15)));
    manage()->pushCommand(new AddCommand(b, face()));
    // Set directly and not by a command, so no undo step exists for it. Whatever the flag does
    // during the steps below comes from those commands.
    b->setIsKeepRegionSz(true);
    const double width = b->sceneBoundingRect().width();
    manage()->pushCommand(new BarcodeModxCommand(b, b->modX(), b->modX() * 2));
    // The command clears the flag while it works and has to set it again afterwards, on redo and
    // on undo alike.
    QVERIFY(b->isKeepRegionSz());
    // Applied with the flag cleared, so the symbol grew.
    QVERIFY(b->sceneBoundingRect().width() > width * 1.5);
    manage()->onUndoRequested();
    QVERIFY(b->isKeepRegionSz());
    QCOMPARE(b->sceneBoundingRect().width(), width);
    // The height command must leave the flag alone as well.
    manage()->pushCommand(new BarcodeModyCommand(b, b->modY(), b->modY() + 3));
    QVERIFY(b->isKeepRegionSz());
}

// A symbology that takes no component clears the composite flag as a side effect. Undo has to
// restore the flag and the data along with the symbology, although the command is given only the
// two symbology numbers.
void TestPropertyCommands::symbologyUndoKeepsComposite()
{
    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 15)));
    manage()->pushCommand(new AddCommand(b, face()));
    manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), QStringLiteral("1234567")));
    manage()->pushCommand(new BarcodeComponentDataCommand(b, b->componentText(), QStringLiteral("[21]A1")));
    manage()->pushCommand(new BarcodeIsCompositeCommand(b, false, true));
    const int start = b->symbology();
    // Changes from the symbology to itself, so the code has passed through this command once
    // before the state is recorded. The undo below passes through the same command and can then be
    // compared with it exactly.
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, start, start));
    manage()->clearUndoStack();
    const QString composite = faceText(face());
    const QByteArray primary = b->zintWrapper()->primaryData();

    // Code 39 takes no component: the flag goes.
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, start, 8));
    QVERIFY(!b->isComponent());
    QCOMPARE(b->symbology(), 8);
    manage()->onUndoRequested();
    QVERIFY(b->isComponent());
    QCOMPARE(b->symbology(), start);
    // The primary data lives in the wrapper, apart from the flag and the symbology, so it is
    // checked by itself.
    QCOMPARE(b->zintWrapper()->primaryData(), primary);
    QCOMPARE(faceText(face()), composite);
    // Redo has to clear the flag again, not just set the symbology.
    manage()->onRedoRequested();
    QVERIFY(!b->isComponent());
}

// Checks which text ends up in which wrapper field. In a composite code the content "1234567"
// becomes the primary data and the component "[21]A1" the encoded data; without the flag the
// content itself is the encoded data.
void TestPropertyCommands::compositeEncodesPrimaryAndComponent()
{
    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 15)));
    manage()->pushCommand(new AddCommand(b, face()));
    manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), QStringLiteral("1234567")));
    manage()->pushCommand(new BarcodeComponentDataCommand(b, b->componentText(), QStringLiteral("[21]A1")));
    manage()->pushCommand(new BarcodeIsCompositeCommand(b, false, true));
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, b->symbology(), 130));
    QCOMPARE(b->zintWrapper()->primaryData(), QByteArray("1234567"));
    QCOMPARE(b->zintWrapper()->encodeData(), QByteArray("[21]A1"));
    // Without the flag the content alone is encoded.
    manage()->pushCommand(new BarcodeIsCompositeCommand(b, true, false));
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, 130, 20));
    QCOMPARE(b->zintWrapper()->encodeData(), QByteArray("1234567"));
}

// A protected object cannot be dragged. The command has to change the graphics item flag together
// with the stored property, and undo has to restore both.
void TestPropertyCommands::protectTogglesHandles()
{
    ScenixPrototype* o = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
    manage()->pushCommand(new AddCommand(o, face()));
    QVERIFY(o->flags() & QGraphicsItem::ItemIsMovable);
    manage()->pushCommand(new ItemOptionCommand(o, false, true));
    QVERIFY(!(o->flags() & QGraphicsItem::ItemIsMovable));
    manage()->onUndoRequested();
    QVERIFY(o->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!o->isProtect());
}

void TestPropertyCommands::renamedIdStaysReserved()
{
    ScenixPrototype* first = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
    manage()->pushCommand(new AddCommand(first, face()));
    const QString oldId = first->objID();
    // The command alone has to tell the manager about the new id; undoneIdTakenOnTheOtherFace
    // first calls changeObjectId, as an edit of the name would.
    manage()->pushCommand(new ItemIdCommand(first, oldId, QStringLiteral("Rect_7")));
    QVERIFY(manage()->containsId(QStringLiteral("Rect_7")));
    QVERIFY(!manage()->containsId(oldId));
    // A new object may take the freed id, never the taken one.
    ScenixPrototype* second = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 25, 20, 10));
    manage()->pushCommand(new AddCommand(second, face()));
    QVERIFY(second->objID() != QStringLiteral("Rect_7"));
    // The first undo takes back the second object, the next one the renaming. By then the old id
    // has to be free again for the first object.
    manage()->onUndoRequested();
    manage()->onUndoRequested();
    QCOMPARE(first->objID(), oldId);
    QVERIFY(!manage()->objectIds().contains(QStringLiteral("Rect_7")));
}

void TestPropertyCommands::undoneIdTakenOnTheOtherFace()
{
    // Renamed on the front, its old id taken on the back: undoing the front
    // step must not give both objects one id.
    ScenixPrototype* first = makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
    manage()->pushCommand(new AddCommand(first, face()));
    // Each face has its own manager and its own undo steps, so the front cannot undo what happened
    // on the back.
    ObjManage* backManage = card->back.objManage();
    ScenixPrototype* second = makeObject(&card->back, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 25, 20, 10));
    backManage->pushCommand(new AddCommand(second, &card->back));
    const QString oldId = first->objID();
    // The manager is asked first and returns false if it refuses the id; the command is then
    // pushed for the change already made.
    QVERIFY(manage()->changeObjectId(QStringLiteral("Renamed"), first));
    manage()->pushCommand(new ItemIdCommand(first, oldId, QStringLiteral("Renamed")));
    const QString secondOld = second->objID();
    // Accepted because the front object gave up this id when it was renamed. From here on, undoing
    // that renaming would produce a duplicate.
    QVERIFY(backManage->changeObjectId(oldId, second));
    backManage->pushCommand(new ItemIdCommand(second, secondOld, oldId));
    const int steps = stack()->count();
    manage()->onUndoRequested();
    QCOMPARE(first->objID(), QStringLiteral("Renamed"));
    QCOMPARE(second->objID(), oldId);
    // The step that could not be undone is dropped instead of staying on the stack, so the count
    // falls by one and the ids remain as they were.
    QCOMPARE(stack()->count(), steps - 1);
    // The back's own undo still works, and the front's redo has nothing to redo.
    backManage->onUndoRequested();
    QCOMPARE(second->objID(), secondOld);
    // The dropped step must not come back as something to redo, even though its old id has just
    // become free again.
    manage()->onRedoRequested();
    QCOMPARE(first->objID(), QStringLiteral("Renamed"));
    QStringList ids = manage()->objectIds() + backManage->objectIds();
    // removeDuplicates returns how many entries it removed, so 0 means that no id occurs twice on
    // the two faces together.
    QCOMPARE(ids.removeDuplicates(), 0);
}

void TestPropertyCommands::counterMinimumRaisesValueAndDigits()
{
    auto* t = static_cast<ScenixText*>(makeObject(face(), OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 5, 20, 8)));
    manage()->pushCommand(new AddCommand(t, face()));
    manage()->pushCommand(new TextCurrentCounterCommand(t, t->fontCounter(), QStringLiteral("5")));
    manage()->pushCommand(new TextDigitCounterCommand(t, t->fontDigitsNum(), 2));
    // With zeros filled in, the number of digits shows in the drawn text and so in the width of
    // the box.
    manage()->pushCommand(new TextJustfyWithZeroCommand(t, t->isJustifyZero(), true));
    manage()->clearUndoStack();
    const QString before = faceText(face());
    const double width = t->sceneBoundingRect().width();

    // The counter panel's step for a new minimum of 1000.
    auto* step = new QUndoCommand;
    // All three children read their old values here, before any of them has run, so each records
    // the state before the whole step. They belong to step and are undone together with it.
    new TextCurrentCounterCommand(t, t->fontCounter(), QStringLiteral("1000"), step);
    // The minimum 1000 has four digits and the counter had two, so the digits rise with it.
    new TextDigitCounterCommand(t, t->fontDigitsNum(), 4, step);
    new TextMinCounterCommand(t, t->fontMinValue(), QStringLiteral("1000"), step);
    manage()->pushCommand(step);
    QCOMPARE(t->fontCounter(), QStringLiteral("1000"));
    QVERIFY(t->sceneBoundingRect().width() > width);
    // One undo takes back value, digits and minimum together; the face text shows whether any of
    // the three was missed.
    manage()->onUndoRequested();
    QCOMPARE(faceText(face()), before);
    QCOMPARE(t->fontDigitsNum(), 2);

    // Fewer digits shows at once, and the box follows the text.
    manage()->pushCommand(new TextDigitCounterCommand(t, 2, 6));
    // Six digits instead of two make the filled text longer, so the box has to grow, and undo has
    // to shrink it to the old width exactly.
    const double wide = t->sceneBoundingRect().width();
    QVERIFY(wide > width);
    manage()->onUndoRequested();
    QCOMPARE(t->sceneBoundingRect().width(), width);
}

// A selection command gets three objects but only one old value. The objects without an old value
// have to be left out of both redo and undo, since there would be nothing to restore them to and
// reading past the list would be out of bounds.
void TestPropertyCommands::shortOldValuesLeaveTheRestAlone()
{
    QList<ScenixPrototype*> objects;
    // The same objects as in the list, in the container type that the constructor takes.
    QVector<ScenixPrototype*> vector;
    for (int i = 0; i < 3; ++i) {
        objects << makeObject(face(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5 + 15 * i, 20, 10));
        manage()->pushCommand(new AddCommand(objects.last(), face()));
        vector << objects.last();
    }
    manage()->clearUndoStack();
    const QString before = faceText(face());
    // Object 0 is paired with the one value and turns blue; object 2 has no partner and keeps its
    // colour.
    manage()->pushCommand(new FillSolidCommand(vector, {0xff000000u}, 0xff0000ffu));
    QCOMPARE(objects.at(0)->objBrushColor(), 0xff0000ffu);
    QVERIFY(objects.at(2)->objBrushColor() != 0xff0000ffu);
    manage()->onUndoRequested();
    QCOMPARE(faceText(face()), before);
}

// Reads the drawn symbol with an independent program. The other tests compare stored values; this
// one shows that undo also redraws the code, since a stale picture would still decode to the newer
// text.
void TestPropertyCommands::renderedBarcodeFollowsUndo()
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // Without the reader the test is skipped, not failed.
    if (zbarimg.isEmpty())
        QSKIP("zbarimg is not installed");
    QTemporaryDir dir;
    auto decode = [&](const QString& name) {
        QImage image(856, 540, QImage::Format_RGB32);
        // The image starts uninitialised, and the reader needs a light surrounding around the
        // symbol.
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is saved.
            QPainter painter(&image);
            face()->renderToPainter(&painter, QRectF(image.rect()));
        }
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        if (!image.save(path))
            return QStringLiteral("not saved");
        QProcess zbar;
        // The raw option leaves out the symbology name that zbarimg otherwise puts before the
        // data, so the output can be compared with the content directly.
        zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), path});
        zbar.waitForFinished(60000);
        // If nothing is recognised the result is empty, which matches none of the expected texts.
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    };

    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(10, 5, 30, 30)));
    manage()->pushCommand(new AddCommand(b, face()));
    // The number 58 selects QR Code here and 20 selects Code 128, as the steps further down show.
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, b->symbology(), 58));
    manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), QStringLiteral("FIRST-42")));
    QCOMPARE(decode("first"), QStringLiteral("FIRST-42"));
    manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), QStringLiteral("SECOND-7")));
    QCOMPARE(decode("second"), QStringLiteral("SECOND-7"));
    // Undoes only the second content, so the drawing has to show the first one again.
    manage()->onUndoRequested();
    QCOMPARE(decode("undone"), QStringLiteral("FIRST-42"));

    // Symbology: Code 128 and back to QR Code.
    manage()->pushCommand(new BarcodeTypeCommand(face(), b, 0, 0, 0, 0, 58, 20));
    QCOMPARE(decode("code128"), QStringLiteral("FIRST-42"));
    manage()->onUndoRequested();
    // Checks the stored symbology and then the drawing. The content has survived both changes of
    // symbology, as "FIRST-42" is decoded each time.
    QCOMPARE(b->symbology(), 58);
    QCOMPARE(decode("qr again"), QStringLiteral("FIRST-42"));
}

void TestPropertyCommands::barcodeFillFollowsFillType()
{
    auto* b = static_cast<ScenixBarcode*>(makeObject(face(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 15)));
    manage()->pushCommand(new AddCommand(b, face()));
    // The colour is set first and the fill type afterwards, so the type command has to pick up a
    // colour that is already stored.
    manage()->pushCommand(new FillSolidCommand(b, b->objBrushColor(), 0xffff0000u));
    manage()->pushCommand(new FillColorTypeCommand(b, int(b->objBrushStyle()), 1));
    // The wrapper paints its own background, so the fill of the object has to be carried over to
    // its brush: type 1 gives a solid brush in the stored red.
    QCOMPARE(b->zintWrapper()->backBrush().style(), Qt::SolidPattern);
    QCOMPARE(b->zintWrapper()->backBrush().color(), QColor(0xffff0000u));
    manage()->pushCommand(new FillColorTypeCommand(b, 1, 0));
    // Type 0 has to remove the brush altogether; a brush left over from the step before would go
    // on painting red.
    QCOMPARE(b->zintWrapper()->backBrush().style(), Qt::NoBrush);
}

// Supplies a main that creates the application object before any test runs, which fonts and
// graphics scenes need.
QTEST_MAIN(TestPropertyCommands)
#include "tst_property_commands.moc"
