/*
 * Checks the objects that a work space generates from the columns of a database row: what kind
 * they are, where they lie and which value they show. Before each test a local table with one row
 * is built, and makeSpace() then supplies a fresh card to fill. A request maps a face (true for
 * the front) to column entries, each a prefixed name with its SQL type. Since such a hash has no
 * fixed order, the tests compare sets, sorted lists or values computed from the same hash, not the
 * place of one given column.
 */
#include <QUndoStack>
#include <QtTest>

#include "LocalStoreFixture.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

using Request = QHash<bool, QHash<QString, QString>>;

namespace {

// The leading space is part of both values: the same strings create the columns and stand as types
// in the requests.
const QString text = QStringLiteral(" VARCHAR(30)");
const QString blob = QStringLiteral(" blob");

// Collects the top left corners as "x,y" texts, without regard to order. Objects at the same spot
// fall together into one entry, so a set of four also proves that no two overlap exactly.
QSet<QString> positions(Canvas* face)
{
    QSet<QString> out;
    for (ScenixPrototype* o : face->objManage()->objList())
        out.insert(QStringLiteral("%1,%2").arg(o->phyRect().x()).arg(o->phyRect().y()));
    return out;
}

} // namespace

class TestGenerated : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fourTextColumns();
    void threeEntriesAndOddTypes();
    void pictureStep();

private:
    std::unique_ptr<WorkSpace> makeSpace();
    LocalStoreFixture fx;
};

// Builds table T with the columns id, a, b, c, name and p.
void TestGenerated::init()
{
    QVERIFY(fx.setUp());
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoSummaryRecord r;
    r.setInfoName(QStringLiteral("T"));
    r.setColumnName(QStringLiteral("id"));
    QVERIFY(service->createTable(r));
    for (const char* c : {"a", "b", "c", "name"})
        QVERIFY(service->addColumn(QStringLiteral("T"), QString::fromLatin1(c), text));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("p"), blob));
    // The row is inserted by plain SQL, which needs the table's physical name and not the name T
    // known to the service.
    const QString s = InfoSummaryDAO().physicalTableName(QStringLiteral("T"));
    // Values are matched by position, so they follow the order in which the columns were added.
    // The picture column stays NULL, which pictureStep() relies on for its placeholder.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'A1', 'B1', 'C1', 'Ann', NULL)").arg(s)));
}

void TestGenerated::cleanup() { fx.tearDown(); }

// Gives a work space with its layout built. The size is set before the scene is fitted, because
// the fit depends on the frame.
std::unique_ptr<WorkSpace> TestGenerated::makeSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("c"), QStringLiteral("k"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({});
    ws->resize(400, 300);
    ws->fitSceneToFrame();
    return ws;
}

void TestGenerated::fourTextColumns()
{
    auto ws = makeSpace();
    Request request;
    // The field is the part after the last underscore: "1_a" gives a, and "3_first_name" gives
    // name.
    request[true] = {{"1_a", text}, {"2_b", text}, {"3_c", text}, {"3_first_name", text}};
    request[false] = {{"1_a", text}, {"2_b", text}};
    ws->addObjsByLocalDbRowContent(QStringLiteral("T"), request);
    Canvas* front = ws->cardType()->frontCanvas();
    // Four entries split into two columns of two, at x 5 and 49.705, with texts 8.5 apart. The
    // back face has two entries, so each column gets one, both at y 5.
    QCOMPARE(positions(front), (QSet<QString>{"5,5", "5,13.5", "49.705,5", "49.705,13.5"}));
    // The cursor starts again for the back face.
    QCOMPARE(positions(ws->cardType()->backCanvas()), (QSet<QString>{"5,5", "49.705,5"}));
    QStringList fields;
    QStringList texts;
    for (ScenixPrototype* o : front->objManage()->objList()) {
        auto* t = qobject_cast<ScenixText*>(o);
        QVERIFY(t);
        QCOMPARE(t->textSource(), 3);
        QCOMPARE(t->fontTable(), QStringLiteral("T"));
        QVERIFY(o->scene() == front);
        QVERIFY(!o->objID().isEmpty());
        fields.append(t->fontField());
        texts.append(t->fontText());
    }
    fields.sort();
    texts.sort();
    QCOMPARE(fields, (QStringList{"a", "b", "c", "name"}));
    QCOMPARE(texts, (QStringList{"A1", "Ann", "B1", "C1"}));
    // Generated objects are placed directly, so the user has no step to undo.
    QVERIFY(front->objManage()->undoStack()->count() == 0);
}

void TestGenerated::threeEntriesAndOddTypes()
{
    auto ws = makeSpace();
    Request request;
    // Half of three is one; the INTEGER column makes nothing but still counts.
    request[true] = {{"1_a", text}, {"2_b", text}, {"3_c", QStringLiteral(" INTEGER")}};
    ws->addObjsByLocalDbRowContent(QStringLiteral("T"), request);
    Canvas* front = ws->cardType()->frontCanvas();
    QCOMPARE(front->objManage()->objList().size(), 2);
    int first = 0;
    for (ScenixPrototype* o : front->objManage()->objList())
        first += o->phyRect().x() == 5.0;
    // Works out how many texts belong in the first column by walking the same hash in the same
    // order. Only the first entry goes there: it adds 1 if it is a text, and 0 if it is the
    // INTEGER column, in which case both texts stand in the second column.
    int index = 0;
    int textsInFirst = 0;
    for (auto it = request[true].cbegin(); it != request[true].cend(); ++it, ++index)
        textsInFirst += index < 1 && it.value() == text;
    QCOMPARE(first, textsInFirst);

    // External requests make texts whatever the value says.
    auto ws2 = makeSpace();
    Request external;
    // An empty type and a blob are both included, and all three entries must still give an object.
    external[true] = {{"x_a", QString()}, {"y_b", blob}, {"z_c", QString()}};
    ws2->addObjsByExternalDbRowContent(QStringLiteral("T"), external);
    QCOMPARE(ws2->cardType()->frontCanvas()->objManage()->objList().size(), 3);
}

// Checks that a picture moves the next object down by its own step: 18, which is its height of 15
// plus 3, where a text takes 8.5.
void TestGenerated::pictureStep()
{
    auto ws = makeSpace();
    Request request;
    request[true] = {{"1_p", blob}, {"2_a", text}, {"3_b", text}, {"4_p", blob}, {"5_c", text}, {"6_name", text}};
    ws->addObjsByLocalDbRowContent(QStringLiteral("T"), request);
    Canvas* front = ws->cardType()->frontCanvas();
    const QList<ScenixPrototype*> objects = front->objManage()->objList();
    QCOMPARE(objects.size(), 6);
    int checked = 0;
    for (ScenixPrototype* pic : objects) {
        auto* p = qobject_cast<ScenixPicture*>(pic);
        if (!p)
            continue;
        QCOMPARE(p->pictureScourceType(), PICTURE_SOURCE_DATABASE);
        QCOMPARE(p->phyRect().size(), QSizeF(15, 15));
        QVERIFY(!p->pictureImage().isNull()); // the placeholder for an empty field
        // The next object of the same column lies 18 mm lower, unless the
        // picture ended the first column.
        ScenixPrototype* next = nullptr;
        // Finds the nearest object below the picture in the same column; one further down would
        // include the steps of the objects between.
        for (ScenixPrototype* o : objects) {
            if (o->phyRect().x() == pic->phyRect().x() && o->phyRect().y() > pic->phyRect().y()
                && (!next || o->phyRect().y() < next->phyRect().y()))
                next = o;
        }
        if (next) {
            QCOMPARE(next->phyRect().y() - pic->phyRect().y(), 18.0);
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestGenerated)
#include "tst_generated.moc"
