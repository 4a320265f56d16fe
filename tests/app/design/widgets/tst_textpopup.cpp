// The in-place editor: every change of its text is one step on a design
// face and a direct change on a print face; bound objects show the record.
#include <QGraphicsView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "design/face/AddCommand.h"
#include "design/widgets/TextPopupWidget.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

// Each test gets its own card, view and popup from init(), so undo counts start from zero and no
// text or position carries over.
class TestTextPopup : public QObject
{
    Q_OBJECT

private:
    TwoFaces* card = nullptr;
    QGraphicsView* view = nullptr;
    TextPopupWidget* popup = nullptr;
    // The tests use the front face unless they build their own canvas. Both helpers read card, so
    // they are valid only between init() and cleanup().
    Canvas* face() { return &card->front; }
    QUndoStack* stack() { return face()->objManage()->undoStack(); }

    // Places an object on the front face and returns it as T. The cast is unchecked, so T has to
    // be the class that makeObject() creates for the given type.
    template <typename T>
    T* add(int type, int shape, const QRectF& mm)
    {
        ScenixPrototype* o = makeObject(face(), type, shape, mm);
        face()->objManage()->pushCommand(new AddCommand(o, face()));
        // Drops the step made by adding, so that later counts cover the popup's work alone. It
        // drops earlier steps too: a test that counts steps has to add its objects before it opens
        // the popup.
        face()->objManage()->clearUndoStack();
        return static_cast<T*>(o);
    }

    // Types into the editor one character at a time. Each character is a text change of its own,
    // so "abc" gives three commits.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClicks(popup->editor(), QString(c));
    }

private Q_SLOTS:
    void init()
    {
        card = new TwoFaces;
        view = new QGraphicsView(face());
        view->resize(900, 600);
        view->show();
        popup = new TextPopupWidget;
        // A fixed area keeps the popup's position independent of the screen the test runs on.
        popup->setAvailableGeometry(QRect(0, 0, 1000, 700));
    }
    void cleanup()
    {
        // Reverse order of creation: the popup and the view both work on the front face, which
        // belongs to card and so has to go last.
        delete popup;
        delete view;
        delete card;
    }

    void textStepPerKeystroke();
    void code128KeepsHundred_data();
    void code128KeepsHundred();
    void boundObjectShowsRecordReadOnly();
    void pinyinTextStaysEditable();
    void printModeLeavesTheStack();
    void placementClamped_data();
    void placementClamped();
    void placementWithoutView();
    void blankBarcodeOpensEmpty();
};

// Counts the steps of one editing session and then takes them all back.
void TestTextPopup::textStepPerKeystroke()
{
    auto* t = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8));
    QSignalSpy changed(popup, &TextPopupWidget::textObjContentChanged);
    ScenixText* last = nullptr;
    connect(popup, &TextPopupWidget::textObjContentChanged, this, [&last](ScenixText* o) { last = o; });
    // Both the object's text and the text form of the whole face are kept, so the end of the test
    // can show that undo restores everything written there, not only the string.
    const QString original = t->fontText();
    const QString before = faceText(face());
    popup->showPopup(face(), t, nullptr, false, 0);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->label()->text(), QStringLiteral("Please Enter Text"));
    QCOMPARE(popup->editor()->toPlainText(), original);
    // Opening is a commit of the same text: one step already.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(changed.count(), 1);

    // The whole text is selected, so the first key replaces it.
    type(QStringLiteral("abc"));
    QCOMPARE(t->fontText(), QStringLiteral("abc"));
    // One step from opening plus one for each of the three keys.
    QCOMPARE(stack()->count(), 4);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(last, t);
    face()->objManage()->onUndoRequested();
    QCOMPARE(t->fontText(), QStringLiteral("ab"));
    // The first undo went from "abc" to "ab". Three more go to "a", then to the original text,
    // then take back the opening step, which changes no text.
    for (int i = 0; i < 3; ++i)
        face()->objManage()->onUndoRequested();
    QCOMPARE(t->fontText(), original);
    QCOMPARE(faceText(face()), before);
}

// Both rows send 120 digits. Symbology 20 cuts them to 100, while symbology 8 keeps all 120, which
// shows that the limit depends on the symbology and not on the editor.
void TestTextPopup::code128KeepsHundred_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<int>("kept");
    QTest::newRow("Code 128") << 20 << 100;
    QTest::newRow("Code 39") << 8 << 120;
}

void TestTextPopup::code128KeepsHundred()
{
    QFETCH(int, symbology);
    QFETCH(int, kept);
    auto* b = add<ScenixBarcode>(OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 60, 15));
    b->setSymbology(symbology);
    popup->showPopup(face(), b, nullptr, false, 0);
    QCOMPARE(popup->label()->text(), QStringLiteral("Please Enter Barcode Data"));
    // Counted after opening, because opening already commits a step.
    const int steps = stack()->count();
    // setPlainText() replaces the text in one change, so the whole input is one step. Cutting 120
    // digits to 100 must not add a second one.
    popup->editor()->setPlainText(QString(120, QLatin1Char('7')));
    QCOMPARE(b->contentText(), QString(kept, QLatin1Char('7')));
    QCOMPARE(stack()->count(), steps + 1);
}

// An object with a table and field shows the value of the given record and cannot be edited; one
// without them stays editable even when a source is passed.
void TestTextPopup::boundObjectShowsRecordReadOnly()
{
    // Declared before the source, so the database is released before the folder is removed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.db"));
    sqlite3(file, QStringLiteral("create table people(name text, code text);"
                                 "insert into people values('Ada', 'A-1');"
                                 "insert into people values('Grace', 'G-2');"));
    auto source = openSqlite(file);
    QVERIFY(source);
    auto* t = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8));
    t->setFontTable(QStringLiteral("people"));
    t->setFontField(QStringLiteral("name"));
    // The last argument is the record index, counted from zero: 1 selects the second row, Grace.
    // The barcode below uses 0 and gets A-1 from the first row.
    popup->showPopup(face(), t, source.get(), false, 1);
    QVERIFY(popup->editor()->isReadOnly());
    QCOMPARE(popup->editor()->toPlainText(), QStringLiteral("Grace"));
    // The commit step makes the record's value the object's own text.
    QCOMPARE(t->fontText(), QStringLiteral("Grace"));

    auto* b = add<ScenixBarcode>(OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 25, 40, 15));
    b->setTable(QStringLiteral("people"));
    b->setField(QStringLiteral("code"));
    popup->showPopup(face(), b, source.get(), false, 0);
    QVERIFY(popup->editor()->isReadOnly());
    QCOMPARE(b->contentText(), QStringLiteral("A-1"));

    // Unbound again: editable, its own text.
    auto* plain = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 45, 20, 8));
    popup->showPopup(face(), plain, source.get(), false, 0);
    QVERIFY(!popup->editor()->isReadOnly());
    QCOMPARE(popup->editor()->toPlainText(), plain->fontText());
}

// The binding is the same as in the record test, but the pinyin output type takes precedence: the
// editor stays open for typing and shows the object's own text. No source is passed, so no record
// could be read.
void TestTextPopup::pinyinTextStaysEditable()
{
    auto* t = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8));
    t->setFontTable(QStringLiteral("people"));
    t->setFontField(QStringLiteral("name"));
    t->setFontOutputType(TEXT_OUTPUT_PINYIN);
    popup->showPopup(face(), t, nullptr, true, 0);
    QVERIFY(!popup->editor()->isReadOnly());
    QCOMPARE(popup->editor()->toPlainText(), t->fontText());
}

void TestTextPopup::printModeLeavesTheStack()
{
    auto* t = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 8));
    auto* b = add<ScenixBarcode>(OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 25, 60, 15));
    b->setSymbology(20);
    // Print mode is set after add(), whose own step is already cleared, so a step found at the end
    // could only come from the popup.
    t->setPaintMode(PAINT_PRINT);
    b->setPaintMode(PAINT_PRINT);
    QSignalSpy changed(popup, &TextPopupWidget::textObjContentChanged);
    popup->showPopup(face(), t, nullptr, false, 0);
    type(QStringLiteral("xy"));
    QCOMPARE(t->fontText(), QStringLiteral("xy"));
    // One signal for opening and two for the keys: the signal is sent as in design mode, although
    // nothing reaches the stack.
    QCOMPARE(changed.count(), 3);
    popup->showPopup(face(), b, nullptr, false, 0);
    popup->editor()->setPlainText(QString(150, QLatin1Char('1')));
    // The limit of 100 for symbology 20 holds for direct changes too: 150 digits go in and 100
    // stay.
    QCOMPARE(b->contentText(), QString(100, QLatin1Char('1')));
    QCOMPARE(stack()->count(), 0);
}

// The object's place is in millimetres and the area in screen pixels. The last two columns say at
// which edge the popup is expected to be held. In each clamped row one side of the area is small
// and the other is 3000, so only one direction is limited.
void TestTextPopup::placementClamped_data()
{
    QTest::addColumn<QRectF>("mm");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("atRight");
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("inside") << QRectF(30, 10, 20, 8) << QRect(0, 0, 3000, 3000) << false << false;
    QTest::newRow("right edge") << QRectF(60, 10, 20, 8) << QRect(0, 0, 400, 3000) << true << false;
    QTest::newRow("bottom edge") << QRectF(30, 40, 20, 8) << QRect(0, 0, 3000, 300) << false << true;
}

void TestTextPopup::placementClamped()
{
    QFETCH(QRectF, mm);
    QFETCH(QRect, area);
    QFETCH(bool, atRight);
    QFETCH(bool, atBottom);
    // Replaces the area set by init(), and has to come before showPopup(), which computes the
    // position.
    popup->setAvailableGeometry(area);
    auto* t = add<ScenixText>(OBJ_TEXT, SHAPE_SIMPLE_TEXT, mm);
    popup->showPopup(face(), t, nullptr, false, 0);
    const QRectF box = t->boundingRect();
    // Follows the object's centre from item to scene to view to screen. Rounding to whole points
    // happens at the same steps as in the expected position; rounding elsewhere could shift the
    // result by a pixel.
    const QPoint global =
        view->mapToGlobal(view->mapFromScene(t->mapToScene(QPointF(box.center().toPoint())).toPoint()));
    // Normally the popup is centred on the object horizontally and held at 0 on the left. At the
    // right edge its own width is taken off the area's; the areas start at 0, so width and right
    // edge are the same number.
    const int x = atRight ? area.width() - popup->width() : qMax(0, int(global.x() - box.width() / 2));
    // The top lies 30 below the object's lower half: a box 80 high centred at screen y 200 gives
    // 40 + 200 + 30 = 270.
    const int y = atBottom ? area.height() - popup->height() : qMax(0, int(box.height() / 2 + global.y() + 30));
    QCOMPARE(popup->pos(), QPoint(x, y));
}

// A canvas that no view shows offers nothing to map to the screen. The object also lies at
// negative coordinates, yet the popup must open at a position that is not negative.
void TestTextPopup::placementWithoutView()
{
    Canvas lonely;
    lonely.setSceneRect(0, 0, 856, 539.8);
    ScenixPrototype* o = makeObject(&lonely, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(-50, -50, 20, 8));
    lonely.objManage()->pushCommand(new AddCommand(o, &lonely));
    popup->showPopup(&lonely, o, nullptr, false, 0);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->pos().x() >= 0 && popup->pos().y() >= 0);
    // This canvas is not part of the fixture, so the test empties it itself, in the order undo
    // history, objects, removed objects.
    lonely.objManage()->clearUndoStack();
    lonely.objManage()->clearAll();
    lonely.objManage()->deleteRemovedItems();
}

// A barcode whose content is a single space counts as blank: the editor opens empty and can be
// typed into.
void TestTextPopup::blankBarcodeOpensEmpty()
{
    auto* b = add<ScenixBarcode>(OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 15));
    b->setContentText(QStringLiteral(" "));
    popup->showPopup(face(), b, nullptr, false, 0);
    QVERIFY(popup->editor()->toPlainText().isEmpty());
    QVERIFY(!popup->editor()->isReadOnly());
}

QTEST_MAIN(TestTextPopup)
#include "tst_textpopup.moc"
