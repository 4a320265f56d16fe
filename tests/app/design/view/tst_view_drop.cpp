// Plain text dragged onto the design view: the view takes the drag, and the
// drop leaves the face as it was.
#include <QMimeData>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/view/CanvasView.h"
#include "face_fixture.h"
#include "face_text.h"

class TestViewDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainTextDropChangesNothing()
    {
        TwoFaces card;
        Canvas* face = &card.front;
        ScenixPrototype* o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        face->objManage()->pushCommand(new AddCommand(o, face));
        // The stack starts empty, so the count of 0 at the end means that the drop pushed no
        // command.
        face->objManage()->clearUndoStack();
        CanvasView view(face);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString before = faceText(face);

        // The events below keep a pointer to this data, so it has to outlive both of them.
        QMimeData data;
        data.setText(QStringLiteral("dragged words"));
        const QPoint at = view.viewport()->rect().center();
        // The drag is played by hand: enter and drop go straight to the viewport, which is the
        // widget that receives drags in a graphics view.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &drop);
        // The text of the face is compared as well as the stack, since an object could change
        // without any command.
        QCOMPARE(faceText(face), before);
        QCOMPARE(face->objManage()->undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestViewDrop)
#include "tst_view_drop.moc"
