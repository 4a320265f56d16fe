/*
 * Exercises the Pavo widget kit through its public calls: lengths given in rem become pixels, and
 * the widgets are checked for size, state, painted pixels and emitted signals. One kit rem counts
 * as 12 rem, so at scale 1.0 a width of 7.5 comes out as 90 px, and the widget sizes expected
 * below follow from that. The scale is static state in LenConverter, shared by the test functions,
 * so it goes back to 1.0 after each of them. Signals are counted by spies connected before the
 * action under test.
 */
#include "pavo/Pavo.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs these slots in the order declared, and a slot ending in _data fills the table for
// the slot it is named after. conversionsBeforeInit has to stay first: there the scale still has
// its built-in value, while later on cleanup has already forced it to 1.0 and a wrong starting
// value would go unnoticed.
class TestPavo : public QObject
{
    Q_OBJECT

private slots:
    // Called after each test function and each data row, also when a check has failed. Without it
    // the scale that initRemFollowsScreen takes from the screen would carry over into the widget
    // tests, whose pixel counts assume 1.0.
    void cleanup() { LenConverter::setRemScale(1.0); }

    void conversionsBeforeInit();
    void conversions_data();
    void conversions();
    void initRemFollowsScreen();
    void buttonTypesAndSizes();
    void exclusiveGroup();
    void independentGroup();
    void colorButton();
    void gradientBar();
    void colorPopup();
    void lineEditContent_data();
    void lineEditContent();
    void numericLineEdit();
    void expandable();
    void containerPaintsItsBackground();
    void imageList();
    void alphaTexture();
};

void TestPavo::conversionsBeforeInit()
{
    // The splash screen is sized before initRem runs.
    QCOMPARE(LenConverter::iniRemToPxSz(480, 332), QSize(480, 332));
}

void TestPavo::conversions_data()
{
    // px is rem times scale, kitPx is rem times 12 times scale, each rounded once at the end: 1.17
    // gives 1 px, but 14.04 and so 14 px as a kit length, not 12.
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("rem");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("kitPx");
    QTest::newRow("zero") << 1.0 << 0.0 << 0 << 0;
    QTest::newRow("whole") << 1.0 << 14.0 << 14 << 168;
    QTest::newRow("rounds") << 1.0 << 1.17 << 1 << 14;      // a 1.17 kit rem font is about 14
    // A half rounds away from zero, so 7.5 becomes 8; in the negative scaled row -53 times 1.5 is
    // -79.5 and becomes -80.
    QTest::newRow("button") << 1.0 << 7.5 << 8 << 90;       // 7.5 kit rem wide is 90 rem
    QTest::newRow("scaled") << 1.5 << 10.0 << 15 << 180;
    QTest::newRow("scaled zero") << 2.0 << 0.0 << 0 << 0;
    QTest::newRow("negative") << 1.0 << -3.0 << -3 << -36;
    QTest::newRow("negative scaled") << 1.5 << -53.0 << -80 << -954;   // rounding is symmetric too
    // Results are limited to one thousand million either way, which fits an int, and NaN counts as
    // 0. Converting such doubles to int without a limit would be undefined.
    QTest::newRow("negative huge") << 1.0 << -1e300 << -1000000000 << -1000000000;
    QTest::newRow("nan") << 1.0 << qQNaN() << 0 << 0;
    QTest::newRow("huge") << 1.0 << 1e300 << 1000000000 << 1000000000;
}

void TestPavo::conversions()
{
    QFETCH(double, scale);
    QFETCH(double, rem);
    QFETCH(int, px);
    QFETCH(int, kitPx);
    // The scale is set before any conversion, as it is read at the time of the call. The string
    // forms carry the bare number, with no "px" behind it.
    LenConverter::setRemScale(scale);
    QCOMPARE(LenConverter::iniRemToPx(rem), px);
    QCOMPARE(LenConverter::iniRemToStrPx(rem), QString::number(px));
    QCOMPARE(LenConverter::iniRemToPxSz(rem, rem), QSize(px, px));
    QCOMPARE(LenConverter::remToPx(rem), kitPx);
    QCOMPARE(LenConverter::remToStrPx(rem), QString::number(kitPx));
}

void TestPavo::initRemFollowsScreen()
{
    // Starting from 3.0 shows that initRem really writes the scale: on a 96 dpi screen the
    // expected value is 1.0, the same as what cleanup leaves behind. A 144 dpi screen would give
    // 1.5.
    LenConverter::setRemScale(3.0);
    LenConverter::initRem();
    const double expected = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    QCOMPARE(LenConverter::remScale(), expected);
    QVERIFY(LenConverter::deviceWidth() > 0);
    // Nonsense scales are refused.
    LenConverter::setRemScale(-1);
    // NaN needs its own check because comparisons with it are false. A refused value leaves the
    // previous scale in place instead of falling back to 1.0.
    LenConverter::setRemScale(qQNaN());
    QCOMPARE(LenConverter::remScale(), expected);
}

void TestPavo::buttonTypesAndSizes()
{
    // The last argument picks the button type: type 0 is a plain push button, type 2 can be
    // checked. The size is 7.5 by 2.5 kit rem, so 90 by 30 px, and the font 14.04, so 14 px in the
    // style sheet.
    PavoButton install(QStringLiteral("Install"), 0);
    install.setRemSize(7.5, 2.5);
    install.setFontRemSz(1.17);
    QCOMPARE(install.size(), QSize(90, 30));
    QVERIFY(!install.isCheckable());
    QVERIFY(install.styleSheet().contains("font-size: 14px"));
    QVERIFY(install.font().hintingPreference() == QFont::PreferNoHinting);

    PavoButton checkable(QStringLiteral("0"), 2);
    QVERIFY(checkable.isCheckable());
    // The setter only records the colour; updateStyleSheet builds the sheet from what was
    // recorded. A caller that changes a checkable button's colours has to finish with that call.
    checkable.setCheckedBorderColor("#abcdef");
    QVERIFY(!checkable.styleSheet().contains("#abcdef"));   // only after updateStyleSheet
    checkable.updateStyleSheet();
    QVERIFY(checkable.styleSheet().contains("#abcdef"));

    // 2.25 kit rem is 27 px, here applied to the icon's size.
    PavoButton icon(QIcon(), QSizeF(2.25, 2.25), 2);
    QCOMPARE(icon.iconSize(), QSize(27, 27));
    QVERIFY(icon.isCheckable());

    QSignalSpy clicked(&install, &QAbstractButton::clicked);
    QTest::mouseClick(&install, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestPavo::exclusiveGroup()
{
    // The last argument 0 makes the group exclusive, and the QSizeF is the default button size.
    // Ids are handed out from 0 in the order of adding; a width given to addTextButton replaces
    // the default, so "No" is 4 times 12, or 48 px, beside the 108 px of "Yes".
    PavoButtonGroup group(1, 1.17, QSizeF(9, 2.17), 0);
    PavoButton *yes = group.addTextButton("Yes");
    PavoButton *no = group.addTextButton("No", 4);
    QCOMPARE(group.count(), 2);
    QCOMPARE(group.button(0), yes);
    QCOMPARE(group.button(1), no);
    // An id past the end gives a null pointer, and with nothing checked the id is -1, so 0 can
    // stand for the first button.
    QCOMPARE(group.button(2), nullptr);
    QCOMPARE(yes->width(), 108);
    QCOMPARE(no->width(), 48);
    QCOMPARE(group.checkedId(), -1);

    QSignalSpy spy(&group, &PavoButtonGroup::buttonClicked);
    yes->click();
    QCOMPARE(group.checkedId(), 0);
    no->click();
    QCOMPARE(group.checkedId(), 1);
    QVERIFY(!yes->isChecked());
    // Clicking the checked one keeps it checked...
    no->click();
    QVERIFY(no->isChecked());
    // The click on the button already checked is reported as well, so listeners see ids 0, 1, 1
    // and must not take a signal for a change.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(2).at(0).toInt(), 1);
    // ...unless the group may be left unchecked.
    group.setIsUncheckable(true);
    // The setting takes effect on buttons added before it was made, as both were here.
    no->click();
    QCOMPARE(group.checkedId(), -1);

    group.setChecked(0);
    QCOMPARE(group.checkedId(), 0);
    group.setChecked(1);
    QVERIFY(!yes->isChecked() && no->isChecked());
    group.setChecked(7); // unknown id: nothing
    QCOMPARE(group.checkedId(), 1);
}

void TestPavo::independentGroup()
{
    // With 1 as the last argument the buttons toggle independently. checkedId then still gives a
    // single id: once the first button is off, it reports the second, id 1.
    PavoButtonGroup group(1, 1.17, QSizeF(8.8, 2.17), 1);
    group.setIsUncheckable(true);
    PavoButton *ver = group.addTextButton("Flip Ver.", 9);
    PavoButton *hor = group.addTextButton("Flip Hor.", 9);
    ver->click();
    hor->click();
    QVERIFY(ver->isChecked() && hor->isChecked());
    ver->click();
    QVERIFY(!ver->isChecked() && hor->isChecked());
    QCOMPARE(group.checkedId(), 1);
}

void TestPavo::colorButton()
{
    PavoColorButton button(QColor("#108ee9"));
    button.setRemSize(8.17, 2.17);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy popup(&button, &PavoColorButton::showPopup);
    QSignalSpy changed(&button, &PavoColorButton::colorChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(popup.count(), 1);
    // The popup is asked for at the button's lower left corner in screen coordinates, together
    // with the current colour. The button opens nothing itself, and a click alone does not change
    // its colour.
    QCOMPARE(popup.at(0).at(0).toPoint(), button.mapToGlobal(QPoint(0, button.height())));
    QCOMPARE(popup.at(0).at(1).value<QColor>(), QColor("#108ee9"));
    QCOMPARE(changed.count(), 0);

    button.setCurrentColor(Qt::red);
    QCOMPARE(button.currentColor(), QColor(Qt::red));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::red));
    // The centre pixel shows that the new colour is painted and not merely stored.
    const QImage shot = button.grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::red));
}

void TestPavo::gradientBar()
{
    PavoGradientBar bar(19.5, 2.17);
    QCOMPARE(bar.size(), QSize(234, 26));
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy request(&bar, &PavoGradientBar::colorPopupRequest);
    QSignalSpy startSpy(&bar, &PavoGradientBar::selectedStartColor);
    QSignalSpy endSpy(&bar, &PavoGradientBar::selectedEndColor);

    // Setting an end from code announces it just as a choice by the user would, so a slot that
    // sets the colour back must guard against a loop.
    bar.setStartColor(Qt::green);
    bar.setEndColor(Qt::blue);
    QCOMPARE(startSpy.count(), 1);
    QCOMPARE(endSpy.count(), 1);
    QCOMPARE(endSpy.at(0).at(0).value<QColor>(), QColor(Qt::blue));

    // The bar is 234 px wide with its middle at 117, so x = 200 falls on the end side (1) and x =
    // 10 on the start side (0). The request carries the colour of the side that was clicked.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QCOMPARE(bar.selectedSide(), 1);
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.at(0).at(1).value<QColor>(), QColor(Qt::blue));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(bar.selectedSide(), 0);
    QCOMPARE(request.at(1).at(1).value<QColor>(), QColor(Qt::green));

    // Positions are percentages held within 0 to 100: -5 becomes 0 and 250 becomes 100.
    bar.setStartValue(-5);
    bar.setEndValue(250);
    QCOMPARE(bar.startValue(), 0);
    QCOMPARE(bar.endValue(), 100);
}

void TestPavo::colorPopup()
{
    PavoColorPopup popup;
    QSignalSpy changed(&popup, &PavoColorPopup::colorChanged);
    QSignalSpy hidden(&popup, &PavoColorPopup::colorPopupHide);
    // Opening the popup sets its colour without emitting colorChanged, since the two picks below
    // account for both signals counted.
    popup.showColorPopup(QPoint(10, 10), Qt::yellow);
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.currentColor(), QColor(Qt::yellow));
    popup.pickColor(Qt::cyan);
    popup.pickColor(Qt::magenta);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QColor>(), QColor(Qt::magenta));
    popup.hide();
    QCOMPARE(hidden.count(), 1);
    QVERIFY(PavoColorPopup::presetColors().size() >= 12);
}

void TestPavo::lineEditContent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("two decimals") << 3.14159 << "3.14";
    QTest::newRow("one decimal") << 85.6 << "85.6";
    // Numbers are rounded to two decimals and lose trailing zeros: 53.996 becomes 54.00 and then
    // 54. A value that rounds to zero also loses its minus sign, so -0.001 shows as 0.
    QTest::newRow("rounds") << 53.996 << "54";
    QTest::newRow("negative zero") << -0.001 << "0";
    QTest::newRow("negative") << -2.5 << "-2.5";
}

void TestPavo::lineEditContent()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    PavoLineEdit edit(QStringLiteral("Item ID"), Qt::AlignLeft, 0);
    QCOMPARE(edit.placeholderText(), QStringLiteral("Item ID"));
    edit.setContent(value);
    QCOMPARE(edit.text(), text);
    // The same field takes an int, a double or a string, and each call replaces the text before
    // it.
    edit.setContent(7);
    QCOMPARE(edit.text(), QStringLiteral("7"));
    edit.setContent(QStringLiteral("abc"));
    QCOMPARE(edit.text(), QStringLiteral("abc"));
}

void TestPavo::numericLineEdit()
{
    // Type 4 refuses a character that would not fit a number and goes on with the next key, so
    // "1a2.5x" ends as 12.5. Type 0 takes any text.
    PavoLineEdit numbers(QString(), Qt::AlignRight, 4);
    QTest::keyClicks(&numbers, "1a2.5x");
    QCOMPARE(numbers.text(), QStringLiteral("12.5"));
    PavoLineEdit text(QString(), Qt::AlignLeft, 0);
    QTest::keyClicks(&text, "1a2");
    QCOMPARE(text.text(), QStringLiteral("1a2"));
}

void TestPavo::expandable()
{
    // The arguments 10 and 1 are the open height and the spacing in kit rem, hence 120 and 12 px
    // below.
    PavoExpandable panel(QStringLiteral("Font"), 10, false, nullptr, 1);
    QCOMPARE(panel.contentContainer()->boxLayout()->spacing(), 12);
    auto *label = new PavoLabel(QStringLiteral("inside"));
    panel.addWidget(label);
    QSignalSpy spy(&panel, &PavoExpandable::expandedChanged);
    QVERIFY(!panel.isExpanded());
    // isVisibleTo asks whether the content would show if the panel did. The panel itself is not
    // shown here, so isVisible would be false in either state.
    QVERIFY(!panel.contentContainer()->isVisibleTo(&panel));

    panel.expand();
    QVERIFY(panel.isExpanded());
    QVERIFY(panel.contentContainer()->isVisibleTo(&panel));
    QCOMPARE(panel.contentContainer()->maximumHeight(), 120);
    QCOMPARE(spy.count(), 1);
    panel.expand(); // already open: no signal
    QCOMPARE(spy.count(), 1);

    // updateExpandedHeight resizes an open panel at once, to 20 times 12 or 240 px.
    // setRemExpandHeight just notes the value, and it takes hold when initAnimationStates runs: 5
    // times 12 is 60.
    panel.updateExpandedHeight(20);
    QCOMPARE(panel.contentContainer()->maximumHeight(), 240);
    panel.setRemExpandHeight(5);
    QCOMPARE(panel.contentContainer()->maximumHeight(), 240);
    panel.initAnimationStates();
    QCOMPARE(panel.contentContainer()->maximumHeight(), 60);

    panel.collapse();
    QVERIFY(!panel.contentContainer()->isVisibleTo(&panel));
    QCOMPARE(spy.count(), 2);
    // addWidget puts the label into the content container, which becomes its parent and therefore
    // deletes it.
    QCOMPARE(label->parentWidget(), panel.contentContainer());
}

void TestPavo::containerPaintsItsBackground()
{
    // The arguments give a 1 px border around the fill, so x = 0 hits the border and (20, 10) the
    // background. grab renders the widget without showing it.
    PavoContainer box(1, "#123456", "1", "#d3d3d3", "0", "0");
    box.resize(40, 20);
    const QImage shot = box.grab().toImage();
    QCOMPARE(QColor(shot.pixel(20, 10)), QColor("#123456"));
    QCOMPARE(QColor(shot.pixel(0, 10)), QColor("#d3d3d3"));
    QCOMPARE(box.direction(), 1);
    box.setRemWidth(10);
    QCOMPARE(box.width(), 120);
}

void TestPavo::imageList()
{
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString good = dir.filePath("a.png");
    QVERIFY(image.save(good));
    const QString bad = dir.filePath("b.png");
    {
        // The inner scope closes the file, so its text is on disk before the list reads it. The
        // file exists but holds no image, which is a different case from the missing path.
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nope");
    }
    PavoImageList list;
    list.setImages({good, bad, dir.filePath("missing.png")});
    QCOMPARE(list.imagePaths(), QStringList{good});
    QSignalSpy clicked(&list, &PavoImageList::imageClicked);
    // Emitting the list's own signal stands in for a mouse click, so the test needs no visible
    // list or item position.
    emit list.itemClicked(list.item(0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), good);
}

void TestPavo::alphaTexture()
{
    // A cell of 4 px makes a tile of two by two cells, 8 by 8 px: neighbours differ and the
    // diagonal matches, so the tile repeats without a seam. A cell size of 0 is raised to 1,
    // giving 2 by 2.
    const QImage t = IconTool::alphaTexture(4).toImage();
    QCOMPARE(t.size(), QSize(8, 8));
    QVERIFY(t.pixel(0, 0) != t.pixel(4, 0));
    QCOMPARE(t.pixel(0, 0), t.pixel(4, 4));
    QCOMPARE(IconTool::alphaTexture(0).size(), QSize(2, 2));
}

QTEST_MAIN(TestPavo)
#include "tst_pavo.moc"
