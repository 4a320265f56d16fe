// What the card document keeps across the barcode and typography panels'
// steps: the card saved after an undo is the card saved before the edit,
// and saved after the redo it is the card saved after the edit. Also the
// size choice of the square symbols, whose three states survive a save.

#include <QBuffer>
#include <QtTest>
#include <functional>

#include "binding/BarcodeCounterPart.h"
#include "binding/BarcodeTables.h"
#include "binding/BarcodeUpdateCommand.h"
#include "binding/BarcodeDateTimePart.h"
#include "binding/sections/SectionAztecCode.h"
#include "binding/sections/SectionEncoding.h"
#include "binding/sections/SectionMicroQR.h"
#include "binding/sections/SectionPDF417.h"
#include "binding/sections/SectionQR.h"
#include "design/commands/BarcodeCommand.h"
#include "documents/CardXmlSerializer.h"
#include "panel_fixture.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "properties/BarcodePart.h"
#include "properties/TypographyPart.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

using namespace BarcodeTables;

namespace {

// Writing clears the faces' selection; the selection of before is put back,
// so the panels keep their target.
QByteArray saved(PanelFixture& f)
{
    // The selection is collected before the writer runs, because afterwards there would be nothing
    // left to collect.
    QVector<ScenixPrototype*> selected;
    for (QGraphicsItem* item : f.front()->selectedItems()) {
        // Selected items that are not a ScenixPrototype cast to null and are left out, so they are
        // not selected again either.
        if (auto* o = dynamic_cast<ScenixPrototype*>(item))
            selected << o;
    }
    QByteArray bytes;
    // The buffer writes straight into bytes through the pointer, so bytes has to be declared first
    // and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The arguments are the same on every call, so a difference between two results does not come
    // from how the writer was set up.
    CardXmlSerializer writer(f.ws->cardType(), false, DatabaseInfo(), QString(), QStringLiteral("Badge"), QString(),
                             QString(), CardXmlSerializer::StoredPreviews);
    const bool written = writer.writeDocument(&buffer);
    if (!selected.isEmpty())
        f.select(selected);
    // A failed write gives a fixed text instead of half a card. That text equals itself, so two
    // failed saves compare equal; the checks that catch it are edited != before and the searches
    // for the isAutoSz element.
    return written ? bytes : QByteArray("not written");
}

// Reads a saved card into the fixture's own card type, then puts the items of each face into its
// scene and refreshes their geometry. The loop over the faces runs whether or not the reading
// succeeded, so callers test the result before they look at the items.
bool load(PanelFixture& f, const QByteArray& bytes)
{
    // QBuffer needs a pointer to a byte array it may change, which the const parameter cannot
    // give.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    CardXmlSerializer reader(f.ws->cardType(), false, DatabaseInfo(), QString(), QString(), QString(), QString(),
                             CardXmlSerializer::RenderedPreviews);
    const bool ok = reader.readDocument(&buffer);
    for (Canvas* face : f.ws->cardType()->allFaces()) {
        face->objManage()->addAllItemsToScene();
        face->objManage()->refreshItemsGeometry();
    }
    return ok;
}

// The first line where two saved cards differ (both empty when equal), so a
// failure names the element.
QPair<QString, QString> firstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    // Runs to the end of the longer card. value() gives an empty line past the end of the shorter
    // one: with 3 lines against 5, i = 3 compares an empty line with the fourth line of the longer
    // card.
    for (int i = 0; i < qMax(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i), y = lb.value(i);
        // The line number stands in front of both texts, so a difference never comes back as the
        // empty pair, even when one line is empty or the two differ only after byte 300.
        if (x != y)
            return {QString::number(i) + ": " + QString::fromUtf8(x.left(300)),
                    QString::number(i) + ": " + QString::fromUtf8(y.left(300))};
    }
    return {};
}

// Only the symbology changes; the input mode and the EAN option are handed over as they are. The
// stack is cleared afterwards, so the type stays but is no step a test could undo.
void setType(PanelFixture& f, ScenixBarcode* b, int symbology)
{
    f.manage()->pushCommand(new BarcodeTypeCommand(f.front(), b, b->zintWrapper()->inputMode(), 0,
                                                   b->zintWrapper()->getEANoption(),
                                                   b->zintWrapper()->getEANoption(), b->symbology(), symbology));
    f.stack()->clear();
}

// The type is set before the item is selected, so the panel meets the barcode with its final
// symbology. The shape has to be one of the two barcode shapes, as the cast is unchecked.
ScenixBarcode* addBarcode(PanelFixture& f, int shape, int symbology)
{
    auto* b = static_cast<ScenixBarcode*>(f.add(shape, nullptr, QRectF(5, 5, 30, 30)));
    setType(f, b, symbology);
    f.select({b});
    return b;
}

// S and s have to name the same section, as in section<SectionQR>(f, QR). With another pairing the
// cast gives null, and the callers use the result directly.
template <typename S>
S* section(PanelFixture& f, Section s)
{
    return qobject_cast<S*>(f.container->barcodePart()->sections().at(s));
}

QDateTime fixedClock()
{
    // A fixed moment keeps date contents equal from one run to the next. Day, month and year all
    // differ, so swapped fields would show: yyyy-MM-dd gives 2030-05-06 and dd-MM-yyyy gives
    // 06-05-2030.
    return QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9));
}

// One row of savedAfterUndoIsSavedBefore: an item, how it is set up, and the edit made through the
// panels.
struct Case
{
    const char* name;
    int shape;
    int symbology; // barcodes only
    // Runs before the first save and sets the item directly, so what it does belongs to the state
    // that undo has to return to.
    std::function<void(ScenixPrototype*)> prepare;
    // Runs after the first save. It has to leave at least one command on the stack and change the
    // saved card, or the test fails.
    std::function<void(PanelFixture&)> act;
};

// Built anew on each call. The data function passes on only an index, and the test looks the case
// up again in a second list, so the order must be the same every time.
QList<Case> cases()
{
    auto nothing = [](ScenixPrototype*) {};
    // Gives the counter cases values to move away from: the edits go from 42 to 77 and from 6
    // digits to 9. The refresh comes last because it works from what the setters stored.
    auto counterSource = [](ScenixPrototype* o) {
        auto* b = static_cast<ScenixBarcode*>(o);
        b->setTextScource(0);
        b->setCounter("42");
        b->setDigitsNum(6);
        // The content as a loaded card has it for its source.
        BarcodeUpdateCommand::refresh(b, fixedClock);
    };
    // The start value 33 differs from the 68 of the button that the alignment case clicks, so the
    // click is a real change.
    auto paragraph = [](ScenixPrototype* o) {
        auto* t = static_cast<ScenixText*>(o);
        t->setFontFormatType(Text_Format(1));
        t->setObjAlignment(33);
    };
    const int oneD = SHAPE_BARCODE_1D;
    const int twoD = SHAPE_BARCODE_2D;
    QList<Case> c;
    c << Case{"QR chosen size", twoD, 58, nothing, [](PanelFixture& f) {
                  section<SectionQR>(f, QR)->adjustButton->click();
              }};
    // Two edits in one case: first the radio, then the list. The test undoes until nothing is
    // left, so a case may push more than one command.
    c << Case{"QR version", twoD, 58, nothing, [](PanelFixture& f) {
                  section<SectionQR>(f, QR)->adjustButton->click();
                  section<SectionQR>(f, QR)->versionBox->setCurrentIndex(9);
              }};
    c << Case{"Micro QR error level", twoD, 97, nothing, [](PanelFixture& f) {
                  section<SectionMicroQR>(f, MicroQR)->errorButton->click();
              }};
    c << Case{"Aztec error level", twoD, 92, nothing, [](PanelFixture& f) {
                  section<SectionAztecCode>(f, AztecCode)->errorButton->click();
              }};
    // The other order than in the QR version case: the list is set while the item has not yet been
    // switched to a chosen size, and the radio follows.
    c << Case{"Aztec chosen size", twoD, 92, nothing, [](PanelFixture& f) {
                  auto* s = section<SectionAztecCode>(f, AztecCode);
                  s->sizeBox->setCurrentIndex(5);
                  s->adjustButton->click();
              }};
    // A combo box reports a change only when the index really changes. A case that picks the entry
    // already shown would push nothing and fail on the stack count.
    c << Case{"PDF417 level", twoD, 55, nothing, [](PanelFixture& f) {
                  section<SectionPDF417>(f, PDF417)->errorBox->setCurrentIndex(4);
              }};
    c << Case{"encoding", twoD, 58, nothing, [](PanelFixture& f) {
                  section<SectionEncoding>(f, Encoding)->encodingBox->setCurrentIndex(2);
              }};
    // Looked up by its text, so the case does not depend on where the type stands in the list.
    c << Case{"type", oneD, 20, nothing, [](PanelFixture& f) {
                  BarcodePart* p = f.container->barcodePart();
                  p->typeBox->setCurrentIndex(p->typeBox->findText("EAN-13"));
              }};
    c << Case{"module width", oneD, 20, nothing, [](PanelFixture& f) {
                  f.container->barcodePart()->moduleWidthBox->setValue(0.5);
              }};
    c << Case{"data source", oneD, 20, nothing, [](PanelFixture& f) {
                  f.container->barcodePart()->dataSourceBox->setCurrentIndex(0);
              }};
    c << Case{"counter value", oneD, 20, counterSource, [](PanelFixture& f) {
                  auto* p = f.container->barcodeCounterPart();
                  // setText() emits no editingFinished and resets the modified flag. The flag is
                  // therefore set after the text, and the signal is emitted by hand, as if the
                  // user had typed and left the field.
                  p->valueEdit->setText("77");
                  p->valueEdit->setModified(true); // typed
                  emit p->valueEdit->editingFinished();
              }};
    c << Case{"counter digits", oneD, 20, counterSource, [](PanelFixture& f) {
                  f.container->barcodeCounterPart()->digitsBox->setValue(9);
              }};
    c << Case{"counter zero padding", oneD, 20, counterSource, [](PanelFixture& f) {
                  f.container->barcodeCounterPart()->justifyZeroCheck->click();
              }};
    c << Case{"date format", oneD, 20,
              [](ScenixPrototype* o) {
                  auto* b = static_cast<ScenixBarcode*>(o);
                  b->setTextScource(1);
                  b->setDateFormat("yyyy-MM-dd");
                  BarcodeUpdateCommand::refresh(b, fixedClock);
              },
              [](PanelFixture& f) {
                  BarcodeDateTimePart* p = f.container->barcodeDateTimePart();
                  // The clock is replaced before the format changes, so the new content is made
                  // from the same moment as the old one, not from the time of the run.
                  p->setClock(fixedClock);
                  p->formatCombo->setCurrentText("dd-MM-yyyy");
              }};
    c << Case{"font size", SHAPE_SIMPLE_TEXT, 0, nothing, [](PanelFixture& f) {
                  f.container->typographyPart()->fontSizeBox()->setValue(20.5);
              }};
    c << Case{"bold", SHAPE_SIMPLE_TEXT, 0, nothing, [](PanelFixture& f) {
                  f.container->typographyPart()->boldButton()->click();
              }};
    c << Case{"spacing type", SHAPE_SIMPLE_TEXT, 0, nothing, [](PanelFixture& f) {
                  f.container->typographyPart()->spacingTypeBox()->setCurrentIndex(1);
              }};
    c << Case{"alignment", SHAPE_SIMPLE_TEXT, 0, paragraph, [](PanelFixture& f) {
                  f.container->typographyPart()->alignmentButton(68)->click();
              }};
    c << Case{"capitalisation", SHAPE_SIMPLE_TEXT, 0, nothing, [](PanelFixture& f) {
                  f.container->typographyPart()->capitalizationBox()->setCurrentIndex(3);
              }};
    return c;
}

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls that slot
// once per row, so the two names have to stay paired.
class TstSavedUndo : public QObject
{
    Q_OBJECT

private slots:
    // Keeps numbers such as 20.5 and 0.5 independent of the regional settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void savedAfterUndoIsSavedBefore_data()
    {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }
    void savedAfterUndoIsSavedBefore()
    {
        QFETCH(int, index);
        // Copied on purpose: the list is a temporary that is gone after this line, so a reference
        // into it would dangle.
        const Case c = cases().at(index);
        PanelFixture f;
        ScenixPrototype* o = nullptr;
        if (c.shape == SHAPE_BARCODE_1D || c.shape == SHAPE_BARCODE_2D) {
            o = addBarcode(f, c.shape, c.symbology);
            c.prepare(o);
            // addBarcode() selected the item before it was prepared. Selecting it again makes the
            // panels read the prepared values; the text branch selects only once, after preparing.
            f.clearSelection();
            f.select({o});
        } else {
            o = f.add(c.shape, nullptr, QRectF(5, 5, 40, 12));
            c.prepare(o);
            f.select({o});
        }
        // The bottom of the stack now is the prepared item, so undoing everything below ends
        // exactly at the state saved as before.
        f.stack()->clear();
        const QByteArray before = saved(f);
        // Saving twice without an edit has to give the same card. If saving changed the card or
        // wrote something that varies, the comparisons after undo and redo would prove nothing.
        QCOMPARE(firstDifference(saved(f), before), (QPair<QString, QString>()));

        c.act(f);
        QVERIFY(f.stack()->count() >= 1);
        const QByteArray edited = saved(f);
        // Without this check a step that changed nothing would pass both comparisons below.
        QVERIFY2(edited != before, "the edit changes the saved card");

        while (f.stack()->canUndo())
            f.undo();
        QCOMPARE(firstDifference(saved(f), before), (QPair<QString, QString>()));
        while (f.stack()->canRedo())
            f.redo();
        QCOMPARE(firstDifference(saved(f), edited), (QPair<QString, QString>()));
    }

    // 0 automatic, 1 a chosen size, 2 a chosen error level: each is what
    // the radios show again, what undo gives back and what a save keeps.
    void sizeChoiceStates_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::newRow("Micro QR") << 97;
        QTest::newRow("Aztec") << 92;
    }
    void sizeChoiceStates()
    {
        QFETCH(int, symbology);
        PanelFixture f;
        ScenixBarcode* b = addBarcode(f, SHAPE_BARCODE_2D, symbology);
        const Section which = symbology == 97 ? MicroQR : AztecCode;
        // The position in the list is the state itself: radios()[2] is the error level button and
        // autoSize() 2 goes with it. shown() and the clicks below rely on this order.
        auto radios = [&]() -> QList<QAbstractButton*> {
            if (which == MicroQR) {
                auto* s = section<SectionMicroQR>(f, MicroQR);
                return {s->autoButton, s->adjustButton, s->errorButton};
            }
            auto* s = section<SectionAztecCode>(f, AztecCode);
            return {s->autoButton, s->adjustButton, s->errorButton};
        };
        auto shown = [&] {
            // Read after a fresh selection, so the radios come from the item.
            f.clearSelection();
            f.select({b});
            // Stays -1 when no radio is checked and becomes 99 when more than one is, so neither
            // can be taken for a state.
            int checked = -1;
            const QList<QAbstractButton*> r = radios();
            for (int i = 0; i < r.size(); ++i) {
                if (r[i]->isChecked())
                    checked = checked == -1 ? i : 99;
            }
            // The list of the chosen state shows, the other one not.
            QWidget* sizeList = which == MicroQR ? static_cast<QWidget*>(section<SectionMicroQR>(f, MicroQR)->versionBox)
                                                 : section<SectionAztecCode>(f, AztecCode)->sizeBox;
            QWidget* errorList = which == MicroQR ? static_cast<QWidget*>(section<SectionMicroQR>(f, MicroQR)->errorBox)
                                                  : section<SectionAztecCode>(f, AztecCode)->errorBox;
            // A list has to be hidden exactly when its state is not chosen. In state 1 the size
            // list gives false == true and passes, while a hidden one gives true == true and
            // returns -2. isHidden() also works when the panel's window is not on screen.
            if (sizeList->isHidden() == (checked == 1) || errorList->isHidden() == (checked == 2))
                return -2;
            return checked;
        };
        QCOMPARE(b->autoSize(), 0);
        QCOMPARE(shown(), 0);

        // Enters the error level from both other states and leaves it for both. With the start
        // state in front, seen ends as 0, 2, 1, 2, 0.
        const QList<int> path{2, 1, 2, 0};
        QList<int> seen{0};
        for (int state : path) {
            radios()[state]->click();
            QCOMPARE(b->autoSize(), state);
            QCOMPARE(shown(), state);
            seen << state;
        }
        // One command per click: selecting the item again in shown() and reading the radios push
        // nothing.
        QCOMPARE(f.stack()->count(), path.size());
        // seen is one longer than path, so seen[i] is the state before click i. The first undo has
        // i = 3 and expects 2; the last has i = 0 and expects 0.
        for (int i = path.size() - 1; i >= 0; --i) {
            f.undo();
            QCOMPARE(b->autoSize(), seen[i]);
            QCOMPARE(shown(), seen[i]);
        }

        f.redo(); // state 2 again
        QCOMPARE(b->autoSize(), 2);
        const int level = symbology == 97 ? b->zintWrapper()->getMicroQRErrCorrect()
                                          : b->zintWrapper()->getAztecErrorCorrect();
        // Choosing the third state also stores a definite level, not just the state.
        QVERIFY(level > 0);
        const QByteArray bytes = saved(f);
        QVERIFY(bytes.contains("<isAutoSz>2</isAutoSz>"));

        // A second fixture, so what is checked below can come only from the saved bytes.
        PanelFixture g;
        QVERIFY(load(g, bytes));
        QCOMPARE(g.front()->objManage()->objList().size(), 1);
        auto* again = qobject_cast<ScenixBarcode*>(g.front()->objManage()->objList().first());
        QVERIFY(again);
        QCOMPARE(again->autoSize(), 2);
        // Saving the loaded card gives the same bytes, so the round trip loses nothing that is
        // written.
        QCOMPARE(saved(g), bytes);
        g.select({again});
        QAbstractButton* error = which == MicroQR
            ? static_cast<QAbstractButton*>(section<SectionMicroQR>(g, MicroQR)->errorButton)
            : static_cast<QAbstractButton*>(section<SectionAztecCode>(g, AztecCode)->errorButton);
        QVERIFY(error->isChecked());
    }

    // Documents written before the third state kept a flag: 0 and 1 read
    // as they were, anything else not 0 as a chosen size.
    void storedFlagsStillLoad_data()
    {
        // stored is the text put into the saved card; state is what autoSize() has to give after
        // loading.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("state");
        QTest::newRow("automatic") << "0" << 0;
        QTest::newRow("chosen size") << "1" << 1;
        QTest::newRow("error level") << "2" << 2;
        QTest::newRow("other number") << "5" << 1;
        QTest::newRow("negative") << "-3" << 1;
    }
    void storedFlagsStillLoad()
    {
        QFETCH(QString, stored);
        QFETCH(int, state);
        PanelFixture f;
        ScenixBarcode* b = addBarcode(f, SHAPE_BARCODE_2D, 97);
        // Set directly, without a command, just to get an element with a known text for the
        // replacement below.
        b->setAutoSize(1);
        QByteArray bytes = saved(f);
        // replace() does nothing when the text is not found. The rows that expect 1 would then
        // pass without their stored value ever being read.
        QVERIFY(bytes.contains("<isAutoSz>1</isAutoSz>"));
        bytes.replace("<isAutoSz>1</isAutoSz>", "<isAutoSz>" + stored.toLatin1() + "</isAutoSz>");
        PanelFixture g;
        QVERIFY(load(g, bytes));
        // value(0) gives null for an empty list, so a card loaded without items fails at the next
        // check instead of crashing here.
        auto* again = qobject_cast<ScenixBarcode*>(g.front()->objManage()->objList().value(0));
        QVERIFY(again);
        QCOMPARE(again->autoSize(), state);
    }
};

// The class is declared in a source file, so the moc output included below is needed for its slots
// to be found.
QTEST_MAIN(TstSavedUndo)
#include "tst_saved_undo.moc"
