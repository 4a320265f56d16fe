/*
 * Checks which attribute panels appear for a selection, what they are bound to, and that binding
 * them leaves the face and its undo stack alone. The tests put objects on a face, select them and
 * compare the visible panels with an expected list in layout order, or drive a panel control and
 * look at the stack and the face text. Others cover the crop dialog, the signals between panels
 * and the making of panels on demand. Calling parts() makes every panel still missing, so code
 * that counts made panels must do so before that call.
 */
#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include "face_text.h"
#include "design/document/CardType.h"
#include "design/face/Overlayer.h"
#include "properties/sources/CropWidget.h"
#include "panel_fixture.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"

namespace {

// The names of the visible panels, in layout order.
QStringList shown(AttributeContainer* c)
{
    // isHidden() reads the panel's own hidden state, so this works although the tests never show
    // the container on screen, where isVisible() would be false for all panels.
    QStringList names;
    for (AbstractPart* p : c->parts())
        if (!p->isHidden())
            names << QString::fromLatin1(p->metaObject()->className());
    return names;
}

const QStringList kCommonShape{"GeometryPart", "FillingColorPart", "OutlineAndShapePart", "RotationPart"};

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own PanelFixture, once per row where there are
// rows, so no selection or undo step carries over.
class TestAttributes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty();
    void sweep_data();
    void sweep();
    void multiSelection_data();
    void multiSelection();
    void rebuiltAfterUndo();
    void hiddenPanelPushesNothing();
    void hiddenPanelsHoldNoPointer();
    void panelsConnected();
    void facesCropThroughTheDialog();
    void panelsMadeWhenFirstNeeded();
};

namespace {

// Answers the crop dialog as soon as its event loop runs.
void answerCropDialog(bool accept)
{
    // The timer has to be queued before the crop request, because the dialog's event loop holds up
    // the caller until it is answered. The lambda then runs inside that loop.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<CropWidget*>(QApplication::activeModalWidget());
        if (!dialog) {
            // The timer can fire before the dialog is the active modal widget, so the answer is
            // queued again for the next pass of the event loop.
            answerCropDialog(accept);
            return;
        }
        if (accept)
            dialog->crop();
        else
            dialog->reject();
    });
}

} // namespace

void TestAttributes::facesCropThroughTheDialog()
{
    // The container gives every face of the card this program's crop
    // dialog; the face emits the cut image only when it was accepted.
    PanelFixture f;
    for (Canvas* face : {f.front(), f.back()}) {
        auto* picture = qobject_cast<ScenixPicture*>(f.add(SHAPE_PICTURE_FILE, face));
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::green);
        picture->setPictureImage(image);
        QSignalSpy cropped(face->objManage(), &ObjManage::imageObjCropped);
        answerCropDialog(false);
        face->objManage()->onClickedCropRequested(picture);
        // The same spy serves both requests: it stays at 0 after the rejected one and must reach
        // exactly 1 after the accepted one.
        QCOMPARE(cropped.count(), 0);
        answerCropDialog(true);
        face->objManage()->onClickedCropRequested(picture);
        QCOMPARE(cropped.count(), 1);
        // Argument 1 of the signal is the cut image. Accepting without moving the crop frame keeps
        // the full 30 by 20 pixels.
        QCOMPARE(cropped.at(0).at(1).value<QImage>().size(), QSize(30, 20));
    }
    // Faces the container never saw crop too: a layer added afterwards, and
    // a face of another card (the print page's).
    CardType* card = f.ws->cardType();
    card->addOverlayer(7, 3);
    CardType other;
    // Positions count from zero, so size() - 1 asks for the last overlayer. The cast gives both
    // list entries the same pointer type.
    for (Canvas* face : QList<Canvas*>{static_cast<Canvas*>(card->frontOverlayer(card->overlayerIds().size() - 1)), other.frontCanvas()}) {
        QVERIFY(face);
        auto* picture = qobject_cast<ScenixPicture*>(f.add(SHAPE_PICTURE_FILE, face));
        QVERIFY(picture);
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::green);
        picture->setPictureImage(image);
        QSignalSpy cropped(face->objManage(), &ObjManage::imageObjCropped);
        answerCropDialog(true);
        face->objManage()->onClickedCropRequested(picture);
        QCOMPARE(cropped.count(), 1);
    }
}

void TestAttributes::startsEmpty()
{
    PanelFixture f;
    QVERIFY(shown(f.container.get()).isEmpty());
    // The card information panel is not one of parts() and stays visible with nothing selected.
    QVERIFY(!f.container->cardInfoExpandable()->isHidden());
    QCOMPARE(f.container->parts().size(), 14);
    for (AbstractPart* p : f.container->parts()) {
        QVERIFY(!p->target());
        QVERIFY(p->targets().isEmpty());
        if (p != f.container->databaseInfoExpandable())
            QCOMPARE(p->boundWorkSpace(), f.ws.get());
    }
    // The binding panel takes the work space through its own setter.
    QCOMPARE(f.container->databaseInfoExpandable()->recordWorkSpace(), f.ws.get());
}

void TestAttributes::sweep_data()
{
    // The column names and types here must match the QFETCH lines in sweep().
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("panels");
    QTest::newRow("1 line") << 1 << QStringList{"LineGeometryPart", "LineStylePart", "RotationPart"};
    for (int s : {2, 3, 4})
        QTest::newRow(qPrintable(QString::number(s))) << s << kCommonShape;
    QTest::newRow("5 text") << 5
                            << QStringList{"GeometryPart", "TypographyPart", "FillingColorPart", "OutlineAndShapePart",
                                           "RotationPart", "DatabaseInfoExpandable"};
    QTest::newRow("6 counter") << 6
                               << QStringList{"GeometryPart", "TypographyPart", "TextCounterPart", "FillingColorPart",
                                              "OutlineAndShapePart", "RotationPart"};
    QTest::newRow("7 date") << 7
                            << QStringList{"GeometryPart", "TypographyPart", "TextDateTimePart", "FillingColorPart",
                                           "OutlineAndShapePart", "RotationPart"};
    const QStringList picture{"GeometryPart", "PicturePart", "FillingColorPart", "OutlineAndShapePart",
                              "RotationPart"};
    // These four kinds share one panel list, while kind 14 below adds the binding panel at its
    // end. Lists are compared in order, so a new panel must be entered at its layout position.
    for (int s : {8, 11, 12, 13})
        QTest::newRow(qPrintable(QString::number(s))) << s << picture;
    const QStringList barcode{"GeometryPart",     "BarcodePart",  "BarcodeCounterPart",
                              "BarcodeDateTimePart", "FillingColorPart", "RotationPart", "DatabaseInfoExpandable"};
    QTest::newRow("9 barcode") << 9 << barcode;
    QTest::newRow("10 barcode") << 10 << barcode;
    QTest::newRow("14 database picture") << 14 << picture + QStringList{"DatabaseInfoExpandable"};
    // For kinds 15 and 16 an object is still added and becomes the selected object, but no panel
    // shows.
    QTest::newRow("15 unused") << 15 << QStringList();
    QTest::newRow("16 uhf") << 16 << QStringList();
}

void TestAttributes::sweep()
{
    QFETCH(int, shape);
    QFETCH(QStringList, panels);
    PanelFixture f;
    ScenixPrototype* o = f.add(shape);
    // The text of the face is taken before selecting, so that a value written back while the
    // panels load would show up as a difference.
    const QString before = faceText(f.front());
    f.select({o});
    QCOMPARE(shown(f.container.get()), panels);
    // Selecting pushes nothing and changes nothing.
    QCOMPARE(f.stack()->count(), 0);
    QVERIFY(!o->isModified());
    QCOMPARE(faceText(f.front()), before);
    QCOMPARE(f.container->selectedObject(), o);
    for (AbstractPart* p : f.container->parts()) {
        // A single selection is held in target() by the visible panels alone, while targets() is
        // kept for selections of several objects.
        QCOMPARE(p->target(), p->isHidden() ? nullptr : o);
        QVERIFY(p->targets().isEmpty());
    }
    // A line has its own geometry panel. Kinds with an empty list show neither one, so both checks
    // are skipped for them.
    if (shape == SHAPE_LINE)
        QCOMPARE(f.container->lineGeometryPart()->objManageOfFace(), f.front()->objManage());
    else if (!panels.isEmpty())
        QCOMPARE(f.container->geometryPart()->objManageOfFace(), f.front()->objManage());

    f.clearSelection();
    QVERIFY(shown(f.container.get()).isEmpty());
    for (AbstractPart* p : f.container->parts())
        QVERIFY(!p->target());
}

void TestAttributes::multiSelection_data()
{
    QTest::addColumn<QList<int>>("shapes");
    QTest::addColumn<QStringList>("panels");
    // Several objects of one kind lose the geometry panel: kind 2 alone shows four panels, but
    // [2,2] shows three. Text also loses its binding panel, and a pair of barcodes or a mix such
    // as [2,4] shows nothing.
    QTest::newRow("[2,2]") << QList<int>{2, 2}
                           << QStringList{"FillingColorPart", "OutlineAndShapePart", "RotationPart"};
    QTest::newRow("[5,5,5]") << QList<int>{5, 5, 5}
                             << QStringList{"TypographyPart", "FillingColorPart", "OutlineAndShapePart",
                                            "RotationPart"};
    QTest::newRow("[2,4]") << QList<int>{2, 4} << QStringList();
    QTest::newRow("[9,9]") << QList<int>{9, 9} << QStringList();
    QTest::newRow("[1,1]") << QList<int>{1, 1} << QStringList{"LineStylePart", "RotationPart"};
}

void TestAttributes::multiSelection()
{
    QFETCH(QList<int>, shapes);
    QFETCH(QStringList, panels);
    PanelFixture f;
    QVector<ScenixPrototype*> objects;
    // Each object is 20 wide and starts 25 after the previous one, so three of them span 5 to 25,
    // 30 to 50 and 55 to 75 without overlapping.
    for (int i = 0; i < shapes.size(); ++i)
        objects << f.add(shapes.at(i), nullptr, QRectF(5 + 25 * i, 5, 20, 12));
    f.select(objects);
    QCOMPARE(shown(f.container.get()), panels);
    QCOMPARE(f.stack()->count(), 0);
    for (AbstractPart* p : f.container->parts()) {
        // With several objects the roles swap: target() stays null, and each visible panel lists
        // the whole selection in targets().
        QVERIFY(!p->target());
        QCOMPARE(p->targets().size(), p->isHidden() ? 0 : objects.size());
    }
    QVERIFY(!f.container->cardInfoExpandable()->isHidden());
}

void TestAttributes::rebuiltAfterUndo()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    f.select({rect});
    const QString before = faceText(f.front());
    FillingColorPart* fill = f.container->fillingColorPart();
    const int firstIndex = fill->fillTypeBox()->currentIndex();
    // A combo box emits no index change when set to the index it already has, so the edit below
    // would do nothing if the box started at 2.
    QVERIFY(firstIndex != 2);
    fill->fillTypeBox()->setCurrentIndex(2);
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(int(rect->objBrushStyle()), int(Qt::LinearGradientPattern));
    const QString after = faceText(f.front());
    QVERIFY(after != before);

    // The spy is created after the edit, so it counts only what undo emits. That one signal is
    // what makes the container load the panels again.
    QSignalSpy rebuilt(f.front()->objManage(), &ObjManage::selectedObjChanged);
    f.undo();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(faceText(f.front()), before);
    // Loading the old index back into the box must not push a step. QUndoStack discards undone
    // steps on a push, and the redo below would then have nothing to restore.
    QCOMPARE(fill->fillTypeBox()->currentIndex(), firstIndex);
    QCOMPARE(fill->target(), rect);
    f.redo();
    QCOMPARE(faceText(f.front()), after);
    QCOMPARE(fill->fillTypeBox()->currentIndex(), 2);
}

void TestAttributes::hiddenPanelPushesNothing()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* line = f.add(SHAPE_LINE, nullptr, QRectF(40, 5, 20, 0));
    // The rectangle is selected first so that its panels are bound once, and the line then hides
    // the fill, outline and geometry panels.
    f.select({rect});
    f.select({line});
    AttributeContainer* c = f.container.get();
    QVERIFY(c->fillingColorPart()->isHidden());
    const QString before = faceText(f.front());
    // Setting a control from code can emit the same change signals as a user's edit. With no
    // target, the hidden panels must turn none of them into an undo step or a change on the face.
    c->fillingColorPart()->fillTypeBox()->setCurrentIndex(3);
    c->outlineAndShapePart()->outlineWidthBox()->setValue(2.5);
    c->geometryPart()->xEdit()->setText(QStringLiteral("33"));
    c->geometryPart()->opacitySlider()->setValue(17);
    c->picturePart()->gradientCombo()->setCurrentIndex(2);
    QCOMPARE(f.stack()->count(), 0);
    QCOMPARE(faceText(f.front()), before);
}

void TestAttributes::hiddenPanelsHoldNoPointer()
{
    // A picture's sync tells the binding panel about its path flag before
    // that panel gets its own target; a stale typed target there would be
    // read after the object is gone (ASan catches it).
    PanelFixture f;
    ScenixPrototype* picture = f.add(SHAPE_DATABASE_PICTURE);
    ScenixPrototype* text = f.add(SHAPE_SIMPLE_TEXT, nullptr, QRectF(40, 5, 20, 8));
    DatabaseInfoExpandable* db = f.container->databaseInfoExpandable();
    f.select({picture});
    QCOMPARE(static_cast<ScenixPrototype*>(db->pictureTarget()), picture);
    // Both kinds show the binding panel, so it stays visible here and must drop its picture
    // pointer while it takes the text one.
    f.select({text});
    QVERIFY(!db->pictureTarget());
    QCOMPARE(static_cast<ScenixPrototype*>(db->textTarget()), text);
    f.clearSelection();
    QVERIFY(!db->textTarget());
    for (AbstractPart* p : {static_cast<AbstractPart*>(f.container->textCounterPart()),
                            static_cast<AbstractPart*>(f.container->barcodeDateTimePart())})
        QVERIFY(!p->target());
    QVERIFY(!f.container->textCounterPart()->typedTarget());
    f.front()->objManage()->clearAll();
    // The signal is emitted by hand after the objects were cleared. The binding panel must take
    // over the flag without reading an object.
    emit f.container->picturePart()->pathCheckChanged(true);
    QVERIFY(db->isPathChecked());
}

void TestAttributes::panelsConnected()
{
    PanelFixture f;
    AttributeContainer* c = f.container.get();
    // The two panels are linked through the container, so each signal is emitted on one panel and
    // its effect read from the other.
    emit c->cardInfoExpandable()->recordChangedRequest(4);
    QCOMPARE(c->databaseInfoExpandable()->currentRow(), 4);
    // The spin box holds the record numbers of the bound data.
    c->cardInfoExpandable()->setRecordRange(12, 1);
    emit c->databaseInfoExpandable()->rowFieldVernierChangedRequest(7);
    QCOMPARE(c->cardInfoExpandable()->recordValue(), 7);
}

void TestAttributes::panelsMadeWhenFirstNeeded()
{
    PanelFixture f;
    AttributeContainer* c = f.container.get();
    // Nothing before this line may call parts() or a panel accessor, since either would make
    // panels and spoil the count. For the same reason this test does not use shown().
    QCOMPARE(c->madePartCount(), 0);

    // Selecting a picture makes only the panels it shows, after the work
    // space was set, and they show the object's values at once.
    ScenixPrototype* picture = f.add(SHAPE_PICTURE_FILE, nullptr, QRectF(7, 9, 20, 12));
    f.select({picture});
    // These are the five panels that the sweep lists for a picture: geometry, picture, fill,
    // outline and rotation.
    QCOMPARE(c->madePartCount(), 5);
    QCOMPARE(c->geometryPart()->boundWorkSpace(), f.ws.get());
    // The text is compared as a number, so the count of decimals shown does not matter. The 7 is
    // the left edge given to add().
    QCOMPARE(c->geometryPart()->xEdit()->text().toDouble(), 7.0);
    QCOMPARE(c->picturePart()->target(), picture);
    QCOMPARE(c->madePartCount(), 5);

    // A barcode then adds its own; an accessor makes a panel no selection showed.
    f.select({f.add(SHAPE_BARCODE_1D)});
    // A barcode shows seven panels, of which geometry, fill and rotation exist already. The other
    // four bring the count from 5 to 9.
    QCOMPARE(c->madePartCount(), 9);
    // The accessor makes the text counter panel, and it must start hidden because the selected
    // barcode does not use it.
    QVERIFY(c->textCounterPart()->isHidden());
    QCOMPARE(c->madePartCount(), 10);

    // Panels made in any order sit in the layout in the fixed order, after
    // the card information panel.
    QList<QWidget*> expected{c->cardInfoExpandable()};
    for (AbstractPart* p : c->parts())
        expected << p;
    // The loop's call to parts() made the last four panels, those for typography, date text, line
    // geometry and line style, so 10 becomes 14.
    QCOMPARE(c->madePartCount(), 14);
    QList<QWidget*> inLayout;
    // widget() is null for the stretch, so only panels are collected and their order can be
    // compared directly.
    for (int i = 0; i < c->boxLayout()->count(); ++i)
        if (QWidget* w = c->boxLayout()->itemAt(i)->widget())
            inLayout << w;
    QCOMPARE(inLayout, expected);
    // The stretch stays last.
    QVERIFY(c->boxLayout()->itemAt(c->boxLayout()->count() - 1)->spacerItem());
}

// The macro creates the QApplication that the widgets and the modal dialog need. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAttributes)
#include "tst_attributes.moc"
