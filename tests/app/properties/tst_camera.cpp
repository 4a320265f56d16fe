// Face detection, photo enhancement and the head frame against Debian's
// python3-opencv running the same steps on the same PNG; the camera dialog
// on generated frames.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/tools/Tools.h"
#include "properties/sources/CVQ.h"
#include "properties/sources/CameraDialog.h"
#include "properties/sources/FaceDetector.h"
#include "properties/sources/GeneratedFrameSource.h"
#include "properties/sources/HeadFrame.h"
#include "properties/sources/PhotoEnhance.h"
#include "properties/sources/ViewFinder.h"

namespace {
// A face the frontal cascade takes for one: skin oval, dark brows and eyes,
// a mouth, on grey.
void drawFace(QImage& image, int cx, int cy, int s)
{
    // Everything scales with s, the width of the face. At s = 200 the oval is 200 by 248 pixels,
    // and the eyes lie 42 pixels to either side of the centre and 16 above it.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto ellipse = [&](double x, double y, double rx, double ry, QColor c) {
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), rx, ry);
    };
    ellipse(cx, cy, 0.5 * s, 0.62 * s, QColor(225, 190, 170));
    for (int dx : {-1, 1}) {
        const double ex = cx + dx * 0.21 * s, ey = cy - 0.08 * s;
        ellipse(ex, ey - 0.11 * s, 0.13 * s, 0.035 * s, QColor(70, 50, 50));
        ellipse(ex, ey, 0.06 * s, 0.04 * s, QColor(40, 40, 40));
    }
    ellipse(cx, cy + 0.28 * s, 0.17 * s, 0.04 * s, QColor(140, 70, 70));
}

QImage canvas(int w = 720, int h = 480)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(110, 110, 110));
    return image;
}

// Errors are appended to the output, so a Python traceback appears in the failed comparison. A
// mere warning on standard error would also break an exact match.
QString python(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

// The reference for FaceDetector. The arguments are a scale step of 1.1, two neighbours and a
// smallest face of 100 by 100 pixels. Only the first rectangle is printed, or "none". The resize
// keeps the size, so it leaves the pixels as they are.
const char detectScript[] = R"(
import sys, cv2
img = cv2.imread(sys.argv[1])
g = cv2.cvtColor(img, cv2.COLOR_BGR2GRAY)
g = cv2.resize(g, (g.shape[1], g.shape[0]), interpolation=cv2.INTER_LINEAR)
g = cv2.equalizeHist(g)
c = cv2.CascadeClassifier(sys.argv[2])
r = c.detectMultiScale(g, 1.1, 2, cv2.CASCADE_SCALE_IMAGE, (100, 100))
print('none' if len(r) == 0 else '%d %d %d %d' % tuple(r[0]))
)";

// The reference for enhancePhoto: the three Lab channels are smoothed separately, with a bilateral
// filter of diameter 3 whose colour sigma is the channel's own standard deviation. "ok" is printed
// after the file is written, so it tells the test that the script ran to its end.
const char enhanceScript[] = R"(
import sys, cv2
img = cv2.imread(sys.argv[1])
lab = cv2.cvtColor(img, cv2.COLOR_BGR2Lab)
out = []
for ch in cv2.split(lab):
    m, s = cv2.meanStdDev(ch)
    out.append(cv2.bilateralFilter(ch, 3, float(s[0][0]), 3.0, borderType=cv2.BORDER_DEFAULT))
res = cv2.cvtColor(cv2.merge(out), cv2.COLOR_Lab2BGR)
cv2.imwrite(sys.argv[2], res)
print('ok')
)";

// Matches the text printed by detectScript. isNull() asks for a width and height of 0, so the
// missing-cascade mark, which is -1 wide, would print as numbers and not as "none".
QString rectText(const QRect& r)
{
    return r.isNull() ? QStringLiteral("none")
                      : QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Goes two levels up from the test program and into Plaquette, so it depends on the build tree's
// layout. It needs the application object, which QTEST_MAIN creates before the tests run.
QString appDir() { return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../Plaquette")).absolutePath(); }
} // namespace

// The tests share Tools::applicationDirectory, a global that tells the detector where the cascade
// lies. It is redirected for the whole run and put back at the end, and a test that changes it
// must restore it before the next one.
class TestCamera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void detectionMatchesOpenCv_data();
    void detectionMatchesOpenCv();
    void missingCascadeAnswersTheMark();
    void enhancementMatchesOpenCv();
    void conversions();
    void headFrame_data();
    void headFrame();
    void captureCutsTheHeadFrame();
    void controlsShowTheCameraValues();
    void noCameraOrAnError();
    void detectionOffAndMissingCascade();

private:
    QString savedAppDir;
    // The directory goes with the test object, so the PNGs last for the whole run. Tests use
    // different file names in it and do not overwrite each other's images.
    QTemporaryDir tmp;
};

void TestCamera::initTestCase()
{
    // Kept so that cleanupTestCase can put the global back. The redirection must come before the
    // first FaceDetector is built, or the default cascade would not be found.
    savedAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = appDir();
    // The build puts the cascade beside the program.
    QVERIFY(QFile::exists(Tools::applicationDirectory + QStringLiteral("/haarcascade_frontalface_alt.xml")));
}

void TestCamera::cleanupTestCase() { Tools::applicationDirectory = savedAppDir; }

void TestCamera::detectionMatchesOpenCv_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("found");
    QImage one = canvas();
    drawFace(one, 360, 240, 200);
    QTest::newRow("one face") << one << true;
    QImage two = canvas();
    // The faces are 170 wide with centres 340 apart, so they do not overlap. Detector and script
    // both report a single rectangle, and both must pick the same face.
    drawFace(two, 190, 240, 170);
    drawFace(two, 530, 240, 170);
    QTest::newRow("two faces") << two << true;
    QTest::newRow("blank") << canvas() << false;
    QImage small = canvas();
    // A 60-pixel oval lies under the 100-pixel minimum, so neither side may report it.
    drawFace(small, 360, 240, 60);
    QTest::newRow("too small") << small << false;
}

void TestCamera::detectionMatchesOpenCv()
{
    QFETCH(QImage, image);
    QFETCH(bool, found);
    // Spaces in the row name become underscores: "one face" is saved as one_face.png. The
    // replacement works on the file name, not on the directory.
    const QString png = tmp.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(image.save(png));
    FaceDetector detector;
    QVERIFY(detector.isLoaded());
    // The PNG is read back instead of using the drawn image, so the detector and OpenCV start from
    // the same file.
    const QRect face = detector.detect(QImage(png));
    QCOMPARE(face.isValid(), found);
    const QString expected = python(QString::fromLatin1(detectScript),
                                    {png, Tools::applicationDirectory + QStringLiteral("/haarcascade_frontalface_alt.xml")});
    QCOMPARE(rectText(face), expected);
}

void TestCamera::missingCascadeAnswersTheMark()
{
    FaceDetector detector(nullptr, QStringLiteral("no-such-cascade.xml"));
    QVERIFY(!detector.isLoaded());
    QImage image = canvas();
    drawFace(image, 360, 240, 200);
    // Asked twice, because the answer must stay the same on later calls.
    for (int i = 0; i < 2; ++i) {
        const QRect r = detector.detect(image);
        // The corners give a width of -3 - (-1) + 1 = -1. The rectangle is therefore invalid
        // without being null, which tells a missing cascade from "no face found".
        QCOMPARE(QList<int>({r.left(), r.top(), r.right(), r.bottom()}), QList<int>({-1, -1, -3, -3}));
    }
    // Formats it cannot read give no face and no exception.
    FaceDetector loaded;
    // A loaded detector answers unsuitable input with a null rectangle, not with the mark.
    QVERIFY(loaded.detect(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)).isNull());
    QVERIFY(loaded.detect(QImage()).isNull());
}

void TestCamera::enhancementMatchesOpenCv()
{
    QImage image = canvas(160, 120);
    drawFace(image, 80, 60, 80);
    // The temporary painter ends with the statement, so the green bar is in the image before it is
    // saved. It adds a strong colour and hard edges that the face lacks.
    QPainter(&image).fillRect(10, 10, 30, 5, QColor(20, 200, 90));
    const QString in = tmp.filePath(QStringLiteral("enh-in.png"));
    const QString out = tmp.filePath(QStringLiteral("enh-out.png"));
    QVERIFY(image.save(in));
    QCOMPARE(python(QString::fromLatin1(enhanceScript), {in, out}), QStringLiteral("ok"));
    const QImage ours = enhancePhoto(QImage(in));
    QCOMPARE(ours.format(), QImage::Format_RGB888);
    const QImage theirs = QImage(out).convertToFormat(QImage::Format_RGB888);
    QCOMPARE(ours.size(), theirs.size());
    int worst = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
            // Keeps the largest difference found in any channel of any pixel. One step is allowed
            // for rounding: 120 against 121 passes, 120 against 122 fails.
            worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    QVERIFY(enhancePhoto(QImage()).isNull());
}

void TestCamera::conversions()
{
    // Three RGB888 pixels take 9 bytes, and QImage pads the row to 12. Checking the last pixel of
    // the second row therefore shows that the row stride is respected.
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    const cv::Mat m = CVQ::QImageToCvMat(rgb, true);
    QCOMPARE(m.type(), CV_8UC3);
    // A cv::Mat is indexed by row then column and a QImage by x then y, so at(1, 2) and pixel(2,
    // 1) are the same pixel.
    QCOMPARE(int(m.at<cv::Vec3b>(1, 2)[0]), 30); // blue first
    QCOMPARE(CVQ::cvMatToQImage(m).pixel(2, 1), QColor(10, 20, 30).rgb());
    // The matrix is a temporary that is gone after this line, so the pixel check below needs an
    // image that does not point into it.
    const QImage grey = CVQ::cvMatToQImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(77)));
    QCOMPARE(grey.format(), QImage::Format_Indexed8);
    QCOMPARE(grey.pixel(1, 1), qRgba(77, 77, 77, 255));
    // Unhandled kinds are named by number in the warning.
    QTest::ignoreMessage(QtWarningMsg, "CVQ::cvMatToQImage() - cv::Mat image type not handled in switch: 5");
    // The 5 in the expected warning is the type value of CV_32FC1. ignoreMessage also fails the
    // test when the warning does not come, so message and null result are both checked.
    QVERIFY(CVQ::cvMatToQImage(cv::Mat(2, 2, CV_32FC1)).isNull());
    QTest::ignoreMessage(QtWarningMsg, "CVQ::QImageToCvMat() - QImage format not handled in switch: 1");
    QVERIFY(CVQ::QImageToCvMat(QImage(2, 2, QImage::Format_Mono)).empty());
}

void TestCamera::headFrame_data()
{
    QTest::addColumn<QRect>("face");
    QTest::addColumn<int>("itemW");
    QTest::addColumn<int>("itemH");
    QTest::addColumn<QRect>("frame");
    // A QRect built from two points includes both corners: 200 to 299 is 100 pixels wide.
    const QRect face(QPoint(200, 100), QPoint(299, 199));
    // The frame runs from 150 to 349, 50 pixels past the face on either side. Vertically it
    // reaches 72 pixels above the face and 92 below it, 264 in all.
    QTest::newRow("100 wide, item 50x60") << face << 50 << 60 << QRect(QPoint(150, 28), QPoint(349, 291));
    QTest::newRow("zero item width") << face << 0 << 60 << QRect();
    QTest::newRow("no face") << QRect() << 50 << 60 << QRect();
    // The mark is not null, so it needs its own check to be treated like "no face".
    QTest::newRow("missing mark") << HeadFrame::cascadeMissingMark() << 50 << 60 << QRect();
}

void TestCamera::headFrame()
{
    QFETCH(QRect, face);
    QFETCH(int, itemW);
    QFETCH(int, itemH);
    QFETCH(QRect, frame);
    QCOMPARE(HeadFrame::aroundFace(face, itemW, itemH), frame);
    // Detection off: the centred frame of the Part's example, and none for width 0.
    const QRect centred = HeadFrame::centred(QSize(500, 300), 85, 54);
    // 250 is half of the 500-pixel view, and the height keeps the item's proportions: 250 x 54 /
    // 85 = 158.8, cut to 158.
    QCOMPARE(centred.size(), QSize(250, 158));
    QCOMPARE(centred.center(), QRect(0, 0, 500, 300).center());
    QVERIFY(HeadFrame::centred(QSize(500, 300), 0, 54).isNull());
    // Capture clamps to the view and takes the whole view for no frame.
    QCOMPARE(HeadFrame::cropRect(QRect(-20, -20, 100, 100), QRect(0, 0, 50, 40)), QRect(0, 0, 50, 40));
    // The crop is the overlap with the view: 100 pixels from x = 10 reach past the right edge at
    // 50, so 40 remain.
    QCOMPARE(HeadFrame::cropRect(QRect(10, 10, 100, 10), QRect(0, 0, 50, 40)), QRect(10, 10, 40, 10));
    QCOMPARE(HeadFrame::cropRect(QRect(), QRect(0, 0, 50, 40)), QRect(0, 0, 50, 40));
    QCOMPARE(HeadFrame::cropRect(HeadFrame::cascadeMissingMark(), QRect(0, 0, 50, 40)), QRect(0, 0, 50, 40));
}

void TestCamera::captureCutsTheHeadFrame()
{
    QImage frame = canvas();
    drawFace(frame, 360, 240, 240);
    QStringList messages;
    // The dialog takes ownership of the source. The raw pointer is kept to steer it and is valid
    // as long as the dialog lives.
    auto* source = new GeneratedFrameSource({QStringLiteral("front"), QStringLiteral("back")}, frame);
    CameraDialog dialog(50, 60, std::unique_ptr<FrameSource>(source),
                        [&](const QString&, const QString& text) { messages << text; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.cameraList()->count(), 2);
    // The list names cameras by index, not by the device name, which is "back" here.
    QCOMPARE(dialog.cameraList()->itemText(1), QStringLiteral("Camera 1"));
    source->deliverFrame();
    ViewFinder* view = dialog.viewFinder();
    // Runs a detection at once, so the test does not wait for the timer.
    view->detectNow();
    const QImage shown = view->viewImage();
    // A separate detector works on the image the view shows, so the expected frame is in view
    // coordinates and not in those of the source frame.
    const QRect face = FaceDetector().detect(shown);
    QVERIFY(face.isValid());
    const QRect expected = HeadFrame::cropRect(HeadFrame::aroundFace(face, 50, 60), shown.rect());
    QCOMPARE(view->frame(), HeadFrame::aroundFace(face, 50, 60));

    // Enhancement would alter the pixels, so it is off for the exact comparison with the plain
    // crop.
    dialog.enhanceCheck()->setChecked(false);
    dialog.captureButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.photo(), shown.copy(expected));
    QVERIFY(messages.isEmpty());

    // With enhancement the photo is the enhanced crop, 24-bit.
    dialog.enhanceCheck()->setChecked(true);
    // The first capture has already accepted the dialog. A second click still takes a photo, which
    // replaces the first.
    dialog.captureButton()->click();
    QCOMPARE(dialog.photo().format(), QImage::Format_RGB888);
    QCOMPARE(dialog.photo(), enhancePhoto(shown.copy(expected)));

    // Another camera in the list is opened in place of the first.
    dialog.cameraList()->setCurrentIndex(1);
    QCOMPARE(source->openIndex(), 1);
}

void TestCamera::controlsShowTheCameraValues()
{
    auto* source = new GeneratedFrameSource({QStringLiteral("cam")}, canvas());
    // Set before the dialog is built, so the values are there when it loads its controls.
    source->setStartValues(0.257, -0.5, 0.999);
    CameraDialog dialog(85, 54, std::unique_ptr<FrameSource>(source), [](const QString&, const QString&) {});
    int seen = -1;
    // exec() blocks, so the check is queued to run inside its event loop. It reads the slider and
    // then rejects, which makes exec() return 0.
    QTimer::singleShot(0, &dialog, [&] {
        seen = dialog.brightnessSlider()->value();
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), 0);
    // Values are shown in hundredths with the rest cut off: 0.257 gives 25 and 0.999 gives 99.
    // Writing 25 back would change the camera to 0.25, so the check below proves that loading does
    // not write.
    QCOMPARE(seen, 25);
    QCOMPARE(dialog.brightnessSpin()->value(), 25);
    QCOMPARE(dialog.contrastSlider()->value(), -50);
    QCOMPARE(dialog.saturationSpin()->value(), 99);
    // Loading the controls leaves the camera alone.
    QCOMPARE(source->brightness(), 0.257);

    // An edit in the spin box must move the slider and reach the camera, as 40 / 100 = 0.4.
    dialog.contrastSpin()->setValue(40);
    QCOMPARE(dialog.contrastSlider()->value(), 40);
    QCOMPARE(source->contrast(), 0.4);
    dialog.resetButton()->click();
    for (QSlider* s : {dialog.brightnessSlider(), dialog.contrastSlider(), dialog.saturationSlider()})
        QCOMPARE(s->value(), 0);
    QCOMPARE(dialog.saturationSpin()->value(), 0);
    QCOMPARE(source->brightness(), 0.0);
    QCOMPARE(source->contrast(), 0.0);
    QCOMPARE(source->saturation(), 0.0);
}

void TestCamera::noCameraOrAnError()
{
    QStringList messages;
    auto record = [&](const QString&, const QString& text) { messages << text; };
    CameraDialog none(50, 60, std::make_unique<GeneratedFrameSource>(QStringList()), record);
    QCOMPARE(messages, QStringList{QStringLiteral("No Available Camera.")});
    // With no camera, exec() must return by itself; if it waited for a user, the test would hang
    // here.
    QCOMPARE(none.exec(), 0);
    QVERIFY(none.photo().isNull());

    // Without a handler the program's message box says it: "Tips" over the text.
    QStringList shown;
    // The message box runs its own event loop and blocks the test, so a repeating timer looks for
    // it every 20 ms and closes it from within.
    QTimer close;
    connect(&close, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Collects the texts in the order of the labels and passes over empty ones, so the
        // comparison below covers title and message exactly.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << label->text();
        box->accept();
    });
    close.start(20);
    {
        CameraDialog boxed(50, 60, std::make_unique<GeneratedFrameSource>(QStringList()));
        QCOMPARE(boxed.exec(), 0);
    }
    close.stop();
    QCOMPARE(shown, (QStringList{QStringLiteral("Tips"), QStringLiteral("No Available Camera.")}));

    messages.clear();
    auto* failing = new GeneratedFrameSource({QStringLiteral("cam"), QStringLiteral("cam2")}, canvas());
    // The failure is arranged before the dialog exists, because the first camera is opened while
    // the dialog is being built and the error is reported there.
    failing->failCamera(0, 3);
    CameraDialog broken(50, 60, std::unique_ptr<FrameSource>(failing), record);
    QCOMPARE(messages, QStringList{QStringLiteral("Camera Error: 3")});
    QCOMPARE(broken.exec(), 0);

    // A camera chosen in the list that fails keeps the dialog, shows nothing.
    messages.clear();
    auto* second = new GeneratedFrameSource({QStringLiteral("cam"), QStringLiteral("cam2")}, canvas());
    second->failCamera(1, 7);
    CameraDialog open(50, 60, std::unique_ptr<FrameSource>(second), record);
    // The first camera works, so the dialog starts normally, and the error comes from the change
    // of camera alone.
    QVERIFY(open.viewFinder()->cameraStarted());
    open.cameraList()->setCurrentIndex(1);
    QCOMPARE(messages, QStringList{QStringLiteral("Camera Error: 7")});
    QVERIFY(!open.viewFinder()->cameraActive());
}

void TestCamera::detectionOffAndMissingCascade()
{
    QImage frame = canvas();
    drawFace(frame, 360, 240, 240);
    auto* source = new GeneratedFrameSource({QStringLiteral("cam")}, frame);
    CameraDialog dialog(85, 54, std::unique_ptr<FrameSource>(source), [](const QString&, const QString&) {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    source->deliverFrame();
    ViewFinder* view = dialog.viewFinder();
    QVERIFY(view->isDetecting());
    dialog.faceDetectCheck()->setChecked(false);
    dialog.enhanceCheck()->setChecked(false);
    dialog.captureButton()->click();
    // With detection off the crop depends on the size of the view and on the item's 85 to 54
    // proportions, not on the face in the picture.
    const QRect centred = HeadFrame::centred(view->size(), 85, 54);
    QCOMPARE(dialog.photo(), view->viewImage().copy(centred));
    // Checking it again runs the one detection timer.
    dialog.faceDetectCheck()->setChecked(true);
    QVERIFY(view->isDetecting());

    // No cascade: one warning, then the photo is the whole view.
    QTemporaryDir empty;
    // The empty directory is in force just while the dialog is built, which is when the cascade is
    // looked up. The real path is restored straight after, so nothing later runs with the wrong
    // one.
    Tools::applicationDirectory = empty.path();
    QStringList messages;
    auto* plain = new GeneratedFrameSource({QStringLiteral("cam")}, frame);
    CameraDialog bare(85, 54, std::unique_ptr<FrameSource>(plain),
                      [&](const QString&, const QString& text) { messages << text; });
    Tools::applicationDirectory = appDir();
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    plain->deliverFrame();
    bare.viewFinder()->detectNow();
    // The second detection fails in the same way, but the warning must not be repeated.
    bare.viewFinder()->detectNow();
    QCOMPARE(messages, QStringList{QStringLiteral("Face Detect Library Missing")});
    bare.enhanceCheck()->setChecked(false);
    // The view's frame is now the missing-cascade mark, which cropRect turns into the whole view.
    bare.captureButton()->click();
    QCOMPARE(bare.photo(), bare.viewFinder()->viewImage());
}

// Expands to a main with a QApplication, which the dialogs and widgets need before they can be
// created.
QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
