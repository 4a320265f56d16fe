// The pen tablet's drawing area and dialog on synthesised tablet events,
// the signature pad's dialog on the simulated pad, and the digitizer
// lookup on fake sysfs trees.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>

#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoLineEdit.h"
#include "properties/sources/SignatureDlg.h"
#include "properties/sources/SimulatedSignaturePad.h"
#include "properties/sources/TabletWidget.h"
#include "properties/sources/TopazSignatureDlg.h"

namespace {
// Builds one tablet event and delivers it with sendEvent, which returns only after the widget has
// handled it, so callers can check state on the next line. `buttons` is the set still held after
// the event, not the one that caused it.
void tablet(QWidget* w, QEvent::Type type, QPointF pos, double pressure, Qt::MouseButtons buttons = Qt::NoButton)
{
    // A move changes no button, so it names none; press and release both name the left one, which
    // leaves `buttons` as the only difference between a full and a partial release.
    const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent event(type, pos, w->mapToGlobal(pos.toPoint()), QTabletEvent::Stylus, QTabletEvent::Pen, pressure, 0,
                       0, 0, 0, 0, Qt::NoModifier, 1, button, buttons);
    QApplication::sendEvent(w, &event);
}

// Stops at the first pixel with any alpha. An image without pixels also counts as transparent, so
// compare its size as well where that matters.
bool transparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// A Qt message handler is a plain function without user data, so the captured lines live at
// namespace scope. Clear the list before each lookup whose output is checked.
QStringList debugLines;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        debugLines << text;
}

// Lays out root/class/hidraw/<name>/device/report_descriptor, the path the lookup walks below the
// root it is given. The QFile destructor flushes and closes, so the bytes are on disk when this
// returns.
void hidNode(const QString& root, const QString& name, const QByteArray& descriptor)
{
    const QString dir = root + QStringLiteral("/class/hidraw/") + name + QStringLiteral("/device");
    QDir().mkpath(dir);
    QFile file(dir + QStringLiteral("/report_descriptor"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(descriptor);
}

const QByteArray digitizer = QByteArray::fromHex("050d0902a1018502" "0920a100c0c0");
const QByteArray keyboard = QByteArray::fromHex("05010906a1010507" "19e029e7c0");
} // namespace

class TestSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the test of the same name by its _data suffix and runs that
    // test once per row.
    void strokeWidthFollowsPressure_data();
    void strokeWidthFollowsPressure();
    void penStaysDownWhileABarrelButtonIsHeld();
    void confirmWithoutStrokesAndClear();
    void padCallsInOrder();
    void padRefusesBytesThatAreNoImage();
    void padAvailability();
    void digitizerLookup();
};

void TestSignature::strokeWidthFollowsPressure_data()
{
    QTest::addColumn<bool>("pressureOn");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("width");
    // The two rows with pressure on fit 0.5 + 10 * pressure: 0.5 gives 5.5 and 0.0 still gives a
    // visible 0.5. With pressure off the width is 1.0, whatever the pen reports.
    QTest::newRow("half pressure") << true << 0.5 << 5.5;
    QTest::newRow("no pressure") << true << 0.0 << 0.5;
    QTest::newRow("pressure off") << false << 0.9 << 1.0;
}

void TestSignature::strokeWidthFollowsPressure()
{
    QFETCH(bool, pressureOn);
    QFETCH(double, pressure);
    QFETCH(double, width);
    // The height is negative on purpose: the area must come out as if 60 had been passed.
    SignatureDlg dialog(120, -60);
    TabletWidget* area = dialog.tablet();
    QCOMPARE(area->size(), LenConverter::iniRemToPxSz(120, 60));
    dialog.pressureCheck()->setChecked(pressureOn);
    // Moves before the first press draw nothing.
    tablet(area, QEvent::TabletMove, QPointF(5, 5), pressure);
    QVERIFY(transparent(area->canvas().toImage()));
    tablet(area, QEvent::TabletPress, QPointF(10, 20), pressure);
    tablet(area, QEvent::TabletMove, QPointF(60, 20), pressure);
    QCOMPARE(area->lastPenWidth(), width);
    // (35, 20) lies midway on the stroke from (10, 20) to (60, 20). Alpha has to be checked too,
    // since a fully transparent pixel also reads as red 0. It is only compared with zero because a
    // thin line may cover the pixel partly.
    QVERIFY(qAlpha(area->canvas().toImage().pixel(35, 20)) > 0);
    QCOMPARE(qRed(area->canvas().toImage().pixel(35, 20)), 0);
}

void TestSignature::penStaysDownWhileABarrelButtonIsHeld()
{
    TabletWidget area(nullptr, 100, 50);
    tablet(&area, QEvent::TabletPress, QPointF(10, 10), 0.5, Qt::LeftButton);
    // A release event arrives, yet the middle button is still held, so the stroke must go on. Only
    // the release with no button left, further down, lifts the pen.
    tablet(&area, QEvent::TabletRelease, QPointF(10, 10), 0.5, Qt::MiddleButton);
    QVERIFY(area.isPenDown());
    // The move itself carries no buttons, so drawing has to rest on the pen state the widget
    // remembers.
    tablet(&area, QEvent::TabletMove, QPointF(10, 40), 0.5);
    QVERIFY(qAlpha(area.canvas().toImage().pixel(10, 25)) > 0);
    tablet(&area, QEvent::TabletRelease, QPointF(10, 40), 0.5, Qt::NoButton);
    QVERIFY(!area.isPenDown());
    tablet(&area, QEvent::TabletMove, QPointF(80, 40), 0.5);
    // A pen still down would have drawn from (10, 40) to (80, 40), straight through this pixel.
    QCOMPARE(qAlpha(area.canvas().toImage().pixel(60, 40)), 0);
}

void TestSignature::confirmWithoutStrokesAndClear()
{
    SignatureDlg dialog(90, 40);
    // click() runs the connected slots at once, so the result can be read without showing the
    // dialog or entering exec().
    dialog.confirmButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QImage empty = dialog.pixmap().toImage();
    QCOMPARE(empty.size(), LenConverter::iniRemToPxSz(90, 40));
    QVERIFY(transparent(empty));
    QCOMPARE(dialog.signaturePixmap().size(), empty.size());

    tablet(dialog.tablet(), QEvent::TabletPress, QPointF(5, 5), 0.7);
    tablet(dialog.tablet(), QEvent::TabletMove, QPointF(50, 30), 0.7);
    QVERIFY(!transparent(dialog.pixmap().toImage()));
    dialog.clearButton()->click();
    QVERIFY(transparent(dialog.pixmap().toImage()));
    // The result is still Accepted from the confirm click, so Rejected here can only come from the
    // cancel button.
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSignature::padCallsInOrder()
{
    // The unique_ptr hands ownership to the dialog; the raw pointer is kept to drive and inspect
    // the pad and must not be used once the dialog is gone.
    auto* pad = new SimulatedSignaturePad(QSize(300, 100));
    TopazSignatureDlg dialog(200, 80, std::unique_ptr<SignaturePadControl>(pad));
    // Constructing the dialog already sets the tablet type and then switches capture on, before
    // any button is pressed.
    QCOMPARE(pad->calls(), (QStringList{"SetTabletType(6)", "SetTabletState(1)"}));
    pad->write(QLineF(10, 50, 290, 50));
    dialog.stopButton()->click();
    pad->write(QLineF(10, 10, 290, 90)); // capture is off: not kept
    dialog.startButton()->click();
    dialog.clearButton()->click();
    pad->write(QLineF(20, 50, 280, 50));
    // An untouched dialog draws with the width it shows.
    QCOMPARE(dialog.penWidthEdit()->text(), QStringLiteral("10"));
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The whole log is compared, so an added, missing or swapped call fails. On Ok, capture goes
    // off first, the pen width is set before the bitmap is written, and the buffer is closed after
    // its bytes are fetched.
    QCOMPARE(pad->calls(),
             (QStringList{"SetTabletType(6)", "SetTabletState(1)", "SetTabletState(0)", "SetTabletState(1)",
                          "ClearTablet()", "SetTabletState(0)", "SetImagePenWidth(10)", "BitMapBufferWrite()",
                          "GetBitmapBufferBytes()", "BitMapBufferClose()"}));
    const QImage image = dialog.image();
    QCOMPARE(image.size(), QSize(300, 100));
    QCOMPARE(qRed(image.pixel(150, 50)), 0);
    // A 10 wide stroke centred on y = 50 reaches about 5 to each side, so y = 54 is still inked; a
    // clearly thinner pen would miss it.
    QCOMPARE(qRed(image.pixel(150, 54)), 0);  // 10 wide
    QCOMPARE(qRed(image.pixel(150, 20)), 255); // cleared stroke and the one written while stopped
    QCOMPARE(dialog.signatureImage(), image);

    // Letters in the pen width make it 0.
    auto* second = new SimulatedSignaturePad;
    TopazSignatureDlg other(200, 80, std::unique_ptr<SignaturePadControl>(second));
    other.penWidthEdit()->setText(QStringLiteral("abc"));
    // setText() does not emit editingFinished, so the signal is sent by hand to make the dialog
    // take over the text.
    emit other.penWidthEdit()->editingFinished();
    QCOMPARE(other.penWidth(), 0);
    other.penWidthEdit()->setText(QStringLiteral("3"));
    emit other.penWidthEdit()->editingFinished();
    other.okButton()->click();
    QVERIFY(second->calls().contains(QStringLiteral("SetImagePenWidth(3)")));
    // Ok right after Clear: the empty pad's image.
    QCOMPARE(qRed(other.image().pixel(10, 10)), 255);
}

void TestSignature::padRefusesBytesThatAreNoImage()
{
    auto* pad = new SimulatedSignaturePad;
    pad->setCorruptBuffer(true);
    TopazSignatureDlg dialog(200, 80, std::unique_ptr<SignaturePadControl>(pad));
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // A new QDialog already has the result Rejected, so that check alone would pass if Ok did
    // nothing. The null image and the logged calls show that the bytes were fetched and turned
    // down.
    QVERIFY(dialog.image().isNull());
    // The buffer has to be closed on the failure path as well.
    QCOMPARE(pad->calls().last(), QStringLiteral("BitMapBufferClose()"));
}

void TestSignature::padAvailability()
{
    QVERIFY(isSigPlusControlAvailable(SimulatedSignaturePad::factory(true)));
    QVERIFY(!isSigPlusControlAvailable(SimulatedSignaturePad::factory(false)));
    // A default-constructed factory must be reported as unavailable.
    QVERIFY(!isSigPlusControlAvailable(SignaturePadFactory()));
    // Removed first so that a value set in the shell running the tests cannot decide the outcome.
    qunsetenv("PLAQUETTE_SIGNATURE_PAD");
    QVERIFY(!isAvailable(SimulatedSignaturePad::systemFactory()));
    qputenv("PLAQUETTE_SIGNATURE_PAD", "simulated");
    QVERIFY(isAvailable(SimulatedSignaturePad::systemFactory()));
    // The environment belongs to the whole process, so the variable is taken out again for the
    // tests that follow.
    qunsetenv("PLAQUETTE_SIGNATURE_PAD");
}

void TestSignature::digitizerLookup()
{
    // The handler is process-wide; the previous one is kept and put back at the end of this test.
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QTemporaryDir none;
    debugLines.clear();
    QVERIFY(!Tools::findHidDevice(13, none.path()));
    // With no class/hidraw below the root, the lookup logs exactly this one line, hence the
    // comparison of the full list.
    QCOMPARE(debugLines, QStringList{QStringLiteral("SetupDiGetClassDevs Error.")});

    QTemporaryDir keys;
    hidNode(keys.path(), QStringLiteral("hidraw0"), keyboard);
    debugLines.clear();
    QVERIFY(!Tools::findHidDevice(13, keys.path()));
    QCOMPARE(debugLines.last(), QStringLiteral("SetupDiEnumDeviceInterfaces Error."));
    // The number found comes first, the number wanted second: 1 was read from the keyboard while
    // 13 was asked for. Asking the same tree for 1 therefore succeeds.
    QVERIFY(debugLines.contains(QStringLiteral("1 13 :HidD_GetPreparsedData")));
    QVERIFY(Tools::findHidDevice(1, keys.path()));

    // An entry that cannot be read comes first; the digitizer after it is found.
    QTemporaryDir mixed;
    // Creates report_descriptor as a directory, so opening it as a file fails whatever rights the
    // tests run with.
    QDir().mkpath(mixed.path() + QStringLiteral("/class/hidraw/hidraw0/device/report_descriptor"));
    hidNode(mixed.path(), QStringLiteral("hidraw1"), keyboard);
    // Only the first three bytes of the digitizer's descriptor, too short to be parsed; this entry
    // must be logged and passed over.
    hidNode(mixed.path(), QStringLiteral("hidraw2"), QByteArray::fromHex("050d09"));
    hidNode(mixed.path(), QStringLiteral("hidraw3"), digitizer);
    debugLines.clear();
    QVERIFY(Tools::findHidDevice(13, mixed.path()));
    QVERIFY(debugLines.contains(QStringLiteral("CreateFile Error.")));
    QVERIFY(debugLines.contains(QStringLiteral("HidD_GetPreparsedData Error.")));
    // The match is the last line logged, so the search ends there without the closing enumeration
    // error.
    QCOMPARE(debugLines.last(), QStringLiteral("13 13 :HidD_GetPreparsedData"));
    qInstallMessageHandler(previous);
}

// Widgets and pixmaps need an application object, which this macro creates before it runs the
// slots.
QTEST_MAIN(TestSignature)
#include "tst_signature.moc"
