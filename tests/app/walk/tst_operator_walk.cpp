// A new operator's first card, on the real widgets of the main widget with
// the mouse and the ribbon: new card, a text, a barcode, a rectangle and a
// picture drawn with the tools, saved as a .plx file, closed and opened
// again. A picture of each step goes to WALK_SHOTS/walk in the build tree.
#include "CardLifecycleFixture.h"
#include "WindowCheck.h"

#include "cards/CardAddFirst.h"
#include "cards/NewCardByDefine.h"
#include "common/ribbon/ToolBarToolButton.h"
#include "design/face/ObjManage.h"
#include "design/view/CanvasView.h"
#include "design/workspace/PictureSources.h"
#include "pavo/LenConverter.h"
#include "printing/PrinterProcess.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "shell/UiLanguage.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

namespace {

QString shots()
{
    return qEnvironmentVariable("WALK_SHOTS", QDir::currentPath() + QStringLiteral("/walk-shots"))
           + QStringLiteral("/walk");
}

} // namespace

class TstOperatorWalk : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(setUpStore());
        const QString typefaces = qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/typefaces");
        QVERIFY(QFile::link(typefaces, m_fx.dir->filePath(QStringLiteral("typefaces"))));
        LenConverter::initRem();
        installApplicationFontAndStyle();
    }
    void cleanupTestCase() { tearDownStore(); }

    void firstCard();

private:
    ToolBarToolButton *ribbon(const QString &text) const
    {
        for (ToolBarToolButton *b : m_widget->findChildren<ToolBarToolButton *>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }
    void shot(const QString &name)
    {
        QCoreApplication::processEvents();
        walk::saveShot(m_widget.get(), shots(), name);
    }
    // Picks a tool on the ribbon and draws with it on the card, from a to b
    // in card millimetres; a == b is a click.
    bool draw(WorkSpace *space, const QString &tool, const QPointF &a, const QPointF &b)
    {
        ToolBarToolButton *button = ribbon(tool);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        CanvasView *view = space->designView();
        Canvas *face = space->cardType()->frontCanvas();
        const auto at = [&](const QPointF &mm) {
            return view->mapFromScene(face->sceneRect().topLeft() + QPointF(face->mmToScene(mm.x()), face->mmToScene(mm.y())));
        };
        QWidget *port = view->viewport();
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, at(a));
        if (a != b) {
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(port, at(a + (b - a) * step / 4.0));
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, at(b));
        return true;
    }
};

void TstOperatorWalk::firstCard()
{
    QVERIFY(openWidget());
    m_widget->resize(1366, 768);
    shot(QStringLiteral("01-start"));

    // New card, from the design page's ribbon, with the proposed name.
    QVERIFY(loadedFolder(designList(), QStringLiteral("User template"), QStringLiteral("U1")));
    shot(QStringLiteral("02-design-page"));
    QString cardName;
    channel()->setDialogRunner([&cardName](QDialog *d) {
        auto *dialog = qobject_cast<NewCardByDefine *>(d);
        if (!dialog)
            return 0;
        cardName = dialog->cardName();
        dialog->okButton()->click();
        return dialog->result();
    });
    // The "New" tile at the head of the folder.
    CardAddFirst *newTile = nullptr;
    for (CardAddFirst *tile : m_widget->cardManagementPage()->findChildren<CardAddFirst *>())
        if (tile->isVisible())
            newTile = tile;
    QVERIFY(newTile);
    QTest::mouseClick(newTile, Qt::LeftButton);
    QVERIFY(!cardName.isEmpty());
    QTRY_VERIFY(designCard(cardName));
    WorkSpace *space = designCard(cardName);
    shot(QStringLiteral("03-new-card"));

    // The picture comes from a file the operator picks.
    const QString photo = m_fx.dir->filePath(QStringLiteral("photo.png"));
    {
        QImage image(120, 150, QImage::Format_RGB32);
        image.fill(QColor(QStringLiteral("#6a9fd8")));
        QPainter p(&image);
        p.setBrush(QColor(QStringLiteral("#f1c27d")));
        p.drawEllipse(QRect(30, 25, 60, 70));
        p.end();
        QVERIFY(image.save(photo));
    }
    PictureSources sources = PictureSources::standard();
    sources.chooseFile = [photo](QWidget *, const QString &, const QString &, const QString &) { return photo; };
    space->setPictureSources(sources);

    Canvas *face = space->cardType()->frontCanvas();
    ObjManage *objects = face->objManage();
    QVERIFY(draw(space, QStringLiteral("Text"), QPointF(8, 6), QPointF(8, 6)));
    shot(QStringLiteral("04-text"));
    QVERIFY(draw(space, QStringLiteral("1D Code"), QPointF(8, 30), QPointF(48, 44)));
    shot(QStringLiteral("05-barcode"));
    QVERIFY(draw(space, QStringLiteral("Rectangle"), QPointF(55, 5), QPointF(80, 20)));
    shot(QStringLiteral("06-rectangle"));
    QVERIFY(draw(space, QStringLiteral("Image"), QPointF(60, 25), QPointF(80, 50)));
    shot(QStringLiteral("07-picture"));

    const QList<ScenixPrototype *> drawn = objects->objList();
    QCOMPARE(drawn.size(), 4);
    QList<int> kinds;
    for (ScenixPrototype *o : drawn) {
        kinds << o->objType();
        // Each can be seen: a box of some millimetres on the card.
        QVERIFY2(qAbs(o->phyRect().width()) >= 3 && qAbs(o->phyRect().height()) >= 2,
                 qPrintable(QStringLiteral("%1: %2 x %3 mm").arg(o->objType()).arg(o->phyRect().width()).arg(o->phyRect().height())));
    }
    QCOMPARE(kinds, (QList<int>{OBJ_TEXT, OBJ_BARCODE, OBJ_SHAPE, OBJ_PICTURE}));
    auto *text = qobject_cast<ScenixText *>(drawn.at(0));
    QCOMPARE(text->fontPtSz(), 12.0);
    // A new text's Song face ("宋体") is drawn with the Song-style face the
    // system has, not whatever sans serif comes first.
    QCOMPARE(text->fontFamily(), QStringLiteral("宋体"));
    QVERIFY2(QFontInfo(text->textProperties().textFont).family().contains(QStringLiteral("Serif CJK")),
             qPrintable(QFontInfo(text->textProperties().textFont).family()));
    // The chosen file is read on the pool and put in when it is ready.
    QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<ScenixPicture *>(drawn.at(3))->pictureImage().size(), QSize(120, 150), 30000);
    QList<double> widths;
    for (ScenixPrototype *o : drawn)
        widths << o->phyRect().width();
    const QStringList problems = walk::problemsOf(m_widget.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // Save As a .plx file, close the card, open the file again.
    const QString file = m_fx.dir->filePath(QStringLiteral("first-card.plx"));
    DialogAnswers::queue(file);
    QTest::mouseClick(ribbon(QStringLiteral("Save As")), Qt::LeftButton);
    QTRY_VERIFY(QFileInfo(file).size() > 0);
    DialogAnswers::clear();
    DialogAnswers::queue(int(DontSave_Choice));
    closeDesign(cardName);
    DialogAnswers::clear();
    QTRY_VERIFY(!designCard(cardName));
    shot(QStringLiteral("08-closed"));

    // With no card open the design page's ribbon is its home one.
    QVERIFY(ribbon(QStringLiteral("Open Template")));
    // A box the program shows on the way is read and closed, not waited on.
    QString modalSeen;
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, this, [&modalSeen] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            modalSeen += QString::fromLatin1(w->metaObject()->className());
            for (QLabel *l : w->findChildren<QLabel *>())
                modalSeen += QStringLiteral(" | ") + l->text();
            w->close();
        }
    });
    watchdog.start(2000);
    DialogAnswers::queue(file);
    QTest::mouseClick(ribbon(QStringLiteral("Open Template")), Qt::LeftButton);
    DialogAnswers::clear();
    WorkSpace *reopened = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((reopened = designSpace()->currentWorkSpace()) != nullptr
                                 && reopened->cardType()->frontCanvas()->objManage()->objList().size() == 4,
                             60000);
    watchdog.stop();
    // The only box on the way tells the card was read; the operator's OK
    // is the watchdog's close.
    QVERIFY2(modalSeen.isEmpty() || modalSeen.contains(QStringLiteral("Read successfully")), qPrintable(modalSeen));
    shot(QStringLiteral("09-reopened"));
    const QList<ScenixPrototype *> back = reopened->cardType()->frontCanvas()->objManage()->objList();
    // The closed card's objects are gone; what was drawn is in the file.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(back.at(i)->objType(), kinds.at(i));
        QVERIFY(qAbs(back.at(i)->phyRect().width() - widths.at(i)) < 0.05);
    }
    QCOMPARE(qobject_cast<ScenixText *>(back.at(0))->fontPtSz(), 12.0);

    // Printed (to a PDF file, as the design page's Print does), the
    // barcode reads back from the page.
    auto *process = qobject_cast<PrinterProcess *>(printSpace()->printerProcess());
    QVERIFY(process);
    QStringList said;
    process->setMessageFunction([&said](const QString &title, const QString &detail, int, bool) {
        said << title + QStringLiteral(": ") + detail;
        return true;
    });
    const QString pdf = m_fx.dir->filePath(QStringLiteral("first-card.pdf"));
    process->printer()->setOutputFormat(QPrinter::PdfFormat);
    process->printer()->setOutputFileName(pdf);
    process->setPrinter(reopened->cardType());
    QVERIFY2(process->prepareJob(reopened->cardType(), file, false, 1, false), qPrintable(said.join(QLatin1Char('\n'))));
    QTRY_VERIFY_WITH_TIMEOUT(!process->isJobRunning(), 60000);
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    const QString png = m_fx.dir->filePath(QStringLiteral("first-card-page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
    QFile::copy(png + QStringLiteral(".png"), shots() + QStringLiteral("/10-printed.png"));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), png + QStringLiteral(".png")});
    QVERIFY(zbar.waitForFinished(60000));
    const QString read = QString::fromUtf8(zbar.readAllStandardOutput());
    QVERIFY2(read.contains(QStringLiteral(":123456")), qPrintable(read));
}

QTEST_MAIN(TstOperatorWalk)
#include "tst_operator_walk.moc"
