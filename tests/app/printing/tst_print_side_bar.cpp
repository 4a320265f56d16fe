// The print page's side bar with the print page's own widgets: the reader
// panel by card key, the record mover's visibility, the record path to the
// mover, the field list and the panel, the object lists by key, and the
// field list prepared for an object and opened from the mover; every
// control inside the bar's viewport at several scales; the refresh icon
// on its backgrounds.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMap>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPainter>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

#include "../WidgetsInside.h"
#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/widgets/CardWorkSpace.h"
#include "printing/BottomToolPagePrint.h"
#include <QPushButton>
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoSpinbox.h"
#include "print_fixture.h"
#include "printing/FieldListWidget.h"
#include "printing/ObjListWidget.h"
#include "printing/PrintPagePanels.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "printing/page/MoveRecordWidget.h"
#include "printing/page/PopupWidget.h"
#include "properties/PropertyBar_Print.h"
#include "properties/SalviaWidget.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

namespace {

// A bar with a real print panel on a fake spooler and the print page's hooks.
struct SideBar
{
    // Members are destroyed bottom up, so the bar goes before the printer and the spooler that its
    // panel was given pointers to. The panel needs no delete here: the bar puts it in its own
    // layout, which makes it a child of the bar's content widget.
    FakeSpooler spooler;
    QPrinter printer{QPrinter::HighResolution};
    PrintWidget_Print* panel;
    PropertyBar_Print bar;

    SideBar()
    {
        // PDF output needs no installed print queue. It is set before the panel is made, so the
        // panel meets the printer in its final format.
        printer.setOutputFormat(QPrinter::PdfFormat);
        panel = new PrintWidget_Print(&printer, nullptr, &spooler);
        bar.setPrintPanel(panel, printSideBarHooks(panel));
    }
    // The bar returns its mover and field list by base type. These casts are unchecked and rely on
    // the hooks making exactly these classes; layoutAndHandOver checks the same classes with
    // qobject_cast.
    MoveRecordWidget* mover() const { return static_cast<MoveRecordWidget*>(bar.recordMover()); }
    FieldListWidget* fields() const { return static_cast<FieldListWidget*>(bar.fieldListWidget()); }
};

// A design-mode work space under a card key; its face takes objects.
std::unique_ptr<WorkSpace> workSpaceFor(const QString& key, bool isFront = true)
{
    // The work space takes the address of this flag and outlives the call, so the flag has static
    // storage. Work spaces made here share it.
    static bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), key, 1, isFront, &landscape,
                                          nullptr, nullptr, nullptr);
    // The layout is built before the work space is handed out, because addTo asks it for its
    // current canvas straight away.
    ws->buildLayout({});
    return ws;
}

// Puts one object on the current face: made at a fixed rectangle, registered with the face's
// object manager, then added to the scene. The id is set last, so a test finds the object under
// exactly the id it passed. Callers cast the result down without a check, so type and shape must
// match the class they cast to.
ScenixPrototype* addTo(WorkSpace* ws, int type, int shape, const QString& id)
{
    Canvas* face = ws->currentCanvas();
    ScenixPrototype* o = makeObject(face, type, shape, QRectF(5, 5, 20, 8));
    face->objManage()->registerItem(o);
    face->addItem(o);
    o->setObjID(id);
    return o;
}

// WCAG contrast of two opaque colours, 1 to 21.
double contrast(QColor a, QColor b)
{
    // Each channel is first made linear by the sRGB curve, then weighted; the weights add up to 1,
    // so white gives 1 and black 0. For #737373 a channel is 115 / 255 = 0.451, which gives a
    // luminance of about 0.171.
    const auto luminance = [](QColor c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black is 1.05 / 0.05 = 21, two equal colours give 1, and white on #737373 gives 1.05 /
    // 0.221, about 4.7.
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data twin once for each
// row. The class has no fields, so tests pass nothing to each other through it. The scale in
// LenConverter belongs to the whole process, which is why the two tests that change it put it
// back.
class TestPrintSideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAndHandOver();
    void readerPanelByCardKey_data();
    void readerPanelByCardKey();
    void workSpaceBindsTheWidgets();
    void moverVisibility_data();
    void moverVisibility();
    void recordPath_data();
    void recordPath();
    void objectListsByKey();
    void fieldListForAnObject_data();
    void fieldListForAnObject();
    void moverRequestsAndDetail();
    void printWorkSpaceToolBarCodes();
    void controlsInsideTheViewport_data();
    void controlsInsideTheViewport();
    void refreshIconShows_data();
    void refreshIconShows();
    void rowLabelsFollowTheScale();
};

// Goes through handOverPrintPanel with a real controller instead of the SideBar helper, then
// repeats the hand-over and deletes the controller, to show that the bar depends on neither
// happening once nor on the controller staying alive.
void TestPrintSideBar::layoutAndHandOver()
{
    FakeSpooler spooler;
    FakeSheet sheet;
    auto process = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
    PropertyBar_Print bar;
    // Equal minimum and maximum make the width fixed. The expected value goes through the same
    // converter as the bar, so the check holds at whatever scale is set.
    QCOMPARE(bar.minimumWidth(), LenConverter::iniRemToPx(330));
    QCOMPARE(bar.maximumWidth(), LenConverter::iniRemToPx(330));
    QVERIFY(!bar.printPanel());
    QVERIFY(!bar.fieldListWidget());
    handOverPrintPanel(process.get(), &bar);
    // The very widget of the controller is expected, not another panel made for the bar.
    QCOMPARE(bar.printPanel(), static_cast<QWidget*>(process->printWidget()));
    QVERIFY(qobject_cast<FieldListWidget*>(bar.fieldListWidget()));
    QVERIFY(qobject_cast<MoveRecordWidget*>(bar.recordMover()));
    // Top to bottom: reader panel, panel, object lists, mover.
    auto* content = bar.findChild<QWidget*>(QStringLiteral("contentWidget"));
    QVERIFY(content);
    auto* layout = content->layout();
    QCOMPARE(layout->indexOf(bar.salviaWidget()), 0);
    QCOMPARE(layout->indexOf(bar.printPanel()), 1);
    QCOMPARE(layout->indexOf(bar.objectListStack()), 2);
    QCOMPARE(layout->indexOf(bar.recordMover()), 3);
    // The field list is a window of its own, not inside the bar.
    QVERIFY(!bar.fieldListWidget()->parent());
    // Set once: a second hand-over changes nothing.
    AbstractPart* mover = bar.recordMover();
    handOverPrintPanel(process.get(), &bar);
    QCOMPARE(bar.recordMover(), mover);
    // Four of the five items are the widgets checked above. A second hand-over that added a panel
    // or a mover would raise the count even if the mover pointer stayed the same.
    QCOMPARE(layout->count(), 5);
    // The controller may go first; the bar keeps working.
    process.reset();
    // Deleting the controller takes its panel along, so the bar must notice that and return null.
    // The two calls after it check no value: they must just get through without a panel.
    QVERIFY(!bar.printPanel());
    bar.updateRecordInfo(3, 2, false);
    bar.setWorkSpace(nullptr, {{1, 3}}, true);
}

// A key counts when it contains either of the two three-character words at any position. The last
// row has two characters of one of them and must not match.
void TestPrintSideBar::readerPanelByCardKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shown");
    QTest::newRow("identity card") << QString::fromUtf8("员工身份证") << true;
    QTest::newRow("health certificate") << QString::fromUtf8("健康证2024") << true;
    QTest::newRow("both, inside") << QString::fromUtf8("a健康证b身份证c") << true;
    QTest::newRow("neither") << QStringLiteral("Staff card") << false;
    QTest::newRow("one character short") << QString::fromUtf8("身份") << false;
}

void TestPrintSideBar::readerPanelByCardKey()
{
    QFETCH(QString, key);
    QFETCH(bool, shown);
    SideBar s;
    // With no work space bound yet the reader panel starts hidden, so the first row sees it change
    // and not merely stay as it was.
    QVERIFY(s.bar.salviaWidget()->isHidden());
    auto ws = workSpaceFor(key);
    s.bar.setWorkSpace(ws.get(), {}, false);
    // The bar is never shown in this test, so isVisible() would be false in every row. isHidden()
    // tells whether the panel itself was hidden or shown.
    QCOMPARE(!s.bar.salviaWidget()->isHidden(), shown);
    // The reader panel is bound to the work space even when the key keeps it hidden.
    QCOMPARE(s.bar.salviaWidget()->boundWorkSpace(), ws.get());
    // Another card switches it again.
    auto other = workSpaceFor(shown ? QStringLiteral("plain") : QString::fromUtf8("身份证"));
    s.bar.setWorkSpace(other.get(), {}, false);
    QCOMPARE(s.bar.salviaWidget()->isHidden(), shown);
}

void TestPrintSideBar::workSpaceBindsTheWidgets()
{
    SideBar s;
    auto ws = workSpaceFor(QStringLiteral("k"));
    // Two layers. The panel shows one check more than there are layers, so 3 are expected here and
    // 2 for the one-layer list at the end.
    const PropertyBar_Print::LayerList layers{{1, 3}, {2, 1}};

    // No object list yet: the panel, the mover and the reader panel follow.
    s.bar.setWorkSpace(ws.get(), layers, true);
    QCOMPARE(s.panel->frontChecks()->count(), 3);
    QCOMPARE(s.mover()->boundWorkSpace(), ws.get());
    QCOMPARE(s.bar.salviaWidget()->boundWorkSpace(), ws.get());

    // The list has the same key as the work space. It comes after a first setWorkSpace, so both
    // orders are covered: binding without a list and binding with one.
    auto* list = new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("k"));
    s.bar.addObjectList(list);
    s.bar.setWorkSpace(ws.get(), layers, true);
    QCOMPARE(list->layerCombo(true)->count(), 3);
    // Item 0 comes before the layers, so item 1 is the first layer, the pair {1, 3}.
    QCOMPARE(list->layerCombo(true)->itemText(1), QStringLiteral("UV_1"));
    // A tab activation adds nothing again.
    s.bar.setWorkSpace(ws.get(), layers, false);
    QCOMPARE(list->layerCombo(true)->count(), 3);
    // False as the last argument does not freeze the panel: a different layer list still replaces
    // its checks, and one layer gives two.
    s.bar.setWorkSpace(ws.get(), {{4, 1}}, false);
    QCOMPARE(s.panel->frontChecks()->count(), 2);
}

// The mover shows when there is a source of either kind, so the expected value is true in every
// row but the one with neither.
void TestPrintSideBar::moverVisibility_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("isLocal");
    QTest::addColumn<bool>("shown");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("local") << false << true << true;
    QTest::newRow("external") << true << false << true;
    QTest::newRow("both") << true << true << true;
}

void TestPrintSideBar::moverVisibility()
{
    QFETCH(bool, withSource);
    QFETCH(bool, isLocal);
    QFETCH(bool, shown);
    SideBar s;
    QVERIFY(s.mover()->isHidden());
    // The source is never opened. Its presence alone decides about the mover.
    std::unique_ptr<SqlProtocol> source(createSqlProtocol(QStringLiteral("SQLite3")));
    s.bar.setDataSource(withSource ? source.get() : nullptr, isLocal);
    QCOMPARE(!s.mover()->isHidden(), shown);
    QCOMPARE(s.bar.dataSource(), withSource ? source.get() : nullptr);

    // From the card, as the card widget hands it.
    CardType card;
    // A card has one or the other.
    if (withSource)
        card.setExternalSource(source.get());
    else
        card.setLocalDb(isLocal);
    // Puts the mover into the opposite state first: a row that expects it shown starts hidden, and
    // the other way round. Otherwise setCardDataSource could do nothing and still pass.
    s.bar.setDataSource(nullptr, !shown);
    s.bar.setCardDataSource(&card);
    QCOMPARE(!s.mover()->isHidden(), shown);
    s.bar.setCardDataSource(nullptr);
    QVERIFY(s.mover()->isHidden());
}

void TestPrintSideBar::recordPath_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("moved elsewhere") << false;
    QTest::newRow("typed in the mover") << true;
}

void TestPrintSideBar::recordPath()
{
    QFETCH(bool, editing);
    SideBar s;
    // The arguments are the number of records, the current record counted from 1, and whether the
    // user is typing in the mover.
    s.bar.updateRecordInfo(10, 2, false);
    QCOMPARE(s.mover()->countLabel()->text(), QStringLiteral("/10"));
    QCOMPARE(s.mover()->recordBox()->value(), 2);
    QCOMPARE(s.panel->startRecordBox()->value(), 2);

    // The spy starts after the first update, so it counts just the change from 2 to 7.
    QSignalSpy startBox(s.panel->startRecordBox(), QOverload<int>::of(&QSpinBox::valueChanged));
    s.bar.updateRecordInfo(20, 7, editing);
    // A number being typed in the mover is not overwritten.
    QCOMPARE(s.mover()->countLabel()->text(), editing ? QStringLiteral("/10") : QStringLiteral("/20"));
    QCOMPARE(s.mover()->recordBox()->value(), editing ? 2 : 7);
    // The field list counts records from 0, so record 7 arrives as 6. It follows in both rows,
    // also while the mover is being typed in.
    QCOMPARE(s.fields()->record(), 6);
    // The start box takes 7 either way, but while the mover is edited it does so without
    // valueChanged, so nothing that listens to the box reacts to it.
    QCOMPARE(s.panel->startRecordBox()->value(), 7);
    QCOMPARE(startBox.count(), editing ? 0 : 1);
}

void TestPrintSideBar::objectListsByKey()
{
    SideBar s;
    QVERIFY(!s.bar.currentObjectList());
    // Without a list this call must simply do nothing.
    s.bar.setFrontObjects({QStringLiteral("x")}); // nothing to fill
    auto* a1 = new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("a"));
    auto* b = new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("b"));
    // Two lists share the key "a" on purpose: lookup, selection and removal by key must each
    // settle on the first one added.
    auto* a2 = new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("a"));
    for (ObjListWidget* list : {a1, b, a2}) {
        s.bar.addObjectList(list);
        // A list becomes the current one as soon as it is added.
        QCOMPARE(s.bar.currentObjectList(), static_cast<ObjectListPanel*>(list));
    }
    s.bar.setCurrentObjectList(QStringLiteral("a"));
    // The key finds a1 although a2 with the same key was added later.
    QCOMPARE(s.bar.currentObjectList(), static_cast<ObjectListPanel*>(a1));
    s.bar.setFrontObjects({QStringLiteral("T1"), QStringLiteral("T2")});
    s.bar.setBackObjects({QStringLiteral("B1")});
    QCOMPARE(a1->frontItems(), (QStringList{QStringLiteral("T1"), QStringLiteral("T2")}));
    QCOMPARE(a1->backItems(), QStringList{QStringLiteral("B1")});
    // The object names went to the current list alone.
    QCOMPARE(b->frontItems(), QStringList());

    s.bar.setCurrentObjectList(QStringLiteral("none"));
    // An unknown key leaves the selection as it was, and removing one takes nothing away.
    QCOMPARE(s.bar.currentObjectList(), static_cast<ObjectListPanel*>(a1));
    s.bar.removeObjectList(QStringLiteral("none"));
    QCOMPARE(s.bar.objectListCount(), 3);

    // A QPointer turns null when its object is deleted. That may happen later, from the event
    // loop, which is why the last check waits for it.
    QPointer<ObjListWidget> first(a1);
    s.bar.removeObjectList(QStringLiteral("a"));
    // Removing by key takes one list, not every list with that key. The second "a" is now the one
    // found, and b has moved up to index 0.
    QCOMPARE(s.bar.objectListCount(), 2);
    QCOMPARE(s.bar.objectList(QStringLiteral("a")), static_cast<ObjectListPanel*>(a2));
    QCOMPARE(s.bar.objectListAt(0), static_cast<ObjectListPanel*>(b));
    QTRY_VERIFY(!first);
}

// A text or barcode is bound with source 3 and a picture with source 4; a barcode also needs a
// column name. Ids are compared with case, so "t1" does not find the object "T1".
void TestPrintSideBar::fieldListForAnObject_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("bound");
    QTest::newRow("text from the database") << int(SHAPE_SIMPLE_TEXT) << 3 << "people" << "name" << "T1" << true;
    QTest::newRow("plain text") << int(SHAPE_SIMPLE_TEXT) << 2 << "people" << "name" << "T1" << false;
    QTest::newRow("database picture") << int(SHAPE_DATABASE_PICTURE) << 4 << "people" << "photo" << "P1" << true;
    QTest::newRow("picture from a file") << int(SHAPE_DATABASE_PICTURE) << 0 << "people" << "photo" << "P1" << false;
    QTest::newRow("1-D barcode") << int(SHAPE_BARCODE_1D) << 3 << "people" << "code" << "B1" << true;
    QTest::newRow("2-D barcode") << int(SHAPE_BARCODE_2D) << 3 << "people" << "code" << "B1" << true;
    QTest::newRow("barcode without a column") << int(SHAPE_BARCODE_1D) << 3 << "people" << "" << "B1" << false;
    QTest::newRow("no object of that id") << int(SHAPE_SIMPLE_TEXT) << 3 << "people" << "name" << "t1" << false;
}

void TestPrintSideBar::fieldListForAnObject()
{
    QFETCH(int, shape);
    QFETCH(int, source);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, id);
    QFETCH(bool, bound);
    SideBar s;
    // The 2-D barcode goes on a back work space, which is how the title's other side gets covered.
    auto ws = workSpaceFor(QStringLiteral("k"), shape != SHAPE_BARCODE_2D);
    // The id the object really has. The row's own id is what the bar is asked for, and the two
    // differ in the last row.
    const QString objectId = shape == SHAPE_SIMPLE_TEXT ? QStringLiteral("T1")
        : shape == SHAPE_DATABASE_PICTURE                ? QStringLiteral("P1")
                                                         : QStringLiteral("B1");
    if (shape == SHAPE_SIMPLE_TEXT) {
        auto* text = static_cast<ScenixText*>(addTo(ws.get(), OBJ_TEXT, shape, objectId));
        text->setTextSource(source);
        text->setFontTable(table);
        text->setFontField(column);
    } else if (shape == SHAPE_DATABASE_PICTURE) {
        auto* picture = static_cast<ScenixPicture*>(addTo(ws.get(), OBJ_PICTURE, shape, objectId));
        picture->setPictureSourceType(Picture_Source(source));
        picture->setPictureTable(table);
        picture->setPictureField(column);
    } else {
        auto* barcode = static_cast<ScenixBarcode*>(addTo(ws.get(), OBJ_BARCODE, shape, objectId));
        barcode->setTextScource(source);
        barcode->setTable(table);
        barcode->setField(column);
    }
    std::unique_ptr<SqlProtocol> external(createSqlProtocol(QStringLiteral("SQLite3")));
    s.bar.setDataSource(external.get(), false);
    // An old value and an old binding are put in first, so that clearing and rebinding show up as
    // separate effects.
    s.fields()->valueList()->addItem(QStringLiteral("old value"));
    s.fields()->setBinding(QStringLiteral("before"), QStringLiteral("before"), nullptr, true, 0);

    s.bar.updateObjectList(ws.get(), id, 4);
    // For an object that is not bound the values are still cleared, but the earlier binding stays
    // as it was.
    if (!bound) {
        QCOMPARE(s.fields()->valueList()->count(), 0);
        QCOMPARE(s.fields()->boundTable(), QStringLiteral("before"));
        return;
    }
    const QString side = shape == SHAPE_BARCODE_2D ? QStringLiteral("back") : QStringLiteral("Front");
    // The side's spelling differs between the two, "Front" and "back", and two spaces stand on
    // each side of "Content".
    QCOMPARE(s.fields()->titleLabel()->text(), side + QStringLiteral("  Content  ") + id);
    QCOMPARE(s.fields()->boundTable(), table);
    QCOMPARE(s.fields()->boundColumn(), column);
    QCOMPARE(s.fields()->boundSource(), external.get());
    QCOMPARE(s.fields()->isBoundLocal(), ws->isLocalDb());
    // The record is taken as given, 4 stays 4; updateRecordInfo in contrast subtracts one before
    // it reaches the field list.
    QCOMPARE(s.fields()->record(), 4);
}

void TestPrintSideBar::moverRequestsAndDetail()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.sqlite"));
    {
        // The database and query objects must be gone before removeDatabase, or Qt warns that the
        // connection is still in use. The block ends their lives in time.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT)")));
        // The names are not in alphabetical order, so the list compared below also shows that the
        // rows come back in table order.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO people (name) VALUES ('Zed'), ('Ann'), ('Bob')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    // Declared before the bar, so the source outlives the bar and the field list that hold a
    // pointer to it. An empty text from open() means success.
    std::unique_ptr<SqlProtocol> external(createSqlProtocol(QStringLiteral("SQLite3")));
    external->kind = QStringLiteral("SQLite3");
    external->databaseName = file;
    QCOMPARE(external->open(), QString());

    SideBar s;
    QSignalSpy codes(&s.bar, &PropertyBar_Print::signalType);
    // The bar passes a code from the mover on unchanged, once.
    emit s.mover()->signalType(MENU_SIGNAL_TYPE(55));
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.first().first().value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(55));

    // An object bound to a column, then Detail: the popup lists the column.
    auto ws = workSpaceFor(QStringLiteral("k"));
    auto* text = static_cast<ScenixText*>(addTo(ws.get(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QStringLiteral("T1")));
    text->setTextSource(3);
    text->setFontTable(QStringLiteral("people"));
    text->setFontField(QStringLiteral("name"));
    s.bar.setDataSource(external.get(), false);
    // Record 1 counts from 0 here, so it is the second row, Ann, and the popup must select row 1.
    // Binding alone does not open the popup; the click on Detail does.
    s.bar.updateObjectList(ws.get(), QStringLiteral("T1"), 1);
    QVERIFY(!s.fields()->popup()->isVisible());
    QSignalSpy table(s.fields(), &FieldListWidget::itemVernier);
    s.mover()->detailButton()->click();
    QVERIFY(s.fields()->popup()->isVisible());
    QCOMPARE(table.count(), 1);
    QCOMPARE(table.first().first().toString(), QStringLiteral("people"));
    QCOMPARE(s.fields()->values(), (QStringList{QStringLiteral("Zed"), QStringLiteral("Ann"), QStringLiteral("Bob")}));
    QCOMPARE(s.fields()->valueList()->currentRow(), 1);
    s.fields()->popup()->hide();
    external->close();
}

// The print page's work space makes the tool bar; the controller connects
// that bar's codes itself, so the work space does not pass them on again.
void TestPrintSideBar::printWorkSpaceToolBarCodes()
{
    // Comes before the work space is made, because the work space builds its bottom tool bar from
    // the installed panels.
    installPrintPagePanels();
    PropertyBar_Print bar;
    CardWorkSpace space(&bar, nullptr, nullptr, 0);
    auto* tools = qobject_cast<BottomToolPagePrint*>(space.bottomToolPage());
    QVERIFY(tools);
    QCOMPARE(tools->parent(), static_cast<QObject*>(&space));
    // A lower layout index for the stack puts the tool bar below the cards.
    QVERIFY(space.layout()->indexOf(space.stack()) < space.layout()->indexOf(tools));
    // One spy sits on the tool bar and one on the work space, so a code that the work space
    // repeated would show up in the second.
    QSignalSpy codes(tools, &BottomToolPagePrint::signalType);
    QSignalSpy passedOn(&space, &CardWorkSpace::signalType);
    for (QPushButton* b : {tools->designButton(), tools->saveButton(), tools->saveAsButton(), tools->zoomInButton(),
                           tools->zoomOutButton()})
        b->click();
    QList<int> sent;
    for (const QList<QVariant>& args : codes)
        sent << int(args.first().value<MENU_SIGNAL_TYPE>());
    // The codes come in click order: design, save, save as, zoom in, zoom out.
    QCOMPARE(sent, (QList<int>{78, 89, 90, 79, 80}));
    QCOMPARE(passedOn.count(), 0);
}

void TestPrintSideBar::controlsInsideTheViewport_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrollBar");
    // The height grows with the scale, so each pair keeps its meaning: at 1.25 the bar is 625 px
    // high, too low for its content, or 5000 px, with room to spare. The dpi in the row name is
    // rounded, so 1.04 reads as "100 dpi".
    for (double scale : {1.0, 1.04, 1.25, 1.5, 2.0}) {
        const QByteArray name = QByteArray::number(scale * 96, 'f', 0) + " dpi";
        QTest::newRow(name + ", scroll bar") << scale << int(500 * scale) << true;
        QTest::newRow(name + ", no scroll bar") << scale << int(4000 * scale) << false;
    }
}

// The bar as the print page holds it, with an identity card of three
// layers bound to a database: every shown widget lies whole inside the scroll area's
// viewport and inside each of its parents, whether the scroll bar takes
// its width or not.
void TestPrintSideBar::controlsInsideTheViewport()
{
    QFETCH(double, scale);
    QFETCH(int, height);
    QFETCH(bool, scrollBar);
    // The destructor also runs when a failed check returns early, so later tests start at scale 1
    // again. Declared first, it runs after the widgets are gone.
    struct RestoreScale
    {
        ~RestoreScale() { LenConverter::setRemScale(1.0); }
    } restore;
    // Set before any widget is made, because fixed sizes such as the width of 330 are converted to
    // pixels on construction.
    LenConverter::setRemScale(scale);

    FakeSpooler spooler;
    // A long queue name tries to push the printer box, and with it the panel, wider than the bar.
    spooler.names = QStringList{QStringLiteral("Card Printer With A Long Queue Name"), QStringLiteral("Office")};
    spooler.defaultName = spooler.names.first();
    FakeSheet sheet;
    auto process = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
    // An identity card, so the reader panel is shown as well.
    auto ws = workSpaceFor(QStringLiteral("身份证 card"));
    QWidget printBar;
    printBar.setFixedWidth(LenConverter::iniRemToPx(330));
    auto* barLayout = new QVBoxLayout(&printBar);
    barLayout->setContentsMargins(0, LenConverter::iniRemToPx(20), 0, 0);
    auto* bar = new PropertyBar_Print(nullptr);
    barLayout->addWidget(bar);
    handOverPrintPanel(process.get(), bar);
    auto* list = new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("card"));
    bar->addObjectList(list);
    bar->setWorkSpace(ws.get(), {{1, 3}, {2, 1}, {3, 5}}, true);
    // A local source, so that the mover is shown and measured too.
    bar->setDataSource(nullptr, true);
    list->setFrontList({QStringLiteral("Text1"), QStringLiteral("Barcode1")});

    printBar.resize(printBar.width(), height);
    printBar.show();
    // Layouts settle their geometry once the window is shown; positions read earlier would say
    // nothing about what the user sees.
    QVERIFY(QTest::qWaitForWindowExposed(&printBar));
    auto* scroll = bar->findChild<QScrollArea*>();
    QVERIFY(scroll);
    // Checks that the height in the row really brings about the case in its name, before anything
    // is measured.
    QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), scrollBar);
    QWidget* viewport = scroll->viewport();
    QWidget* content = scroll->widget();

    // A lambda, so that every retry measures again while the layout is still settling. The widgets
    // found outside become the failure message.
    const auto outside = [&] { return widgetsOutside(content, viewport); };
    QTRY_VERIFY2(outside().isEmpty(), qPrintable(outside().join(QLatin1Char('\n'))));
    // The panel and the object list are really there, shown.
    QVERIFY(list->isVisibleTo(viewport));
    QVERIFY(bar->printPanel()->isVisibleTo(viewport));
    QVERIFY(bar->recordMover()->isVisibleTo(viewport));
    QVERIFY(bar->salviaWidget()->isVisibleTo(viewport));
}

void TestPrintSideBar::refreshIconShows_data()
{
    // The second column is the lowest contrast ratio at which a pixel counts as standing out;
    // white asks for more than the two coloured backgrounds.
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("least");
    // The print panel's flat white button, the encoding pages' green
    // buttons, the tip's dark plate over a white desktop.
    QTest::newRow("print panel") << QStringLiteral("#ffffff") << 4.5;
    QTest::newRow("green button") << QStringLiteral("#08a174") << 2.5;
    QTest::newRow("tip plate") << QStringLiteral("#737373") << 2.5;
}

// The refresh icon, drawn at the panel's size and at twice that, has a
// stroke that stands out from each background it is shown on.
void TestPrintSideBar::refreshIconShows()
{
    QFETCH(QString, background);
    QFETCH(double, least);
    QSvgRenderer svg(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg"));
    // An SVG that failed to load would draw nothing, and the test would then blame the colours.
    QVERIFY(svg.isValid());
    for (int side : {16, 32}) {
        // The format has no alpha, so the icon is blended onto the background and the pixels read
        // back are the colours as they appear on it.
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(QColor(background));
        QPainter painter(&image);
        svg.render(&painter);
        // The painter must be finished before the image is read.
        painter.end();
        // Counts the pixels that stand out. A twelfth of the area is required, in whole numbers:
        // 21 of 256 pixels at size 16 and 85 of 1024 at size 32.
        int standing = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (contrast(image.pixelColor(x, y), QColor(background)) >= least)
                    ++standing;
        // About the arc's and the arrow's own stroke.
        QVERIFY2(standing >= side * side / 12, qPrintable(QStringLiteral("%1 of %2 px at %3 px")
                                                              .arg(standing)
                                                              .arg(side * side)
                                                              .arg(side)));
    }
}

// The panel's row labels grow with the scale as the rest of the panel does,
// and keep their whole text in sight.
void TestPrintSideBar::rowLabelsFollowTheScale()
{
    struct RestoreScale
    {
        ~RestoreScale() { LenConverter::setRemScale(1.0); }
    } restore;
    QMap<double, int> textSize;
    for (double scale : {1.0, 1.5, 2.0}) {
        // Set before the controller makes its panel, so that the panel is built at this scale.
        LenConverter::setRemScale(scale);
        FakeSpooler spooler;
        FakeSheet sheet;
        auto process = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
        QWidget* panel = process->printWidget();
        QVERIFY(panel);
        int labels = 0;
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            // The panel has other labels as well; the three rows are picked by their exact text.
            if (!QStringList{QStringLiteral("Num. cards"), QStringLiteral("Num. copies"), QStringLiteral("Printer:")}
                     .contains(label->text()))
                continue;
            ++labels;
            // The panel is never shown, and a font from a style sheet reaches a label when it is
            // polished. Without this call font() could still be the default one.
            label->ensurePolished();
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 at %4")
                                    .arg(label->text())
                                    .arg(metrics.horizontalAdvance(label->text()))
                                    .arg(label->width())
                                    .arg(scale)));
            textSize[scale] = metrics.height();
        }
        // If a label's text changed, the filter above would skip it and its checks without a word;
        // the count catches that.
        QCOMPARE(labels, 3);
    }
    // The limits are a little under 1.5 and 2, since font heights are whole pixels. A text 20 px
    // high at scale 1 must reach 28 and 38.
    QVERIFY2(textSize[1.5] >= textSize[1.0] * 1.4 && textSize[2.0] >= textSize[1.0] * 1.9,
             qPrintable(QStringLiteral("%1, %2, %3 px").arg(textSize[1.0]).arg(textSize[1.5]).arg(textSize[2.0])));
}

QTEST_MAIN(TestPrintSideBar)
#include "tst_print_side_bar.moc"
