/*
 * Drives the typography panel through its widgets and checks what arrives in the text items, on
 * the undo stack and back in the widgets. A table of cases pairs a widget action with a
 * preparation, a reader and an expected text, and one loop runs each case on a single item and on
 * a selection of two. The other tests mostly set up items through their own setters, select them
 * in a PanelFixture and look at what the panel shows. Those setters push no undo step, so the
 * stack count measures widget actions alone. The last test needs no items and checks that the
 * panel's pictures can be loaded.
 */
#include <QButtonGroup>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>

#include "face_text.h"
#include "panel_fixture.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "properties/TypographyPart.h"
#include "scenix/scenixtext.h"

namespace {

// Gives null for an object that is not a ScenixText. The callers use the result unchecked, so they
// may pass only shapes that are texts.
ScenixText* textOf(ScenixPrototype* o)
{
    return qobject_cast<ScenixText*>(o);
}

// One row of the table: prepare runs on each item before the selection, act runs once on the
// panel, and read is taken before act and again after act, undo and redo. Values are compared as
// text, so that numbers, flags, colours and pairs of values fit the same field.
struct Case
{
    const char* name;
    // The index lets the two items of a list start from different values, so an undo that gave
    // both the same old value would be noticed.
    std::function<void(ScenixText*, int)> prepare; // per item, by its index
    std::function<void(TypographyPart*)> act;
    std::function<QString(ScenixText*)> read;
    // Has to match the text from read exactly, and for every item of the selection.
    QString after;
    // A format switch refits the box: to paragraph before its step, outside
    // the undo stack, so the face is compared only where the format stays.
    bool wholeFace = true;
};

// Flags, enums and integers pass through double and come out plain: true gives "1", 120 gives
// "120". Only six significant digits survive, so the stretch cases format their integer directly;
// 2147483647 would come out here as "2.14748e+09".
QString n(double v)
{
    return QString::number(v);
}

// The family is a parameter because the list depends on the fonts installed. It must not be the
// one the box already shows, since setting the current index again signals nothing and no step
// would be pushed.
QList<Case> cases(const QString& family)
{
    using P = TypographyPart;
    using T = ScenixText;
    auto nothing = [](T*, int) {};
    // Format 1 with alignment 33 on the first item and 130 on the second. Both differ from the 68
    // that the alignment case picks, so each item has something to change and its own value to get
    // back.
    auto paragraph = [](T* t, int i) {
        t->setFontFormatType(Text_Format(1));
        t->setObjAlignment(i ? 130 : 33);
    };
    QList<Case> c;
    c << Case{"family", nothing, [family](P* p) {
                  // Picked from the list: the box itself is editable.
                  p->fontFamilyBox()->setCurrentIndex(p->fontFamilyBox()->findText(family));
              },
              [](T* t) { return t->fontFamily(); }, family};
    // Opaque, whatever the picked alpha.
    c << Case{"colour", [](T* t, int i) { t->setFontColor(0xff0000ffu + unsigned(i)); },
              [](P* p) { p->fontColorButton()->setCurrentColor(QColor(255, 0, 0, 100)); },
              [](T* t) { return QString::number(t->fontColor(), 16); }, "ffff0000"};
    // The first item is black, so the box starts at index 0 and picking index 1 is a real change.
    c << Case{"black to white", [](T* t, int i) { t->setFontColor(i ? 0xff102030u : 0xff000000u); },
              [](P* p) { p->fontColorBox()->setCurrentIndex(1); },
              [](T* t) { return QString::number(t->fontColor(), 16); }, "ffffffff"};
    // White puts the box at index 1 first; from black, choosing index 0 would change nothing and
    // push no step.
    c << Case{"white to black", [](T* t, int) { t->setFontColor(0xffffffffu); },
              [](P* p) { p->fontColorBox()->setCurrentIndex(0); },
              [](T* t) { return QString::number(t->fontColor(), 16); }, "ff000000"};
    c << Case{"size", nothing, [](P* p) { p->fontSizeBox()->setValue(20.5); },
              [](T* t) { return n(t->fontPtSz()); }, "20.5"};
    // The second item of a selection already has the flag: undo keeps it.
    c << Case{"bold", [](T* t, int i) { t->setIsBold(i == 1); }, [](P* p) { p->boldButton()->click(); },
              [](T* t) { return n(t->isBold()); }, "1"};
    c << Case{"italic", [](T* t, int i) { t->setIsItalic(i == 1); }, [](P* p) { p->italicButton()->click(); },
              [](T* t) { return n(t->isItalic()); }, "1"};
    // The first item carries the flag, so the button starts checked and the click clears it. The
    // second item is already without it and must stay so after undo.
    c << Case{"underline off", [](T* t, int i) { t->setIsUnderline(i == 0); },
              [](P* p) { p->underlineButton()->click(); }, [](T* t) { return n(t->isUnderline()); }, "0"};
    c << Case{"strike out", [](T* t, int i) { t->setIsStrikeOut(i == 1); },
              [](P* p) { p->strikeOutButton()->click(); }, [](T* t) { return n(t->isStrikeOut()); }, "1"};
    c << Case{"overline", [](T* t, int i) { t->setIsOverline(i == 1); }, [](P* p) { p->overlineButton()->click(); },
              [](T* t) { return n(t->isOverline()); }, "1"};
    // Type and value change in one step.
    c << Case{"spacing type", [](T* t, int i) {
                  // The items start as "0 120" and "0 121". Switching to QFont::AbsoluteSpacing,
                  // whose value is 1, also resets the amount to 0, hence "1 0" for both.
                  t->setFontSpacingType(QFont::PercentageSpacing);
                  t->setFontSpacing(120 + i);
              },
              [](P* p) { p->spacingTypeBox()->setCurrentIndex(1); },
              [](T* t) { return QStringLiteral("%1 %2").arg(t->fontSpacingType()).arg(t->fontSpacing()); }, "1 0"};
    c << Case{"spacing type back", [](T* t, int i) {
                  // The way back: 1.5 and 2.5 absolute both become 100 percent, so the old amounts
                  // are not carried over as percentages.
                  t->setFontSpacingType(QFont::AbsoluteSpacing);
                  t->setFontSpacing(1.5 + i);
              },
              [](P* p) { p->spacingTypeBox()->setCurrentIndex(0); },
              [](T* t) { return QStringLiteral("%1 %2").arg(t->fontSpacingType()).arg(t->fontSpacing()); }, "0 100"};
    c << Case{"spacing", [](T* t, int i) { t->setFontSpacing(100 + i); }, [](P* p) { p->spacingBox()->setValue(150); },
              [](T* t) { return n(t->fontSpacing()); }, "150"};
    // Setting the text is enough to push the step; no return key or loss of focus is simulated.
    c << Case{"word spacing", [](T* t, int i) { t->setFontWordSpacing(i); },
              [](P* p) { p->wordSpacingEdit()->setText("2.5"); }, [](T* t) { return n(t->fontWordSpacing()); }, "2.5"};
    // The fraction is cut off, not rounded: 12.9 gives 12, not 13.
    c << Case{"stretch 12.9", [](T* t, int i) { t->setFontStretch(100 + i); },
              [](P* p) { p->stretchEdit()->setText("12.9"); }, [](T* t) { return QString::number(t->fontStretch()); }, "12"};
    // Cut towards zero for negative input too: -12.9 gives -12, where rounding down would give
    // -13.
    c << Case{"stretch -12.9", [](T* t, int i) { t->setFontStretch(100 + i); },
              [](P* p) { p->stretchEdit()->setText("-12.9"); }, [](T* t) { return QString::number(t->fontStretch()); }, "-12"};
    // Text that does not parse counts as 0 and is still applied as a step, replacing the 100 and
    // 101 the items had.
    c << Case{"stretch not a number", [](T* t, int i) { t->setFontStretch(100 + i); },
              [](P* p) { p->stretchEdit()->setText("wide"); }, [](T* t) { return QString::number(t->fontStretch()); }, "0"};
    // 1e12 parses as a number but does not fit an int, so it is held at the largest one,
    // 2147483647, instead of wrapping.
    c << Case{"stretch beyond int", [](T* t, int i) { t->setFontStretch(100 + i); },
              [](P* p) { p->stretchEdit()->setText("1e12"); }, [](T* t) { return QString::number(t->fontStretch()); },
              "2147483647"};
    // The two format buttons act as a pair: clicking the checked one
    // switches to the other format.
    c << Case{"checked single line", nothing, [](P* p) { p->singleLineButton()->click(); },
              [](T* t) { return n(t->fontFormatType()); }, "1", false};
    c << Case{"multi-line", nothing, [](P* p) { p->multiLineButton()->click(); },
              [](T* t) { return n(t->fontFormatType()); }, "1", false};
    c << Case{"checked multi-line", paragraph, [](P* p) { p->multiLineButton()->click(); },
              [](T* t) { return n(t->fontFormatType()); }, "0", false};
    c << Case{"single line", paragraph, [](P* p) { p->singleLineButton()->click(); },
              [](T* t) { return n(t->fontFormatType()); }, "0", false};
    // Paragraph format has to come first: the button is disabled for single line, and click() on a
    // disabled button does nothing, so there would be no step to check.
    c << Case{"word wrap", [paragraph](T* t, int i) {
                  paragraph(t, i);
                  t->setIsWordwrap(i == 1);
              },
              [](P* p) { p->wordWrapButton()->click(); }, [](T* t) { return n(t->isWordwrap()); }, "1"};
    c << Case{"alignment", paragraph, [](P* p) { p->alignmentButton(68)->click(); },
              [](T* t) { return n(t->objAlignment()); }, "68"};
    // The box index equals the QFont::Capitalization value, so index 3 is SmallCaps. The items
    // start at 0 and 1, MixedCase and AllUppercase.
    c << Case{"capitalisation", [](T* t, int i) { t->setFontCapitalize(QFont::Capitalization(i)); },
              [](P* p) { p->capitalizationBox()->setCurrentIndex(3); },
              [](T* t) { return n(t->fontCapitalize()); }, "3"};
    c << Case{"output type", nothing, [](P* p) { p->outputTypeBox()->setCurrentIndex(1); },
              [](T* t) { return n(t->fontOutputType()); }, "1"};
    return c;
}

} // namespace

class TestTypography : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edits();
    void syncShowsTheTarget();
    void spacingTypeCaption();
    void formatRows();
    void noAlignmentChecked();
    void grayscaleChoice();
    void keepAspect();
    void targetsFollowTheSelection();
    void picturesAreCompiledIn();
};

// Every case and selection size gets a fresh fixture, so each run starts with an empty stack. A
// failing check leaves the whole function, and the cases after it do not run; the text in what
// tells which one stopped it.
void TestTypography::edits()
{
    // Each widget action is one undo step; undo gives every item its own
    // old value, redo the new one again; selecting pushes nothing.
    QString family;
    {
        // A panel without targets, used only to read the font list, and gone before the first
        // fixture is built.
        TypographyPart probe;
        // Any family of the list but the one the box starts on.
        PavoFontFamilyComboBox* box = probe.fontFamilyBox();
        QVERIFY(box->count() > 1);
        // Takes entry 1 if the box starts on entry 0, otherwise entry 0. That needs at least two
        // families, which the check above ensures.
        family = box->itemText(box->currentIndex() == 0 ? 1 : 0);
    }
    for (const Case& k : cases(family)) {
        for (int count : {1, 2}) {
            const QByteArray what = QByteArray(k.name) + (count > 1 ? " (list)" : "");
            PanelFixture f;
            TypographyPart* part = f.container->typographyPart();
            QVector<ScenixPrototype*> objects;
            for (int i = 0; i < count; ++i) {
                // The tops are at 5 and 20 with a height of 10, so the two boxes start out apart.
                ScenixPrototype* o = f.add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 5 + 15 * i, 30, 10));
                ScenixText* t = textOf(o);
                // Preparing comes before selecting, so the panel fills its widgets from these
                // values and a later click toggles from the first item's state.
                k.prepare(t, i);
                // Laid out as a command would leave it, so that the face
                // compares whole after undo.
                t->updateCurTextItemFont();
                t->resizeToByLineType();
                t->syncFontPixSz();
                f.manage()->updatePhysicalGeometry(t);
                objects << o;
            }
            f.select(objects);
            // The scene reports a selection in no fixed order; the panel
            // gets the list in the order the items were prepared.
            if (count > 1)
                part->setObjs(objects);
            QVERIFY2(!part->isHidden(), what);
            QVERIFY2(f.stack()->count() == 0, what);
            QStringList before;
            for (ScenixPrototype* o : objects)
                before << k.read(textOf(o));
            // The text of the whole face also shows changes in properties that read does not look
            // at.
            const QString faceBefore = faceText(f.front());
            k.act(part);
            // One step even for two items, and even where an action changes two properties, so a
            // single undo takes all of it back.
            QVERIFY2(f.stack()->count() == 1, what + " steps " + QByteArray::number(f.stack()->count()));
            for (ScenixPrototype* o : objects)
                QVERIFY2(k.read(textOf(o)) == k.after, what + " after: " + k.read(textOf(o)).toUtf8());
            const QString faceAfter = faceText(f.front());
            f.undo();
            for (int i = 0; i < objects.size(); ++i)
                QVERIFY2(k.read(textOf(objects.at(i))) == before.at(i),
                         what + " undone: " + k.read(textOf(objects.at(i))).toUtf8());
            // Where wholeFace is false only this comparison is skipped; the value of each item has
            // been checked above.
            QVERIFY2(!k.wholeFace || faceText(f.front()) == faceBefore, what);
            f.redo();
            for (ScenixPrototype* o : objects)
                QVERIFY2(k.read(textOf(o)) == k.after, what + " redone: " + k.read(textOf(o)).toUtf8());
            QVERIFY2(!k.wholeFace || faceText(f.front()) == faceAfter, what);
            // The panel refreshes its widgets during undo and redo, and that must not push steps
            // of its own.
            QVERIFY2(f.stack()->count() == 1, what);
        }
    }
}

// The second item keeps its defaults, so in the last round a widget filled from it instead of from
// the first target would show a wrong value.
void TestTypography::syncShowsTheTarget()
{
    // Every widget shows the first target; a second selection of the same
    // object leaves the same state and no step.
    PanelFixture f;
    ScenixText* t = textOf(f.add(SHAPE_SIMPLE_TEXT));
    ScenixText* other = textOf(f.add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 30, 30, 10)));
    TypographyPart* p = f.container->typographyPart();
    PavoFontFamilyComboBox* families = p->fontFamilyBox();
    const QString family = families->itemText(families->currentIndex() == 0 ? 1 : 0);
    t->setFontFamily(family);
    t->setFontPtSz(14.5);
    t->setIsItalic(true);
    t->setIsOverline(true);
    t->setFontSpacingType(QFont::AbsoluteSpacing);
    t->setFontSpacing(1.25);
    t->setFontWordSpacing(0.75);
    t->setFontStretch(130);
    t->setFontFormatType(Text_Format(1));
    t->setIsWordwrap(true);
    t->setObjAlignment(66);
    t->setFontCapitalize(QFont::AllLowercase);
    t->setFontOutputType(Text_Output_Type(1));
    t->setFontColor(0xff123456u);
    for (const QVector<ScenixPrototype*>& selection :
         {QVector<ScenixPrototype*>{t}, QVector<ScenixPrototype*>{t}, QVector<ScenixPrototype*>{t, other}}) {
        f.select(selection);
        if (selection.size() > 1)
            p->setObjs(selection);
        QCOMPARE(families->currentText(), family);
        QCOMPARE(p->fontSizeBox()->value(), 14.5);
        // Bold is the one flag here left at its default, which shows that the buttons are set one
        // by one and not all together.
        QVERIFY(!p->boldButton()->isChecked());
        QVERIFY(p->italicButton()->isChecked());
        QVERIFY(p->overlineButton()->isChecked());
        // The index is the QFont::SpacingType value, 1 for AbsoluteSpacing, and the caption
        // changes its unit with it.
        QCOMPARE(p->spacingTypeBox()->currentIndex(), 1);
        QCOMPARE(p->spacingLabel()->text(), QStringLiteral("char. spacing(mm)"));
        QCOMPARE(p->spacingBox()->value(), 1.25);
        QCOMPARE(p->wordSpacingEdit()->text(), QStringLiteral("0.75"));
        QCOMPARE(p->stretchEdit()->text(), QStringLiteral("130"));
        QVERIFY(p->multiLineButton()->isChecked());
        QVERIFY(!p->singleLineButton()->isChecked());
        QVERIFY(p->wordWrapButton()->isChecked());
        QVERIFY(p->alignmentButton(66)->isChecked());
        QCOMPARE(p->alignmentGroup()->checkedButton(), static_cast<QAbstractButton*>(p->alignmentButton(66)));
        QCOMPARE(p->capitalizationBox()->currentIndex(), 2);
        QCOMPARE(p->outputTypeBox()->currentIndex(), 1);
        QCOMPARE(p->fontColorButton()->currentColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(f.stack()->count(), 0);
    }
}

void TestTypography::spacingTypeCaption()
{
    // Switching the type resets the value and the caption; one undo gives
    // both back, and the panel shows them again.
    PanelFixture f;
    ScenixText* t = textOf(f.add(SHAPE_SIMPLE_TEXT));
    // 120 is not the 100 that a switch back to percentage would set, so after undo it can only
    // come from the stored old value.
    t->setFontSpacing(120);
    f.select({t});
    TypographyPart* p = f.container->typographyPart();
    QCOMPARE(p->spacingLabel()->text(), QStringLiteral("char. spacing(%)"));
    p->spacingTypeBox()->setCurrentIndex(1);
    QCOMPARE(p->spacingBox()->value(), 0.0);
    QCOMPARE(p->spacingLabel()->text(), QStringLiteral("char. spacing(mm)"));
    QCOMPARE(f.stack()->count(), 1);
    f.undo();
    QCOMPARE(int(t->fontSpacingType()), 0);
    QCOMPARE(t->fontSpacing(), 120.0);
    QCOMPARE(p->spacingTypeBox()->currentIndex(), 0);
    QCOMPARE(p->spacingBox()->value(), 120.0);
    QCOMPARE(p->spacingLabel()->text(), QStringLiteral("char. spacing(%)"));
}

void TestTypography::formatRows()
{
    // Single line: no alignment row, "Keep Aspect" on, "Word wrap" off;
    // paragraph: the reverse, with the item's alignment checked.
    PanelFixture f;
    ScenixText* t = textOf(f.add(SHAPE_SIMPLE_TEXT));
    f.select({t});
    TypographyPart* p = f.container->typographyPart();
    // True only if the label and every alignment button are shown. isHidden() tells whether a
    // widget was hidden itself, so the answer does not depend on the panel's window being on
    // screen.
    auto rowShown = [p] {
        bool all = !p->alignmentLabel()->isHidden();
        for (int code : TypographyPart::alignmentCodes)
            all = all && !p->alignmentButton(code)->isHidden();
        return all;
    };
    QCOMPARE(int(t->fontFormatType()), 0);
    QVERIFY(p->singleLineButton()->isChecked());
    QVERIFY(p->alignmentLabel()->isHidden());
    QVERIFY(p->keepAspectButton()->isEnabled());
    // The button triggers an action and holds no state, so it must not stay pressed.
    QVERIFY(!p->keepAspectButton()->isCheckable());
    QVERIFY(!p->wordWrapButton()->isEnabled());

    // Set while the row is hidden and after the selection was made. The check for button 130 below
    // therefore needs the panel to read the alignment again when the format changes.
    t->setObjAlignment(130);
    p->multiLineButton()->click();
    QCOMPARE(int(t->fontFormatType()), 1);
    QVERIFY(rowShown());
    QVERIFY(!p->keepAspectButton()->isEnabled());
    QVERIFY(p->wordWrapButton()->isEnabled());
    QVERIFY(!p->singleLineButton()->isChecked());
    QVERIFY(p->alignmentButton(130)->isChecked());

    p->multiLineButton()->click();
    QCOMPARE(int(t->fontFormatType()), 0);
    QVERIFY(p->singleLineButton()->isChecked());
    QVERIFY(!p->multiLineButton()->isChecked());
    QVERIFY(p->alignmentLabel()->isHidden());
    QCOMPARE(f.stack()->count(), 2);
    // Takes back only the second click, so the item is a paragraph again and the row returns
    // without a new selection.
    f.undo();
    QVERIFY(p->multiLineButton()->isChecked());
    QVERIFY(rowShown());
}

void TestTypography::noAlignmentChecked()
{
    // An alignment outside the nine leaves every button unchecked; a click
    // signal then pushes left, vertically centred.
    PanelFixture f;
    ScenixText* t = textOf(f.add(SHAPE_SIMPLE_TEXT));
    t->setFontFormatType(Text_Format(1));
    t->setObjAlignment(Qt::AlignJustify);
    f.select({t});
    TypographyPart* p = f.container->typographyPart();
    QVERIFY(!p->alignmentGroup()->checkedButton());
    // Emitted by hand, since a real click would check a button first. The id -2 is no alignment
    // code, so the result cannot be taken from it.
    emit p->alignmentGroup()->idClicked(-2);
    QCOMPARE(f.stack()->count(), 1);
    // 129 is Qt::AlignVCenter (128) plus Qt::AlignLeft (1).
    QCOMPARE(t->objAlignment(), 129);
    f.undo();
    QCOMPARE(t->objAlignment(), int(Qt::AlignJustify));
}

void TestTypography::grayscaleChoice()
{
    // Grayscale mode swaps the colour button for the Black/White choice;
    // only a colour named "#000000" (any alpha) reads as Black.
    const struct
    {
        unsigned int color;
        // Index 0 is Black and 1 is White. White stands for everything that is not black:
        // 0xff000001, a single step of blue away, already gives 1, while the fully transparent
        // 0x00000000 gives 0.
        int index;
    } rows[] = {{0xff000000u, 0}, {0x00000000u, 0}, {0xff000001u, 1}, {0xffffffffu, 1}, {0xff808080u, 1}};
    PanelFixture f;
    ScenixText* t = textOf(f.add(SHAPE_SIMPLE_TEXT));
    TypographyPart* p = f.container->typographyPart();
    t->setIsGrayscaleMode(true);
    for (const auto& row : rows) {
        t->setFontColor(row.color);
        f.select({t});
        QVERIFY(p->fontColorButton()->isHidden());
        QVERIFY(p->fontColorLabel()->isHidden());
        QVERIFY(!p->fontColorBox()->isHidden());
        QCOMPARE(p->fontColorBox()->currentIndex(), row.index);
        // Makes the select of the next round a real change, so that the panel reads the new
        // colour.
        f.clearSelection();
    }
    t->setIsGrayscaleMode(false);
    f.select({t});
    QVERIFY(!p->fontColorButton()->isHidden());
    QVERIFY(p->fontColorBox()->isHidden());
    QVERIFY(p->fontColorBoxLabel()->isHidden());
    QCOMPARE(f.stack()->count(), 0);
}

void TestTypography::keepAspect()
{
    // The scale goes back to 1 on every target, without an undo step.
    PanelFixture f;
    ScenixText* a = textOf(f.add(SHAPE_SIMPLE_TEXT));
    ScenixText* b = textOf(f.add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 30, 30, 10)));
    for (ScenixText* t : {a, b}) {
        t->setFontxScale(2.0);
        t->setFontyScale(0.5);
    }
    TypographyPart* p = f.container->typographyPart();
    f.select({a});
    p->keepAspectButton()->click();
    QCOMPARE(a->fontxScale(), 1.0);
    QCOMPARE(a->fontyScale(), 1.0);
    // The second text was not selected at the first click and keeps its scale.
    QCOMPARE(b->fontxScale(), 2.0);
    f.select({a, b});
    p->keepAspectButton()->click();
    QCOMPARE(b->fontxScale(), 1.0);
    QCOMPARE(b->fontyScale(), 1.0);
    QCOMPARE(f.stack()->count(), 0);
}

void TestTypography::targetsFollowTheSelection()
{
    // The typed target is the single text and goes with obj; the panel
    // follows the size of its (first) target only while it holds it.
    PanelFixture f;
    ScenixText* a = textOf(f.add(SHAPE_SIMPLE_TEXT));
    // A counter is a ScenixText too, so the panel takes it as a target like a simple text.
    ScenixText* b = textOf(f.add(SHAPE_COUNTER, nullptr, QRectF(5, 30, 30, 10)));
    ScenixText* c = textOf(f.add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(5, 50, 30, 10)));
    TypographyPart* p = f.container->typographyPart();
    f.select({b});
    QCOMPARE(p->typedTarget(), b);
    // Changed on the item directly, not through the panel, so the box can only follow by listening
    // to its target.
    b->setFontPtSz(33);
    QCOMPARE(p->fontSizeBox()->value(), 33.0);
    f.select({a, c});
    p->setObjs({a, c});
    // With two items there is no single target: both accessors give null and only targets() lists
    // them.
    QVERIFY(!p->typedTarget());
    QVERIFY(!p->target());
    QCOMPARE(p->targets().size(), 2);
    // This text has left the selection, so its 44 must not reach the box, which shows the first
    // target's size.
    b->setFontPtSz(44);
    QCOMPARE(p->fontSizeBox()->value(), a->fontPtSz());
    a->setFontPtSz(21);
    QCOMPARE(p->fontSizeBox()->value(), 21.0);
    f.clearSelection();
    QVERIFY(!p->typedTarget());
    QVERIFY(!p->target());
    QVERIFY(p->targets().isEmpty());
    a->setFontPtSz(50);
    // The box still shows 21, the last size it saw while it had a target; clearing the selection
    // neither resets it nor keeps it following the item.
    QCOMPARE(p->fontSizeBox()->value(), 21.0);
    // With no target, edits change nothing and push nothing.
    p->fontSizeBox()->setValue(60);
    p->boldButton()->click();
    QCOMPARE(a->fontPtSz(), 50.0);
    QVERIFY(!a->isBold());
    QCOMPARE(f.stack()->count(), 0);
}


namespace {
// Qt's message handler is a plain function without a data argument, so the messages are gathered
// in a global, which the test empties before use.
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}
} // namespace

void TestTypography::picturesAreCompiledIn()
{
    // Built, shown and drawn without a word from Qt about its pictures.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    QStringList pictures;
    {
        // The inner block destroys the panel before the old handler returns, so messages from its
        // destruction are collected as well.
        TypographyPart part;
        part.show();
        // grab() draws the panel into a pixmap, which makes the style sheets load their pictures.
        QVERIFY(!part.grab().isNull());
        for (PavoButton* b : {part.boldButton(), part.italicButton(), part.underlineButton(), part.strikeOutButton(),
                              part.overlineButton()})
            QVERIFY(!b->icon().pixmap(QSize(10, 10)).isNull());
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        // The nine sums of a vertical flag (32 top, 128 centre, 64 bottom) and a horizontal one (1
        // left, 4 centre, 2 right), row by row: 36 is 32 + 4, top centre.
        for (int code : {33, 36, 34, 129, 132, 130, 65, 68, 66}) {
            auto it = url.globalMatch(part.alignmentButton(code)->styleSheet());
            while (it.hasNext())
                pictures << it.next().captured(1);
        }
    }
    qInstallMessageHandler(previous);
    // Only messages that speak of pictures count, so other output from Qt does not fail the test;
    // on failure all of them are printed.
    QVERIFY2(g_messages.filter(QRegularExpression(QStringLiteral("FontStyle|textAlign|svg|image"))).isEmpty(),
             qPrintable(g_messages.join('\n')));
    for (const char* name : {"bold", "italic", "underline", "strikeline", "upperline"})
        pictures << QStringLiteral(":/FontStyle/images/%1.svg").arg(QLatin1String(name));
    // Nine positions, each checked and unchecked (the first rule names the
    // unchecked picture twice).
    pictures.removeDuplicates();
    // Nine positions with two pictures each make 18, plus the five style buttons: 23 different
    // paths.
    QCOMPARE(pictures.size(), 18 + 5);
    for (const QString& path : pictures) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // A file can be present and still not parse as SVG, so each one is loaded as well.
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
    }
}

QTEST_MAIN(TestTypography)
#include "tst_typography.moc"
