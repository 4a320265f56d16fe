// The encoding chooser and the UHF dialog's four pages as the operator sees
// them: for each choice, the page it shows and the texts that can be read
// there (visible, whole and inside the window), and none of another page's.
// Offscreen the window is drawn by itself; on a real X server (xvfb-run) the
// screen is also captured and must show what the window draws.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "encoding/RFIDSettings.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "scenix/scenixpicture.h"

namespace {

// The texts of the labels, buttons and group boxes the operator can read in
// the window: shown, not empty, and wholly inside the window.
QStringList readableTexts(QWidget *window)
{
    QStringList texts;
    const QRect inside = window->rect();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            text = group->title();
        text = text.simplified();
        if (text.isEmpty() || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        if (!inside.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            continue;
        texts << text;
    }
    return texts;
}

// What the operator would miss of the expected texts, and what they would
// read of those that belong elsewhere.
QString differences(const QStringList &seen, const QStringList &expected, const QStringList &foreign)
{
    QStringList problems;
    for (const QString &text : expected) {
        if (!seen.contains(text))
            problems << QStringLiteral("missing \"%1\"").arg(text);
    }
    for (const QString &text : foreign) {
        if (seen.contains(text))
            problems << QStringLiteral("shows \"%1\"").arg(text);
    }
    return problems.join(QStringLiteral(", "));
}

// Whether the screen shows the window as it draws itself; the pixels that
// may differ (a blinking cursor, a focus frame) are few.
bool screenShowsWindow(QWidget *w, const QString &name)
{
    QTest::qWaitForWindowExposed(w);
    QCoreApplication::processEvents();
    const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPixmap shot = w->screen()->grabWindow(0, w->x(), w->y(), w->width(), w->height());
    const QString dir = qEnvironmentVariable("PLAQUETTE_SCREENSHOT_DIR", QDir::tempPath());
    shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    const QImage screen = shot.toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != drawn.size())
        return false;
    qint64 same = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            same += a[x] == b[x];
    }
    return same * 100 >= qint64(screen.width()) * screen.height() * 95;
}

bool onRealScreen()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Tools::currentPrinterName = QStringLiteral("Laser");
        DialogAnswers::clear();
        for (int i = 0; i < 20; ++i)
            DialogAnswers::queue(true);
    }
    void cleanup() { DialogAnswers::clear(); }
    void chooserPages_data();
    void chooserPages();
    void uhfPages_data();
    void uhfPages();
};

void TestScreens::chooserPages_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("foreign");
    const QStringList mifare{"Sector:", "Key Type:", "Read Sector"};
    const QStringList stripe{"Track 1", "Track 2", "Track 3", "Write Tracks"};
    const QStringList idCard{"Name", "Gender", "Nation", "Address"};
    QTest::newRow("MIFARE Classic") << 0 << 0 << QStringList{"MIFARE Classic", "ULTRALIGHT", "Contactless CPU"}
                                    << mifare << stripe + idCard;
    QTest::newRow("magnetic stripe") << 1 << 0 << QStringList{"MagStripe"} << stripe << mifare + idCard;
    QTest::newRow("ID card") << 2 << 0 << QStringList{"ID Card"} << idCard << mifare + stripe;
    const QStringList cpu{"Reset Info:", "Commd:", "Recv:", "Full Reset", "Send"};
    QTest::newRow("CPU card, contact") << 3 << 0 << QStringList{"Contact", "Contactless"} << cpu
                                       << QStringList{"Uid:"} + mifare + stripe + idCard;
    QTest::newRow("CPU card, contactless") << 3 << 1 << QStringList{"Contact", "Contactless"}
                                           << QStringList{"Uid:"} + cpu << mifare + stripe + idCard;
}

void TestScreens::chooserPages()
{
    QFETCH(int, family);
    QFETCH(int, entry);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, foreign);
    CardType card;
    RFIDSettings rfid;
    rfid.setCardType(&card);
    rfid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rfid));
    // The family row first, then the entry, as the operator clicks them.
    rfid.navigationList()->setCurrentRow(family);
    QListWidget *sub = rfid.subList();
    QStringList listed;
    for (int i = 0; i < sub->count(); ++i)
        listed << sub->item(i)->text();
    QCOMPARE(listed, entries);
    sub->setCurrentRow(entry);
    emit sub->itemClicked(sub->item(entry));
    QWidget *page = rfid.stack()->currentWidget();
    QVERIFY(page->isVisible());
    const QStringList seen = readableTexts(&rfid);
    const QString problems = differences(seen, expected, foreign);
    QVERIFY2(problems.isEmpty(), qPrintable(problems + QStringLiteral(" in ") + seen.join(QStringLiteral(" | "))));
    if (onRealScreen())
        QVERIFY(screenShowsWindow(&rfid, QStringLiteral("chooser_%1_%2").arg(family).arg(entry)));
    rfid.hide();
}

void TestScreens::uhfPages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("foreign");
    // Above every page: the printer and its reader; below it, Cancel.
    const QStringList common{"Printer:", "Device Status:", "Tag Status:", "Cancel"};
    const QStringList printer{"Region:", "Read Power:", "Write Power:"};
    const QStringList content{"Area:", "Write according to the starting address:", "TID:"};
    const QStringList access{"Access Pwd:", "Kill Pwd:", "Epc Block:", "Kill Block:"};
    const QStringList print{"Print failure card", "Display log file", "Print"};
    QTest::newRow("Printer") << 0 << common + printer << content + access + print;
    QTest::newRow("Tag Content") << 1 << common + content << printer + access + print;
    QTest::newRow("Access control") << 2 << common + access << printer + content + print;
    QTest::newRow("Print") << 3 << common + print << printer + content + access;
}

void TestScreens::uhfPages()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, foreign);
    RFIDSettings rfid;
    ScenixPicture item(SHAPE_UHF_RFID);
    UHFRFIDDialog *uhf = rfid.uhfDialog();
    uhf->setUhfRfidItem(&item);
    uhf->show();
    QVERIFY(QTest::qWaitForWindowExposed(uhf));
    auto *nav = uhf->findChild<QListWidget *>(QStringLiteral("uhfNavList"));
    QVERIFY(nav);
    nav->setCurrentRow(row);
    uhf->onClickedNavListItem();
    const QStringList seen = readableTexts(uhf);
    const QString problems = differences(seen, expected, foreign);
    QVERIFY2(problems.isEmpty(), qPrintable(problems + QStringLiteral(" in ") + seen.join(QStringLiteral(" | "))));
    if (onRealScreen())
        QVERIFY(screenShowsWindow(uhf, QStringLiteral("uhf_page_%1").arg(row)));
    uhf->hide();
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
