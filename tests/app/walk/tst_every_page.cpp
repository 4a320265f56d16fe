// Every page and dialog of the program drawn once, in the shipped typeface,
// on a 1920 x 1080 and a 1366 x 768 screen: each fails on a picture that is
// not there, a label or button narrower than its text or a field lower
// than its text. The pictures of every page and dialog are kept in the
// build tree (WALK_SHOTS) for a person to look at.
#include "CardLifecycleFixture.h"
#include "WindowCheck.h"

#include "cards/NewCardByDefine.h"
#include "cards/OverlayerDialog.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/employee/UpdateEmpInfoDialog.h"
#include "clientinfo/generate/GenerateCardDialog.h"
#include "clientinfo/tables/ImportDialog.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/AboutDialog.h"
#include "common/dialogs/BaseInteractDlg.h"
#include "common/dialogs/LanguageSelectDlg.h"
#include "common/style/WindowTranslucency.h"
#include "design/face/ResolutionSelectDialog.h"
#include "pavo/LenConverter.h"
#include "printing/BatchPrintMonitorDialog.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintLogDialog.h"
#include "printing/PrinterProcess.h"
#include "properties/SwitcherBar.h"
#include "shell/ApplicationInfo.h"
#include "shell/UiLanguage.h"

#include <QFile>
#include <QPrinter>
#include <QScreen>

#include <functional>

namespace {

// The size becomes a subfolder, so shots of the same page on the two screens do not overwrite each
// other. WALK_SHOTS replaces only the base: without it, size "1366x768" gives walk-shots/1366x768
// under the current directory.
QString shotDir(const QString &size)
{
    return qEnvironmentVariable("WALK_SHOTS", QDir::currentPath() + QStringLiteral("/walk-shots")) + QLatin1Char('/')
           + size;
}

// The application directory's installed typeface, as a copied program
// directory has it.
bool linkTypefaces(const QString &appDir)
{
    // Without PLAQUETTE_APP_DIR the path is just "/typefaces", and the existence test below
    // decides the result.
    const QString from = qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/typefaces");
    // The font file is tested before linking, because on Unix a link can be made to a target that
    // does not exist. The result is also false when appDir already has an entry named typefaces,
    // since QFile::link does not overwrite.
    return QFile::exists(from + QStringLiteral("/SourceHanSansCN-Normal.otf"))
           && QFile::link(from, appDir + QStringLiteral("/typefaces"));
}

} // namespace

// The fixture supplies the store and the main window; the tests bring up a page or dialog and hand
// it to look(), which adds its findings to the caller's list. That list is asserted only at the
// end of a test row, so one run reports the problems of all the pages it reached. A failed QVERIFY
// on the way there ends the row at once.
class TstEveryPage : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(setUpStore());
        // The link goes into the fixture's directory, so the store has to be set up first, and it
        // must be in place before the application font is installed below.
        QVERIFY(linkTypefaces(m_fx.dir->path()));
        LenConverter::initRem();
        installApplicationFontAndStyle();
        ApplicationInfo::initialize();
        // QFontInfo tells which font is really used, not which was asked for, so a fallback font
        // stops the run here. Every width measured later depends on this font; the second argument
        // prints the family found.
        QVERIFY2(QFontInfo(QApplication::font()).family().contains(QStringLiteral("CJK")),
                 qPrintable(QFontInfo(QApplication::font()).family()));
    }
    void cleanupTestCase() { tearDownStore(); }
    void init() { QVERIFY(reseedStore()); }
    // Runs after each row, also when a failed check has left the test function early, so the main
    // window does not stay open into the next row. The dialog and frame tests open no main window,
    // hence the null test.
    void cleanup()
    {
        if (m_widget)
            closeWidget();
    }

    void pages_data();
    void pages();
    void dialogs_data();
    void dialogs();
    void shadowRoomFitsTheScreen();
    void opaqueFrameWithoutCompositor();

private:
    void look(QWidget *window, const QString &size, const QString &name, QStringList *problems)
    {
        // Pending layout and paint events are handled first, otherwise the widgets could be
        // measured at sizes they are about to lose.
        QCoreApplication::processEvents();
        for (const QString &p : walk::problemsOf(window))
            *problems << name + QStringLiteral(": ") + p;
        // Saved whether or not problems were found, so a failing page can be looked at too.
        walk::saveShot(window, shotDir(size), name);
    }
};

void TstEveryPage::pages_data()
{
    QTest::addColumn<QSize>("screen");
    // The row's tag is also the name of the shot folder, read back through currentDataTag().
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768);
}

void TstEveryPage::pages()
{
    QFETCH(QSize, screen);
    const QString size = QString::fromLatin1(QTest::currentDataTag());
    AppEnvironment::setAvailableGeometry(QRect(QPoint(0, 0), screen));
    QVERIFY(openWidget());
    m_widget->resize(screen);
    QStringList problems;

    navigate(QStringLiteral("Print_Card"));
    QVERIFY(loadedFolder(printList(), QStringLiteral("User template"), QStringLiteral("U1")));
    look(m_widget.get(), size, QStringLiteral("print-home"), &problems);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a1"), CARD_PRINT);
    // The card arrives some time after the request, so this polls until its name is in the print
    // bar, or fails on timeout.
    QTRY_VERIFY(printBar()->cardNames().contains(QStringLiteral("a1")));
    // The side panel with the printer and the records comes with the card.
    QVERIFY(m_widget->printPage()->printBarWidget()->isVisible());
    look(m_widget.get(), size, QStringLiteral("print-card"), &problems);

    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U1")));
    look(m_widget.get(), size, QStringLiteral("design-home"), &problems);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), CARD_DESIGN);
    QVERIFY(designCard(QStringLiteral("a2")));
    look(m_widget.get(), size, QStringLiteral("design-card"), &problems);
    // Hidden bars are passed over. The mode is put back to Attribute afterwards, so the steps that
    // follow do not start from the Background panel.
    for (SwitcherBar *bar : m_widget->findChildren<SwitcherBar *>()) {
        if (bar->isVisible()) {
            bar->setMode(SwitcherBar::CardFormat);
            look(m_widget.get(), size, QStringLiteral("design-card-format"), &problems);
            bar->setMode(SwitcherBar::Background);
            look(m_widget.get(), size, QStringLiteral("design-card-background"), &problems);
            bar->setMode(SwitcherBar::Attribute);
        }
    }

    // The design Print dialog over the open card.
    auto *process = qobject_cast<PrinterProcess *>(printSpace()->printerProcess());
    // The cast gives null for any other type, so both pointers are tested before the dialog is
    // used.
    QVERIFY(process && process->printDialog());
    PrintDialog_Design *print = process->printDialog();
    print->prepare(false, designCard(QStringLiteral("a2"))->cardType());
    print->show();
    QVERIFY(QTest::qWaitForWindowExposed(print));
    // A separate window needs its own look(): problemsOf() skips widgets whose window() is not the
    // one it was given.
    look(print, size, QStringLiteral("design-print-dialog"), &problems);
    print->hide();

    navigate(QStringLiteral("Database"));
    look(m_widget.get(), size, QStringLiteral("database"), &problems);
    navigate(QStringLiteral("Settings"));
    look(m_widget.get(), size, QStringLiteral("settings"), &problems);

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TstEveryPage::dialogs_data()
{
    QTest::addColumn<QString>("name");
    // Each name must also be a key of the makers map in dialogs(); for an unknown one value()
    // returns an empty function, and calling that throws.
    for (const char *name : {"about", "language", "import", "sql-connect", "database-connect", "generate-card",
                             "overlayer", "new-card", "print-log", "batch-print-monitor", "resolution",
                             "report-search", "employee"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstEveryPage::dialogs()
{
    QFETCH(QString, name);
    // Functions rather than finished dialogs: only the row's dialog is built, and anew for each
    // screen size.
    const QMap<QString, std::function<QDialog *()>> makers{
        {QStringLiteral("about"), [] { return new AboutDialog(ApplicationInfo::productIdentifier()); }},
        {QStringLiteral("language"), [] { return new LanguageSelectDlg; }},
        {QStringLiteral("import"), [] { return new ImportDialog(QStringLiteral("Import the table \"people\"?")); }},
        {QStringLiteral("sql-connect"), [] { return new SqlConnectDialog; }},
        {QStringLiteral("database-connect"), [] { return new DatabaseConnectDialog; }},
        {QStringLiteral("generate-card"), [] { return new GenerateCardDialog; }},
        {QStringLiteral("overlayer"), [] { return new OverlayerDialog; }},
        {QStringLiteral("new-card"), [] { return new NewCardByDefine(true, true); }},
        {QStringLiteral("print-log"), [] { return new PrintLogDialog; }},
        {QStringLiteral("batch-print-monitor"), [] { return new BatchPrintMonitorDialog; }},
        {QStringLiteral("resolution"), [] { return new ResolutionSelectDialog(300); }},
        {QStringLiteral("report-search"), [] { return new ReportSearchDialog; }},
        {QStringLiteral("employee"), [this] {
             return new UpdateEmpInfoDialog(m_fx.dir->filePath(QStringLiteral("employee.ini")));
         }},
    };
    QStringList problems;
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        AppEnvironment::setAvailableGeometry(QRect(QPoint(0, 0), screen));
        // Owned here, so the dialog is deleted at the end of each round and also when a check
        // returns early.
        std::unique_ptr<QDialog> dialog(makers.value(name)());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // A dialog's frame fits on the screen (its shadow's room shrinks to
        // what the real screen leaves).
        auto *framed = qobject_cast<BaseInteractDlg *>(dialog.get());
        // A dialog not derived from BaseInteractDlg has no separate frame, so its whole size is
        // compared.
        const QSize drawn = framed ? framed->frame()->size() : dialog->size();
        QVERIFY2(drawn.width() <= screen.width() && drawn.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
        look(dialog.get(), QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()), name, &problems);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Where windows cannot be see-through (X11 without a compositing manager)
// a dialog is its frame alone: no transparent margin that would show black.
// The shadow's room is what the screen leaves around the frame.
void TstEveryPage::shadowRoomFitsTheScreen()
{
    // The real screen counts here, not the geometry the other tests set through AppEnvironment.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    BaseInteractDlg fits(QSize(300, area.height() - 40));
    // On an area 768 high the frame is 728, which leaves 40 for the shadow, and the window is
    // exactly 768 high.
    QCOMPARE(fits.height(), area.height());
    BaseInteractDlg roomy(QSize(300, 200));
    // With space to spare the shadow takes its full 98.8 of height, so the window is 298.8 before
    // conversion to pixels.
    QCOMPARE(roomy.height(), LenConverter::iniRemToPx(200 + 98.8));
}

void TstEveryPage::opaqueFrameWithoutCompositor()
{
    for (int translucent : {1, 0}) {
        // Set before the dialog is constructed, so each round's dialog is built under its own
        // setting.
        setTranslucentWindowsAvailable(translucent);
        AboutDialog dialog(QStringLiteral("Plaquette"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.testAttribute(Qt::WA_TranslucentBackground), bool(translucent));
        QCOMPARE(dialog.hasOpaqueFrame(), !translucent);
        const QImage shot = dialog.grab().toImage();
        if (!translucent) {
            QCOMPARE(dialog.size(), dialog.frame()->size());
            // Every pixel of the window is drawn and none is black: the
            // corners and edges are the frame's own.
            for (const QPoint p : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                                   QPoint(shot.width() - 1, shot.height() - 1), QPoint(shot.width() / 2, 0)}) {
                // The sample points come from the picture's own size, not the dialog's, so they
                // also hold where one widget unit is several pixels. Lightness runs from 0 for
                // black to 255, and 100 leaves room for a grey border.
                const QColor c = shot.pixelColor(p);
                QVERIFY2(c.alpha() == 255 && c.lightness() > 100, qPrintable(c.name(QColor::HexArgb)));
            }
        } else {
            // Here the window must be wider than its frame, the difference being the transparent
            // margin.
            QVERIFY(dialog.width() > dialog.frame()->width());
        }
        walk::saveShot(&dialog, shotDir(QStringLiteral("frames")), translucent ? QStringLiteral("about-translucent")
                                                                              : QStringLiteral("about-opaque"));
    }
    // The setting outlasts the dialogs, so the forced 0 of the last round is replaced before
    // another test runs.
    setTranslucentWindowsAvailable(-1);
}

// Creates the QApplication before initTestCase() runs, which needs it for fonts and widgets. The
// moc file is included below because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TstEveryPage)
#include "tst_every_page.moc"
