// Screenshots of the encoding chooser and of the UHF dialog's four pages on
// a real X server (xvfb-run): each page is shown, captured from the screen
// and checked to hold more than its background.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "encoding/RFIDSettings.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "scenix/scenixpicture.h"

namespace {

// Distinct colours in the image, up to a limit.
int colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            seen.insert(image.pixel(x, y));
            if (seen.size() > 64)
                return seen.size();
        }
    return seen.size();
}

QImage shoot(QWidget* w, const QString& name)
{
    w->raise();
    w->activateWindow();
    QTest::qWaitForWindowExposed(w);
    QCoreApplication::processEvents();
    const QPixmap shot = w->screen()->grabWindow(0, w->x(), w->y(), w->width(), w->height());
    const QString dir = qEnvironmentVariable("PLAQUETTE_SCREENSHOT_DIR", QDir::tempPath());
    shot.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return shot.toImage();
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooserAndUhfPages()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run)");
        Tools::currentPrinterName = QStringLiteral("Laser");
        for (int i = 0; i < 20; ++i)
            DialogAnswers::queue(true);
        RFIDSettings rfid;
        rfid.show();
        rfid.navigationList()->setCurrentRow(3);
        QVERIFY(colours(shoot(&rfid, QStringLiteral("chooser"))) > 8);

        ScenixPicture item(SHAPE_UHF_RFID);
        UHFRFIDDialog* uhf = rfid.uhfDialog();
        uhf->setUhfRfidItem(&item);
        uhf->show();
        auto* nav = uhf->findChild<QListWidget*>(QStringLiteral("uhfNavList"));
        for (int row = 0; row < 4; ++row) {
            nav->setCurrentRow(row);
            uhf->onClickedNavListItem();
            QVERIFY(colours(shoot(uhf, QStringLiteral("uhf_page_%1").arg(row))) > 8);
        }
        uhf->hide();
        rfid.hide();
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
