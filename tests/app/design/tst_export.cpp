// Face and layer image export, printing renders, and the resolution dialog.
#include <QFile>
#include <QProcess>
#include <QButtonGroup>
#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMenu>
#include <QTranslator>
#include <QtTest>
#include <QThread>

#include "design/face/AddCommand.h"
#include "design/face/Overlayer.h"
#include "common/dialogs/BaseInteractDlg.h"
#include "design/face/ResolutionSelectDialog.h"
#include "face_fixture.h"
#include "face_text.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"

namespace {

// Answers the export's questions the way the test asks.
class Answers : public FacePrompts
{
public:
    // The resolution handed back when the export asks. It is independent of the printer resolution
    // passed in, so a test can offer 600 and still answer 300.
    int dpi = 300;
    bool accept = true;
    QString file;
    int asked = 0;
    // Starts at -1 so that "never asked" differs from "asked with a printer resolution of 0",
    // which is what a face without a connected printer reports.
    int printerDpiSeen = -1;
    QString caption;
    QString filter;
    bool chooseResolution(int printerDpi, int* out) override
    {
        // Recorded even when the answer is a refusal, so a cancelled export still shows that the
        // question was put.
        printerDpiSeen = printerDpi;
        *out = dpi;
        return accept;
    }
    // An empty file stands for a cancelled save dialog. Only this question raises asked;
    // chooseResolution leaves its trace in printerDpiSeen instead.
    QString saveFileName(const QString& c, const QString&, const QString& f) override
    {
        caption = c;
        filter = f;
        ++asked;
        return file;
    }
};

QString run(const QString& program, const QStringList& args)
{
    // Returns standard output only. A program that cannot be started, or that runs longer than 60
    // seconds, gives an empty string, which then fails the caller's comparison; the exit code is
    // not looked at.
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// zbarimg prints one "TYPE:data" line for each symbol it finds. The final newline leaves an empty
// entry that has to go, and sorting makes the result independent of the order in which the symbols
// are found.
QStringList decode(const QString& path)
{
    QStringList lines = run("/usr/bin/zbarimg", {"-q", path}).split('\n');
    lines.removeAll(QString());
    lines.sort();
    return lines;
}

// Reads the size from the PNG header rather than through Qt's decoder. The 8-byte signature, the
// 4-byte chunk length and the 4-byte chunk name put the width at byte 16 and the height at byte
// 20, so 24 bytes are enough. A missing, short or foreign file gives an invalid QSize.
QSize pngSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QSize();
    const QByteArray head = f.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG"))
        return QSize();
    // Big-endian read. The quint8 cast keeps bytes above 0x7f from being sign-extended where char
    // is signed: a width of 1011 is stored as 00 00 03 f3, and 3 * 256 + 243 gives 1011 back.
    auto be = [&head](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16)
               | (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    return QSize(int(be(16)), int(be(20)));
}

// Takes the place in scene units. The scene rectangle has to be set before updatePhysicalFromScene
// is called, and the object is complete before the undo command puts it on the face.
ScenixBarcode* addBarcode(Canvas* face, int shape, int symbology, const QString& data, const QRectF& scene)
{
    auto* b = static_cast<ScenixBarcode*>(CanvasFactory::factory(OBJ_BARCODE, CanvasShape(shape)));
    b->setPaintMode(PAINT_DESIGN);
    b->setSymbology(symbology);
    b->setIsKeepRegionSz(true);
    b->setContentText(data);
    b->setDataToEnc(data);
    b->setBoundingRect(scene);
    face->updatePhysicalFromScene(b);
    face->objManage()->pushCommand(new AddCommand(b, face));
    return b;
}

}

class TestExport : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests and deleted with its contents when the test object goes, so each
    // test has to pick file names of its own.
    QTemporaryDir dir;

    // The two codes lie side by side, x 60 to 310 and x 380 to 800, so neither covers the other.
    // The expected lists name CODE-128 first because decode sorts its lines.
    void fillBarcodes(Canvas* face)
    {
        addBarcode(face, SHAPE_BARCODE_2D, 58, "PLAQUETTE-QR-26", QRectF(60, 60, 250, 250));
        addBarcode(face, SHAPE_BARCODE_1D, 20, "CARD0042", QRectF(380, 100, 420, 160));
    }

private slots:
    void faceExportAt300Dpi()
    {
        TwoFaces card;
        Canvas* face = &card.front;
        fillBarcodes(face);
        // The signal has a return value: emitting it yields what the connected lambda returns,
        // which is how the face learns the printer's resolution.
        QObject::connect(face, &Canvas::currentPrinterResolution, face, [] { return 600; });
        auto answers = std::make_shared<Answers>();
        answers->file = dir.filePath("face.png");
        face->setPrompts(answers);
        face->exportImage();
        QCOMPARE(answers->printerDpiSeen, 600);
        // The size follows the answered 300 dpi, not the printer's 600: 85.6 / 25.4 * 300 is
        // 1011.02 and 53.98 / 25.4 * 300 is 637.56, both cut to whole pixels.
        QCOMPARE(pngSize(answers->file), QSize(1011, 637));
        QCOMPARE(decode(answers->file), (QStringList{"CODE-128:CARD0042", "QR-Code:PLAQUETTE-QR-26"}));
    }

    void renderToPainterDecodes_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }

    void renderToPainterDecodes()
    {
        QFETCH(int, dpi);
        TwoFaces card;
        Canvas* face = &card.front;
        fillBarcodes(face);
        face->setIsPrintBackground(false);
        const QRectF before = face->sceneRect();
        const QString text = faceText(face);
        // The same truncation as in the export: 1011 x 637 at 300 dpi and 2022 x 1275 at 600 dpi.
        QImage page(int(dpi * 85.6 / 25.4), int(dpi * 53.98 / 25.4), QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The inner block ends the painter before the page is saved and decoded.
            QPainter painter(&page);
            face->renderToPainter(&painter, QRectF(page.rect()));
        }
        // Rendering must leave the face as it found it: the same scene rectangle, the background
        // shown again although it was left out of the print, and the same objects in the text
        // dump.
        QCOMPARE(face->sceneRect(), before);
        QVERIFY(face->isBackgroundShown());
        QCOMPARE(faceText(face), text);
        const QString path = dir.filePath(QString("print%1.png").arg(dpi));
        QVERIFY(page.save(path));
        QCOMPARE(decode(path), (QStringList{"CODE-128:CARD0042", "QR-Code:PLAQUETTE-QR-26"}));
    }

    void oversizeIsKeptAsItWas_data()
    {
        QTest::addColumn<QSizeF>("card");
        QTest::addColumn<bool>("oversize");
        QTest::addColumn<QSize>("pixels");
        // 89.41 mm at 300 dpi is 1056.02 pixels and 56.03 mm is 661.77, cut to 1056 x 661.
        // Portrait swaps the two.
        QTest::newRow("landscape oversize") << QSizeF(89.41, 56.03) << true << QSize(1056, 661);
        QTest::newRow("portrait oversize") << QSizeF(56.03, 89.41) << true << QSize(661, 1056);
        QTest::newRow("plain card") << QSizeF(85.6, 53.98) << false << QSize(1011, 637);
    }

    void oversizeIsKeptAsItWas()
    {
        QFETCH(QSizeF, card);
        QFETCH(bool, oversize);
        QFETCH(QSize, pixels);
        Canvas face;
        face.setCardSize(card);
        // Ten scene units per millimetre, so an oversize landscape card becomes 894.1 x 560.3
        // units.
        face.setSceneRect(0, 0, card.width() * 10, card.height() * 10);
        face.setIsLandscape(card.width() > card.height());
        face.setIsOversize(oversize);
        auto answers = std::make_shared<Answers>();
        answers->file = dir.filePath(QString("size%1x%2.png").arg(pixels.width()).arg(pixels.height()));
        face.setPrompts(answers);
        face.exportImage();
        QCOMPARE(face.isOversize(), oversize);
        QCOMPARE(pngSize(answers->file), pixels);
        QImage image(answers->file);
        // Outside the rounded corner the image stays transparent.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The middle is opaque white because a new face has a white background and nothing was
        // added to it.
        QCOMPARE(image.pixelColor(pixels.width() / 2, pixels.height() / 2), QColor(Qt::white));
    }

    void cancelledExportWritesNothing()
    {
        Canvas face;
        face.setSceneRect(0, 0, 856, 539.8);
        auto answers = std::make_shared<Answers>();
        answers->file = dir.filePath("cancelled.png");
        answers->accept = false;
        face.setPrompts(answers);
        face.exportImage();
        // Refusing the resolution ends the export before a file name is asked for.
        QCOMPARE(answers->asked, 0);
        // Nothing is connected to currentPrinterResolution here, so emitting it yields 0. Seeing 0
        // rather than -1 proves that the resolution question came up.
        QCOMPARE(answers->printerDpiSeen, 0);
        answers->accept = true;
        // The second round accepts the resolution but cancels the file name, so asked rises to 1
        // and still no file appears.
        answers->file.clear();
        face.exportImage();
        QCOMPARE(answers->asked, 1);
        QVERIFY(!QFile::exists(dir.filePath("cancelled.png")));
    }

    // The save dialogs of the face export, the picture save and the layer
    // export speak the interface language, filter included.
    void saveDialogsInTheLanguage_data()
    {
        // The dialog column selects the path: 0 exports the face, 1 saves a picture through the
        // context menu, 2 exports a layer.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dialog");
        for (const char* language : {"Chinese", "German"}) {
            QTest::newRow(QByteArray(language) + " face export") << language << 0;
            QTest::newRow(QByteArray(language) + " picture save") << language << 1;
            QTest::newRow(QByteArray(language) + " layer export") << language << 2;
        }
    }

    void saveDialogsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, dialog);
        QTranslator translator;
        // The catalogue is found through PLAQUETTE_APP_DIR. Without that variable the path starts
        // at /translations and the load is expected to fail here, not later as a puzzling caption
        // mismatch.
        QVERIFY(translator.load(qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/translations/") + language
                                + QStringLiteral("_basic.qm")));
        QCoreApplication::installTranslator(&translator);
        auto answers = std::make_shared<Answers>();
        // Qt looks translations up by context and source text together, so both must match the
        // class and the string the export uses.
        const char* context = dialog == 2 ? "Overlayer" : "Canvas";
        const char* caption = dialog == 0 ? "Export image" : dialog == 1 ? "Save picture" : "Save Image";
        if (dialog == 2) {
            Overlayer layer(1);
            layer.setSceneRect(0, 0, 856, 539.8);
            layer.setPrompts(answers);
            layer.exportImage();
        } else {
            TwoFaces card;
            card.front.setPrompts(answers);
            if (dialog == 0) {
                card.front.exportImage();
            } else {
                ScenixPrototype* picture = makeObject(&card.front, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(5, 5, 20, 25));
                card.front.objManage()->pushCommand(new AddCommand(picture, &card.front));
                // The last menu entry saves the picture only while the picture is selected. With
                // nothing selected, the menu ends in the face export instead.
                picture->setSelected(true);
                std::unique_ptr<QMenu> menu(card.front.buildContextMenu());
                QVERIFY(menu);
                const QList<QAction*> actions = menu->actions();
                QVERIFY(!actions.isEmpty());
                actions.last()->trigger();
            }
        }
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(answers->asked, 1);
        // Asks the translator directly, which works after its removal from the application. A text
        // it does not know comes back empty, so the next check catches a missing entry.
        const QString all = translator.translate(context, "All Supported Formats(*.bmp *.png *.jpg)");
        QVERIFY(!all.isEmpty());
        QCOMPARE(answers->caption, translator.translate(context, caption));
        // Only the first filter entry is translated; the three format entries are expected word
        // for word in English.
        QCOMPARE(answers->filter, all + QStringLiteral(";;BMP Files(*.bmp);;PNG Files(*.png);;JPG FIles(*.jpg)"));
    }

    void layerExportIsOneBitBmp()
    {
        Overlayer layer(1);
        layer.setSceneRect(0, 0, 856, 539.8);
        ScenixPrototype* box = makeObject(&layer, OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 20, 10));
        layer.objManage()->pushCommand(new AddCommand(box, &layer));
        const QRectF boxBefore = box->sceneBoundingRect();
        auto answers = std::make_shared<Answers>();
        answers->file = dir.filePath("layer.bmp");
        layer.setPrompts(answers);
        layer.exportImage();
        const QString kind = run("/usr/bin/file", {"-b", answers->file});
        QVERIFY2(kind.contains("PC bitmap") && kind.contains("1011 x 637 x 1"), qPrintable(kind));
        // The layer is laid out again as it was on screen.
        QCOMPARE(layer.sceneRect(), QRectF(0, 0, 856, 539.8));
        QCOMPARE(box->sceneBoundingRect(), boxBefore);
        QVERIFY(!layer.squareCorners());
        // The undo command was built with a pointer to the box, so the stack is emptied before the
        // objects are cleared.
        layer.objManage()->clearUndoStack();
        layer.objManage()->clearAll();
    }

    void printRenderOnAWorkerThread()
    {
        // The print job builds and renders its copy of the card on its own
        // thread: nothing on that path may need the GUI thread.
        static QStringList complaints;
        // The list is static because a message handler is a plain function pointer and its lambda
        // can capture nothing. Being static it outlives a run, hence the clear.
        complaints.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (m.contains("thread", Qt::CaseInsensitive) || m.contains("QPixmap"))
                complaints << m;
        });
        QImage page;
        QImage bits;
        // Faces and layer are created inside the thread, so they belong to it. Only the two
        // finished images leave it, and they are read after the wait.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            TwoFaces card;
            fillBarcodes(&card.front);
            page = QImage(1011, 637, QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                card.front.renderToPainter(&painter, QRectF(page.rect()));
            }
            Overlayer layer(1);
            layer.setSceneRect(0, 0, 856, 539.8);
            ScenixPrototype* box = makeObject(&layer, OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 20, 10));
            layer.objManage()->pushCommand(new AddCommand(box, &layer));
            bits = layer.toMonoImage(QSize(1011, 637));
            layer.objManage()->clearUndoStack();
            layer.objManage()->clearAll();
        }));
        worker->start();
        // The main thread runs no event loop while it waits, so a render that blocked on the GUI
        // thread would get no answer and show up as a timeout.
        QVERIFY(worker->wait(120000));
        // The earlier handler is back before the results are judged, so later messages are
        // reported normally again.
        qInstallMessageHandler(previous);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
        const QString path = dir.filePath("worker.png");
        QVERIFY(page.save(path));
        QCOMPARE(decode(path), (QStringList{"CODE-128:CARD0042", "QR-Code:PLAQUETTE-QR-26"}));
        QCOMPARE(bits.size(), QSize(1011, 637));
        QCOMPARE(bits.format(), QImage::Format_Mono);
    }

    void resolutionDialog()
    {
        ResolutionSelectDialog dialog(600);
        // The kit's frame: title bar with its close button, content in its centre.
        auto* framed = qobject_cast<BaseInteractDlg*>(&dialog);
        QVERIFY(framed);
        QCOMPARE(dialog.spinBox()->parentWidget(), framed->centerWidget());
        PavoSpinbox* spin = dialog.spinBox();
        QCOMPARE(dialog.resolution(), 600);
        // The number can be edited only under the custom choice, button 2. The printer's
        // resolution, chosen at first, and the screen's, button 1, leave it disabled.
        QVERIFY(!spin->isEnabled());
        QCOMPARE(spin->minimum(), 72);
        QCOMPARE(spin->maximum(), 1200);
        dialog.choices()->button(1)->click();
        QCOMPARE(dialog.resolution(), dialog.logicalDpiX());
        QVERIFY(!spin->isEnabled());
        dialog.choices()->button(2)->click();
        QVERIFY(spin->isEnabled());
        // Switching to the custom choice keeps the value shown before, so editing starts from the
        // screen's resolution.
        QCOMPARE(dialog.resolution(), dialog.logicalDpiX());
        // The spin box holds values to its range, so 5000 becomes 1200.
        spin->setValue(5000);
        QCOMPARE(dialog.resolution(), 1200);
        auto* ok = dialog.findChild<QPushButton*>("okButton");
        QVERIFY(ok);
        ok->click();
        QCOMPARE(dialog.result(), 1);

        ResolutionSelectDialog unanswered(0);
        // A printer resolution of 0 is raised to the lower limit of 72.
        QCOMPARE(unanswered.resolution(), 72);
        unanswered.findChild<QPushButton*>("cancelButton")->click();
        QCOMPARE(unanswered.result(), 0);
    }
};

// Runs the private slots in order of declaration; a slot with a matching _data slot runs once for
// each of its rows.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
