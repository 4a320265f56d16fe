/*
 * Drives the print dialog, and in one test the print panel, against a fake spooler and a fake
 * options sheet. A test builds a Rig, calls the dialog's slots directly, then reads back the
 * widgets, the printer records and the QPrinter. Part of the state travels through globals: the
 * dialog takes the page size and language from Tools and the checked layers from programSettings.
 * Constructing the dialog already opens the spooler's printers, so the fakes must be filled, and
 * the expected warnings registered, before that point.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Overlayer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "print_fixture.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "sqlite_source.h"

namespace {

// Member order matters: dialog is declared last, so it is destroyed first, while the printer,
// owner, spooler and sheet it points to still exist. Its deletion also takes it off owner's child
// list, so owner does not delete it a second time.
struct Rig
{
    FakeSpooler spooler;
    FakeSheet sheet;
    QPrinter printer{QPrinter::HighResolution};
    QWidget owner;
    std::unique_ptr<PrintDialog_Design> dialog;

    // An empty list of names gives a dialog without printers; the default gives three, of which
    // Beta cannot be opened.
    explicit Rig(const QStringList& names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")})
    {
        spooler.names = names;
        spooler.unopenable = QStringList{QStringLiteral("Beta")};
        // The default printer is not the first in the list, so a test can tell a choice of the
        // default (Gamma) from a fallback to the first entry (Alpha).
        spooler.defaultName = QStringLiteral("Gamma");
        // Stands for the driver's own copy count: clearing the options brings this 2 back into a
        // record.
        spooler.copies = 2;
        // With PDF output the page size and copy count can be set without relying on a printer
        // installed on the machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        dialog = std::make_unique<PrintDialog_Design>(&printer, &owner, &spooler, &sheet);
    }
};

// Keeps the order of the box, so comparing the result checks the order of the entries as well as
// their presence. An empty box gives an empty list.
QStringList boxItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initLayerTypeLetters(); }
    // Qt Test calls this before each test function and again for each data row. Without the reset,
    // the labels stored by layerBoxes() would reach panelPrint(), where F_9 would then start out
    // checked. The page size globals are not reset here, so tests that depend on them set them
    // first.
    void init()
    {
        programSettings = ConfigSettings();
        Tools::currentPrinterName.clear();
    }
    void storeLeavesOutUnopenable();
    void sheetAndClear();
    void pageSize_data();
    void pageSize();
    void prepareByEncodeKind();
    void layerBoxes();
    void recordRangeFromTable();
    void rangeAreaAtTheSizeOfItsTexts_data();
    void rangeAreaAtTheSizeOfItsTexts();
    void refreshMakesDefaultCurrent();
    void okAppliesRecordAndPage();
    void panelPrint();
};

void TestPrintDialog::storeLeavesOutUnopenable()
{
    // One registration swallows one matching message, and the test fails if that message never
    // comes. It has to precede the Rig, whose constructor logs the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^initialize: OpenPrinter failed.*Beta")));
    Rig rig;
    QCOMPARE(rig.dialog->printerMaps().keys(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    QCOMPARE(boxItems(rig.dialog->printerBox()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    // A printer without a record is listed with none.
    Rig bare;
    // Changed after construction, so it takes effect through the refresh below, which asks the
    // spooler again.
    bare.spooler.noRecord = QStringList{QStringLiteral("Gamma")};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^initialize: OpenPrinter failed")));
    bare.dialog->onClicked_Reflash();
    // Both checks are needed: value() gives null for a missing key too, so the null record alone
    // would not show that Gamma is listed.
    QVERIFY(bare.dialog->printerMaps().contains(QStringLiteral("Gamma")));
    QVERIFY(!bare.dialog->printerMaps().value(QStringLiteral("Gamma")));
}

void TestPrintDialog::sheetAndClear()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    d.onSelectChange_PrinterName(QStringLiteral("Alpha"));
    d.copiesBox()->setValue(3);
    // With true the sheet belongs to the dialog itself, with false to the dialog's parent. The 3
    // from the copies box goes to the sheet, and the 5 the fake sheet answers with comes back into
    // copies(), the box and the record.
    d.onClicked_AdvOptions(true);
    QCOMPARE(rig.sheet.shownCopies, QList<int>{3});
    QCOMPARE(rig.sheet.owners.last(), &d);
    QCOMPARE(d.copies(), 5);
    QCOMPARE(d.copiesBox()->value(), 5);
    QCOMPARE(d.currentDevMode()->dmCopies, qint16(5));

    // Cancel: the copies stay; the panel's request owns the sheet by the dialog's parent.
    rig.sheet.accept = false;
    rig.sheet.setCopies = 9;
    d.copiesBox()->setValue(4);
    d.onClicked_AdvOptions(false);
    QCOMPARE(rig.sheet.owners.last(), &rig.owner);
    QCOMPARE(d.copiesBox()->value(), 4);
    QCOMPARE(d.copies(), 4);

    // Clear: copies 1 and the driver's defaults back in the same record.
    printspool::DevMode* record = d.currentDevMode();
    d.onClicked_ClrOptions();
    QCOMPARE(d.copiesBox()->value(), 1);
    QCOMPARE(d.currentDevMode(), record);
    // Box and record differ after clearing: the box goes to 1, while the record takes the
    // spooler's default of 2.
    QCOMPARE(record->dmCopies, qint16(2));

    // An unopenable printer: only the copies reset, and one line in the log.
    d.copiesBox()->setValue(7);
    // Beta was left out of the maps, so there is no record to work on and the dialog tries to open
    // the printer again.
    d.onSelectChange_PrinterName(QStringLiteral("Beta"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Page_PrintSetting: OpenPrinter failed")));
    d.onClicked_ClrOptions();
    QCOMPARE(d.copiesBox()->value(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Page_PrintSetting: OpenPrinter failed")));
    d.onClicked_AdvOptions(true);
    // Two is the count from the accepted and the cancelled sheet above; this third request fails
    // at the printer and shows no sheet.
    QCOMPARE(rig.sheet.shownCopies.size(), 2);
}

void TestPrintDialog::pageSize_data()
{
    // Both rows describe one card in its two orientations and must end in the same upright page.
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("portrait values") << QSizeF(56.03, 89.41);
    QTest::newRow("landscape values") << QSizeF(89.41, 56.03);
}

// The smaller side becomes the width whichever global holds it, so 89.41 x 56.03 is turned to
// 56.03 x 89.41. The record and the QPrinter are checked separately because they keep different
// precision.
void TestPrintDialog::pageSize()
{
    QFETCH(QSizeF, size);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    d.onSelectChange_PrinterName(QStringLiteral("Alpha"));
    Tools::cardPageWidth = size.width();
    Tools::cardPageHeight = size.height();
    d.applyPageSize();
    printspool::DevMode* record = d.currentDevMode();
    // The record counts in tenths of a millimetre as whole numbers: 56.03 mm gives 560.3 and is
    // stored as 560, 89.41 mm gives 894.1 and is stored as 894.
    QCOMPARE(record->dmPaperWidth, qint16(560));
    QCOMPARE(record->dmPaperLength, qint16(894));
    QCOMPARE(record->dmPaperSize, qint16(256));
    QCOMPARE(record->dmFields, printspool::DevMode::FieldCopies);
    const QSizeF page = rig.printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The QPrinter keeps the hundredths that the record drops. The tolerance is narrow enough to
    // tell 56.03 from the record's 56.0.
    QVERIFY(qAbs(page.width() - 56.03) < 0.01 && qAbs(page.height() - 89.41) < 0.01);

    // From the card: the same upright page, the paper kind untouched.
    record->dmPaperSize = 9;
    CardType card;
    card.setSize(size);
    d.applyCardPageSize(&card);
    QCOMPARE(record->dmPaperSize, qint16(9));
    QCOMPARE(record->dmPaperWidth, qint16(560));
    QCOMPARE(record->dmPaperLength, qint16(894));

    // No record for the printer: the page size is still set.
    d.onSelectChange_PrinterName(QStringLiteral("Nowhere"));
    // A new size, given in landscape, so a page left over from the steps above cannot pass for the
    // result.
    Tools::cardPageWidth = 85.6;
    Tools::cardPageHeight = 53.98;
    d.applyPageSize();
    const QSizeF other = rig.printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    QVERIFY(qAbs(other.width() - 53.98) < 0.01 && qAbs(other.height() - 85.6) < 0.01);
}

// One dialog goes through the kinds in turn, so each step also shows whether the settings of the
// previous one were undone or kept.
void TestPrintDialog::prepareByEncodeKind()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    CardType card;
    // Values other than 1, so that the forced 1 below is a visible change.
    d.copiesBox()->setValue(3);
    d.cardCountBox()->setValue(4);

    card.setEncodeFlag(1);
    d.prepare(true, &card);
    // The dialog is never shown here, so isVisible() would be false for all its widgets.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(!d.noteLabel()->isHidden());
    // The note says what the job is about to do, not what it has done.
    QCOMPARE(d.noteLabel()->text(), QStringLiteral("Note: the tracks are written to the card, then it is printed."));
    // Kind 1 handles a single card: card count and copies are forced to 1 and locked, the current
    // record is ticked and locked, and the end of the range disappears.
    QCOMPARE(d.cardCountBox()->value(), 1);
    QVERIFY(!d.cardCountBox()->isEnabled());
    QCOMPARE(d.copiesBox()->value(), 1);
    QVERIFY(!d.copiesBox()->isEnabled());
    QVERIFY(d.currentRecordBox()->isChecked());
    QVERIFY(!d.currentRecordBox()->isEnabled());
    QVERIFY(d.endRecordLabel()->isHidden());
    QVERIFY(d.endRecordBox()->isHidden());

    card.setEncodeFlag(2);
    d.prepare(true, &card);
    QCOMPARE(d.noteLabel()->text(), QStringLiteral("Note: each card's tracks are written, then the card is printed."));

    card.setEncodeFlag(3);
    d.prepare(true, &card);
    QCOMPARE(d.noteLabel()->text(),
             QStringLiteral("Note: each card's tracks are written, then the card is ejected; nothing is printed."));
    QCOMPARE(d.titleLabel()->text(), QStringLiteral("Card Writing"));
    QCOMPARE(d.printButton()->text(), QStringLiteral("Write"));
    QCOMPARE(d.rangeLabel()->text(), QStringLiteral("Write Range:"));
    // Kind 3 prints nothing, so the choices of what to print go away. The card count and the end
    // record, locked or hidden by kind 1, come back, while copies stay locked.
    QVERIFY(d.frontGroup()->isHidden() && d.backGroup()->isHidden() && d.blackElementsBox()->isHidden());
    QVERIFY(d.cardCountBox()->isEnabled());
    QVERIFY(!d.copiesBox()->isEnabled());
    QVERIFY(!d.endRecordBox()->isHidden());

    // A kind outside 1 to 4 leaves everything as the last job left it.
    card.setEncodeFlag(9);
    d.prepare(true, &card);
    QCOMPARE(d.titleLabel()->text(), QStringLiteral("Card Writing"));
    QVERIFY(d.frontGroup()->isHidden());

    // The card still carries kind 9, but with false the kind does not matter: texts, enabled
    // states and groups return to those of a plain print job.
    d.prepare(false, &card);
    QCOMPARE(d.titleLabel()->text(), QStringLiteral("Card Printing"));
    QCOMPARE(d.printButton()->text(), QStringLiteral("Print"));
    QVERIFY(d.noteLabel()->isHidden());
    QVERIFY(d.copiesBox()->isEnabled() && d.currentRecordBox()->isEnabled() && !d.currentRecordBox()->isChecked());
    QVERIFY(!d.frontGroup()->isHidden());
}

void TestPrintDialog::layerBoxes()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    // Stored labels decide which boxes start out checked, so they must be in place before
    // setLayerList() builds the boxes.
    programSettings.printFrontLayers = QStringList{QStringLiteral("UV_2"), QStringLiteral("F_9")};
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    // The first number of a pair ends the label and the second picks its letters: {5, 7} and {9,
    // 7} become F_5 and F_9. Box 0 stands for the content, so four layers make five boxes.
    d.setLayerList({{2, 3}, {5, 7}, {9, 7}, {4, 1}});
    const PrintLayerChecks* front = d.frontChecks();
    QCOMPARE(front->count(), 5);
    QStringList labels;
    for (int i = 1; i < front->count(); ++i)
        labels << front->box(i)->text();
    QCOMPARE(labels, (QStringList{QStringLiteral("UV_2"), QStringLiteral("F_5"), QStringLiteral("F_9"), QStringLiteral("P_4")}));
    // UV_2 is box 1 and F_9 is box 3, and the content box 0 is checked by default. No label is
    // stored for the back, which leaves 0 alone.
    QCOMPARE(d.frontCheckedIndexes(), (QList<int>{0, 1, 3}));
    QCOMPARE(d.backCheckedIndexes(), QList<int>{0});
    QCOMPARE(d.frontLayerContainer()->height(), LenConverter::iniRemToPx(72));

    // Unchecking a box drops its label at once; checking adds it once.
    QTest::mouseClick(front->box(1), Qt::LeftButton);
    QCOMPARE(programSettings.printFrontLayers, QStringList{QStringLiteral("F_9")});
    QTest::mouseClick(front->box(4), Qt::LeftButton);
    QCOMPARE(programSettings.printFrontLayers, (QStringList{QStringLiteral("F_9"), QStringLiteral("P_4")}));

    d.setFrontLayerChecks({0, 2});
    QVERIFY(d.frontContent() && d.hasFrontLayers());
    QCOMPARE(d.frontCheckedIndexes(), (QList<int>{0, 2}));
    d.setFrontLayerChecks({1});
    QVERIFY(!d.frontContent() && d.hasFrontLayers());
    QVERIFY(!programSettings.printFrontContent);
    // Setting the checks from code does not rewrite the stored labels: box 1 (UV_2) is now
    // checked, yet the list still holds what the mouse clicks left. The content flag, in contrast,
    // is stored at once.
    QCOMPARE(programSettings.printFrontLayers, (QStringList{QStringLiteral("F_9"), QStringLiteral("P_4")}));
    d.setBackLayerChecks({0});
    QVERIFY(d.backContent() && !d.hasBackLayers());

    // A second call replaces the boxes instead of adding to them: two layers and the content make
    // three, and the container shrinks with them.
    d.setLayerList({{2, 3}, {5, 7}});
    QCOMPARE(d.frontChecks()->count(), 3);
    QCOMPARE(d.frontLayerContainer()->height(), LenConverter::iniRemToPx(40));
}

void TestPrintDialog::recordRangeFromTable()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    PrintEnvironment env;
    const QString file = env.path(QStringLiteral("ext.db"));
    QString sql = QStringLiteral("CREATE TABLE people (id TEXT); CREATE TABLE empty (id TEXT);");
    // The values run from k0 to k24, while the record range counts from 1, so the last record is
    // 25.
    for (int i = 0; i < 25; ++i)
        sql += QStringLiteral("INSERT INTO people VALUES ('k%1');").arg(i);
    sqlite3(file, sql);
    auto db = openSqlite(file);
    QVERIFY(db);
    // Declared after db, so the dialog, which is handed a raw pointer to the source, is destroyed
    // before it.
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    d.setDataSource(nullptr, false);
    QVERIFY(!d.cardCountRow()->isHidden());
    QVERIFY(d.rangeArea()->isHidden());

    // Start record and table name are set before the source is bound, since binding uses both: it
    // selects the table and keeps the start at 4, which lies within the 25 rows.
    d.setStartRecordValue(4);
    d.setTableName(QStringLiteral("people"));
    d.setDataSource(db.get(), false);
    QVERIFY(d.hasDataSource());
    QVERIFY(d.cardCountRow()->isHidden());
    QVERIFY(!d.rangeArea()->isHidden());
    QCOMPARE(d.guideTableBox()->currentText(), QStringLiteral("people"));
    QCOMPARE(d.endRecordBox()->value(), 25);
    QCOMPARE(d.startRecordBox()->value(), 4);
    QCOMPARE(d.endRecordBox()->maximum(), 25);

    // Choosing another table in the box counts its rows again. With none, both ends drop to 0,
    // even though the start was 4.
    d.guideTableBox()->setCurrentText(QStringLiteral("empty"));
    QCOMPARE(d.endRecordBox()->value(), 0);
    QCOMPARE(d.startRecordBox()->value(), 0);

    d.setCurrentRecordOnly(true);
    QVERIFY(d.endRecordBox()->isHidden());
    d.setCurrentRecordOnly(false);
    QVERIFY(!d.endRecordBox()->isHidden());
    db->close();
}

void TestPrintDialog::rangeAreaAtTheSizeOfItsTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("French") << 4; // smaller range texts
}

void TestPrintDialog::rangeAreaAtTheSizeOfItsTexts()
{
    // As shown with a bound table: the caption of the current-record box in
    // the size of the labels below it, whole; the range fields as tall as
    // they ask to be.
    QFETCH(int, language);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    // init() does not reset the language, so the old index is kept here and put back after the
    // checks.
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    PrintEnvironment env;
    const QString file = env.path(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT); INSERT INTO people VALUES ('k1'), ('k2');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    {
        // The inner block ends the Rig before the language is put back and the database closed, so
        // the dialog lives entirely under the language being tested.
        Rig rig;
        PrintDialog_Design& d = *rig.dialog;
        d.setTableName(QStringLiteral("people"));
        d.setDataSource(db.get(), false);
        d.show();
        // The heights and widths below mean something only once the window is shown and its
        // layouts have placed the widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLabel* start = nullptr;
        // The label is found by its text. That works in the French row as well, because the
        // language index changes the text size here and not the wording.
        for (QLabel* label : d.rangeArea()->findChildren<QLabel*>()) {
            if (label->text() == QLatin1String("Start Record"))
                start = label;
        }
        QVERIFY(start);
        // Nothing squeezed: the dialog's content fits at its least size, so
        // no row is drawn shorter than it asks.
        const QSize least = d.centerWidget()->layout()->minimumSize();
        QVERIFY2(least.height() <= d.centerWidget()->height() && least.width() <= d.centerWidget()->width(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4").arg(least.width()).arg(least.height())
                                .arg(d.centerWidget()->width()).arg(d.centerWidget()->height())));
        for (QSpinBox* box : {d.startRecordBox(), d.endRecordBox()}) {
            QVERIFY2(box->height() >= box->sizeHint().height(),
                     qPrintable(QStringLiteral("%1 < %2").arg(box->height()).arg(box->sizeHint().height())));
            QVERIFY(d.rangeArea()->rect().contains(box->geometry()));
        }
        PavoCheckBox* caption = d.currentRecordBox();
        // QFontInfo reports the font really in use, in pixels; QFont::pixelSize() would give -1
        // for a font set in points.
        const int labelSize = QFontInfo(start->font()).pixelSize();
        QCOMPARE(QFontInfo(caption->font()).pixelSize(), labelSize);
        QCOMPARE(labelSize, language == 4 ? 12 : 14);
        // A box narrower than its size hint would cut off the caption.
        QVERIFY2(caption->width() >= caption->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(caption->width()).arg(caption->sizeHint().width())));
        QVERIFY(caption->height() >= caption->sizeHint().height());
    }
    Tools::languageIndex = saved;
    db->close();
}

void TestPrintDialog::refreshMakesDefaultCurrent()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    // Passing through Gamma makes the step to Alpha a real change. Setting the text already shown
    // emits nothing, and Tools::currentPrinterName would stay empty.
    d.printerBox()->setCurrentText(QStringLiteral("Gamma"));
    d.printerBox()->setCurrentText(QStringLiteral("Alpha"));
    QCOMPARE(Tools::currentPrinterName, QStringLiteral("Alpha"));
    QSignalSpy maps(&d, &PrintDialog_Design::updatePrinterMaps);
    // The refresh opens the printers again, so Beta warns a second time and needs a registration
    // of its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    d.onClicked_Reflash();
    QCOMPARE(maps.count(), 1);
    QCOMPARE(d.printerName(), QStringLiteral("Gamma"));
    QCOMPARE(Tools::currentPrinterName, QStringLiteral("Gamma"));
    // The default one gone: the first listed printer.
    rig.spooler.defaultName = QStringLiteral("Beta");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    d.onClicked_Reflash();
    QCOMPARE(d.printerName(), QStringLiteral("Alpha"));
}

void TestPrintDialog::okAppliesRecordAndPage()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintDialog_Design& d = *rig.dialog;
    d.printerBox()->setCurrentText(QStringLiteral("Gamma"));
    d.printerBox()->setCurrentText(QStringLiteral("Alpha"));
    d.copiesBox()->setValue(3);
    d.onClicked_AdvOptions(true); // the sheet makes it 5
    Tools::cardPageWidth = 53.98;
    Tools::cardPageHeight = 85.6;
    QSignalSpy done(&d, &QDialog::finished);
    d.onClicked_OK();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), 1);
    QCOMPARE(d.copies(), 5);
    QCOMPARE(rig.printer.copyCount(), 5);
    // Tenths are cut off, not rounded: 53.98 mm gives 539.8 and is stored as 539.
    QCOMPARE(d.currentDevMode()->dmPaperWidth, qint16(539));
    QCOMPARE(d.currentDevMode()->dmPaperLength, qint16(856));

    d.onClicked_Close();
    // The spy still holds the result 1 from OK, so the last entry is the one from Close.
    QCOMPARE(done.last().first().toInt(), 0);
    QCOMPARE(Tools::currentPrinterName, QStringLiteral("Alpha"));

    // Without any printer, Print is off while the dialog shows; Close works.
    Tools::currentPrinterName.clear();
    // With no names nothing is opened, so no warning has to be registered for this Rig.
    Rig none{QStringList()};
    none.dialog->show();
    QVERIFY(!none.dialog->printButton()->isEnabled());
    none.dialog->onClicked_Close();
    QVERIFY(none.dialog->isHidden());
}

void TestPrintDialog::panelPrint()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OpenPrinter failed")));
    Rig rig;
    PrintWidget_Print panel(&rig.printer, nullptr, &rig.spooler);
    panel.setPrinterMaps(rig.dialog->printerMaps());
    QCOMPARE(panel.printerName(), QStringLiteral("Gamma"));
    // Both maps hold the same records: an edit through one is seen by the other.
    QCOMPARE(panel.printerMaps().value(QStringLiteral("Gamma")), rig.dialog->printerMaps().value(QStringLiteral("Gamma")));

    QSignalSpy requested(&panel, &PrintWidget_Print::printRequested);
    // Edited through the dialog's map and printed by the panel: the 4 turns up as the printer's
    // copy count because both hold the same record.
    rig.dialog->printerMaps().value(QStringLiteral("Gamma"))->dmCopies = 4;
    Tools::cardPageWidth = 56.03;
    Tools::cardPageHeight = 89.41;
    panel.onclickedPrint();
    QCOMPARE(requested.count(), 1);
    const QSizeF page = rig.printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The panel sets the page in whole millimetres, so 56.03 x 89.41 becomes 56 x 89, whereas the
    // dialog keeps the fractions.
    QVERIFY2(qAbs(page.width() - 56) < 0.01 && qAbs(page.height() - 89) < 0.01, qPrintable(QString::number(page.width())));
    QCOMPARE(rig.printer.copyCount(), 4);

    panel.setLayerList({{2, 3}, {5, 7}, {9, 7}});
    QCOMPARE(panel.frontChecks()->count(), 4);
    // No layer labels are stored after init(), so just the content box is checked.
    QCOMPARE(panel.frontCheckedIndexes(), QList<int>{0});
    panel.setDataSource(nullptr, false);
    QVERIFY(panel.rangeGroup()->isHidden());
    QVERIFY(!panel.cardCountBox()->isHidden());
    panel.onclickedCurrentRecord(true);
    QVERIFY(panel.endRecordBox()->isHidden());
    QCOMPARE(panel.copiesBox()->minimum(), 1);
    QCOMPARE(panel.copiesBox()->maximum(), 9999);
    // "Advanced Options" on the panel is set in size 12.
    auto* advanced = panel.findChild<PavoButton*>(QStringLiteral("advancedButton"));
    QVERIFY(advanced);
    QVERIFY2(advanced->styleSheet().contains(QStringLiteral("font-size: %1px;").arg(LenConverter::remToStrPx(1))),
             qPrintable(advanced->styleSheet()));
}

QTEST_MAIN(TestPrintDialog)
#include "tst_print_dialog.moc"
