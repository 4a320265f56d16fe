/*
 * Drives the barcode property panel through its own widgets and checks what reaches the barcode
 * item: symbology, options, undo steps and matrix size. A test builds a PanelFixture, adds an
 * item, gives it a symbology and selects it, which binds the panel's sections to it; from then on
 * a widget change travels through an undo command to the item and its zint wrapper. The later
 * tests also render the card face to a PNG, have an outside program decode it, and compare row
 * counts with the zint command line. The decoding tests skip when their reader is absent.
 */
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "binding/BarcodeTables.h"
#include "binding/sections/Section2DComponent.h"
#include "binding/sections/SectionAztecCode.h"
#include "binding/sections/SectionDataMatrix.h"
#include "binding/sections/SectionEncoding.h"
#include "binding/sections/SectionMicroQR.h"
#include "binding/sections/SectionMsiPlessey.h"
#include "binding/sections/SectionPDF417.h"
#include "binding/sections/SectionQR.h"
#include "binding/sections/SectionReadableText.h"
#include "binding/sections/SectionUPC.h"
#include "design/commands/BarcodeCommand.h"
#include "panel_fixture.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

using namespace BarcodeTables;

namespace {

// Hands the item the symbology through an undo step of its own, then
// forgets the step so tests count their own.
void setType(PanelFixture& f, ScenixBarcode* b, int symbology, int inputMode = 0)
{
    // The command takes old and new values in pairs. The EAN option is passed as both, so this
    // setup changes the input mode and symbology and leaves that option as it was.
    f.manage()->pushCommand(new BarcodeTypeCommand(f.front(), b, b->zintWrapper()->inputMode(), inputMode,
                                                   b->zintWrapper()->getEANoption(),
                                                   b->zintWrapper()->getEANoption(), b->symbology(), symbology));
    // Clearing drops the history and keeps the applied type, so a later undo cannot go back past
    // the setup.
    f.stack()->clear();
}

// The face rendered the way it is exported, saved for an outside reader.
// The selection frame would cross the symbol's quiet zone: the item is
// rendered unselected, then selected again.
QString render(PanelFixture& f, ScenixBarcode* b, const QTemporaryDir& dir, const QString& name)
{
    f.clearSelection();
    QImage image(856 * 2, 540 * 2, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels. The white fill sets them and gives
    // the symbol its light background.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own, so drawing has ended before the image is saved.
        QPainter painter(&image);
        f.front()->renderToPainter(&painter, QRectF(image.rect()));
    }
    // Selecting again binds the panel to the item once more, so callers can go on using the
    // section widgets after a render.
    f.select({b});
    const QString path = dir.filePath(name);
    // A failed save gives an empty path. The reader then has no image to decode, and the caller's
    // text comparison fails.
    return image.save(path) ? path : QString();
}

// Returns standard output without its surrounding white space, so a decoder's final newline does
// not spoil an exact comparison. A program that does not start gives an empty string, not an error
// of its own.
QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// With --raw the data comes without the symbology prefix, and -q drops the summary, so the output
// can equal the encoded text.
QString zbarRead(const QString& path)
{
    return run(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
}

// -N1 stops the search after the first symbol, which keeps the scan of a whole card short.
QString dmtxRead(const QString& path)
{
    return run(QStringLiteral("dmtxread"), {QStringLiteral("-N1"), path});
}

// "format<TAB>text" for every symbol ZXing finds.
QString zxingRead(const QString& path)
{
    // The image is reduced to 8-bit grey before reading. One line is printed per symbol, so
    // comparing with a single line also proves that exactly one symbol was found.
    static const char script[] = "import sys, numpy, zxingcpp\n"
                                 "from PIL import Image\n"
                                 "image = numpy.asarray(Image.open(sys.argv[1]).convert('L'))\n"
                                 "for r in zxingcpp.read_barcodes(image):\n"
                                 "    print(r.format.name + '\\t' + r.text)\n";
    // The system interpreter: it has the binding, a shim on PATH may not.
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
}

// Tries the imports that zxingRead needs. QProcess::execute returns a negative value when the
// interpreter cannot start or crashes, and a failed import exits non-zero, so both count as
// absent.
bool haveZxing()
{
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QStringLiteral("import numpy, zxingcpp, PIL")}) == 0;
}

// Rows of zint's own matrix for the same options.
int zintRows(const QStringList& args)
{
    QProcess zint;
    // --dump prints the matrix as text, one line per row, so the number of lines is the number of
    // rows.
    zint.start(QStringLiteral("zint"), QStringList{QStringLiteral("--dump")} + args);
    zint.waitForFinished(60000);
    const QString out = QString::fromUtf8(zint.readAllStandardOutput()).trimmed();
    // Splitting an empty string gives a list of one empty entry. Without this test a zint that
    // printed nothing would count as one row instead of 0.
    return out.isEmpty() ? 0 : out.split('\n').size();
}

} // namespace

// Holds no data members: the tests build their own fixture, so they share no selection, item or
// undo stack and can run in any order.
class TstBarcodePanel : public QObject
{
    Q_OBJECT

private:
    BarcodePart* part(PanelFixture& f) { return f.container->barcodePart(); }
    template <typename S>
    S* section(PanelFixture& f, Section s)
    {
        // The list is indexed by the Section value, and S must be the class at that index. With a
        // wrong pair the cast gives null, and the callers use the pointer without a check.
        return qobject_cast<S*>(part(f)->sections().at(s));
    }
    ScenixBarcode* barcode(PanelFixture& f, int shape, int symbology, int inputMode = 0,
                           const QRectF& mm = QRectF(5, 5, 30, 30))
    {
        // The cast is unchecked, so shape must be one for which the fixture creates a
        // ScenixBarcode.
        auto* b = static_cast<ScenixBarcode*>(f.add(shape, nullptr, mm));
        // The type is set before the item is selected, so the panel loads the final symbology, and
        // the test begins with an empty undo stack.
        setType(f, b, symbology, inputMode);
        f.select({b});
        return b;
    }

private slots:
    // Shown sections, module height and height per type, and every hidden
    // section without a target.
    void sectionsFollowType_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("name");
        // The name is what the type box must show, not the row label. Several symbologies can
        // share one entry: 16 appears as Code 128 and 112 as Aztec Code.
        QTest::newRow("GS1-128") << 9 << 16 << "Code 128";
        QTest::newRow("expanded stacked") << 9 << 81 << "Databar Expanded Stacked";
        QTest::newRow("MSI") << 9 << 47 << "MSI Plessey";
        QTest::newRow("EAN-13") << 9 << 13 << "EAN-13";
        QTest::newRow("HIBC Aztec") << 10 << 112 << "Aztec Code";
        QTest::newRow("PDF417") << 10 << 55 << "PDF417";
        QTest::newRow("Micro QR") << 10 << 97 << "Micro QR Code";
    }
    void sectionsFollowType()
    {
        QFETCH(int, shape);
        QFETCH(int, symbology);
        QFETCH(QString, name);
        PanelFixture f;
        ScenixBarcode* b = barcode(f, shape, symbology);
        BarcodePart* p = part(f);
        QCOMPARE(p->typeBox->currentText(), name);
        TypeLayout layout;
        // The expected layout is looked up by the name the panel shows, so a type missing from the
        // table fails here, before its layout is compared.
        QVERIFY(typeLayout(name, &layout));
        // isHidden() reads the widget's own flag. isVisible() would also be false whenever a
        // parent is not on screen, whatever the panel had decided.
        QCOMPARE(p->moduleHeightBox->isHidden() == false, layout.moduleHeight);
        for (int s = 0; s < SectionCount; ++s) {
            const bool shown = layout.sections.contains(Section(s));
            QCOMPARE(p->sections()[s]->isHidden() == false, shown);
            QCOMPARE(p->sections()[s]->editTarget(), shown ? b : nullptr);
        }
        QCOMPARE(p->expandedHeight(), layout.expandHeight);
        // Binding the panel fills many widgets, and none of those changes may be taken for a
        // user's edit and pushed as a command.
        QCOMPARE(f.stack()->count(), 0);
    }

    // A type choice may change the symbology and the EAN option together, and a single undo must
    // restore both: 20 with option 2 becomes EAN-13 with option 3, then 20 with option 2 again.
    void typeChoiceIsOneStep()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 9, 20);
        BarcodePart* p = part(f);
        // Written straight to the wrapper, past the undo stack, so the type command must pick it
        // up as the old value.
        b->zintWrapper()->setEANoption(2);
        p->typeBox->setCurrentText("EAN-13");
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(b->zintWrapper()->getEANoption(), 3);
        QCOMPARE(p->typeBox->currentText(), QString("EAN-13"));
        QVERIFY(p->sections()[UPC]->isHidden() == false);
        f.undo();
        QCOMPARE(b->symbology(), 20);
        QCOMPARE(b->zintWrapper()->getEANoption(), 2);

        p->typeBox->setCurrentText("Databar Expanded Stacked");
        QCOMPARE(b->symbology(), 81);
        QVERIFY(p->moduleHeightBox->isHidden());
        // One type can show several sections at a time, and both of these must edit the same item.
        QCOMPARE(p->sections()[DatabarExpandedStacked]->editTarget(), b);
        QCOMPARE(p->sections()[Component2D]->editTarget(), b);
    }

    // Choosing PDF417 gives 55 in the decoding test below. With barcode format 2 set beforehand it
    // gives 56, the truncated form, and input mode 2 must survive the change.
    void truncatedPdfKeepsInputMode()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 10, 58, 2);
        b->setBarcodeFormat(2);
        part(f)->typeBox->setCurrentText("PDF417");
        QCOMPARE(b->symbology(), 56);
        QCOMPARE(int(b->zintWrapper()->inputMode()), 2);
    }

    void panelEdits()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 9, 20);
        BarcodePart* p = part(f);
        // The starting source is read from the item, so the undo check does not depend on what the
        // default is.
        const int before = b->textScource();
        p->dataSourceBox->setCurrentIndex(3);
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(b->textScource(), 3);
        f.undo();
        QCOMPARE(b->textScource(), before);
        p->colorButton->setCurrentColor(QColor("#ff0000"));
        QCOMPARE(b->zintWrapper()->getFgColor(), QColor("#ff0000"));
        // The mode is set on the item behind the panel's back. Deselecting and selecting makes the
        // panel load the item again and disable the colour button.
        b->setIsGrayscaleMode(true);
        f.clearSelection();
        f.select({b});
        QVERIFY(!p->colorButton->isEnabled());
    }

    // One command per change, index to option value; no step while syncing.
    void sectionChanges()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 10, 58);
        auto* qr = section<SectionQR>(f, QR);
        // In automatic mode the version box is hidden but already stands on its first entry, which
        // the next click applies.
        QVERIFY(qr->autoButton->isChecked());
        QVERIFY(qr->versionBox->isHidden());
        QCOMPARE(qr->versionBox->currentText(), QString("21 x 21 (Ver. 1)"));
        qr->adjustButton->click();
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(b->zintWrapper()->getQRcodeVersion(), 1);
        QVERIFY(b->autoSize());
        QVERIFY(qr->versionBox->isHidden() == false);
        // The version is the index plus one, since 0 stands for automatic: index 39 gives version
        // 40. A QR side is 17 + 4 x version modules, here 177.
        qr->versionBox->setCurrentIndex(39);
        QCOMPARE(b->zintWrapper()->getQRcodeVersion(), 40);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 177);
        QCOMPARE(b->zintWrapper()->getSymbolRow(),
                 zintRows({"-b", "58", "--vers=40", "-d", b->contentText()}));
        // The first undo goes from version 40 back to 1, the second from 1 to automatic, which
        // also restores the autoSize flag.
        f.undo();
        f.undo();
        QCOMPARE(b->zintWrapper()->getQRcodeVersion(), 0);
        QVERIFY(!b->autoSize());

        auto* enc = section<SectionEncoding>(f, Encoding);
        QCOMPARE(enc->encodingBox->currentText(), QString("Standard"));
        enc->encodingBox->setCurrentIndex(2);
        QCOMPARE(b->symbology(), 104);

        // setType bypasses the panel, so the item is selected afresh before its new section is
        // used. It also clears the stack, which is why steps are counted from a new baseline
        // below.
        setType(f, b, 55);
        f.clearSelection();
        f.select({b});
        auto* pdf = section<SectionPDF417>(f, PDF417);
        const int steps = f.stack()->count();
        // The level is the index minus one: entry 9 gives level 8, and entry 0 gives -1.
        pdf->errorBox->setCurrentIndex(9);
        QCOMPARE(b->zintWrapper()->getPDF417CorrectionLevel(), 8);
        pdf->errorBox->setCurrentIndex(0);
        QCOMPARE(b->zintWrapper()->getPDF417CorrectionLevel(), -1);
        pdf->rowHeightBox->setCurrentText("7X");
        QCOMPARE(b->zintWrapper()->getRowHeightRatio(), 7);
        QCOMPARE(f.stack()->count(), steps + 3);

        setType(f, b, 71);
        f.clearSelection();
        f.select({b});
        auto* dm = section<SectionDataMatrix>(f, DataMatrix);
        // Here the index is the size number itself: 4 goes to zint as --vers=4 and gives 16 rows.
        dm->sizeBox->setCurrentIndex(4);
        QCOMPARE(b->zintWrapper()->getDataMatrixSymbolSz(), 4);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 16);
        QCOMPARE(zintRows({"-b", "71", "--vers=4", "-d", b->contentText()}), 16);

        setType(f, b, 92);
        f.clearSelection();
        f.select({b});
        auto* az = section<SectionAztecCode>(f, AztecCode);
        // The size is chosen first and the button clicked after, so the click must apply the entry
        // already in the box: index 9 gives 10, a symbol of 41 rows.
        az->sizeBox->setCurrentIndex(9);
        az->adjustButton->click();
        QCOMPARE(b->zintWrapper()->getAztecDataLayer(), 10);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 41);
        QCOMPARE(zintRows({"-b", "92", "--vers=10", "-d", b->contentText()}), 41);
    }

    void compositeSwitch()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 9, 20);
        auto* cc = section<Section2DComponent>(f, Component2D);
        cc->componentCheck->setChecked(true);
        // Checking the box takes two commands, so a full return needs two undos.
        QCOMPARE(f.stack()->count(), 2);
        QVERIFY(b->isComponent());
        QCOMPARE(b->symbology(), 131);
        QCOMPARE(int(b->zintWrapper()->inputMode()), 1);
        // Switching off does not return to the 20 the test began with.
        cc->componentCheck->setChecked(false);
        QCOMPARE(b->symbology(), 16); // composite data is GS1 data
        f.undo();
        f.undo();
        QCOMPARE(b->symbology(), 131);

        // Typing while not composite pushes nothing.
        PanelFixture g;
        ScenixBarcode* plain = barcode(g, 9, 30);
        auto* cc2 = section<Section2DComponent>(g, Component2D);
        cc2->dataEdit->setText("abc");
        QCOMPARE(g.stack()->count(), 0);
        // The composite form depends on the type: 20 became 131 above, and 30 becomes 133.
        cc2->componentCheck->setChecked(true);
        QCOMPARE(plain->symbology(), 133);
    }

    // A hidden section never edits the item it showed last.
    void hiddenSectionHasNoTarget()
    {
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 9, 47);
        auto* msi = section<SectionMsiPlessey>(f, MsiPlessey);
        msi->checkDigitBox->setCurrentIndex(3);
        QCOMPARE(b->zintWrapper()->getMsiPlsyChkDigitOpt(), 3);
        part(f)->typeBox->setCurrentText("Telepen");
        // Counted after the type change, so the step made by that change is not mistaken for one
        // from the hidden section.
        const int steps = f.stack()->count();
        // A hidden combo box still signals an index change, so the missing target is what keeps
        // this from reaching the item.
        msi->checkDigitBox->setCurrentIndex(1);
        QCOMPARE(f.stack()->count(), steps);
        QCOMPARE(b->zintWrapper()->getMsiPlsyChkDigitOpt(), 3);
    }

    // The item rendered through the face decodes to its content after a
    // type, an error-level and an encoding change.
    void renderedSymbolDecodes()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QSKIP("zbarimg is not installed");
        const QString text = QStringLiteral("PANEL-QR");
        QTemporaryDir dir;
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 10, 58);
        f.manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), text));
        part(f)->typeBox->setCurrentText("QR Code");
        QCOMPARE(zbarRead(render(f, b, dir, "qr.png")), text);
        auto* qr = section<SectionQR>(f, QR);
        qr->errorBox->setCurrentIndex(3);
        QCOMPARE(zbarRead(render(f, b, dir, "qrH.png")), text);
        section<SectionEncoding>(f, Encoding)->encodingBox->setCurrentIndex(0);
        QCOMPARE(zbarRead(render(f, b, dir, "qr0.png")), text);
    }

    // Data Matrix read back by dmtxread after the type change, rectangles
    // suppressed, a fixed size and the HIBC encoding, each the size zint
    // makes for the same options; undo gives the earlier symbol back.
    void renderedDataMatrixDecodes()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dmtxread")).isEmpty())
            QSKIP("dmtxread is not installed");
        const QString text = QStringLiteral("PANEL-DATAMATRIX");
        QTemporaryDir dir;
        PanelFixture f;
        ScenixBarcode* b = barcode(f, 10, 58);
        f.manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), text));
        part(f)->typeBox->setCurrentText("Data Matrix");
        QCOMPARE(b->symbology(), 71);
        auto* dm = section<SectionDataMatrix>(f, DataMatrix);
        const QStringList base{"-b", "71", "-d", text};
        // Forces square symbols, as the suppress check box does on the panel's side.
        const QStringList square = base + QStringList{"--square"};
        // Rectangles allowed: this text takes a 12-row rectangle.
        QVERIFY(!dm->suppressRectCheck->isChecked());
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 12);
        QCOMPARE(zintRows(base), 12);
        QCOMPARE(dmtxRead(render(f, b, dir, "dmRect.png")), text);

        dm->suppressRectCheck->click();
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 18);
        QCOMPARE(zintRows(square), 18);
        QCOMPARE(dmtxRead(render(f, b, dir, "dmSquare.png")), text);

        // A fixed size overrides the square choice: index 9 is passed to zint as --vers=9 and
        // gives 26 rows instead of 18.
        dm->sizeBox->setCurrentIndex(9);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 26);
        QCOMPARE(zintRows(base + QStringList{"--vers=9"}), 26);
        QCOMPARE(dmtxRead(render(f, b, dir, "dm26.png")), text);

        // The first undo removes the fixed size and the second the square option, so the 12-row
        // rectangle returns.
        f.undo();
        f.undo();
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 12);
        QCOMPARE(dmtxRead(render(f, b, dir, "dmUndo.png")), text);

        // HIBC: "+", the data and its modulo-43 check character.
        section<SectionEncoding>(f, Encoding)->encodingBox->setCurrentText("HIBC DataMatrix");
        QCOMPARE(b->symbology(), 102);
        const QString hibc = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
        const QString marked = QLatin1Char('+') + text;
        int sum = 0;
        // A character's value is its position in the table, so the text must use table characters
        // alone: indexOf gives -1 for others. For "+PANEL-DATAMATRIX" the sum is 371, and 371 % 43
        // = 27, which is R, so the reader must return "+PANEL-DATAMATRIXR".
        for (QChar c : marked)
            sum += hibc.indexOf(c);
        QCOMPARE(dmtxRead(render(f, b, dir, "dmHibc.png")), marked + hibc.at(sum % 43));
    }

    // PDF417 read back by ZXing after the type change, each of its options,
    // the truncated form and its undo, the rows matching zint's for the
    // same options.
    void renderedPdf417Decodes()
    {
        if (!haveZxing())
            QSKIP("python3-zxing-cpp is not installed");
        const QString text = QStringLiteral("PANEL-PDF417");
        const QString read = QStringLiteral("PDF417\t") + text;
        QTemporaryDir dir;
        PanelFixture f;
        // A type change keeps the centre: the wide symbol starts mid-card.
        ScenixBarcode* b = barcode(f, 10, 58, 0, QRectF(28, 12, 30, 30));
        f.manage()->pushCommand(new BarcodeContentCommand(b, b->contentText(), text));
        part(f)->typeBox->setCurrentText("PDF417");
        QCOMPARE(b->symbology(), 55);
        QCOMPARE(zxingRead(render(f, b, dir, "pdf.png")), read);

        auto* pdf = section<SectionPDF417>(f, PDF417);
        // zint's own rows for the item's columns and level.
        const auto rows = [&](const char* symbology) {
            // Columns and level are read from the item at the time of the call, so the same lambda
            // follows later edits. The caller names the symbology, 55 or 56.
            return zintRows({"-b", symbology, QString("--cols=%1").arg(b->zintWrapper()->getPDF417Column()),
                             QString("--secure=%1").arg(b->zintWrapper()->getPDF417CorrectionLevel()), "-d", text});
        };
        pdf->columnBox->setCurrentIndex(3);
        QCOMPARE(b->zintWrapper()->getPDF417Column(), 3);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), rows("55"));
        QCOMPARE(zxingRead(render(f, b, dir, "pdfCols.png")), read);
        pdf->errorBox->setCurrentIndex(4); // level 3
        QCOMPARE(b->zintWrapper()->getPDF417CorrectionLevel(), 3);
        // Level 3 adds 16 error correction codewords. Eight rows of three columns hold 24, which
        // leaves 8 for the length and the data.
        QCOMPARE(b->zintWrapper()->getSymbolRow(), 8);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), rows("55"));
        QCOMPARE(zxingRead(render(f, b, dir, "pdfLevel.png")), read);
        pdf->rowHeightBox->setCurrentText("7X");
        QCOMPARE(b->zintWrapper()->getRowHeightRatio(), 7);
        QCOMPARE(zxingRead(render(f, b, dir, "pdfHeight.png")), read);

        // Truncation is a symbology of its own, so this changes 55 to 56 while columns, level and
        // row height stay on the item.
        section<SectionEncoding>(f, Encoding)->encodingBox->setCurrentText("Truncated");
        QCOMPARE(b->symbology(), 56);
        QCOMPARE(b->zintWrapper()->getSymbolRow(), rows("56"));
        QCOMPARE(zxingRead(render(f, b, dir, "pdfTruncated.png")), read);
        f.undo();
        QCOMPARE(b->symbology(), 55);
        QCOMPARE(zxingRead(render(f, b, dir, "pdfUndo.png")), read);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the generated moc code has to be
// included after it; without it the meta-object would be undefined at link time.
QTEST_MAIN(TstBarcodePanel)
#include "tst_barcode_panel.moc"
