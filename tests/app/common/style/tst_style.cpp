// Style builders: Qt's own style-sheet parser checks every sheet we build,
// and the few behaviours that callers rely on are checked directly.

#include "common/style/KitResources.h"
#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
QStringList parseFailures;
QtMessageHandler previousHandler = nullptr;

void recordParseFailures(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Could not parse")))
        parseFailures << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Shows the widget, so that its sheet is parsed and used for painting.
void polishAndPaint(QWidget *widget)
{
    widget->ensurePolished();
    widget->grab();
}
} // namespace

class TestStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKitResources();
        previousHandler = qInstallMessageHandler(recordParseFailures);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void cleanup() { LenConverter::setRemScale(1.0); }

    void everySheetParses_data();
    void everySheetParses();
    void creatorSizes_data();
    void creatorSizes();
    void disabledImageNullVersusEmpty();
    void lineEditFontRulesAppend();
    void lineEditWithoutExtras();
    void labelFontStyleKinds();
    void radioHeightInKitRem();
    void appliersReplace();
    void coloursRender();
    void uiFormatNumbers();
    void spinBoxKeepsItsSize();
    void namedPicturesExist();
};

void TestStyle::everySheetParses_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestStyle::everySheetParses()
{
    QFETCH(double, scale);
    LenConverter::setRemScale(scale);
    // The parser does report broken sheets through the handler.
    parseFailures.clear();
    {
        QLabel broken;
        broken.setStyleSheet("QLabel{color: red;}}{");
        polishAndPaint(&broken);
    }
    QVERIFY(!parseFailures.isEmpty());
    parseFailures.clear();

    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto add = [layout](QWidget *w) { layout->addWidget(w); return w; };

    auto *label = static_cast<QLabel *>(add(new QLabel("x")));
    applyLabelFontStyle(label, 14, 0);
    polishAndPaint(label);
    applyLabelFontStyle(label, 14, 1);
    polishAndPaint(label);
    applyLabelStyle(static_cast<QLabel *>(add(new QLabel("y"))), 18, "#404040");
    auto *edit = static_cast<QLineEdit *>(add(new QLineEdit));
    appendLineEditFontSize(edit, 14.5);
    applyDoubleSpinBoxStyle(static_cast<QDoubleSpinBox *>(add(new QDoubleSpinBox)));
    applyFlatButtonStyle(static_cast<QPushButton *>(add(new QPushButton("f"))), 14, "#404040", "#ffffff");
    applyImageButtonStyle(static_cast<QPushButton *>(add(new QPushButton)), ":/common/Images/close_grey.svg",
                          ":/common/Images/close.svg", ":/common/Images/close.svg", 0, 2, QString(""));
    auto *area = static_cast<QScrollArea *>(add(new QScrollArea));
    area->setWidget(new QLabel(QString(400, QLatin1Char('w'))));
    applyWhiteScrollAreaStyle(area);
    applyRadioButtonStyle(static_cast<QRadioButton *>(add(new QRadioButton("r"))), 24, 20, 15, 16);
    auto *list = static_cast<QListWidget *>(add(new QListWidget));
    list->addItems({"a", "b"});
    applyListWidgetStyle(list, "1", 16);
    applyVerticalScrollBarStyle(static_cast<QScrollBar *>(add(new QScrollBar(Qt::Vertical))));
    applyHorizontalScrollBarStyle(static_cast<QScrollBar *>(add(new QScrollBar(Qt::Horizontal))));
    auto *combo = static_cast<QComboBox *>(add(new QComboBox));
    combo->addItems({"one", "two"});
    applyComboBoxStyle(combo, 12, "14");

    add(createLabel("l", 40, 20));
    add(createFixedLabel("fl", 340, 50));
    add(createPushButton(25, 25, QString()));
    add(createAccentButton(90, 30, 14, "Cancel"));
    add(createColouredButton(90, 30, 14, "Ok", "#08a174", "#13b585", "#138765", "#FFFFFF", 3));
    add(createLineEdit(292, 30, 14, "name", "[a-z]*"));
    add(createToolButton(100, 93, "t", Qt::ToolButtonTextUnderIcon));
    add(createComboBox(139, 30, true, "[0-9]*"));

    UIFormat::applyCaptionLabelStyle(static_cast<QLabel *>(add(new QLabel("c"))));
    UIFormat::applyLabelFontSize(static_cast<QLabel *>(add(new QLabel("d"))), 13);
    UIFormat::applyLineEditStyle(static_cast<QLineEdit *>(add(new QLineEdit)));
    auto *area2 = static_cast<QScrollArea *>(add(new QScrollArea));
    area2->setWidget(new QLabel(QString(400, QLatin1Char('w'))));
    UIFormat::applyScrollAreaStyle(area2);
    UIFormat::applyCheckBoxStyle(static_cast<QCheckBox *>(add(new QCheckBox("k"))), 20);
    UIFormat::applySpinBoxStyle(static_cast<QSpinBox *>(add(new QSpinBox)));
    UIFormat::applyRadioButtonStyle(static_cast<QRadioButton *>(add(new QRadioButton("s"))),
                                    ":/common/Images/Common_Radio_UnSelect.svg",
                                    ":/common/Images/Common_Radio_Select.svg",
                                    ":/common/Images/Common_Radio_Click.svg", 16, "#595959", "#08A274");
    UIFormat::applyBorderImageButtonStyle(static_cast<QPushButton *>(add(new QPushButton)),
                                          ":/ToolBar/Images/Left_Normal.svg", ":/ToolBar/Images/Left_Hover.svg",
                                          ":/ToolBar/Images/Left_Press.svg", 0, 0);
    auto *list2 = static_cast<QListWidget *>(add(new QListWidget));
    list2->addItems({"a", "b"});
    UIFormat::applyBorderlessListStyle(list2);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (QWidget *w : host.findChildren<QWidget *>())
        polishAndPaint(w);

    QMenu menu, context;
    menu.addAction("Item");
    menu.addAction("Off")->setEnabled(false);
    context.addAction("Item");
    applyMenuStyle(&menu);
    applyContextMenuStyle(&context);
    polishAndPaint(&menu);
    polishAndPaint(&context);

    QVERIFY2(parseFailures.isEmpty(), qPrintable(parseFailures.join('\n')));
}

void TestStyle::creatorSizes_data()
{
    QTest::addColumn<QString>("creator");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("fixedWidth");    // -1: left free
    QTest::addColumn<int>("fixedHeight");
    QTest::newRow("label no width") << "label" << 1.0 << 0.0 << 20.0 << -1 << 20;
    QTest::newRow("label no height") << "label" << 1.5 << 40.0 << 0.0 << 60 << -1;
    // A label decides on the length given, so under a pixel is still fixed.
    QTest::newRow("label under a pixel") << "label" << 1.0 << 0.3 << 10.5 << 0 << 11;
    QTest::newRow("fixed label") << "fixedLabel" << 1.5 << 340.0 << 45.0 << 510 << 68;
    QTest::newRow("push button free side") << "push" << 1.0 << 0.4 << 30.0 << -1 << 30;
    QTest::newRow("push button") << "push" << 1.5 << 90.0 << 30.0 << 135 << 45;
    QTest::newRow("line edit") << "edit" << 1.0 << 292.0 << 0.0 << 292 << -1;
    QTest::newRow("combo box") << "combo" << 1.5 << 139.0 << 30.0 << 209 << 45;
    QTest::newRow("tool button fixes 0") << "tool" << 1.0 << 0.0 << 93.0 << 0 << 93;
    QTest::newRow("tool button fixes both 0") << "tool" << 1.5 << 0.2 << 0.0 << 0 << 0;
}

void TestStyle::creatorSizes()
{
    QFETCH(QString, creator);
    QFETCH(double, scale);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, fixedWidth);
    QFETCH(int, fixedHeight);
    LenConverter::setRemScale(scale);
    std::unique_ptr<QWidget> w;
    if (creator == "label")
        w.reset(createLabel("t", width, height));
    else if (creator == "fixedLabel")
        w.reset(createFixedLabel("t", int(width), int(height)));
    else if (creator == "push")
        w.reset(createPushButton(width, height, "t"));
    else if (creator == "edit")
        w.reset(createLineEdit(width, height, 14, QString(), nullptr));
    else if (creator == "combo")
        w.reset(createComboBox(int(width), int(height), false, nullptr));
    else
        w.reset(createToolButton(width, height, "t", Qt::ToolButtonTextUnderIcon));
    QVERIFY(!w->parent());
    QCOMPARE(w->font().hintingPreference(), QFont::PreferNoHinting);
    auto check = [](int fixed, int minimum, int maximum) {
        if (fixed < 0)
            return minimum == 0 && maximum == QWIDGETSIZE_MAX;
        return minimum == fixed && maximum == fixed;
    };
    QVERIFY2(check(fixedWidth, w->minimumWidth(), w->maximumWidth()),
             qPrintable(QString("width %1..%2").arg(w->minimumWidth()).arg(w->maximumWidth())));
    QVERIFY2(check(fixedHeight, w->minimumHeight(), w->maximumHeight()),
             qPrintable(QString("height %1..%2").arg(w->minimumHeight()).arg(w->maximumHeight())));
}

void TestStyle::disabledImageNullVersusEmpty()
{
    QPushButton button;
    applyImageButtonStyle(&button, "n.svg", "h.svg", "p.svg", 3, 4);
    QVERIFY(!button.styleSheet().contains("disabled"));
    QVERIFY(button.styleSheet().startsWith("QPushButton{padding-top: 3px;padding-bottom: 3px;padding-left: 4px;"));
    applyImageButtonStyle(&button, "n.svg", "h.svg", "p.svg", 3, 4, QString(""));
    QVERIFY(button.styleSheet().endsWith("QPushButton:disabled{image: url();}"));
    applyImageButtonStyle(&button, "n.svg", "h.svg", "p.svg", 3, 4, "d.svg");
    QVERIFY(button.styleSheet().endsWith("QPushButton:disabled{image: url(d.svg);}"));
}

void TestStyle::lineEditFontRulesAppend()
{
    QLineEdit edit;
    edit.setStyleSheet("QLineEdit{color: red;}");
    appendLineEditFontSize(&edit, 14);
    appendLineEditFontSize(&edit, 21.25);
    QCOMPARE(edit.styleSheet(),
             QStringLiteral("QLineEdit{color: red;}QLineEdit{font-size:14px;}QLineEdit{font-size:21.25px;}"));
    appendLineEditFontSize(&edit, 22);
    edit.ensurePolished();
    QCOMPARE(edit.font().pixelSize(), 22);   // the later rule wins

    // A creator adds the converted size once.
    LenConverter::setRemScale(1.5);
    std::unique_ptr<QLineEdit> made(createLineEdit(100, 30, 14, "hint", nullptr));
    QCOMPARE(made->styleSheet(), QStringLiteral("QLineEdit{font-size:21px;}"));
    QCOMPARE(made->placeholderText(), QStringLiteral("hint"));
}

void TestStyle::lineEditWithoutExtras()
{
    std::unique_ptr<QLineEdit> plain(createLineEdit(100, 30, 0, QString(), nullptr));
    QVERIFY(!plain->validator());
    QVERIFY(plain->placeholderText().isEmpty());
    QVERIFY(plain->styleSheet().isEmpty());

    std::unique_ptr<QLineEdit> digits(createLineEdit(100, 30, 14, QString(), "[0-9]{0,3}"));
    QVERIFY(digits->validator());
    QCOMPARE(digits->validator()->parent(), digits.get());
    QTest::keyClicks(digits.get(), "12a345");
    QCOMPARE(digits->text(), QStringLiteral("123"));

    std::unique_ptr<QComboBox> combo(createComboBox(100, 30, true, "[a-c]*"));
    QVERIFY(combo->isEditable());
    QVERIFY(combo->validator());
    std::unique_ptr<QComboBox> fixedCombo(createComboBox(100, 30, false, nullptr));
    QVERIFY(!fixedCombo->isEditable());
}

void TestStyle::labelFontStyleKinds()
{
    LenConverter::setRemScale(1.5);
    QLabel label;
    applyLabelFontStyle(&label, 14, 0);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{font-size:21px;}"));
    applyLabelFontStyle(&label, 14, 1);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{margin-top:13px;font-size:21px;}"));
    applyLabelFontStyle(&label, 20, 2);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{margin-top:13px;font-size:21px;}"));
    applyLabelStyle(&label, 18, "#404040");
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{font-size: 27px; color: #404040;}"));
}

void TestStyle::radioHeightInKitRem()
{
    LenConverter::setRemScale(1.5);
    QRadioButton radio;
    applyRadioButtonStyle(&radio, 14, 24, 15, 16);
    QVERIFY(radio.styleSheet().startsWith(QStringLiteral("QRadioButton:indicator{;width: 21px;height: ")
                                          + LenConverter::remToStrPx(2) + "px;padding-left:23;}"));
}

void TestStyle::appliersReplace()
{
    QPushButton button;
    applyFlatButtonStyle(&button, 14, "#111111", "#222222");
    UIFormat::applyBorderImageButtonStyle(&button, "a", "b", "c", 1, 3);
    QVERIFY(!button.styleSheet().contains("#111111"));
    QCOMPARE(button.styleSheet(),
             QStringLiteral("QPushButton{border-image:url(a);background-repeat:no-repeat;border: 1px solid black;"
                            "border-radius:3px;}QPushButton:hover{border-image:url(b);}"
                            "QPushButton:pressed{border-image:url(c);}"));
    UIFormat::applyBorderImageButtonStyle(&button, "a", "b", "c", 0, 0);
    QVERIFY(button.styleSheet().contains("border: 0px solid black;border-radius:0px;"));
}

void TestStyle::coloursRender()
{
    std::unique_ptr<QPushButton> primary(
        createColouredButton(90, 30, 14, QString(), "#08a174", "#13b585", "#138765", "#FFFFFF", 3));
    QCOMPARE(primary->grab().toImage().pixelColor(45, 15), QColor("#08a174"));
    std::unique_ptr<QPushButton> accent(createAccentButton(90, 30, 14, QString()));
    QCOMPARE(accent->grab().toImage().pixelColor(45, 15), QColor("#ffffff"));
    QCOMPARE(accent->grab().toImage().pixelColor(45, 0), QColor("#e5e5e5"));
}

void TestStyle::uiFormatNumbers()
{
    LenConverter::setRemScale(1.5);
    QLabel label;
    UIFormat::applyLabelFontSize(&label, 13);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{font-size:13px;}"));
    UIFormat::applyCaptionLabelStyle(&label);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel{margin-top:13px; font-size:21px;}"));

    QCheckBox box;
    UIFormat::applyCheckBoxStyle(&box, 20);
    QCOMPARE(box.styleSheet().count(QStringLiteral(":30px")), 5);
    QCOMPARE(box.styleSheet().count(QStringLiteral("px")), 5);
}

void TestStyle::spinBoxKeepsItsSize()
{
    LenConverter::setRemScale(1.5);
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *spin = new QSpinBox;
    layout->addWidget(spin);
    UIFormat::applySpinBoxStyle(spin);
    QCOMPARE(spin->alignment(), Qt::AlignCenter);
    host.resize(800, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(spin->size(), QSize(183, 45));
    QVERIFY(spin->styleSheet().contains("width:183px;height:39px;"));
}

void TestStyle::namedPicturesExist()
{
    // Every picture the style sheets, dialogs and bars name is compiled in.
    const QStringList paths{
        ":/common/Images/close_grey.svg", ":/common/Images/close.svg", ":/common/Images/Tips.svg",
        ":/common/Images/Warning.svg", ":/common/Images/Correct.svg", ":/common/Images/Question.svg",
        ":/common/Images/Commen_Radio_Unselect.svg", ":/common/Images/Commen_Radio_Select.svg",
        ":/common/Images/Commen_Triangle_Down.svg", ":/common/Images/Commen_Lower.png",
        ":/common/Images/Common_Plus.png", ":/common/Images/Common_Radio_UnSelect.svg",
        ":/common/Images/Common_Radio_Select.svg", ":/common/Images/Common_Radio_Click.svg",
        ":/CardPrint/Edit/Images/CardPrint_Refresh.svg", ":/CardPrint/Edit/Images/CardPrint_UnCheckNormal.svg",
        ":/CardPrint/Edit/Images/CardPrint_CheckNormal.svg", ":/CardPrint/Edit/Images/CardPrint_Print.svg",
        ":/Title/Bar/Images/Title_Bar_Save.svg", ":/Title/Bar/Images/Title_Bar_new.svg",
        ":/Title/Bar/Images/Title_Bar_reflash.svg", ":/Title/Bar/Images/Title_Bar_undo.svg",
        ":/Title/Bar/Images/Title_Bar_redo.svg", ":/Title/Bar/Images/Title_Bar_Language.svg",
        ":/Title/Bar/Images/Title_Bar_About.svg", ":/Title/Bar/Images/Title_Bar_Help.svg",
        ":/Title/Bar/Images/Title_Bar_Menu.svg", ":/Title/Bar/Images/Title_Bar_Normal_Close.svg",
        ":/Title/Bar/Images/Title_Bar_Hover_Close.svg", ":/ToolBar/Images/ToolBar_Design_Select.svg",
        ":/ToolBar/Images/ToolBar_Design_UnSelect.svg", ":/ToolBar/Images/Left_Normal.svg",
        ":/ToolBar/Images/Left_Hover.svg", ":/ToolBar/Images/Left_Press.svg", ":/ToolBar/Images/Right_Normal.svg",
        ":/ToolBar/Images/Right_Hover.svg", ":/ToolBar/Images/Right_Press.svg",
        ":/SysSetting/Images/SystemSetting_logo.svg", ":/Info/Edit/Images/Info_Table.svg",
        ":/navigationBar/Images/selectedArrow.svg", ":/navigationBar/Images/unselectedArrow.svg",
        ":/navigationBar/Images/Nav_Print.svg", ":/navigationBar/Images/Nav_Manage.svg",
        ":/navigationBar/Images/Nav_Database.svg", ":/navigationBar/Images/Nav_settings.svg",
        ":/navigationBar/Images/Nav_Help.svg", ":/navigationBar/Images/Nav_Scale.svg",
        ":/navigationBar/Images/Nav_logo.png", ":/navigationBar/Images/Nav_UnExpand_Logo.png"};
    QStringList unreadable;
    for (const QString &path : paths) {
        if (QPixmap(path).isNull())
            unreadable << path;
    }
    for (const char *name : {"scrollHandleNormal", "scrollHandleHover", "scrollHandlePress", "scrollLineNormal",
                             "scrollLineHover", "scrollLinePress", "scrollArrowUp", "scrollArrowDown",
                             "scrollArrowLeft", "scrollArrowRight"}) {
        const QString path = QStringLiteral(":/scrollBar/Images/%1.png").arg(QLatin1String(name));
        if (QPixmap(path).isNull())
            unreadable << path;
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(' ')));
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
