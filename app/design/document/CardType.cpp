/*
 * Holds a card design, its front and back faces and the overlay pairs above them, and fills its
 * bound objects from a record. The record comes either from an external SqlProtocol, whose
 * currentRow is the cursor, or from the local store, whose cursor is m_vernier. A step moves the
 * cursor, brings it into range, reads the record and refills each face. m_overlayerIds gives the
 * order of the layers and m_overlayers their pointers, so the two must change together. A print
 * copy made by copyFrom can run on a worker thread, which is why dialogs and picture reads check
 * for the GUI thread. The rest writes print marks and UIDs back to the record's row and supplies
 * magnetic track text.
 */
#include "design/document/CardType.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <memory>

#include "common/dialogs/MessageDialogs.h"
#include "common/jobs/PoolImageTask.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

namespace {

const char placeholderPicture[] = ":/image/image/PictureDatabase.png";
const int code128 = 20;
const int code128MaxLength = 100;

// Keys of the print-flag group.
QString key(const char* utf8) { return QString::fromUtf8(utf8); }
// These names are compared with the decoded names from the INI file, so each must stay exactly as
// the file spells it; a changed character makes the setting read as empty.
QString printFlagGroup() { return key("打印标识"); }
QString keyTable() { return key("打印标识表"); }
QString keyMarkColumn() { return key("存储标识字段"); }
QString keyMark() { return key("已打印标记"); }
QString keyForce() { return key("强制打印"); }
QString keyKeyColumn() { return key("打印标识字段"); }
QString keyTimeColumn() { return key("打印时间"); }
QString keyWriteBack() { return key("打印完成回写数据库"); }

// QSettings hands INI names back as Latin-1; the file is UTF-8.
QString decodedName(const QString& raw) { return QString::fromUtf8(raw.toLatin1()); }

// The three sources that take a picture through pictureTable and pictureField. UHF RFID objects
// are ScenixPicture too but keep their own table names, so the counting code handles them in a
// separate branch.
bool isDatabasePicture(int source)
{
    return source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
        || source == PICTURE_SOURCE_TABLE_FIELD;
}

void loadPlaceholder(ScenixPicture* picture)
{
    picture->setPictureImage(QImage(QString::fromLatin1(placeholderPicture)));
}

// A value of 130 characters keeps its first 100; other symbologies are left alone. The refills
// call this before updateBarcodeWithContent, so the symbol is built from the shortened text.
void cutCode128(ScenixBarcode* barcode)
{
    if (barcode->symbology() == code128 && barcode->contentText().size() > code128MaxLength)
        barcode->setContentText(barcode->contentText().left(code128MaxLength));
}

// Also false when there is no application object; callers then take the worker's route, logging
// instead of showing a dialog and reading files in place.
bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// ------------------------------------------------------------ construction ---

CardType::CardType(QObject* parent)
    : QObject(parent)
{
    // The faces have to exist before setSize runs, since it passes the size on to both of them.
    m_front = new Canvas(this);
    m_back = new Canvas(this);
    // This is the size setSize recognises as oversize, so a new card starts with that flag set on
    // both faces.
    setSize(QSizeF(89.41, 56.03));
    // Both slots use sender() to learn which face is asking. Overlay layers are connected
    // separately in connectLayerIds, because they answer from their own ids alone.
    for (Canvas* face : {m_front, m_back}) {
        connect(face, &Canvas::isBothSideControlIdExist, this, &CardType::checkIsBothSideControlIdExist);
        connect(face, &Canvas::bothSideListOfControl, this, &CardType::calculateBothSideListOfControl);
    }
    loadPrintFlagSettings();
}

CardType::~CardType()
{
    // Layers have no parent; the faces go with the card. Objects that undo
    // could still bring back are deleted here, not leaked.
    const QList<Canvas*> faces = allFaces();
    // The undo stack goes first, since its commands can refer to the objects that the next two
    // calls delete.
    for (Canvas* face : faces) {
        face->objManage()->clearUndoStack();
        face->objManage()->clearAll();
        face->objManage()->deleteRemovedItems();
    }
    // The pairs are reached through the id list, so an id missing from it would leave its layers
    // undeleted.
    for (int id : qAsConst(m_overlayerIds)) {
        auto it = m_overlayers.constFind(id);
        if (it == m_overlayers.constEnd())
            continue;
        delete it->first;
        delete it->second;
    }
}

// Gives front, back, then the layer pairs from the bottom up, leaving out null layers. Searches
// that stop at the first match, such as uhfRfidItem and boundTableName, depend on this order.
QList<Canvas*> CardType::allFaces() const
{
    QList<Canvas*> faces{m_front, m_back};
    for (int id : m_overlayerIds) {
        const auto pair = m_overlayers.value(id);
        if (pair.first)
            faces.append(pair.first);
        if (pair.second)
            faces.append(pair.second);
    }
    return faces;
}

// ---------------------------------------------------------- size and scene ---

void CardType::setSize(const QSizeF& size)
{
    m_cardSize = size;
    // Both sides must match, so 89.41 by 54 is not oversize. The fuzzy comparison tolerates the
    // rounding of doubles.
    const bool oversize = qFuzzyCompare(size.width(), 89.41) && qFuzzyCompare(size.height(), 56.03);
    m_front->setIsOversize(oversize);
    m_back->setIsOversize(oversize);
    updateFaces();
}

void CardType::setOrientation(int orientation)
{
    m_orientation = orientation;
    updateFaces();
}

void CardType::applyFaceSize(Canvas* first, Canvas* second)
{
    // Orientation 0 is landscape and every other value portrait, for which 89.41 x 56.03 is passed
    // on as 56.03 x 89.41. m_cardSize keeps its untransposed form, so turning the card back loses
    // nothing.
    const bool landscape = m_orientation == 0;
    const QSizeF size = landscape ? m_cardSize : m_cardSize.transposed();
    // Both faces get the orientation before either gets a size, so neither is resized while its
    // partner still has the old orientation.
    for (Canvas* face : {first, second}) {
        if (!face)
            continue;
        face->setIsLandscape(landscape);
    }
    for (Canvas* face : {first, second}) {
        if (!face)
            continue;
        face->setCardSize(size);
        // An empty rectangle stands for the whole scene, so the area outside the new size is
        // repainted as well.
        face->update(QRectF());
    }
}

void CardType::updateFaces()
{
    applyFaceSize(m_front, m_back);
    for (int id : qAsConst(m_overlayerIds)) {
        const auto pair = m_overlayers.value(id);
        applyFaceSize(pair.first, pair.second);
    }
}

void CardType::setSceneSize(const QSizeF& size)
{
    for (Canvas* face : allFaces())
        face->setSceneRect(0, 0, size.width(), size.height());
}

// ------------------------------------------------------------ overlay pairs ---

int CardType::overlayerIdAt(int i) const
{
    // Out of range gives -1, which finds no layer as long as no layer is added under that id.
    return i >= 0 && i < m_overlayerIds.size() ? m_overlayerIds.at(i) : -1;
}

// A position past either end gives nullptr: with two layers, position 5 becomes id -1, and value()
// answers a missing key with a pair of null pointers. removeOverlayer relies on this when it
// removes the top layer.
Overlayer* CardType::frontOverlayer(int i) const { return frontOverlayerById(overlayerIdAt(i)); }
Overlayer* CardType::backOverlayer(int i) const { return backOverlayerById(overlayerIdAt(i)); }
Overlayer* CardType::frontOverlayerById(int id) const { return m_overlayers.value(id).first; }
Overlayer* CardType::backOverlayerById(int id) const { return m_overlayers.value(id).second; }

void CardType::connectLayerIds(Overlayer* layer)
{
    // A layer keeps its own ids apart: the print page lists a layer's
    // objects by id, and of two with one id only the first could be picked.
    ObjManage* manager = layer->objManage();
    // The connection ends with the layer that sends the signal, so the captured manager is not
    // asked through it after the layer is deleted.
    connect(layer, &Canvas::isBothSideControlIdExist, this,
            [manager](QString id) { return manager->containsId(id); });
    connect(layer, &Canvas::bothSideListOfControl, this,
            [manager](QString prefix) { return manager->idsMatching(prefix); });
}

// The id must be new. Inserting it again would replace the stored pair without deleting it and
// list the id twice, so addMissingOverlayers and copyOverlayersFrom check for it before calling.
void CardType::addOverlayer(int id, int layerType)
{
    auto* front = new Overlayer(layerType);
    auto* back = new Overlayer(layerType);
    connectLayerIds(front);
    connectLayerIds(back);
    m_overlayers.insert(id, qMakePair(front, back));
    // Taken after the insertion, so the third pair gets position 2.
    const int position = m_overlayers.size() - 1;
    m_overlayerIds.append(id);
    // This places just the bottom layer on its face. Layers higher up get what lies beneath them
    // from relinkOverlayers, which syncOverlayers and copyOverlayersFrom run after their last
    // addition.
    if (Overlayer* first = frontOverlayer(0))
        first->setUnderLayer(m_front);
    if (Overlayer* first = backOverlayer(0))
        first->setUnderLayer(m_back);
    for (Overlayer* layer : {front, back}) {
        layer->setLayerPosition(position);
        layer->setLayerIndex(id);
    }
    // For a letter X and id 7 the entry is X_7. reorderOverlayers builds the same form, so both
    // places must change together.
    m_overlayerSurfaceIds.append(overlayerLetter(front) + QLatin1Char('_') + QString::number(id));
}

// Leaves m_overlayerSurfaceIds as it is; syncOverlayers clears that list or has reorderOverlayers
// rebuild it afterwards.
void CardType::removeOverlayer(int i)
{
    if (i < 0 || i >= m_overlayerIds.size())
        return;
    const int id = m_overlayerIds.at(i);
    // The id leaves the list first, so position i then means the layer that lay above the removed
    // one. Removing position 1 of three makes the old position 2 answer to 1.
    m_overlayerIds.removeAt(i);
    const auto pair = m_overlayers.value(id);
    delete pair.first;
    delete pair.second;
    // The layer above may still point to the one just deleted, so it lets go of it here and has
    // nothing beneath it until relinkOverlayers runs.
    if (Overlayer* next = frontOverlayer(i))
        next->clearUnderLayer();
    if (Overlayer* next = backOverlayer(i))
        next->clearUnderLayer();
    m_overlayers.remove(id);
}

void CardType::removeAllOverlayers()
{
    while (!m_overlayerIds.isEmpty())
        removeOverlayer(0);
}

void CardType::removeOverlayersNotIn(const QList<QPair<int, int>>& layers)
{
    // Runs from the end, so a removal does not shift the positions still to be visited.
    for (int i = m_overlayerIds.size() - 1; i >= 0; --i) {
        const int id = m_overlayerIds.at(i);
        const bool wanted = std::any_of(layers.begin(), layers.end(),
                                        [id](const QPair<int, int>& l) { return l.first == id; });
        if (!wanted)
            removeOverlayer(i);
    }
}

// In each pair, first is the layer id and second the type for a new Overlayer. An id already
// present keeps its layer and type, even when the list names another type. An id listed twice is
// added once, since the second check already finds it.
void CardType::addMissingOverlayers(const QList<QPair<int, int>>& layers)
{
    for (const auto& layer : layers) {
        if (!m_overlayerIds.contains(layer.first))
            addOverlayer(layer.first, layer.second);
    }
}

void CardType::reorderOverlayers(const QList<QPair<int, int>>& layers)
{
    // The order is built in new containers that then replace the members. A layer absent from the
    // list would drop out here without being deleted, so removeOverlayersNotIn has to run before
    // this.
    QHash<int, QPair<Overlayer*, Overlayer*>> pairs;
    QList<int> ids;
    QStringList surfaceIds;
    for (const auto& layer : layers) {
        const int id = layer.first;
        // Unknown ids and repeats are passed over without leaving a gap, because the position is
        // the number of ids accepted so far. For 4, 9, 4, 2, all known, the positions are 4 at 0,
        // 9 at 1 and 2 at 2.
        if (!m_overlayers.contains(id) || ids.contains(id))
            continue;
        const auto pair = m_overlayers.value(id);
        for (Overlayer* o : {pair.first, pair.second}) {
            if (!o)
                continue;
            o->setLayerPosition(ids.size());
            o->setLayerIndex(id);
        }
        pairs.insert(id, pair);
        ids.append(id);
        surfaceIds.append(overlayerLetter(pair.first) + QLatin1Char('_') + QString::number(id));
    }
    m_overlayers = pairs;
    m_overlayerIds = ids;
    m_overlayerSurfaceIds = surfaceIds;
}

void CardType::syncOverlayers(const QList<QPair<int, int>>& layers)
{
    if (layers.isEmpty()) {
        removeAllOverlayers();
        // removeAllOverlayers does not touch the surface ids, so they are cleared separately.
        m_overlayerSurfaceIds.clear();
        return;
    }
    // The order of the four calls matters: reordering keeps just the listed layers, so unwanted
    // ones must be deleted and new ones present before it, and linking reads the final order.
    removeOverlayersNotIn(layers);
    addMissingOverlayers(layers);
    reorderOverlayers(layers);
    relinkOverlayers();
}

void CardType::relinkOverlayers()
{
    for (int i = 0; i < m_overlayerIds.size(); ++i) {
        // Position 0 rests on the card face and each higher layer on its neighbour below, on the
        // same side of the card.
        Canvas* frontBelow = i == 0 ? m_front : frontOverlayer(i - 1);
        Canvas* backBelow = i == 0 ? m_back : backOverlayer(i - 1);
        if (Overlayer* f = frontOverlayer(i))
            f->setUnderLayer(frontBelow);
        if (Overlayer* b = backOverlayer(i))
            b->setUnderLayer(backBelow);
    }
}

// Creates layers of the same ids and types but without their objects, which copyFrom fills in
// later. Layers this card already has are kept.
void CardType::copyOverlayersFrom(const CardType* other)
{
    for (int id : other->m_overlayerIds) {
        Overlayer* front = other->frontOverlayerById(id);
        if (!front || m_overlayers.contains(id))
            continue;
        addOverlayer(id, front->layerType());
    }
    relinkOverlayers();
}

// ------------------------------------------------------------ binding state ---

void CardType::setDatabaseInfo(const SQL_INFO& info)
{
    m_sqlInfo = info;
    m_databaseName = info.DB_Name;
}

void CardType::setDbBound(bool bound)
{
    m_isDbBound = bound;
    if (!bound)
        m_databaseName.clear();
    m_front->setChanged(true);
}

void CardType::setExternalSource(SqlProtocol* source)
{
    // The source is not owned: replacing it here does not delete the previous one. The two kinds
    // of source exclude each other, so setting this one turns the local store off.
    m_externalSource = source;
    m_isLocalDb = false;
}

void CardType::setLocalDb(bool local)
{
    // Drops the external source for either value, so setLocalDb(false) leaves the card with no
    // source at all.
    m_isLocalDb = local;
    m_externalSource = nullptr;
}

// -------------------------------------------------------------- object ids ---

// The asking face sees its own id list and every id the other face holds:
// what its own undo history takes off and puts back never meets on it, the
// other face's history runs apart. A call from no face sees both as held.
bool CardType::checkIsBothSideControlIdExist(QString strId)
{
    const QObject* asking = sender();
    ObjManage* front = m_front->objManage();
    ObjManage* back = m_back->objManage();
    return (asking == m_front ? front->containsId(strId) : front->containsHeldId(strId))
           || (asking == m_back ? back->containsId(strId) : back->containsHeldId(strId));
}

// Splits the faces in the same way as checkIsBothSideControlIdExist, so the list and the check
// agree on which ids are taken. The front's ids come first.
QStringList CardType::calculateBothSideListOfControl(QString cntrlPrefix)
{
    const QObject* asking = sender();
    ObjManage* front = m_front->objManage();
    ObjManage* back = m_back->objManage();
    return (asking == m_front ? front->idsMatching(cntrlPrefix) : front->heldIdsMatching(cntrlPrefix))
           + (asking == m_back ? back->idsMatching(cntrlPrefix) : back->heldIdsMatching(cntrlPrefix));
}

ScenixPicture* CardType::uhfRfidItem() const
{
    for (Canvas* face : allFaces()) {
        for (ScenixPrototype* item : face->objManage()->objList()) {
            // The shape decides, not the class, and the first object that has it ends the search;
            // front goes before back and both before the layers.
            if (item && item->objShape() == SHAPE_UHF_RFID)
                return qobject_cast<ScenixPicture*>(asCardObject(item));
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------ copying ---

void CardType::copySettingsFrom(const CardType* other)
{
    m_orientation = other->m_orientation;
    updateFaces();
    // Comes before the database fields are copied, because unbinding clears m_databaseName, which
    // is filled again below.
    setDbBound(other->m_isDbBound);
    // Just the pointer is copied, so both cards move the same currentRow until this card is given
    // another source.
    m_externalSource = other->m_externalSource;
    m_isLocalDb = other->m_isLocalDb;
    // Keeps the rule of setLocalDb that a card on the local store has no external source.
    if (m_isLocalDb)
        m_externalSource = nullptr;
    m_sqlInfo = other->m_sqlInfo;
    m_databaseName = m_sqlInfo.DB_Name;
    copyOverlayersFrom(other);
}

void CardType::copyFace(Canvas* destination, Canvas* source)
{
    if (!destination || !source)
        return;
    destination->setIsSelected(source->isSelected());
    destination->setBackground(source->background());
    destination->setCardSize(source->cardSize());
    destination->setIsPrintBackground(source->isPrintBackground());
    ObjManage* manager = destination->objManage();
    for (ScenixPrototype* item : source->objManage()->objList()) {
        // An object that cannot be cloned is left out, and the rest of the face is still copied.
        ScenixPrototype* clone = manager->cloneItem(item);
        if (!clone)
            continue;
        // The print record and the object lists find objects by id.
        clone->setObjID(item->objID());
        clone->setZValue(item->zValue());
        // Registered after the id and z value are set, so the manager takes the clone in with its
        // final id.
        manager->registerItem(clone);
    }
    // The clones' outline, fill and barcode symbol are rebuilt before they enter the scene. For a
    // barcode the foreground and background are set first, and the symbol is then updated from its
    // content.
    for (ScenixPrototype* item : manager->objList()) {
        item->updateObjOutLineStyle();
        item->updateObjFillStyle();
        if (item->objType() == OBJ_BARCODE) {
            if (auto* barcode = qobject_cast<ScenixBarcode*>(asCardObject(item))) {
                barcode->setupFgBrush();
                barcode->setbgStyleColor();
                barcode->updateBarcodeWithContent();
            }
        }
    }
    manager->addAllItemsToScene();
}

void CardType::copyFrom(const CardType* other)
{
    // Must come first, as it creates the overlay pairs that the loop below fills.
    copySettingsFrom(other);
    copyFace(m_front, other->m_front);
    copyFace(m_back, other->m_back);
    // Rotation is updated after copyFace has put the objects into the scene; the layers below
    // follow the same order.
    for (Canvas* face : {m_front, m_back}) {
        for (ScenixPrototype* item : face->objManage()->objList())
            item->updateObjRotation();
    }
    // Layers are matched by position, not by id. That fits a card that had no layers before the
    // call, since copyOverlayersFrom then adds them in the other card's order.
    for (int i = 0; i < m_overlayerIds.size(); ++i) {
        const QPair<Overlayer*, Overlayer*> mine{frontOverlayer(i), backOverlayer(i)};
        const QPair<Overlayer*, Overlayer*> theirs{other->frontOverlayer(i), other->backOverlayer(i)};
        for (auto [to, from] : {qMakePair(mine.first, theirs.first), qMakePair(mine.second, theirs.second)}) {
            if (!to || !from)
                continue;
            copyFace(to, from);
            for (ScenixPrototype* item : to->objManage()->objList())
                item->updateObjRotation();
        }
    }
    m_magneticEntity = other->m_magneticEntity;
    m_magneticTable = other->m_magneticTable;
    m_trackField1 = other->m_trackField1;
    m_trackField2 = other->m_trackField2;
    m_trackField3 = other->m_trackField3;
    m_uidTable = other->m_uidTable;
    m_uidKeyField = other->m_uidKeyField;
    m_uidField = other->m_uidField;
    m_uidKeyValues = other->m_uidKeyValues;
    // The operator's crops and pinyin corrections, so the printed card is
    // what the design showed; a copy of their state when the job starts.
    m_pinyinConverter = other->m_pinyinConverter;
    // A crop that fails to copy is logged and does not stop the copy.
    if (!m_pictureCropCache.copyCropsOf(other->m_pictureCropCache))
        qWarning() << "print copy: a cropped picture could not be copied";
}

// ------------------------------------------------------------------- counts ---

QString CardType::boundTableName() const
{
    // The first table an object of the card reads its record from, front
    // before back, layers after their faces.
    for (Canvas* face : allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            // Text and barcodes count as bound when their source is 3, the same test the external
            // refill makes. A bound object with an empty table name is passed over and the search
            // goes on.
            QString table;
            if (auto* text = qobject_cast<ScenixText*>(item)) {
                if (text->textSource() == 3)
                    table = text->fontTable();
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                if (barcode->textScource() == 3)
                    table = barcode->table();
            } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
                const int source = picture->pictureScourceType();
                if (isDatabasePicture(source))
                    table = picture->pictureTable();
                else if (source == PICTURE_SOURCE_UHF_RFID)
                    table = picture->epcTableName();
            }
            if (!table.isEmpty())
                return table;
        }
    }
    return QString();
}

// Adds one entry per binding, not per table, so a table used by three texts appears three times;
// that does no harm, as the caller takes the largest. An empty list means nothing is bound, while
// a list of zeros means the bound tables are empty.
QList<int> CardType::boundTableRowCounts(Canvas* face)
{
    QList<int> counts;
    if (!face || !m_externalSource)
        return counts;
    for (ScenixPrototype* object : face->objManage()->objList()) {
        ScenixPrototype* item = asCardObject(object);
        if (auto* text = qobject_cast<ScenixText*>(item)) {
            if (text->textSource() == 3)
                counts.append(m_externalSource->rowCount(text->fontTable()));
        } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
            if (barcode->textScource() == 3)
                counts.append(m_externalSource->rowCount(barcode->table()));
        } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
            const int source = picture->pictureScourceType();
            if (isDatabasePicture(source)) {
                counts.append(m_externalSource->rowCount(picture->pictureTable()));
            } else if (source == PICTURE_SOURCE_UHF_RFID) {
                // A UHF RFID object reads from two tables, and either may be the longer one.
                counts.append(m_externalSource->rowCount(picture->epcTableName()));
                counts.append(m_externalSource->rowCount(picture->userTableName()));
            }
        }
    }
    return counts;
}

int CardType::externalRecordCount()
{
    QList<int> counts;
    for (Canvas* face : allFaces())
        counts += boundTableRowCounts(face);
    if (counts.isEmpty())
        return 1;
    // Counts of 3, 12 and 0 give 12. When nothing is bound, or no count is above zero, the answer
    // is 1, so fieldValue can subtract 1 and still get a valid row number.
    const int largest = *std::max_element(counts.begin(), counts.end());
    return largest <= 0 ? 1 : largest;
}

int CardType::localRecordCount()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    bool any = false;
    int largest = 0;
    auto add = [&](const QString& table) {
        const int n = service->rowCount(table);
        // The first count is taken as it is and later ones by maximum. The flag tells a card
        // without such objects, which gives 1, from one whose tables are all empty, which gives 0.
        largest = any ? qMax(largest, n) : n;
        any = true;
    };
    for (Canvas* face : allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            if (auto* text = qobject_cast<ScenixText*>(item)) {
                add(text->fontTable());
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                add(barcode->table());
            } else if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
                const int source = picture->pictureScourceType();
                if (isDatabasePicture(source)) {
                    add(picture->pictureTable());
                } else if (source == PICTURE_SOURCE_UHF_RFID) {
                    add(picture->epcTableName());
                    add(picture->userTableName());
                }
            }
        }
    }
    return any ? largest : 1;
}

int CardType::externalTablesRecordCount()
{
    if (!m_externalSource)
        return 0;
    // Notes whether an error stood before the counting. If one did, it is kept for the caller; if
    // not, whatever the counting below raised is forgotten.
    const bool refusedBefore = !m_externalSource->readError().isEmpty();
    int largest = 0;
    for (const QString& table : m_externalSource->tableNames())
        largest = qMax(largest, m_externalSource->rowCount(table));
    // A table the card does not read and the source cannot count adds no
    // records and stops no step; the reads of the bound tables report their
    // own refusal.
    if (!refusedBefore)
        m_externalSource->forgetRefusedReads();
    return largest;
}

// Looks at all tables of the store, bound or not. The cursor can therefore run past the end of a
// shorter table, and fillItemsFromRecord compares it with each table's own count.
int CardType::localTablesRecordCount()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    int largest = 0;
    for (const QString& table : service->tableNames())
        largest = qMax(largest, service->rowCount(table));
    return largest;
}

// ------------------------------------------------------------------- values ---

QString CardType::fieldValue(const QString& table, const QString& field, InfoTableService* service)
{
    if (m_isLocalDb) {
        const int n = localRecordCount();
        // With 5 records a cursor of 7 becomes 4, and with none it becomes 0. The member itself
        // changes, so later reads use the corrected record too.
        if (m_vernier > n - 1)
            m_vernier = qMax(0, n - 1);
        // A caller that already has a service passes it in to save creating another. Otherwise
        // this pointer keeps a temporary one alive until the value has been read.
        std::unique_ptr<InfoTableService> own;
        if (!service) {
            own.reset(createInfoTableService());
            service = own.get();
        }
        return service->value(table, field, m_vernier).toString();
    }
    if (m_externalSource) {
        const int n = externalRecordCount();
        // The count is at least 1, so this cannot push the row below 0.
        if (m_externalSource->currentRow > n - 1)
            m_externalSource->currentRow = n - 1;
        return m_externalSource->value(table, field, m_externalSource->currentRow).toString().trimmed();
    }
    return QString();
}

QByteArray CardType::blobValue(InfoTableService* service, const QString& table, const QString& field)
{
    // Answers for the local store alone; a card on an external source gets an empty array, as does
    // a NULL field.
    if (!m_isLocalDb || !service)
        return QByteArray();
    const int n = localRecordCount();
    if (m_vernier > n - 1)
        m_vernier = qMax(0, n - 1);
    const QVariant v = service->value(table, field, m_vernier);
    return v.isNull() ? QByteArray() : v.toByteArray();
}

// ------------------------------------------------------------------- refill ---

void CardType::pictureMessage(const QString& headline, const QString& detail)
{
    // Message boxes belong to the GUI thread; the print copy only logs.
    if (onGuiThread())
        showMessageDialog(headline, detail, 1, false, 416, 188);
    else
        qInfo().noquote() << headline << detail;
}

namespace {

// Largest picture file a record may name.
constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// Only regular files of a sane size, so a FIFO or a device named in a
// record cannot block the read.
QImage readPictureFile(const QString& path)
{
    const QFileInfo info(path);
    // A missing path or a folder fails the first test. A file of exactly 67108864 bytes is still
    // read, one byte more is not. A null image tells the caller that nothing was read.
    if (!info.isFile() || info.size() > kMaxPictureFileBytes)
        return QImage();
    return Tools::transformImageColours(path);
}

// A record's picture file: on the GUI thread it is read and transformed on
// the pool and put in when ready (a later record for the same picture wins,
// the picture going drops it); a print copy on its worker reads it in place.
void putPictureFile(ScenixPicture* picture, const QString& path, bool placeholderWhenNull)
{
    // Tests twice for a picture: once on the image that was read, and again on the object after
    // setting it, in case it ends up without a picture although the image was not null.
    const auto put = [placeholderWhenNull](ScenixPicture* target, const QImage& image) {
        if (image.isNull() && placeholderWhenNull)
            loadPlaceholder(target);
        else
            target->setPictureImage(image);
        if (placeholderWhenNull && target->pictureImage().isNull())
            loadPlaceholder(target);
    };
    // A file that readPictureFile would refuse is settled at once on the GUI thread too: there is
    // nothing to read, so the pool is not needed.
    const QFileInfo info(path);
    if (!onGuiThread() || !info.isFile() || info.size() > kMaxPictureFileBytes) {
        put(picture, readPictureFile(path));
        return;
    }
    // The read ends later, when the picture may be gone. The guarded pointer then turns null and
    // the result is dropped.
    QPointer<ScenixPicture> target(picture);
    PoolImageTask::of(picture)->requestImage([path] { return readPictureFile(path); },
                                             [target, put](const QImage& image) {
                                                 if (!target)
                                                     return;
                                                 put(target, image);
                                                 // The refill updates the display rectangle as soon
                                                 // as it has asked for the file, before the image is
                                                 // there, so it has to be done again here.
                                                 target->updatePictureDisplayRect();
                                             });
}

// What a record fills in directly replaces a read still out.
void dropPendingRead(ScenixPicture* picture)
{
    // Without this, a file asked for by an earlier record could arrive after the new record's
    // picture and replace it.
    PoolImageTask::cancelFor(picture);
}

} // namespace

void CardType::fillPictureFromPath(ScenixPicture* picture, const QString& path, bool checkNull)
{
    // An empty path is reported apart from a missing file, since the operator has to look at the
    // field in one case and at the disk in the other.
    if (path.isEmpty()) {
        pictureMessage(tr("Image path is empty!"), tr("Please check if the database \npicture path field is empty!"));
        loadPlaceholder(picture);
        return;
    }
    // An external record's file that gives no picture shows the
    // placeholder; a local record's shows what it gave.
    if (QFileInfo::exists(path)) {
        // exists() is also true for a folder, which yields a null image; with checkNull set that
        // ends as the placeholder.
        putPictureFile(picture, path, checkNull);
        return;
    }
    pictureMessage(tr("Image path does not exist!"),
                   tr("Please check if the image path of \nthe database does not exist!"));
    loadPlaceholder(picture);
}

void CardType::fillTextOutput(ScenixPrototype* item)
{
    auto* text = qobject_cast<ScenixText*>(item);
    if (!text)
        return;
    // The conversion replaces the text itself, so it has to come before the display is rebuilt and
    // the box fitted.
    if (text->fontOutputType() == TEXT_OUTPUT_PINYIN) {
        const QString t = text->fontText();
        text->setFontText(m_pinyinConverter.pinyinOutput(t));
    }
    text->updateContentTextDsp();
    text->resizeToByLineType();
}

// One record's reads for the card: each table is counted and its row read
// once, whatever the number of objects bound to it.
class ExternalRecordReader
{
public:
    ExternalRecordReader(SqlProtocol* db, int row) : m_db(db), m_row(row) {}

    int row() const { return m_row; }

    int rowCount(const QString& table)
    {
        // The count is kept even when the source failed to give one, so a failing table is not
        // asked again for each object; refreshRecord finds the failure through readError.
        auto found = m_counts.constFind(table);
        if (found == m_counts.constEnd())
            found = m_counts.insert(table, m_db->rowCount(table));
        return *found;
    }

    QString value(const QString& table, const QString& field)
    {
        // The first field asked for brings in the whole row, so three texts on one table cost one
        // read.
        auto found = m_rows.constFind(table);
        if (found == m_rows.constEnd())
            found = m_rows.insert(table, m_db->rowTexts(table, m_row));
        const auto text = found->constFind(field);
        if (text != found->constEnd())
            return *text;
        // A field the row's texts do not contain is read by itself and kept under table and field
        // together, as two tables may share a field name.
        const QPair<QString, QString> key(table, field);
        auto other = m_others.constFind(key);
        if (other == m_others.constEnd())
            other = m_others.insert(key, m_db->value(table, field, m_row).toString());
        return *other;
    }

    QVariant image(const QString& table, const QString& field)
    {
        // Pictures are kept apart from the row's texts, because they are QVariants rather than
        // strings.
        const QPair<QString, QString> key(table, field);
        auto found = m_images.constFind(key);
        if (found == m_images.constEnd())
            found = m_images.insert(key, m_db->imageValue(table, field, m_row));
        return *found;
    }

    // Reads all that the face's bound objects show, as the refill asks.
    void readFor(Canvas* face)
    {
        // The results are ignored on purpose: asking for them fills the caches that
        // fillFaceFromExternalRecord then reads. The branches must follow the ones there, or a
        // value is first read while the card is already being changed.
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
                if (!isDatabasePicture(picture->pictureScourceType()))
                    continue;
                // The row lies past the end of this table, so the refill shows the placeholder and
                // needs no value.
                if (m_row >= rowCount(picture->pictureTable()))
                    continue;
                // A folder rule and a path both need the field's text. Picture bytes are read just
                // for a plain database picture without the path flag.
                if (picture->isReadImgPath() || picture->pictureScourceType() != PICTURE_SOURCE_DATABASE)
                    value(picture->pictureTable(), picture->pictureField());
                else
                    image(picture->pictureTable(), picture->pictureField());
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                if (barcode->textScource() == 3 && m_row < rowCount(barcode->table()))
                    value(barcode->table(), barcode->field());
            } else if (auto* text = qobject_cast<ScenixText*>(item)) {
                if (text->textSource() == 3 && m_row < rowCount(text->fontTable()))
                    value(text->fontTable(), text->fontField());
            }
        }
    }

private:
    // Not owned; the source must outlive the reader.
    SqlProtocol* m_db;
    // Fixed for the reader's life, and the caches hold this row alone, so the cursor has to be
    // settled before a reader is made.
    int m_row;
    QHash<QString, int> m_counts;
    QHash<QString, QHash<QString, QString>> m_rows;
    QHash<QPair<QString, QString>, QString> m_others;
    QHash<QPair<QString, QString>, QVariant> m_images;
};

namespace {

// The database as the operator knows it: a file by its name.
QString shownDatabaseName(const SqlProtocol* source)
{
    // For SQLite3 the name is a file path: /data/staff.v2.db is shown as staff.v2, since just the
    // last suffix is cut.
    if (source->kind == QLatin1String("SQLite3"))
        return QFileInfo(source->databaseName).completeBaseName();
    return source->databaseName;
}

} // namespace

RecordFailure CardType::checkBoundData(SqlProtocol* source) const
{
    // An empty failure means that all is well, so a card without a source passes.
    if (!source)
        return RecordFailure();
    const QStringList tables = source->tableNames();
    // Asked before the names are used, as a source that does not answer would otherwise be
    // reported as lacking the table.
    if (!source->readError().isEmpty())
        return RecordFailure::silent(source->readError());
    QHash<QString, QStringList> columns;
    // Objects whose binding was cleared (an empty table) read nothing.
    auto check = [&](const QString& table, const QString& column) {
        if (table.isEmpty())
            return RecordFailure();
        if (!tables.contains(table))
            return RecordFailure::missing(shownDatabaseName(source), table);
        // A binding with a table but no column passes once the table is found.
        if (column.isEmpty())
            return RecordFailure();
        // Each table's columns are listed once, however many objects are bound to it.
        auto found = columns.constFind(table);
        if (found == columns.constEnd())
            found = columns.insert(table, source->textFieldNames(table));
        // A failed listing would make the column look missing, so the source's own error is
        // reported first.
        if (!source->readError().isEmpty())
            return RecordFailure::silent(source->readError());
        if (!found->contains(column))
            return RecordFailure::missing(shownDatabaseName(source), table, column);
        return RecordFailure();
    };
    // The base faces' bindings, which binding a source checks and keeps in
    // step with it; a layer's are kept as they were, whatever the source.
    for (Canvas* face : {m_front, m_back}) {
        if (!face)
            continue;
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            RecordFailure failure;
            if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
                if (isDatabasePicture(picture->pictureScourceType()))
                    failure = check(picture->pictureTable(), picture->pictureField());
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                if (barcode->textScource() == 3)
                    failure = check(barcode->table(), barcode->field());
            } else if (auto* text = qobject_cast<ScenixText*>(item)) {
                if (text->textSource() == 3)
                    failure = check(text->fontTable(), text->fontField());
            }
            // The first failure ends the check, so the operator is told of one binding at a time,
            // those on the front first.
            if (!failure.isEmpty())
                return failure;
        }
    }
    return RecordFailure();
}

bool CardType::refreshRecord()
{
    m_recordFailure = RecordFailure();
    // Without an external source there is nothing to refresh, which counts as success.
    if (!m_externalSource)
        return true;
    SqlProtocol* db = m_externalSource;
    // A source that stopped answering is asked again (and reopened) first.
    const QString silent = db->checkConnection();
    if (!silent.isEmpty()) {
        m_recordFailure = RecordFailure::silent(silent);
        return false;
    }
    // A table or column that went would read as a record of empty fields.
    m_recordFailure = checkBoundData(db);
    if (!m_recordFailure.isEmpty())
        return false;
    const int n = externalTablesRecordCount();
    // Comes before the range check, so a row picked from the mark table is still held within the
    // record count.
    skipPrintedRecords();
    if (db->currentRow >= n)
        db->currentRow = n - 1;
    // Everything is read before anything is filled: a source that fails on
    // the way leaves the card on the record it shows.
    ExternalRecordReader record(db, db->currentRow);
    const QList<Canvas*> faces = allFaces();
    for (Canvas* face : faces)
        record.readFor(face);
    if (!db->readError().isEmpty()) {
        m_recordFailure = RecordFailure::silent(db->readError());
        return false;
    }
    // Each bound object that is filled writes its table here, so after the loop it names the table
    // of the last one.
    m_currentTable = QString();
    for (Canvas* face : faces)
        fillFaceFromExternalRecord(face, record);
    // Folder rules and crops still ask the source while the faces are filled, so an error can also
    // arise after the first check. The objects have been changed by then, and the caller learns of
    // it from the result.
    if (!db->readError().isEmpty())
        m_recordFailure = RecordFailure::silent(db->readError());
    return m_recordFailure.isEmpty();
}

void CardType::fillFaceFromExternalRecord(Canvas* face, ExternalRecordReader& record)
{
    if (!face)
        return;
    const int r = record.row();
    for (ScenixPrototype* object : face->objManage()->objList()) {
        ScenixPrototype* item = asCardObject(object);
        if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
            const int source = picture->pictureScourceType();
            if (!isDatabasePicture(source))
                continue;
            dropPendingRead(picture);
            m_currentTable = picture->pictureTable();
            // The cursor counts over the longest table, so it may lie past the end of this one. At
            // row 7, an object bound to a table of 5 rows shows the placeholder or an empty text
            // instead of another record's value.
            const int c = record.rowCount(picture->pictureTable());
            // A rule finds its file by the field's value whatever the path
            // flag: the rule's path box is checked and cannot be cleared,
            // and the flag it kept from "Database field" decoded the value
            // as picture bytes, an empty picture on screen and card.
            if (r < c && source != PICTURE_SOURCE_DATABASE) {
                // Reads its field through fieldValue, not from the record reader.
                fillPictureByFolderRule(picture);
            } else if (r < c && picture->isReadImgPath()) {
                // A crop stored for this field value takes precedence over the file the path
                // names.
                if (!fillPictureFromCrop(picture, nullptr))
                    fillPictureFromPath(picture,
                                        record.value(picture->pictureTable(), picture->pictureField()).trimmed(), true);
            } else if (r < c) {
                const QVariant v = record.image(picture->pictureTable(), picture->pictureField());
                // A NULL picture field gives the placeholder, so the previous record's picture
                // does not stay on the card.
                if (v.isNull())
                    loadPlaceholder(picture);
                else
                    picture->setPictureImage(v.value<QImage>());
            } else {
                loadPlaceholder(picture);
            }
            picture->updatePictureDisplayRect();
        } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
            if (barcode->textScource() == 3) {
                m_currentTable = barcode->table();
                const int c = record.rowCount(barcode->table());
                barcode->setContentText(r < c ? record.value(barcode->table(), barcode->field()).trimmed() : QString());
            }
            // Done for unbound barcodes as well, so fixed content is held to the same length.
            cutCode128(barcode);
            barcode->updateBarcodeWithContent();
        } else if (auto* text = qobject_cast<ScenixText*>(item)) {
            if (text->textSource() == 3) {
                m_currentTable = text->fontTable();
                const int c = record.rowCount(text->fontTable());
                text->setFontText(r < c ? record.value(text->fontTable(), text->fontField()).trimmed() : QString());
            }
            fillTextOutput(text);
        }
    }
    // Comes after the face's last object. allFaces lists lower layers before upper ones, so what
    // lies beneath this face has already been filled.
    face->refreshUnderLayerImage();
}

namespace {

// The local record the objects show: each table counted and its record read
// by one query, whatever the number of objects bound to it.
class LocalRecordReader
{
public:
    LocalRecordReader(InfoTableService* service, int index) : m_service(service), m_index(index) {}

    int rowCount(const QString& table)
    {
        auto found = m_counts.constFind(table);
        if (found == m_counts.constEnd())
            found = m_counts.insert(table, m_service->rowCount(table));
        return *found;
    }

    // The record may be asked for at an index past the table's end; callers compare the index with
    // rowCount to decide what to show.
    QVariant value(const QString& table, const QString& field)
    {
        auto found = m_records.constFind(table);
        if (found == m_records.constEnd())
            found = m_records.insert(table, m_service->recordValues(table, m_index));
        return found->value(field);
    }

private:
    // Not owned. fillItemsFromRecord declares the service before the reader, so it is destroyed
    // after it.
    InfoTableService* m_service;
    int m_index;
    QHash<QString, int> m_counts;
    QHash<QString, RecordValues> m_records;
};

} // namespace

void CardType::fillItemsFromRecord()
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    // Counts all tables of the store, so the cursor can move on to the end of the longest one.
    const int n = qMax(0, localTablesRecordCount());
    // An empty store keeps the cursor at 0 rather than -1.
    if (m_vernier >= n)
        m_vernier = qMax(0, n - 1);
    qDebug() << "maxRecord2:" << n << "m_vernier2:" << m_vernier;
    LocalRecordReader record(service.get(), m_vernier);
    for (Canvas* face : allFaces()) {
        for (ScenixPrototype* object : face->objManage()->objList()) {
            ScenixPrototype* item = asCardObject(object);
            const int c = m_vernier;
            if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
                const int source = picture->pictureScourceType();
                if (!isDatabasePicture(source))
                    continue;
                dropPendingRead(picture);
                const QVariant raw = record.value(picture->pictureTable(), picture->pictureField());
                if (c < record.rowCount(picture->pictureTable())) {
                    // A rule whatever the path flag, as for an external record.
                    if (source != PICTURE_SOURCE_DATABASE) {
                        // The service is passed along so that fieldValue does not create another
                        // for each picture.
                        fillPictureByFolderRule(picture, service.get());
                    } else if (picture->isReadImgPath()) {
                        if (!fillPictureFromCrop(picture, service.get()))
                            fillPictureFromPath(picture, raw.toString(), false);
                    } else if (raw.toByteArray().isEmpty()) {
                        // A record without a picture, as the binding panel
                        // and an external record show it.
                        loadPlaceholder(picture);
                    } else {
                        // The picture format is recognised from the bytes themselves. Bytes that
                        // are no picture leave the image null, and that null image is what the
                        // object gets.
                        QImage image;
                        image.loadFromData(raw.toByteArray());
                        picture->setPictureImage(image);
                    }
                } else {
                    loadPlaceholder(picture);
                }
                picture->updatePictureDisplayRect();
            } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
                const QString v = record.value(barcode->table(), barcode->field()).toString();
                if (barcode->textScource() == 3)
                    barcode->setContentText(c < record.rowCount(barcode->table()) ? v : QString());
                cutCode128(barcode);
                barcode->updateBarcodeWithContent();
            } else if (auto* text = qobject_cast<ScenixText*>(item)) {
                const QString v = record.value(text->fontTable(), text->fontField()).toString();
                // A value that was read is shown even when the count says the table has no such
                // row.
                if (text->textSource() == 3)
                    text->setFontText(c < record.rowCount(text->fontTable()) || !v.isEmpty() ? v : QString());
                fillTextOutput(text);
            }
        }
        face->refreshUnderLayerImage();
    }
}

QString findPictureFile(const QString& key, const QString& folder)
{
    // A blank field would otherwise put the folder's first picture, someone
    // else's, on the card.
    if (key.isEmpty())
        return QString();
    QDir dir(folder);
    // The key is matched literally: wildcard characters in a value match themselves.
    QString pattern = key;
    // The opening bracket has to be replaced first, because the other two replacements add
    // brackets of their own. The key a*[1 becomes a[*][[]1.
    pattern.replace(QLatin1Char('['), QStringLiteral("[[]"));
    pattern.replace(QLatin1Char('*'), QStringLiteral("[*]"));
    pattern.replace(QLatin1Char('?'), QStringLiteral("[?]"));
    // The key may stand anywhere in the name, so 0042 finds A0042.jpg, and upper and lower case
    // match alike. Of several matches the first in name order is taken.
    const QStringList names = dir.entryList({QStringLiteral("*%1*").arg(pattern)},
                                            QDir::AllEntries | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase);
    // Returns the bare name without the folder; the caller joins the two. An empty result means no
    // match.
    return names.isEmpty() ? QString() : names.first();
}

QString folderRuleKey(int source, const QString& value, const QString& digits)
{
    if (source == PICTURE_SOURCE_TABLE_FIELD)
        return value;
    if (source != PICTURE_SOURCE_FILE_RULE)
        return QString();
    bool ok = false;
    const int count = digits.toInt(&ok);
    // With 4 digits the value 20230042 gives 0042. Digits that are not a number, are negative, or
    // are not fewer than the value's length keep the whole value. A count of 0 gives an empty key,
    // for which findPictureFile finds nothing.
    return ok && count >= 0 && count < value.size() ? value.right(count) : value;
}

bool CardType::fillPictureFromCrop(ScenixPicture* picture, InfoTableService* service)
{
    // No crop, no question to the record.
    if (m_pictureCropCache.keys().isEmpty())
        return false;
    // Crops are stored under the field's value as fieldValue returns it, so the lookup has to read
    // it the same way.
    const QString value = fieldValue(picture->pictureTable(), picture->pictureField(), service);
    if (!m_pictureCropCache.contains(value))
        return false;
    putPictureFile(picture, m_pictureCropCache.picturePath(value), false);
    // True tells the caller that the picture is taken care of; on false it must fill it itself.
    return true;
}

void CardType::fillPictureByFolderRule(ScenixPicture* picture, InfoTableService* service)
{
    if (!picture)
        return;
    const QString folder = picture->pictureRuleFolderPath();
    const int source = picture->pictureScourceType();
    if (source != PICTURE_SOURCE_FILE_RULE && source != PICTURE_SOURCE_TABLE_FIELD)
        return;
    const QString value = fieldValue(picture->pictureTable(), picture->pictureField(), service);
    const QString key = folderRuleKey(source, value, picture->pictureRuleNumDigits());
    const QString name = findPictureFile(key, folder);
    // The crop is looked up by the full field value, not by the shortened key, and is preferred to
    // a file in the folder.
    if (m_pictureCropCache.contains(value)) {
        putPictureFile(picture, m_pictureCropCache.picturePath(value), false);
    } else if (!name.isEmpty()) {
        putPictureFile(picture, folder + QLatin1Char('/') + name, false);
    } else {
        loadPlaceholder(picture);
    }
}

// --------------------------------------------------------------- navigation ---

void CardType::nextRecord()
{
    if (m_externalSource && !m_isLocalDb) {
        // May step past the last record; refreshRecord then brings the row back into range. Its
        // result is not used here, but the reason for a failure stays in m_recordFailure.
        m_externalSource->currentRow += 1;
        refreshRecord();
    } else if (m_isLocalDb) {
        // Stepping past the end is corrected in fillItemsFromRecord, which goes back to the last
        // record.
        m_vernier += 1;
        qDebug() << "m_vernier:" << m_vernier;
        fillItemsFromRecord();
    }
}

void CardType::previousRecord()
{
    if (m_externalSource && !m_isLocalDb) {
        // The lower end is held here, since refreshRecord corrects the row at the upper end.
        m_externalSource->currentRow = qMax(0, m_externalSource->currentRow - 1);
        refreshRecord();
    } else if (m_isLocalDb) {
        m_vernier = qMax(0, m_vernier - 1);
        fillItemsFromRecord();
    }
}

void CardType::toPrintStartRecord()
{
    if (m_externalSource && !m_isLocalDb) {
        // The start record counts from 1 and the row from 0, and nextRecord adds one. Start 5 sets
        // row 3, and the step lands on row 4, the fifth record.
        m_externalSource->currentRow = m_printStartRecord - 2;
        nextRecord();
    } else if (m_isLocalDb) {
        // Both branches land on the start record from the side the run comes from. For start 5, a
        // run backwards or of one record sets 5 and steps back to 4; a run forwards sets 3 and
        // steps on to 4.
        if (m_printStartRecord >= m_printEndRecord) {
            m_vernier = m_printStartRecord;
            previousRecord();
        } else {
            m_vernier = m_printStartRecord - 2;
            nextRecord();
        }
    }
}

void CardType::stepRecordForPrint()
{
    // Sent before the step, so listeners get the record the card is on now, not the next one.
    if (m_isLocalDb)
        emit vernierSignals(m_vernier);
    // An end before the start means the records run backwards; equal numbers count as forwards.
    if (m_printEndRecord < m_printStartRecord)
        emit PreviousRecordClick();
    else
        emit NextRecordClick();
}

// -------------------------------------------------------------- print flags ---

QMap<QString, QString> readPrintFlagSettings(const QString& path)
{
    QMap<QString, QString> result;
    // A missing file gives an empty map, which turns off both the skipping of printed records and
    // the write-back.
    if (!QFileInfo(path).isFile())
        return result;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const QString group = printFlagGroup();
    for (const QString& rawGroup : settings.childGroups()) {
        if (decodedName(rawGroup) != group)
            continue;
        // The comparison uses the decoded name, but QSettings has to be given the raw form it
        // listed.
        settings.beginGroup(rawGroup);
        for (const QString& rawKey : settings.childKeys()) {
            const QVariant stored = settings.value(rawKey);
            // An unquoted comma makes a list: the setting is its first part.
            QString value = stored.type() == QVariant::StringList ? stored.toStringList().value(0)
                                                                  : stored.toString();
            // Text from // onwards is a remark, so "1 // on" is read as 1. A value therefore
            // cannot contain // itself.
            const int comment = value.indexOf(QStringLiteral("//"));
            if (comment >= 0)
                value.truncate(comment);
            result.insert(decodedName(rawKey), value.trimmed());
        }
        settings.endGroup();
    }
    return result;
}

void CardType::loadPrintFlagSettings()
{
    m_printFlagSettings = readPrintFlagSettings(Tools::applicationDirectory + QStringLiteral("/printflag.ini"));
}

void CardType::skipPrintedRecords()
{
    // Skipping needs more than four settings to be present, whatever they are; the ones it uses
    // are checked by name below.
    if (!m_externalSource || m_printFlagSettings.size() <= 4)
        return;
    const QString table = m_printFlagSettings.value(keyTable());
    const QString markColumn = m_printFlagSettings.value(keyMarkColumn());
    const QString mark = m_printFlagSettings.value(keyMark());
    const QString force = m_printFlagSettings.value(keyForce());
    // Force set to 1 prints marked records again, so the cursor stays where it is.
    if (table.isEmpty() || markColumn.isEmpty() || mark.isEmpty() || force == QLatin1String("1"))
        return;
    // One read of the mark column, not one per row.
    const QStringList marks = m_externalSource->columnValuesCounted(table, markColumn);
    const int count = marks.size();
    // Searches forward from the current row. With the first two of three rows marked and the
    // cursor at 0, it moves to 2; when all remaining rows are marked it does not move. The index
    // in this list is used as the row number, so the mark table must hold its rows in the same
    // order as the card's records.
    for (int i = qMax(0, m_externalSource->currentRow); i < count; ++i) {
        if (marks.at(i).trimmed() != mark) {
            m_externalSource->currentRow = i;
            return;
        }
    }
}

// Returns an error text, or an empty string when the mark was written or there was nothing to do.
QString CardType::writeBackPrintFlag()
{
    if (!m_externalSource)
        return QString();
    SqlProtocol* source = m_externalSource;
    const int row = source->currentRow;
    const QString table = m_printFlagSettings.value(keyTable());
    const QString keyColumn = m_printFlagSettings.value(keyKeyColumn());
    const QString mark = m_printFlagSettings.value(keyMark());
    const QString timeColumn = m_printFlagSettings.value(keyTimeColumn());
    const QString markColumn = m_printFlagSettings.value(keyMarkColumn());
    if (m_printFlagSettings.value(keyWriteBack()) != QLatin1String("1"))
        return QString();

    QString error;
    // An empty connection name means there is no QSqlDatabase to work on, so the source's own
    // update calls are used.
    if (source->connectionName().isEmpty())
        return writeBackThroughSource(source, row, table, keyColumn, markColumn, mark, timeColumn);
    // The source's connection for this thread (the print job writes back
    // from its worker).
    QSqlDatabase handle = QSqlDatabase::database(source->connectionName(), false);
    // The connection is looked up without opening it; one that is closed is reported as an error,
    // not reopened.
    QSqlDriver* driver = handle.isOpen() ? handle.driver() : nullptr;
    if (!driver) {
        error = QStringLiteral("no open connection");
    } else {
        // Names come from a file the user edits: only names the database
        // lists go into a statement, quoted by its driver.
        const QStringList tables = handle.tables(QSql::Tables) + handle.tables(QSql::Views);
        if (!tables.contains(table)) {
            error = QStringLiteral("unknown table %1").arg(table);
        } else {
            const QSqlRecord record = handle.record(table);
            // All three columns have to be set and exist in the table. If several are wrong, the
            // last of them is named in the error.
            for (const QString& column : {keyColumn, markColumn, timeColumn}) {
                if (column.isEmpty() || record.indexOf(column) < 0)
                    error = QStringLiteral("unknown column %1").arg(column);
            }
        }
    }
    if (!error.isEmpty()) {
        qInfo().noquote() << "print flag write-back failed:" << error;
        return error;
    }
    // A name that is already quoted is left as it is, since quoting it twice would change the
    // name.
    auto quote = [driver](const QString& name, QSqlDriver::IdentifierType type) {
        return driver->isIdentifierEscaped(name, type) ? name : driver->escapeIdentifier(name, type);
    };
    const QString quotedTable = quote(table, QSqlDriver::TableName);

    // The key of the current row, in the order the source reads the table.
    const QString keyValue = source->value(table, keyColumn, row).toString().trimmed();
    // A row with an empty key is left unmarked and reports no error, because an empty key does not
    // identify a row.
    if (error.isEmpty() && !keyValue.isEmpty()) {
        // Just the quoted names are put into the statement; the values are bound. Every row with
        // this key is marked, so the key column should be unique if a single record is meant.
        const QString statement = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                                      .arg(quotedTable, quote(markColumn, QSqlDriver::FieldName),
                                           quote(timeColumn, QSqlDriver::FieldName),
                                           quote(keyColumn, QSqlDriver::FieldName));
        QSqlQuery query(handle);
        if (!query.prepare(statement)) {
            error = query.lastError().text();
        } else {
            // The values fill the question marks in order: mark, time, key.
            query.addBindValue(mark);
            query.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            query.addBindValue(keyValue);
            if (!query.exec())
                error = query.lastError().text();
        }
    }
    if (!error.isEmpty())
        qInfo().noquote() << "print flag write-back failed:" << error;
    return error;
}

QString CardType::writeBackThroughSource(SqlProtocol* source, int row, const QString& table,
                                         const QString& keyColumn, const QString& markColumn, const QString& mark,
                                         const QString& timeColumn)
{
    // A source without a Qt connection (the OLE DB workbooks) updates
    // through its own statements; only names it lists reach them.
    QString error;
    if (!source->tableNames().contains(table)) {
        error = QStringLiteral("unknown table %1").arg(table);
    } else {
        // Collects the column names, so all three can be checked before any update is sent.
        QStringList columns;
        for (const auto& field : source->fieldTypes(table))
            columns << field.first;
        for (const QString& column : {keyColumn, markColumn, timeColumn}) {
            if (column.isEmpty() || !columns.contains(column))
                error = QStringLiteral("unknown column %1").arg(column);
        }
    }
    if (error.isEmpty()) {
        const QString keyValue = source->value(table, keyColumn, row).toString().trimmed();
        if (keyValue.isEmpty())
            return QString();
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Mark and time are two separate updates. If the mark is refused the time is not tried; if
        // just the time is refused the mark stays written, and the error is returned all the same.
        if (!source->updateValue(table, keyColumn, keyValue, markColumn, mark)
            || !source->updateValue(table, keyColumn, keyValue, timeColumn, now))
            error = QStringLiteral("update of %1 refused").arg(table);
        // The update may move the source's cursor; the job's record stays.
        source->currentRow = row;
    }
    if (!error.isEmpty())
        qInfo().noquote() << "print flag write-back failed:" << error;
    return error;
}

QString CardType::writeUidToRecord(const QString& value)
{
    // The key values are in the write table's order; the cursor counts the
    // records of the table the card shows. When those differ, the printed
    // record's own key, read from the card's table, finds its row.
    const QString shown = boundTableName();
    // A card without bound objects has no shown table and is treated as showing the write table.
    const bool otherTable = !shown.isEmpty() && shown != m_uidTable;
    if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        QVariant key;
        if (otherTable && service->columnNames(shown).contains(m_uidKeyField)) {
            key = service->value(shown, m_uidKeyField, m_vernier);
        } else {
            // The cursor is an index into the key list here, so it is checked first. With 3 keys
            // and the cursor at 3, the message names record 4, as the operator counts from 1.
            if (m_vernier < 0 || m_vernier >= m_uidKeyValues.size())
                return tr("No key value for record %1.").arg(m_vernier + 1);
            key = m_uidKeyValues.at(m_vernier);
        }
        // What the local service returns is handed on unchanged, whereas the external branch makes
        // its own text from a bool.
        return service->updateValue(m_uidTable, m_uidKeyField, key, m_uidField, value);
    }
    if (!m_externalSource)
        return tr("数据更新失败");
    const int row = m_externalSource->currentRow;
    QVariant key;
    QStringList shownColumns;
    // The columns are listed just when they are needed. Otherwise the list stays empty and the
    // test below falls through to the stored keys.
    if (otherTable) {
        for (const auto& field : m_externalSource->fieldTypes(shown))
            shownColumns << field.first;
    }
    // The shown table has the key field, so the current record's own key is read there and the row
    // order of the write table does not matter.
    if (shownColumns.contains(m_uidKeyField)) {
        key = m_externalSource->value(shown, m_uidKeyField, row);
    } else {
        if (row < 0 || row >= m_uidKeyValues.size())
            return tr("No key value for record %1.").arg(row + 1);
        key = m_uidKeyValues.at(row);
    }
    const bool ok = m_externalSource->updateValue(m_uidTable, m_uidKeyField, key, m_uidField, value);
    return ok ? QString() : tr("数据更新失败");
}

void CardType::applyMagneticData(MagneticEntity* entity)
{
    if (!entity)
        return;
    // The three arrays run in parallel: index t holds the column, flag and text of track t + 1.
    // The pointers write straight into the caller's entity.
    const QString columns[3] = {m_trackField1, m_trackField2, m_trackField3};
    bool* flags[3] = {&entity->track1, &entity->track2, &entity->track3};
    QString* texts[3] = {&entity->trackData1, &entity->trackData2, &entity->trackData3};
    if (m_externalSource) {
        for (int t = 0; t < 3; ++t) {
            // A track without a column keeps the flag and text the entity came with, so fixed
            // track data is not lost. With no source at all, the whole entity stays unchanged.
            if (columns[t].isEmpty())
                continue;
            *flags[t] = true;
            *texts[t] = m_externalSource->value(m_magneticTable, columns[t], m_externalSource->currentRow).toString();
        }
    } else if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        // Does the same as the external branch, but takes the record at m_vernier.
        for (int t = 0; t < 3; ++t) {
            if (columns[t].isEmpty())
                continue;
            *flags[t] = true;
            *texts[t] = service->value(m_magneticTable, columns[t], m_vernier).toString();
        }
        // Track data is card holder data: never logged.
    }
}
