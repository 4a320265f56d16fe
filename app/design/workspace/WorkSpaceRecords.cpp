#include "design/workspace/WorkSpace.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QSet>
#include <limits>
#include <memory>

#include "binding/CounterStep.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/PinyinConverter.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/document/PictureCropCache.h"
#include "design/document/RecordFailure.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/ObjectPlacement.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

// A work space's database binding, its record cursor and counts, the
// counters a print advances, and the objects made from a table's row.

// ------------------------------------------------------------------ binding ---

void WorkSpace::setDbInfo(SQL_INFO info)
{
    if (m_card)
        m_card->setDatabaseInfo(info);
}

bool WorkSpace::isExSqlEmpty() { return m_externalSource == nullptr; }

void WorkSpace::bindLocalDatabase(const SQL_INFO& info)
{
    m_card->setLocalDb(true);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
    m_isLocalDb = true;
    m_externalSource = nullptr;
    m_databaseName = QFileInfo(info.DB_Name).completeBaseName();
    reconcileLocalBindings();
    m_recordCount = cardRecordCount();
    restartRecords();
}

void WorkSpace::bindExternalSource(const SQL_INFO& info, SqlProtocol* source, bool reportLoss,
                                   BindingOrigin origin)
{
    m_externalSource = source;
    if (!source)
        return;
    m_card->setExternalSource(source);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
    m_isLocalDb = false;
    m_databaseName = QFileInfo(info.DB_Name).completeBaseName();
    reconcileExternalBindings(origin);
    m_recordCount = cardRecordCount();
    m_reportLoss = reportLoss;
    restartRecords();
    m_reportLoss = true;
}

void WorkSpace::unbindDatabase()
{
    m_databaseName.clear();
    m_externalSource = nullptr;
    m_isLocalDb = false;
    m_card->setExternalSource(nullptr);
    m_card->setLocalDb(false);
    m_card->setDbBound(false);
    m_card->setEncodeType(0);
    m_card->m_magneticTable.clear();
    m_card->m_trackField1.clear();
    m_card->m_trackField2.clear();
    m_card->m_trackField3.clear();
    m_card->pinyinConverter()->clearCorrections();
    m_card->pictureCropCache()->clear();
    clearItemBindings();
    clearAllSelections();
}

void WorkSpace::keepUnreachableBinding(const SQL_INFO& info)
{
    m_databaseName.clear();
    m_externalSource = nullptr;
    m_isLocalDb = false;
    m_card->setLocalDb(false);
    m_card->setDatabaseInfo(info);
    m_card->setDbBound(true);
}

void WorkSpace::refreshLocalRecords()
{
    if (!m_isLocalDb)
        return;
    reconcileLocalBindings();
    m_recordCount = cardRecordCount();
    emitRecordChanged(m_localCursor, false, false);
}

void WorkSpace::recountRecords()
{
    // Binding an object changes the card's count at once, not at the next step.
    if (!m_externalSource && !m_isLocalDb)
        return;
    const int counted = cardRecordCount();
    // A source that did not answer says nothing about the count.
    if (m_externalSource && !m_externalSource->readError().isEmpty())
        return;
    m_recordCount = counted;
    const int last = qMax(0, m_recordCount - 1);
    if (m_shownRecordIndex > last)
        moveTo(last, last, false, false, false);
    else
        emitRecordChanged(m_shownRecordIndex, false, false);
}

void WorkSpace::restartRecords() { onFirstRecord(); }

// --------------------------------------------------------------- navigation ---

bool WorkSpace::refill()
{
    // Showing another record is no edit: a saved card stays saved.
    const bool wasSaved = isSaved();
    const bool filled = refillRecord();
    if (wasSaved)
        setSaved(true);
    return filled;
}

bool WorkSpace::refillRecord()
{
    if (m_externalSource)
        return m_card->refreshRecord();
    if (m_isLocalDb) {
        m_card->setCurrentRecord(m_localCursor);
        m_card->fillItemsFromRecord();
        // The card's clamp holds for the work space too.
        m_localCursor = m_card->currentRecord();
    }
    return true;
}

void WorkSpace::reportRecordFailure(const RecordFailure& failure)
{
    if (!m_reportLoss || failure.isEmpty())
        return;
    showSourceFailure(failure.headline(), failure.detail());
}

void WorkSpace::moveTo(int externalRow, int localCursor, bool fromDesign, bool fromPrint, bool emitFirst)
{
    if (m_externalSource) {
        // A source that stopped answering is asked again (and reopened)
        // before anything is counted, and a table or column the objects
        // read that went is no table of empty records: either leaves the
        // card on the record it shows.
        const QString lost = m_externalSource->checkConnection();
        RecordFailure failure = lost.isEmpty() ? m_card->checkBoundData(m_externalSource) : RecordFailure::silent(lost);
        const int counted = failure.isEmpty() ? cardRecordCount() : 0;
        if (failure.isEmpty() && !m_externalSource->readError().isEmpty())
            failure = RecordFailure::silent(m_externalSource->readError());
        if (!failure.isEmpty()) {
            m_externalSource->currentRow = m_shownRecordIndex;
            reportRecordFailure(failure);
            emitRecordChanged(m_shownRecordIndex, fromDesign, fromPrint);
            return;
        }
        m_recordCount = counted;
    } else if (m_isLocalDb) {
        // Counted at each step, so objects bound since the binding count too.
        m_recordCount = cardRecordCount();
    }
    // The cursor never stands past the card's last record.
    const int last = qMax(0, m_recordCount - 1);
    if (m_externalSource) {
        m_externalSource->currentRow = qBound(0, externalRow, last);
        if (!refill()) {
            m_externalSource->currentRow = m_shownRecordIndex;
            reportRecordFailure(m_card->recordFailure());
        }
        emitRecordChanged(m_externalSource->currentRow, fromDesign, fromPrint);
    } else if (m_isLocalDb) {
        m_localCursor = qBound(0, localCursor, last);
        if (emitFirst) {
            emitRecordChanged(m_localCursor, fromDesign, fromPrint);
            refill();
        } else {
            refill();
            emitRecordChanged(m_localCursor, fromDesign, fromPrint);
        }
    }
}

void WorkSpace::onFirstRecord() { moveTo(0, 0, false, false, false); }

void WorkSpace::onPreviousRecord()
{
    const int row = m_externalSource ? qMax(m_externalSource->currentRow - 1, 0) : 0;
    moveTo(row, qMax(m_localCursor - 1, 0), false, false, false);
}

void WorkSpace::onNextRecord()
{
    // With no record shown (none could be read), the next one is the first.
    const int row = m_externalSource && m_shownRecordNumber > 0 ? m_externalSource->currentRow + 1 : 0;
    moveTo(row, m_localCursor + 1, false, false, false);
}

void WorkSpace::onLastRecord()
{
    const int beyond = std::numeric_limits<int>::max(); // the move stops at the last record
    moveTo(beyond, beyond, false, false, false);
}

void WorkSpace::onChangedRecordByPrintField(int record) { moveTo(record, record, false, false, true); }
void WorkSpace::onChangedRecordByPrintSpace(int record) { moveTo(record - 1, record - 1, false, true, true); }
void WorkSpace::onChangedRecordByDesignSpace(int record) { moveTo(record - 1, record - 1, true, false, true); }

void WorkSpace::emitRecordChanged(int index, bool fromDesign, bool fromPrint)
{
    m_shownRecordIndex = index;
    m_shownRecordNumber = qMin(index + 1, m_recordCount);
    emit currentRecordChanged(m_recordCount, m_shownRecordNumber, fromDesign || fromPrint);
}

void WorkSpace::syncRecordNumber(int number)
{
    if (m_externalSource) {
        m_externalSource->currentRow = number - 1;
    } else if (m_isLocalDb) {
        m_localCursor = number - 1;
        m_card->setCurrentRecord(number - 1);
    }
    m_shownRecordIndex = number - 1;
    m_shownRecordNumber = qMin(number, m_recordCount);
}

void WorkSpace::syncRecordCursor()
{
    if (m_externalSource)
        m_externalSource->currentRow = m_shownRecordIndex;
    else if (m_isLocalDb)
        m_localCursor = m_shownRecordIndex;
}

// ------------------------------------------------------------------- counts ---

namespace {

// The tables an object is bound to: a text's or barcode's from the
// database, a database picture's, and both tables of a UHF RFID item.
QStringList boundTables(ScenixPrototype* object)
{
    ScenixPrototype* item = asCardObject(object);
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        if (text->textSource() == 3)
            return {text->fontTable()};
    } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        if (barcode->textScource() == 3)
            return {barcode->table()};
    } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        const int source = picture->pictureScourceType();
        if (source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
            || source == PICTURE_SOURCE_TABLE_FIELD)
            return {picture->pictureTable()};
        if (source == PICTURE_SOURCE_UHF_RFID)
            return {picture->epcTableName(), picture->userTableName()};
    }
    return {};
}

} // namespace

int WorkSpace::cardRecordCount()
{
    // A card steps through its own tables, the largest of those its objects
    // are bound to; only a card bound to none takes the source's largest.
    if (!m_externalSource && !m_isLocalDb)
        return 0;
    std::unique_ptr<InfoTableService> service(m_externalSource ? nullptr : createInfoTableService());
    const QStringList tables = m_externalSource ? m_externalSource->tableNames() : service->tableNames();
    QSet<QString> counted;
    int largest = 0;
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            for (const QString& table : boundTables(object)) {
                if (table.isEmpty() || counted.contains(table))
                    continue;
                // A bound table the source does not have counts no records:
                // the largest table of the source is no stand-in for it.
                counted.insert(table);
                if (!tables.contains(table))
                    continue;
                const int n = m_externalSource ? m_externalSource->rowCount(table) : service->rowCount(table);
                largest = qMax(largest, n);
            }
        }
    }
    if (counted.isEmpty())
        return m_externalSource ? externalLargestTableCount() : localLargestTableCount();
    return largest;
}

int WorkSpace::externalLargestTableCount()
{
    if (!m_externalSource)
        return 0;
    int largest = 0;
    for (const QString& table : m_externalSource->tableNames())
        largest = qMax(largest, m_externalSource->rowCount(table));
    return largest;
}

int WorkSpace::localLargestTableCount()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    int largest = 0;
    for (const QString& table : service->tableNames())
        largest = qMax(largest, service->rowCount(table));
    return largest;
}

// ---------------------------------------------------------------- reconcile ---

namespace {

struct Binding
{
    QString table;
    QString field;
};

bool bindingOf(ScenixPrototype* item, Binding* b)
{
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        *b = {text->fontTable(), text->fontField()};
        return true;
    }
    if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        *b = {barcode->table(), barcode->field()};
        return true;
    }
    if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        *b = {picture->pictureTable(), picture->pictureField()};
        return true;
    }
    return false;
}

void setBinding(ScenixPrototype* item, const Binding& b)
{
    if (auto* text = qobject_cast<ScenixText*>(item)) {
        text->setFontTable(b.table);
        text->setFontField(b.field);
    } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        barcode->setTable(b.table);
        barcode->setField(b.field);
    } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
        picture->setPictureTable(b.table);
        picture->setPictureField(b.field);
    }
}

void typeInWhatWasBound(ScenixPrototype* item)
{
    // Only a text or barcode that read a column keeps its last value as
    // typed text; a counter, a date and typed text keep their source.
    if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
        if (barcode->textScource() == 3)
            barcode->setTextScource(2);
    } else if (auto* text = qobject_cast<ScenixText*>(item)) {
        if (text->textSource() == 3)
            text->setTextSource(2);
    }
}

} // namespace

void WorkSpace::reconcileExternalBindings(BindingOrigin origin)
{
    if (!m_externalSource)
        return;
    const QStringList tables = m_externalSource->tableNames();
    const bool excel = m_card->databaseInfo().DB_Type == QLatin1String("Microsoft Excel");
    QList<QPair<ScenixPrototype*, Binding>> changes;
    for (Canvas* face : {m_card->frontCanvas(), m_card->backCanvas()}) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            Binding b;
            if (!bindingOf(item, &b))
                continue;
            bool sheet = false;
            if (excel && !b.table.isEmpty() && !b.table.endsWith(QLatin1Char('$'))
                && tables.contains(b.table + QLatin1Char('$'))) {
                b.table += QLatin1Char('$');
                sheet = true;
            }
            if (!tables.contains(b.table) || !m_externalSource->textFieldNames(b.table).contains(b.field)) {
                // A stored card's table that is away is no reason to lose
                // its columns: the first step says what it lacks, and a save
                // writes them back.
                if (origin == BindingOrigin::Chosen)
                    changes.append({item, Binding()});
            } else if (sheet)
                changes.append({item, b});
        }
    }
    // A source that did not answer says nothing about the bindings.
    if (!m_externalSource->readError().isEmpty())
        return;
    for (const auto& change : qAsConst(changes))
        setBinding(change.first, change.second);
}

void WorkSpace::reconcileLocalBindings()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const QStringList tables = service->tableNames();
    for (Canvas* face : {m_card->frontCanvas(), m_card->backCanvas()}) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            Binding b;
            if (!bindingOf(item, &b))
                continue;
            if (tables.contains(b.table) && service->columnExists(b.table, b.field))
                continue;
            setBinding(item, Binding());
            typeInWhatWasBound(item);
        }
    }
}

void WorkSpace::clearItemBindings()
{
    for (Canvas* face : m_card->allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            typeInWhatWasBound(item);
            setBinding(item, Binding());
        }
    }
}

// ----------------------------------------------------------------- counters ---

void WorkSpace::advanceCounters(int n)
{
    QList<int> steps;
    for (int k = 0; k < m_card->allFaces().size(); ++k)
        steps << n;
    advanceCounters(steps);
}

void WorkSpace::advanceCounters(const QList<int>& stepsPerFace)
{
    // The counters step after a job as its cards did, a face left out of
    // the job not at all. Stepped values are a change of the card, to be
    // kept, or the next session prints them again; a refresh that moves no
    // counter (a date, a record) is no edit.
    const bool wasSaved = isSaved();
    bool stepped = false;
    const QList<Canvas*> faces = m_card->allFaces();
    for (int k = 0; k < faces.size(); ++k) {
        if (advanceFaceCounters(faces.at(k), stepsPerFace.value(k))) {
            faces.at(k)->setChanged(true);
            stepped = true;
        }
    }
    if (wasSaved && !stepped)
        setSaved(true);
}

bool WorkSpace::advanceFaceCounters(Canvas* face, int n)
{
    bool stepped = false;
    for (int step = 0; step < n; ++step)
        stepped = stepFaceCounters(face) || stepped;
    return stepped;
}

// -------------------------------------------------------- generated objects ---

void WorkSpace::placeInFirstColumn(ScenixPrototype* item)
{
    item->setPhyX(m_placement->firstColumnLeft());
    item->setPhyY(m_placement->nextFirstColumnTop());
}

void WorkSpace::placeInSecondColumn(ScenixPrototype* item)
{
    item->setPhyX(m_placement->secondColumnLeft());
    item->setPhyY(m_placement->nextSecondColumnTop());
}

void WorkSpace::addObjsByLocalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash)
{
    addObjsByRowContent(table, cardObjDataHash, true);
}

void WorkSpace::addObjsByExternalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash)
{
    addObjsByRowContent(table, cardObjDataHash, false);
}

void WorkSpace::addObjsByRowContent(const QString& table, const QHash<bool, QHash<QString, QString>>& hash, bool local)
{
    if (!m_card || !m_placement)
        return;
    std::unique_ptr<InfoTableService> service(local ? createInfoTableService() : nullptr);
    const QString textColumn = QStringLiteral(" VARCHAR(30)");
    const QString blobColumn = QStringLiteral(" blob");
    for (auto side = hash.cbegin(); side != hash.cend(); ++side) {
        Canvas* face = side.key() ? m_card->frontCanvas() : m_card->backCanvas();
        ObjManage* manager = face->objManage();
        const QSizeF size = m_card->cardSize();
        m_placement->setWidth(m_isLandscape ? size.width() : size.height());
        const QHash<QString, QString>& entries = side.value();
        const int half = entries.size() / 2;
        int i = 0;
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry, ++i) {
            const QString column = entry.key().split(QLatin1Char('_')).last();
            const bool first = i < half;
            const bool text = !local || entry.value() == textColumn;
            const bool picture = local && entry.value() == blobColumn;
            ScenixPrototype* item = nullptr;
            if (text) {
                item = CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT);
                if (!item)
                    continue;
                first ? placeInFirstColumn(item) : placeInSecondColumn(item);
                const QRect r = QFontMetrics(QFont()).boundingRect(column);
                const double w = r.right() - r.left() + 1;
                const double h = m_placement->objectHeight();
                item->setPhyRect(QRectF(item->phyRect().topLeft(), QSizeF(w, h)));
                item->setPhyBoundingRectWidth(w);
                item->setPhyBoundingRectHeight(h);
                auto* t = qobject_cast<ScenixText*>(item);
                t->setTextSource(3);
                t->setFontTable(table);
                t->setFontField(column);
                t->setFontText(m_card->fieldValue(table, column, service.get()));
                m_placement->setRowStep(8.5);
            } else if (picture) {
                item = CanvasFactory::factory(OBJ_PICTURE, SHAPE_DATABASE_PICTURE);
                if (!item)
                    continue;
                first ? placeInFirstColumn(item) : placeInSecondColumn(item);
                item->setPhyRect(QRectF(item->phyRect().topLeft(), QSizeF(15, 15)));
                item->setPhyBoundingRectWidth(15);
                item->setPhyBoundingRectHeight(15);
                auto* p = qobject_cast<ScenixPicture*>(item);
                p->setIsReadImgPath(false);
                p->setPictureSourceType(PICTURE_SOURCE_DATABASE);
                p->setPictureTable(table);
                p->setPictureField(column);
                QImage image;
                image.loadFromData(m_card->blobValue(service.get(), table, column));
                if (image.isNull())
                    image = QImage(QStringLiteral(":/image/image/PictureDatabase.png"));
                p->setPictureImage(image);
                p->updatePictureDisplayRect();
                m_placement->setRowStep(i + 1 == half ? 8.5 : 18.0);
            } else {
                continue;
            }
            if (m_mode == 1)
                item->setPaintMode(PAINT_DESIGN);
            manager->refreshItemGeometry(item);
            manager->registerItem(item);
            item->updateObjOutLineStyle();
            item->updateObjFillStyle();
        }
        *m_placement = ObjectPlacement();
    }
    m_card->frontCanvas()->objManage()->addAllItemsToScene();
    m_card->backCanvas()->objManage()->addAllItemsToScene();
}
