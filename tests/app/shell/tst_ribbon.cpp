// Ribbon page kit, the settings ribbon page and the mode button.

#include "shell/ModeButton.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/ToolBarPushButton.h"

#include "common/ribbon/TabPagePro.h"
#include "common/ribbon/ToolBarSection.h"
#include "common/ribbon/ToolBarToolButton.h"
#include "common/style/KitResources.h"

#include "../StyleParseGuard.h"

#include "pavo/LenConverter.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Gives a widget's place as row, column, row span and column span. A widget that isn't in the grid
// has index -1, which leaves the four values at -1, so a missing button shows up as a failed
// comparison.
QList<int> cell(QGridLayout *grid, QWidget *w)
{
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// Despite the name, this reads the pixel at half the width but only two rows from the top, so it
// samples the button's background. grab() renders the widget without it being shown.
QColor centre(QWidget *w)
{
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, 2);
}
} // namespace

class TestRibbon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both steps come before any widget is built: style sheets may refer to the kit's
        // resources, and the guard has to be in place before the first sheet is parsed.
        initKitResources();
        StyleParseGuard::install();
    }
    void cleanup()
    {
        // The scale is static and outlives a test, so it is put back here, which QtTest also runs
        // after a failed test. The style check follows, so a sheet that does not parse fails the
        // test that used it.
        LenConverter::setRemScale(1.0);
        const QStringList unparsed = StyleParseGuard::take();
        QVERIFY2(unparsed.isEmpty(), qPrintable(unparsed.join('\n')));
    }

    void typicalBlock();
    void newRowContinuesUnderLastColumn();
    void sizePolicies();
    void separators();
    void pushButton();
    void toolButtonStates();
    void pageLaysOutFromTheLeft();
    void settingsPageHasNoCommands();
    void settingsTitleScalesWithItsRow_data();
    void settingsTitleScalesWithItsRow();
    void modeButton();
};

// Columns traced: large1 starts at column 1 and fills 1 and 2 over both rows, and small1 takes
// column 3 of the upper row. After newRow small2 goes below it at row 1, column 3. large2 then
// starts at row 0 again, in the next free column 4, although it was added after newRow.
void TestRibbon::typicalBlock()
{
    ToolBarSection section(nullptr, "Card", false);
    auto *large1 = new QWidget, *small1 = new QWidget, *small2 = new QWidget, *large2 = new QWidget;
    section.addLargeButton(large1, 1);
    section.addSmallButton(small1, 0, 1);
    section.newRow();
    section.addSmallButton(small2, 0, 1);
    section.addLargeButton(large2, 1);
    QGridLayout *grid = section.buttonGrid();
    // The empty grid already reports one column.
    QCOMPARE(cell(grid, large1), (QList<int>{0, 1, 2, 2}));
    QCOMPARE(cell(grid, small1), (QList<int>{0, 3, 1, 1}));
    QCOMPARE(cell(grid, small2), (QList<int>{1, 3, 1, 1}));
    QCOMPARE(cell(grid, large2), (QList<int>{0, 4, 2, 2}));
}

// Here large fills columns 1 and 2, wide 3 and 4, and wider 5 to 7. The new row goes on at column
// 7, the last one in use, and not at 5 where the widest button begins.
void TestRibbon::newRowContinuesUnderLastColumn()
{
    ToolBarSection section(nullptr, QString(), false);
    auto *large = new QWidget, *wide = new QWidget, *wider = new QWidget, *below = new QWidget;
    section.addLargeButton(large, 1);
    section.addSmallButton(wide, 0, 2);
    section.addSmallButton(wider, 0, 3);
    section.newRow();
    section.addSmallButton(below, 0, 1);
    QGridLayout *grid = section.buttonGrid();
    QCOMPARE(cell(grid, wide), (QList<int>{0, 3, 1, 2}));
    QCOMPARE(cell(grid, wider), (QList<int>{0, 5, 1, 3}));
    QCOMPARE(cell(grid, below), (QList<int>{1, 7, 1, 1}));   // under the last column, not the first
}

void TestRibbon::sizePolicies()
{
    ToolBarSection section(nullptr, QString(), false);
    auto *expanding = new QWidget, *kept = new QWidget;
    kept->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A plain QWidget starts with the Preferred policy, so Expanding in both directions must come
    // from addSmallButton when it is passed 0. With 2 the Fixed policy set beforehand survives.
    section.addSmallButton(expanding, 0, 1);
    section.addSmallButton(kept, 2, 1);
    QCOMPARE(expanding->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(expanding->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(kept->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(section.maximumHeight(), 69);
}

void TestRibbon::separators()
{
    // The constructor's last argument picks the separator's colour: false gives the grey line,
    // true the white one.
    ToolBarSection grey(nullptr, QString(), false);
    ToolBarSection white(nullptr, QString(), true);
    QVERIFY(grey.separator()->styleSheet().contains("#ECECEC"));
    QVERIFY(white.separator()->styleSheet().contains("#FFFFFF"));
    QCOMPARE(grey.separator()->maximumWidth(), 3);
}

void TestRibbon::pushButton()
{
    // The scale is set before the button is built, because the constructor turns its sizes into
    // pixels. At 1.5 a size of 60 x 69 becomes 90 x 104 (103.5 rounded up), and the 24 px icon
    // becomes 36 px.
    LenConverter::setRemScale(1.5);
    ToolBarPushButton button(QIcon(), "Save", QString(), QSize(60, 69), QSize(24, 24));
    QCOMPARE(button.maximumSize(), QSize(90, 104));
    QCOMPARE(button.iconSize(), QSize(36, 36));
    QVERIFY(button.toolTip().isEmpty());
    // The margin is negative on every scale: -20 rem is -30 px here.
    QVERIFY(button.styleSheet().contains("padding-top:18px;margin-top:-30px;font-size:21px;"));
    ToolBarPushButton tipped(QIcon(), "Save", "Save card", QSize(60, 69), QSize(24, 24));
    QCOMPARE(tipped.toolTip(), QStringLiteral("Save card"));
}

void TestRibbon::toolButtonStates()
{
    LenConverter::setRemScale(1.5);
    ToolBarToolButton button(QIcon(), "Zoom", QString(), QSize(60, 69), QSize(28, 28), 12, true);
    QVERIFY(button.isCheckable());
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button.maximumSize(), QSize(90, 104));
    QVERIFY(button.toolTip().isEmpty());
    QVERIFY(button.styleSheet().contains("padding-top:78;margin-top:-80;"));

    LenConverter::setRemScale(1.0);
    // No icon and no text, so that the sampled pixel holds nothing but the state's background
    // colour.
    ToolBarToolButton plain(QIcon(), QString(), QString(), QSize(60, 69), QSize(28, 28), 12, true);
    QCOMPARE(centre(&plain), QColor("#ffffff"));
    plain.setChecked(true);
    QCOMPARE(centre(&plain), QColor("#ceede4"));
    ToolBarToolButton off(QIcon(), "Off", QString(), QSize(60, 69), QSize(28, 28), 12, false);
    off.setEnabled(false);
    // The button is never shown, so its style sheet has to be applied by hand; until then the
    // palette does not carry the sheet's disabled text colour.
    off.ensurePolished();
    QCOMPARE(off.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor("#a5a5a5"));
}

void TestRibbon::pageLaysOutFromTheLeft()
{
    TabPagePro page;
    auto *section = new ToolBarSection(nullptr, "A", false);
    section->addLargeButton(new ToolBarToolButton(QIcon(), "x", QString(), QSize(60, 69), QSize(28, 28), 12, false), 1);
    page.addSection(section);
    page.addSpacing(5);
    page.resize(800, 86);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // mapTo needs the page to be an ancestor of the section, so this also relies on addSection
    // having put it inside the page. The page is 800 px wide, far more than one button needs, and
    // the spare room must lie to the right: x is 0, and the pixel at 790 is bare white page.
    QCOMPARE(section->mapTo(&page, QPoint(0, 0)).x(), 0);
    QCOMPARE(page.grab().toImage().pixelColor(790, 40), QColor("#ffffff"));
}

void TestRibbon::settingsPageHasNoCommands()
{
    TabPageSystemSettings page;
    // The spy is connected before show(), so a command sent while the page comes up would be
    // counted too.
    QSignalSpy commands(&page, &TabPageSystemSettings::signalType);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // findChildren searches the whole tree below the page and matches by base class, so a push,
    // tool or check button nested at any depth would fail this.
    QVERIFY(page.findChildren<QAbstractButton *>().isEmpty());
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("System setting"));
    QCOMPARE(commands.count(), 0);
}

void TestRibbon::settingsTitleScalesWithItsRow_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("small screen") << 0.5;
    QTest::newRow("plain") << 1.0;
    QTest::newRow("150 %") << 1.5;
}

// The title is sized like the row it sits in: whole on a small screen, not a
// small print on a large one.
void TestRibbon::settingsTitleScalesWithItsRow()
{
    QFETCH(double, scale);
    // Set before the page is built, so that the title's font and its row are both made at this
    // scale. The 20 rem font is 10, 20 and 30 px in the three rows of data.
    LenConverter::setRemScale(scale);
    TabPageSystemSettings page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QLabel *title = page.titleLabel();
    QCOMPARE(title->font().pixelSize(), LenConverter::iniRemToPx(20));
    const QFontMetrics fm(title->font());
    QVERIFY2(fm.height() <= title->height(),
             qPrintable(QStringLiteral("%1 px high text in %2 px").arg(fm.height()).arg(title->height())));
    QVERIFY(fm.horizontalAdvance(title->text()) <= title->width());
}

void TestRibbon::modeButton()
{
    ModeButton button("Append", "Add rows to the table", ":/common/Images/Tips.svg");
    QVERIFY(button.isCheckable());
    QCOMPARE(button.maximumSize(), QSize(435, 58));
    // pixmap() gives a pointer here, null when no picture was ever set, so both a missing and an
    // empty pixmap count as no picture. The path given to the constructor does not load one by
    // itself; setContent below does.
    QVERIFY(!button.pictureLabel()->pixmap() || button.pictureLabel()->pixmap()->isNull());
    QVERIFY(button.titleLabel()->styleSheet().isEmpty());

    button.setContent(":/common/Images/Tips.svg", "#08A274");
    QVERIFY(button.pictureLabel()->pixmap() && !button.pictureLabel()->pixmap()->isNull());
    // One colour argument reaches both labels, while each keeps its own font size, 16 px for the
    // title and 12 px for the subtitle.
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("QLabel{font-size: 16px; color: #08A274;}"));
    QCOMPARE(button.subtitleLabel()->styleSheet(), QStringLiteral("QLabel{font-size: 12px; color: #08A274;}"));

    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy doubled(&button, &ModeButton::onDoubleClickedRequest);
    // The point lies within the button's 435 x 58 maximum, close to its right edge. One double
    // click must give one report.
    QTest::mouseDClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QCOMPARE(doubled.count(), 1);
    QVERIFY(button.isDown());   // the base handling took it as a press
}

QTEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
