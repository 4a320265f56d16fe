// The design ribbon: each button's code, the tool group, the UHF switch and
// the button widths per interface language.
#include <QButtonGroup>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "common/ribbon/ToolBarToolButton.h"
#include "common/style/KitResources.h"
#include "pavo/LenConverter.h"
#include "shell/AppEnvironment.h"
#include "shell/TabPageCardDesign.h"

namespace {

// Matches on the text the button shows, so callers pass the English labels and the page must be
// built without a translator installed. The first match wins, and a text that no button shows
// gives null.
ToolBarToolButton* button(const TabPageCardDesign& page, const QString& text)
{
    for (ToolBarToolButton* b : page.findChildren<ToolBarToolButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Builds the page under a language index and puts the old one back.
struct Language
{
    // Filled in before the constructor body runs, so it holds the old index although the
    // constructor sets a new one.
    int saved = AppEnvironment::languageIndex();
    explicit Language(int index) { AppEnvironment::setLanguageIndex(index); }
    // Runs on an early return too: a failing QCOMPARE leaves the test function at once, and the
    // next test must still find the old index.
    ~Language() { AppEnvironment::setLanguageIndex(saved); }
};

} // namespace

// Each test builds its own page, so checks and enabled states don't carry over. What the tests
// share is the language index in AppEnvironment, which has to be set before a page is constructed.
// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class TestTabPageCardDesign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        initKitResources();
        // The index for "no language file", which tests without a Language object run under.
        AppEnvironment::setLanguageIndex(-1);
    }

    void startsOnSelector()
    {
        TabPageCardDesign page;
        QVERIFY(page.selectorButton()->isChecked());
        QCOMPARE(page.toolGroup()->checkedButton(), page.selectorButton());
        QVERIFY(page.toolGroup()->exclusive());
        QCOMPARE(page.findChildren<ToolBarToolButton*>().size(), 24);
        // 15 tools plus "Encoding", which shares their exclusive check but selects no tool. The
        // other 8 of the 24 buttons stay outside the group, so clicking them can't move the check.
        QCOMPARE(page.toolGroup()->buttons().size(), 16);
        // An icon loaded from a path that doesn't exist is just blank and raises no error, so the
        // paths are looked up directly. A failure prints the path.
        for (const char* path :
             {":/common/Images/Commen_save.svg", ":/common/Images/Commen_Save_As.svg",
              ":/CardPrint/Edit/Images/CardPrint_Print.svg", ":/CardManagement/Design/Images/CardDesign_new.svg",
              ":/CardManagement/Design/Images/CardDesign_open.svg",
              ":/CardManagement/Design/Images/CardDesign_Selector.svg",
              ":/CardManagement/Design/Images/CardDesign_Ellipsee.svg",
              ":/CardManagement/Design/Images/CardDesign_DatabaseImg.svg",
              ":/CardManagement/Design/Images/CardDesign_UHF.svg", ":/CardPrint/Edit/Images/CardPrint_RFID.svg",
              ":/common/Images/Commen_Zoom_In.svg", ":/common/Images/Commen_Zoom_Auto.svg",
              ":/common/Images/Commen_Zoom_Out.svg"})
            QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
    }

    void buttonsEmitTheirCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isTool");
        QTest::addColumn<int>("code");
        // The flag decides which enum the code belongs to: ToolSender for tools, MENU_SIGNAL_TYPE
        // for the rest. Codes don't follow the row order: Ellipse is 4 but Text 3, and Date 11
        // comes before Counter 10.
        const QList<std::tuple<const char*, bool, int>> rows = {
            {"Save", false, 53},     {"Save As", false, 54},  {"Print", false, 55},     {"New", false, 56},
            {"Open", false, 57},     {"Selector", true, 0},   {"Line", true, 1},        {"Rectangle", true, 2},
            {"Ellipse", true, 4},    {"Text", true, 3},       {"1D Code", true, 5},     {"2D Code", true, 6},
            {"Image", true, 7},      {"DB Image", true, 8},   {"Camera", true, 9},      {"Date", true, 11},
            {"Counter", true, 10},   {"Signature", true, 12}, {"Fp", true, 13},         {"UHF RFID", true, 14},
            {"Encoding", false, 87}, {"Zoom In", false, 74},  {"Auto Zoom", false, 76}, {"Zoom Out", false, 75}};
        for (const auto& [text, isTool, code] : rows)
            QTest::newRow(text) << QString::fromLatin1(text) << isTool << code;
    }

    void buttonsEmitTheirCodes()
    {
        QFETCH(QString, text);
        QFETCH(bool, isTool);
        QFETCH(int, code);
        TabPageCardDesign page;
        QList<int> tools;
        // Stored as int so that it compares directly with the code column. The spy below keeps its
        // arguments as QVariant, which is why the command code is unpacked with value().
        connect(&page, &TabPageCardDesign::toolChanged, this, [&tools](ToolSender t) { tools << int(t); });
        QSignalSpy commands(&page, &TabPageCardDesign::signalType);
        ToolBarToolButton* b = button(page, text);
        QVERIFY(b);
        QCOMPARE(b->height(), LenConverter::iniRemToPx(51));
        b->click();
        b->click(); // a checked tool clicked again asks again
        // Two clicks give two signals of the button's own kind and none of the other. A signal
        // tied to the check changing would come only once, as the second click on a checked tool
        // in an exclusive group changes nothing.
        QCOMPARE(tools.count(), isTool ? 2 : 0);
        QCOMPARE(commands.count(), isTool ? 0 : 2);
        if (isTool)
            QCOMPARE(tools.at(1), code);
        else
            QCOMPARE(int(commands.at(1).at(0).value<MENU_SIGNAL_TYPE>()), code);
    }

    void encodingTakesTheCheckWithoutATool()
    {
        TabPageCardDesign page;
        QList<int> tools;
        connect(&page, &TabPageCardDesign::toolChanged, this, [&tools](ToolSender t) { tools << int(t); });
        button(page, QStringLiteral("Text"))->click();
        ToolBarToolButton* encoding = button(page, QStringLiteral("Encoding"));
        encoding->click();
        QVERIFY(encoding->isChecked());
        QVERIFY(!button(page, QStringLiteral("Text"))->isChecked());
        // The one entry comes from the click on "Text"; "Encoding" moved the check without
        // announcing a tool.
        QCOMPARE(tools.count(), 1);
        // Moves the check back silently: the count below is still 1, so whoever calls this gets no
        // toolChanged for the selector.
        page.backToSelector();
        QVERIFY(page.selectorButton()->isChecked());
        QVERIFY(!encoding->isChecked());
        QCOMPARE(tools.count(), 1);
        // "Save" is no tool: it leaves the check where it is.
        button(page, QStringLiteral("Save"))->click();
        QVERIFY(page.selectorButton()->isChecked());
    }

    void uhfSwitchTouchesOnlyItsButton()
    {
        TabPageCardDesign page;
        page.setToolBarEnabled(false);
        QVERIFY(!page.uhfButton()->isEnabled());
        // Switching the button off must leave its label alone.
        QCOMPARE(page.uhfButton()->text(), QStringLiteral("UHF RFID"));
        for (ToolBarToolButton* b : page.findChildren<ToolBarToolButton*>()) {
            if (b != page.uhfButton())
                QVERIFY(b->isEnabled());
        }
        page.setToolBarEnabled(true);
        QVERIFY(page.uhfButton()->isEnabled());
    }

    void widthsPerLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // -1 (no language file), 1 and unknown indexes keep the tool table.
        for (int language : {-1, 1, 6}) {
            // The index goes into the row name to keep the names distinct: three indexes with
            // three labels each make nine rows, such as "-1 Line" and "6 Line".
            const QByteArray tag = QByteArray::number(language);
            QTest::newRow(tag + " Save As") << language << "Save As" << 50;
            QTest::newRow(tag + " DB Image") << language << "DB Image" << 64;
            QTest::newRow(tag + " Line") << language << "Line" << 39;
        }
        QTest::newRow("en Camera") << 0 << "Camera" << 64;
        QTest::newRow("en Auto Zoom") << 0 << "Auto Zoom" << 78;
        // "Kept" rows name a label for which the language has no width of its own, so the tool
        // table's applies: Line stays 39 here as under -1, while Spanish widens it to 70.
        QTest::newRow("en Line kept") << 0 << "Line" << 39;
        QTest::newRow("ja Selector") << 2 << "Selector" << 71;
        QTest::newRow("ja 2D Code") << 2 << "2D Code" << 91;
        QTest::newRow("ja Zoom In kept") << 2 << "Zoom In" << 64;
        QTest::newRow("de Print") << 3 << "Print" << 84;
        QTest::newRow("de Open") << 3 << "Open" << 64;
        QTest::newRow("de Fp") << 3 << "Fp" << 136;
        QTest::newRow("fr Camera") << 4 << "Camera" << 98;
        QTest::newRow("fr New") << 4 << "New" << 64;
        QTest::newRow("fr Auto Zoom") << 4 << "Auto Zoom" << 136;
        QTest::newRow("es Line") << 5 << "Line" << 70;
        QTest::newRow("es Rectangle") << 5 << "Rectangle" << 98;
        QTest::newRow("es DB Image") << 5 << "DB Image" << 152;
        QTest::newRow("es Date kept") << 5 << "Date" << 64;
    }

    void widthsPerLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, width);
        // Must come before the page, which takes its widths from the index while it is built. No
        // translator is installed, so the labels stay English and can be looked up by the row's
        // text.
        Language chosen(language);
        TabPageCardDesign page;
        // The language's width, or wider where the text needs it: no label
        // is cut short.
        ToolBarToolButton* b = button(page, text);
        // Text width plus the margin on both sides. If a label took 30 pixels with a margin of 4,
        // the need would be 38 and a table width of 39 would stand; at 40 pixels the need of 48
        // would win.
        const int need = b->fontMetrics().horizontalAdvance(b->text()) + 2 * ToolBarToolButton::textMargin();
        QCOMPARE(b->width(), qMax(LenConverter::iniRemToPx(width), need));
    }

    // Under each language's translations every button shows the page's own
    // translation of its text and tool tip, whole.
    void textsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        // A fixed expected word for the first button. The other labels are compared with what the
        // translator itself returns, so this column is the check that the right language file was
        // loaded.
        QTest::addColumn<QString>("save");
        QTest::newRow("Chinese") << "Chinese" << 1 << QString::fromUtf8("保存");
        QTest::newRow("Japanese") << "Japanese" << 2 << QString::fromUtf8("保存");
        QTest::newRow("German") << "German" << 3 << "Speichern";
        QTest::newRow("French") << "French" << 4 << "Enregistrer";
        QTest::newRow("Spanish") << "Spanish" << 5 << "Guardar";
    }

    void textsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, save);
        QList<QPair<QString, QString>> english;
        {
            // Built before the translator is installed, so its texts are the source strings used
            // as lookup keys below. The scope destroys this page again and only the strings
            // remain.
            TabPageCardDesign page;
            for (ToolBarToolButton* b : page.findChildren<ToolBarToolButton*>())
                english.append({b->text(), b->toolTip()});
        }
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/translations/") + language
                                + QStringLiteral("_basic.qm")));
        // Installed only while the page is constructed, so the texts compared below are those the
        // page fetched at that time. The lookups in the loop ask the translator object directly
        // and don't need it installed.
        QCoreApplication::installTranslator(&translator);
        Language chosen(index);
        TabPageCardDesign page;
        QCoreApplication::removeTranslator(&translator);
        const QList<ToolBarToolButton*> buttons = page.findChildren<ToolBarToolButton*>();
        // The loop pairs buttons by position, which relies on both pages creating them in the same
        // order; equal counts keep the index in range.
        QCOMPARE(buttons.size(), english.size());
        QCOMPARE(buttons.first()->text(), save);
        for (int i = 0; i < buttons.size(); ++i) {
            ToolBarToolButton* b = buttons.at(i);
            const QString text = translator.translate("TabPageCardDesign", english.at(i).first.toUtf8());
            const QString tip = translator.translate("TabPageCardDesign", english.at(i).second.toUtf8());
            // The translator returns an empty string for a text it doesn't know, so a missing
            // entry is reported here under its English label.
            QVERIFY2(!text.isEmpty() && !tip.isEmpty(), qPrintable(english.at(i).first));
            QCOMPARE(b->text(), text);
            QCOMPARE(b->toolTip(), tip);
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 2 * ToolBarToolButton::textMargin(),
                     qPrintable(b->text()));
        }
    }

    // Every label fits its button in the font it is drawn in.
    void labelsFitTheirText()
    {
        // Runs under index -1 with the source texts, the case the translated test leaves out.
        TabPageCardDesign page;
        for (ToolBarToolButton* b : page.findChildren<ToolBarToolButton*>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 2 * ToolBarToolButton::textMargin(),
                     qPrintable(b->text()));
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTabPageCardDesign)
#include "tst_tabpage_carddesign.moc"
