/*
 * Keeps the books of one face: which objects are on it, which are removed but can still return,
 * their ids, stacking order and undo stack. Editing requests become commands on that stack, and
 * the commands call back into onItemAdded, onItemRemoved and refreshItemGeometry as they run.
 * Objects on the face belong to the scene, removed ones to this manager, which frees them when the
 * last hold is released. Physical rectangles are the lasting geometry; scene positions and pixel
 * sizes are derived from them, so a change made in the scene has to be written back before a
 * refresh.
 */
#include "design/face/ObjManage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>
#include <algorithm>
#include <map>

#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/DeleteCommand.h"
#include "design/face/GeometryCommand.h"
#include "design/face/SceneBounds.h"
#include "design/face/ShapeMimeData.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

// Gives null for a null item and for items of other kinds, so callers can filter a mixed selection
// by the result. The type check is what makes the static_cast valid.
ScenixPrototype* asCardObject(QGraphicsItem* item)
{
    if (!item || item->type() != ScenixPrototype::Type)
        return nullptr;
    return static_cast<ScenixPrototype*>(item);
}

ObjManage::ObjManage(Canvas* scene) : QObject(scene), m_scene(scene), m_undoStack(new QUndoStack(this))
{
    // Qt accepts a limit only while the stack is empty, so it is set here. The 31st command pushes
    // out the oldest, and destroying that one may release a removed object for good.
    m_undoStack->setUndoLimit(30);
    connect(scene, &QGraphicsScene::selectionChanged, this, &ObjManage::onSelectionChanged);
}

ObjManage::~ObjManage()
{
    // Objects on the face go with the scene; the removed ones are ours.
    qDeleteAll(m_removedList);
}

QList<QGraphicsItem*> ObjManage::selectedItems() const
{
    return m_scene->selectedItems();
}

QStringList ObjManage::objectIds() const
{
    QStringList ids;
    ids.reserve(m_objList.size());
    for (ScenixPrototype* object : m_objList)
        ids.append(object->objID());
    ids.sort(Qt::CaseSensitive);
    return ids;
}

// Covers the objects on the face and the removed ones. With listedOnly, objects in m_unlisted are
// left out, so a deleted object's id looks free here while the other form still reports it.
QStringList ObjManage::heldIds(bool listedOnly) const
{
    QStringList ids;
    for (const QList<ScenixPrototype*>* list : {&m_objList, &m_removedList}) {
        for (ScenixPrototype* object : *list) {
            if (!listedOnly || !m_unlisted.contains(object))
                ids.append(object->objID());
        }
    }
    return ids;
}

// The filter finds the text anywhere in an id and ignores case, but the result is sorted with
// case, so capitals come before small letters.
QStringList ObjManage::matchingIds(const QString& text, bool listedOnly) const
{
    QStringList ids = heldIds(listedOnly).filter(text, Qt::CaseInsensitive);
    ids.sort(Qt::CaseSensitive);
    return ids;
}

bool ObjManage::containsId(const QString& id) const { return heldIds(true).contains(id); }

QStringList ObjManage::idsMatching(const QString& text) const { return matchingIds(text, true); }

bool ObjManage::containsHeldId(const QString& id) const { return heldIds(false).contains(id); }

QStringList ObjManage::heldIdsMatching(const QString& text) const { return matchingIds(text, false); }

ScenixPrototype* ObjManage::objectById(const QString& id) const
{
    for (ScenixPrototype* object : m_objList) {
        if (object->objID() == id)
            return object;
    }
    return nullptr;
}

// The signal is used as a question: its value is what the connected slot returns, and Qt yields
// false when nothing is connected.
bool ObjManage::isIdUsedOnEitherFace(const QString& id)
{
    return emit isBothSideControlIdExist(id);
}

// The stack takes ownership and runs redo before returning. It also destroys the commands that
// were undone and could have been redone, which may free objects they held.
void ObjManage::pushCommand(QUndoCommand* command)
{
    m_undoStack->push(command);
}

void ObjManage::clearUndoStack()
{
    m_undoStack->clear();
}

QString ObjManage::generateObjectId(CanvasShape shape)
{
    QString prefix;
    switch (shape) {
    case SHAPE_LINE: prefix = tr("Line_"); break;
    case SHAPE_RECT: prefix = tr("Rect_"); break;
    case SHAPE_ROUNDRECT: prefix = tr("RoundRect_"); break;
    case SHAPE_ELLIPSE: prefix = tr("Ellipse_"); break;
    case SHAPE_SIMPLE_TEXT: prefix = tr("SimpleText_"); break;
    case SHAPE_COUNTER: prefix = tr("Counter_"); break;
    case SHAPE_DATETIME: prefix = tr("Date_"); break;
    case SHAPE_PICTURE_FILE: prefix = tr("BrowseImag_"); break;
    case SHAPE_BARCODE_1D: prefix = tr("Barcode1D_"); break;
    case SHAPE_BARCODE_2D: prefix = tr("Barcode2D_"); break;
    case SHAPE_SIGNATURE: prefix = tr("Signature_"); break;
    case SHAPE_FINGERPRINT: prefix = tr("FingerPrint_"); break;
    case SHAPE_CAMERA: prefix = tr("Camera_"); break;
    case SHAPE_DATABASE_PICTURE: prefix = tr("DatabaseImage_"); break;
    case SHAPE_UHF_RFID: prefix = tr("UHF_RFID_"); break;
    default: break;
    }
    // Numbering starts at the count of ids received and climbs past those in use, without filling
    // gaps. If the answer is Rect_0 and Rect_2, the count 2 gives Rect_2, which is taken, so the
    // result is Rect_3.
    const QStringList taken = emit bothSideListOfControl(prefix);
    int n = taken.size();
    QString candidate = prefix + QString::number(n);
    while (taken.contains(candidate, Qt::CaseSensitive))
        candidate = prefix + QString::number(++n);
    return candidate;
}

// Takes an object into the books once; a repeated call returns early, so its signals are not
// connected twice. The mark in m_registered outlasts a removal and goes only when the object is
// deleted, which is why a returning object passes through onItemAdded instead.
void ObjManage::registerItem(ScenixPrototype* item)
{
    if (!item || m_registered.contains(item))
        return;
    m_registered.insert(item);
    m_unlisted.remove(item);
    item->setIsGrayscaleMode(m_isOverlayer);
    connectItemSignals(item);
    if (item->objID().isEmpty() && !(emit isBothSideControlIdExist(QString())))
        item->setObjID(generateObjectId(item->objShape()));
    if (!m_objList.contains(item))
        m_objList.append(item);
    m_removedList.removeOne(item);
    // Advances by at least one and never falls below the item's own value: from 3, an item at 1
    // gives 4 and an item at 7 gives 7.
    m_nextZValue = qMax(m_nextZValue + 1, item->zValue());
}

// Connects signal to signal, so a request from an object leaves the canvas as the canvas's own and
// listeners need not know the single objects.
void ObjManage::connectItemSignals(ScenixPrototype* item)
{
    switch (item->objType()) {
    case OBJ_PICTURE:
        if (auto* picture = qobject_cast<ScenixPicture*>(item)) {
            connect(picture, &ScenixPicture::requestOpenFileDlg, m_scene, &Canvas::requestOpenFileDlg);
            connect(picture, &ScenixPicture::requestOpenSignature, m_scene, &Canvas::requestOpenSignature);
            connect(picture, &ScenixPicture::requestOpenFingerprint, m_scene, &Canvas::requestOpenFingerprint);
            connect(picture, &ScenixPicture::requestOpenCamera, m_scene, &Canvas::requestOpenCamera);
            connect(picture, &ScenixPicture::requestOpenUHFRFID, m_scene, &Canvas::requestOpenUHFRFID);
        }
        break;
    case OBJ_BARCODE:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(item))
            connect(barcode, &ScenixBarcode::requestTextPopup, m_scene, &Canvas::requestTextPopup);
        break;
    case OBJ_TEXT:
        if (auto* text = qobject_cast<ScenixText*>(item))
            connect(text, &ScenixText::requestTextPopup, m_scene, &Canvas::requestTextPopup);
        break;
    default:
        break;
    }
}

void ObjManage::assignNextZValue(ScenixPrototype* item)
{
    item->setObjzValue(m_nextZValue);
    m_nextZValue += 1;
}

void ObjManage::onItemAdded(ScenixPrototype* item)
{
    // Back on the face, its id is listed again: a new object of this face
    // must not take it.
    m_unlisted.remove(item);
    m_removedList.removeOne(item);
    if (!m_objList.contains(item))
        m_objList.append(item);
}

// From here on the manager owns the object, since the scene gives up ownership in removeItem. The
// check keeps it from being listed, and later deleted, twice.
void ObjManage::onItemRemoved(ScenixPrototype* item)
{
    if (!m_removedList.contains(item))
        m_removedList.append(item);
    m_objList.removeOne(item);
}

// Does not add the object to the removed list; that is onItemRemoved's part. Between this call and
// the first redo of a new DeleteCommand the object is in neither list, so the two belong close
// together.
void ObjManage::forgetItem(ScenixPrototype* item)
{
    // Its id leaves the face's list; the other face still sees it held while
    // undo can bring the object back.
    m_objList.removeOne(item);
    m_unlisted.insert(item);
}

// Fails for an object that is not on this face and for an id the slot reports as used; the
// object's id is unchanged in both cases.
bool ObjManage::changeObjectId(const QString& newId, ScenixPrototype* item)
{
    if (!m_objList.contains(item))
        return false;
    if (emit isBothSideControlIdExist(newId))
        return false;
    item->setObjID(newId);
    return true;
}

void ObjManage::clearAll()
{
    // The selection is cleared while the objects still exist, because the change runs
    // updateLeadingItem, which touches them.
    m_scene->clearSelection();
    m_leadingItem = nullptr;
    m_rememberedSelection.clear();
    // The id list empties; removed objects wait for deleteRemovedItems.
    m_unlisted = QSet<ScenixPrototype*>(m_removedList.cbegin(), m_removedList.cend());
    // A copy is walked because the loop takes entries out of m_objList. Deleting an item also
    // takes it out of its scene, so the scene's clear below meets only what is left.
    const QList<ScenixPrototype*> objects = m_objList;
    for (ScenixPrototype* object : objects) {
        m_objList.removeOne(object);
        m_registered.remove(object);
        delete object;
    }
    m_nextZValue = 0;
    m_scene->clear();
}

// Counts the commands that need the object. On delete, undo and delete again, the second
// DeleteCommand raises its count to 2 before the push destroys the first and lowers it to 1, so
// the object stays held.
void ObjManage::holdItem(ScenixPrototype* item)
{
    if (item)
        ++m_holds[item];
}

// Frees the object only when the last hold goes and it is in the removed list at that time. Every
// pointer kept here is dropped before the delete, so none is left dangling. An object without a
// hold is ignored.
void ObjManage::releaseItem(ScenixPrototype* item)
{
    auto it = m_holds.find(item);
    if (it == m_holds.end())
        return;
    if (--it.value() > 0)
        return;
    m_holds.erase(it);
    // On a face the scene owns it; removed, nothing can bring it back.
    if (!m_removedList.removeOne(item))
        return;
    m_registered.remove(item);
    m_unlisted.remove(item);
    if (m_leadingItem == item)
        m_leadingItem = nullptr;
    m_rememberedSelection.removeAll(item);
    delete item;
}

// Deletes without looking at the holds, so no command that could bring these objects back may run
// afterwards. A release that comes later finds the object in no list and merely drops its count.
void ObjManage::deleteRemovedItems()
{
    const QList<ScenixPrototype*> objects = m_removedList;
    m_removedList.clear();
    for (ScenixPrototype* object : objects) {
        m_registered.remove(object);
        m_unlisted.remove(object);
        if (m_leadingItem == object)
            m_leadingItem = nullptr;
        m_rememberedSelection.removeAll(object);
        delete object;
    }
}

void ObjManage::addAllItemsToScene()
{
    for (ScenixPrototype* object : m_objList) {
        // Objects already in this scene are passed over, so the call can be repeated.
        if (object->scene() != m_scene)
            m_scene->addItem(object);
    }
}

void ObjManage::setPaintMode(int mode)
{
    m_paintMode = mode;
    for (ScenixPrototype* object : m_objList)
        object->setPaintMode(Paint_Mode(mode));
}

void ObjManage::setBarcodeEncoding(bool on)
{
    for (ScenixPrototype* object : m_objList) {
        if (object->objType() == OBJ_BARCODE) {
            if (auto* barcode = qobject_cast<ScenixBarcode*>(object))
                barcode->zintWrapper()->setIsToEncode(on);
        }
    }
}

void ObjManage::refreshItemsGeometry()
{
    for (ScenixPrototype* object : m_objList)
        refreshItemGeometry(object);
}

// Rebuilds what is shown from the physical values. The placement comes first, then the pixel sizes
// of borders, fonts and barcode parts that follow from the scale. Changes made only in the scene
// are overwritten, so call updatePhysicalGeometry before this to keep them.
void ObjManage::refreshItemGeometry(ScenixPrototype* item)
{
    m_scene->placeItemFromPhysical(item);
    switch (item->objType()) {
    case OBJ_TEXT:
        updateBorderWidth(item);
        if (auto* text = qobject_cast<ScenixText*>(item)) {
            text->syncFontPixSz();
            text->updateTextAll();
        }
        break;
    case OBJ_LINE:
    case OBJ_SHAPE:
        updateBorderWidth(item);
        break;
    case OBJ_PICTURE:
        updateBorderWidth(item);
        if (auto* picture = qobject_cast<ScenixPicture*>(item))
            picture->updatePictureDisplayRect();
        break;
    case OBJ_BARCODE:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
            if (barcode->hasReadableTxt())
                barcode->syncReadableTextPixSz();
            barcode->syncGuardBarPixSz();
        }
        break;
    default:
        break;
    }
}

void ObjManage::updatePhysicalGeometry(ScenixPrototype* item)
{
    m_scene->updatePhysicalFromScene(item);
}

void ObjManage::updateBorderWidth(ScenixPrototype* item)
{
    // The range test relies on the order of the object type values; a type outside it keeps its
    // border width and is only repainted.
    if (item->objType() >= OBJ_TEXT && item->objType() <= OBJ_PICTURE)
        item->setObjBorderWidthPix(m_scene->mmToScene(item->objBorderWidthPhy()));
    item->update();
}

// Moves along one axis per call: x wins when it is not zero, so a step of (1,2) shifts by 1 in x
// and ignores the 2. Only the physical rectangle is changed here; the scene follows when the
// pushed command runs its redo and refreshes the object.
void ObjManage::moveSelectionBy(const QPointF& stepMm)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* object = asCardObject(item);
        if (!object || object->isProtect())
            continue;
        const QRectF old = object->phyRect();
        QRectF moved = old;
        if (stepMm.x() != 0)
            moved.moveLeft(old.x() + stepMm.x());
        else
            moved.moveTop(old.y() + stepMm.y());
        // Must come before the command is built, as its constructor reads the new rectangle from
        // the object.
        object->setPhyRect(moved);
        pushCommand(new GeometryCommand(object, old, object->getPhyBoundingRectWidth(),
                                        object->getPhyBoundingRectHeight(), this));
    }
}

void ObjManage::onSelectionChanged()
{
    updateLeadingItem();
    emit selectedObjChanged();
}

// Picks the object that alignSelection uses as its reference. A selected item that is grabbing the
// mouse wins. Otherwise it is the last selected item that was not in the remembered selection:
// with A and B remembered and A, B and C selected, C leads. If nothing is new, the first selected
// item leads. An empty selection leaves the previous leader in place.
void ObjManage::updateLeadingItem()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    QGraphicsItem* grabber = m_scene->mouseGrabberItem();
    if (grabber && grabber->isSelected()) {
        for (QGraphicsItem* item : selected) {
            if (ScenixPrototype* object = asCardObject(item))
                object->setLeadingFlag(false);
        }
        m_leadingItem = asCardObject(grabber);
        if (m_leadingItem)
            m_leadingItem->setLeadingFlag(true);
        return;
    }
    if (selected.isEmpty())
        return;
    QGraphicsItem* candidate = nullptr;
    for (QGraphicsItem* item : selected) {
        if (ScenixPrototype* object = asCardObject(item))
            object->setLeadingFlag(false);
        if (!m_rememberedSelection.contains(item))
            candidate = item;
    }
    if (!candidate)
        candidate = selected.first();
    m_leadingItem = asCardObject(candidate);
    if (m_leadingItem)
        m_leadingItem->setLeadingFlag(true);
    m_rememberedSelection = selected;
}

void ObjManage::onSelectAllRequested()
{
    for (ScenixPrototype* object : m_objList)
        object->setSelected(true);
}

void ObjManage::onDeleteRequested()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    // One parent holds all the deletions, so a single undo brings the whole selection back. Its
    // children run in order on redo and in reverse on undo.
    auto* parent = new QUndoCommand;
    // The loop works on the list taken above, so clearing the selection does not lose the objects
    // to delete.
    m_scene->clearSelection();
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* object = asCardObject(item);
        if (!object || object->isProtect())
            continue;
        forgetItem(object);
        new DeleteCommand(object, m_scene, parent);
    }
    pushCommand(parent);
    m_scene->setChanged(true);
}

void ObjManage::onUndoRequested()
{
    m_undoStack->undo();
    // An undo can change an object without changing the selection, so listeners are told
    // explicitly.
    emit selectedObjChanged();
}

void ObjManage::onRedoRequested()
{
    m_undoStack->redo();
    emit selectedObjChanged();
}

namespace {
// A function-local static is built on first use, so the default can be set before any manager
// exists, and all managers share it.
ObjManage::CropDialog& defaultCropDialog()
{
    static ObjManage::CropDialog dialog;
    return dialog;
}
} // namespace

void ObjManage::setDefaultCropDialog(CropDialog dialog)
{
    defaultCropDialog() = std::move(dialog);
}

void ObjManage::onClickedCropRequested(ScenixPicture* pictureObj)
{
    // A dialog set on this manager goes before the shared default; with neither, or without a
    // picture, the request does nothing. The cropped image is passed on by signal and the picture
    // itself is left unchanged here.
    const CropDialog& dialog = m_cropDialog ? m_cropDialog : defaultCropDialog();
    if (!pictureObj || !dialog)
        return;
    // The shape the picture shows, also when dragged past its opposite side:
    // the crop's proportion has no negative side.
    const QRectF r = pictureObj->boundingRect();
    QImage cropped;
    if (dialog(pictureObj->pictureImage(), QSize(qRound(r.width()), qRound(r.height())), &cropped))
        emit imageObjCropped(pictureObj, cropped);
}

// Builds a second object of the same type and shape, with content first and shared properties
// after. The result is put in no list and no scene here, so the caller has to take it over. Null
// comes back for a null source or when the factory makes nothing, and callers skip it.
ScenixPrototype* ObjManage::cloneItem(ScenixPrototype* source)
{
    if (!source)
        return nullptr;
    ScenixPrototype* copy = CanvasFactory::factory(source->objType(), source->objShape());
    if (!copy)
        return nullptr;
    switch (source->objType()) {
    case OBJ_PICTURE: {
        auto* from = qobject_cast<ScenixPicture*>(source);
        auto* to = qobject_cast<ScenixPicture*>(copy);
        if (from && to) {
            to->setPictureProperties(from->pictureProperties());
            to->setPictureImage(from->pictureImage());
            to->updatePictureDisplayRect();
        }
        break;
    }
    case OBJ_BARCODE: {
        auto* from = qobject_cast<ScenixBarcode*>(source);
        auto* to = qobject_cast<ScenixBarcode*>(copy);
        if (from && to) {
            to->setBarcodeProperties(from->barcodeProperties());
            to->zintWrapper()->setProperties(from->zintWrapper()->getProperties());
        }
        break;
    }
    case OBJ_TEXT: {
        auto* from = qobject_cast<ScenixText*>(source);
        auto* to = qobject_cast<ScenixText*>(copy);
        if (from && to) {
            to->setTextProperties(from->textProperties());
            m_scene->updatePhysicalFromScene(to);
            to->syncFontPixSz();
            to->updateTextAll();
        }
        break;
    }
    default:
        break;
    }
    copy->setIsProtect(source->isProtect());
    copy->setPrototypeProperties(source->getPrototypeProperties());
    copy->setObjRotateAngle(copy->objIniAngle());
    // The rectangle goes in before the refresh, which computes the copy's place and pixel sizes
    // from it.
    copy->setPhyRect(source->phyRect());
    refreshItemGeometry(copy);
    copy->updateObjFillStyle();
    copy->updateObjOutLineStyle();
    copy->setPaintMode(source->paintMode());
    return copy;
}

// The clipboard receives clones, so later edits or deletion of the originals do not alter what is
// pasted. Items that are not card objects reach cloneItem as null and drop out.
void ObjManage::onCopyRequested()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QList<ScenixPrototype*> copies;
    for (QGraphicsItem* item : selected) {
        if (ScenixPrototype* copy = cloneItem(asCardObject(item)))
            copies.append(copy);
    }
    QGuiApplication::clipboard()->setMimeData(new ShapeMimeData(copies), QClipboard::Clipboard);
}

void ObjManage::onCutRequested()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    auto* parent = new QUndoCommand;
    QList<ScenixPrototype*> copies;
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* object = asCardObject(item);
        if (!object || object->objShape() == SHAPE_UHF_RFID)
            continue;
        // Cloned while the object is still on the face, since the pushed deletion hides and
        // removes it.
        if (ScenixPrototype* copy = cloneItem(object))
            copies.append(copy);
        forgetItem(object);
        new DeleteCommand(object, m_scene, parent);
    }
    QGuiApplication::clipboard()->setMimeData(new ShapeMimeData(copies), QClipboard::Clipboard);
    // The face is not marked: the work space counts the step on the undo
    // stack, and undoing the cut gives the face back as it was.
    pushCommand(parent);
}

void ObjManage::onPasteRequested()
{
    m_scene->clearSelection();
    // The cast succeeds only for data this program put on the clipboard itself; content from other
    // programs gives null and nothing is pasted.
    const auto* data = qobject_cast<const ShapeMimeData*>(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    if (!data)
        return;
    auto* parent = new QUndoCommand;
    const QColor black(0, 0, 0, 255);
    for (ScenixPrototype* source : data->objects()) {
        if (!source || source->objShape() == SHAPE_UHF_RFID)
            continue;
        // Each paste clones the clipboard's objects again, so the same content can be pasted
        // several times without two faces or places sharing an object.
        ScenixPrototype* copy = cloneItem(source);
        if (!copy)
            continue;
        if (copy->objType() == OBJ_LINE || copy->objType() == OBJ_SHAPE)
            updateBorderWidth(copy);
        if (m_isOverlayer) {
            const int shape = copy->objShape();
            // On an overlay face, shapes, barcodes and texts turn black. The range tests depend on
            // the order of the shape values, so a new shape put between them falls under the same
            // rule.
            if (shape >= SHAPE_LINE && shape <= SHAPE_ELLIPSE) {
                copy->setObjBorderColor(black.rgba());
                copy->updateObjOutLineStyle();
                copy->update();
            } else if (shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D) {
                if (auto* barcode = qobject_cast<ScenixBarcode*>(copy))
                    barcode->zintWrapper()->setFgColor(black);
            } else if (shape >= SHAPE_SIMPLE_TEXT && shape <= SHAPE_DATETIME) {
                if (auto* text = qobject_cast<ScenixText*>(copy)) {
                    text->setFontColor(black.rgba());
                    text->updateTextItemTextColor();
                }
            }
        }
        new AddCommand(copy, m_scene, parent);
        copy->updateObjRotation();
        copy->setSelected(true);
    }
    pushCommand(parent);
    m_scene->setChanged(true);
}

// Writes the scene position back to the physical values before building the command, which reads
// its new state from the object. oldRect must have been read before the move. The size is passed
// as the old one because a move leaves it alone. The caller pushes the result or gives it a
// parent.
QUndoCommand* ObjManage::recordMoved(ScenixPrototype* item, const QRectF& oldRect, QUndoCommand* parent)
{
    m_scene->updatePhysicalFromScene(item);
    return new GeometryCommand(item, oldRect, item->getPhyBoundingRectWidth(), item->getPhyBoundingRectHeight(), this,
                               parent);
}

// Moves the other selected objects to the leading one, as one undo step. Protected objects and the
// leader stay put, and an unknown mode skips the object before anything is recorded.
void ObjManage::alignSelection(int mode)
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (!m_leadingItem || selected.isEmpty())
        return;
    auto* parent = new QUndoCommand;
    const QRectF R = itemSceneBoundingRect(m_leadingItem);
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* object = asCardObject(item);
        if (!object || object == m_leadingItem || object->isProtect())
            continue;
        QPointF c = object->sceneBoundingRect().center();
        const QRectF E = itemSceneBoundingRect(object);
        switch (mode) {
        // The centre is placed at the leader's edge plus the object's own distance from edge to
        // centre. With the leader's top at 100 and an object whose top is 40 and centre 55, the
        // centre goes to 115 and the top lands on 100. The other edges work alike.
        case AlignTop: c.setY(R.top() + qAbs(E.top() - c.y())); break;
        case AlignBottom: c.setY(R.bottom() - qAbs(E.bottom() - c.y())); break;
        case AlignLeft: c.setX(R.left() + qAbs(E.left() - c.x())); break;
        case AlignRight: c.setX(R.right() - qAbs(E.right() - c.x())); break;
        // AlignVCenter shares a vertical centre line, so it changes x, and AlignHCenter changes y.
        case AlignVCenter: c.setX(R.left() + R.width() / 2); break;
        case AlignHCenter: c.setY(R.top() + R.height() / 2); break;
        default: continue;
        }
        const QRectF old = object->phyRect();
        // setObjCenter is given the point in the object's own coordinates, hence the mapping from
        // the scene.
        object->setObjCenter(object->mapFromScene(c));
        recordMoved(object, old, parent);
    }
    pushCommand(parent);
}

void ObjManage::distributeVertical()
{
    distribute(true);
}

void ObjManage::distributeHorizontal()
{
    distribute(false);
}

namespace {

// These three read a point or rectangle along the chosen axis, so one routine serves both
// directions.
double along(const QPointF& p, bool vertical) { return vertical ? p.y() : p.x(); }
double lowEdge(const QRectF& r, bool vertical) { return vertical ? r.top() : r.left(); }
double highEdge(const QRectF& r, bool vertical) { return vertical ? r.bottom() : r.right(); }

QRectF frameRect(ScenixPrototype* object)
{
    // An object dragged past its opposite side has a negative width or height; normalizing puts
    // its low and high edges in the right order.
    return object->mapRectToScene(object->boundingRect().normalized());
}

}

// Spreads the objects between the two outermost ones so that the gaps become equal. Fewer than
// three leave nothing to spread. With objects of size 10 centred at 10, 30 and 100, the room runs
// from 15 to 95, the gaps are (80 - 10) / 2 = 35, and the middle centre goes to 15 + 35 + 5 = 55.
void ObjManage::distribute(bool vertical)
{
    QList<ScenixPrototype*> objects;
    for (QGraphicsItem* item : selectedItems()) {
        if (ScenixPrototype* object = asCardObject(item))
            objects.append(object);
    }
    const int n = objects.size();
    if (n < 3)
        return;
    QVector<double> C;
    for (ScenixPrototype* object : objects)
        C.append(along(object->sceneBoundingRect().center(), vertical));
    std::sort(C.begin(), C.end());
    const double first = C.first(), last = C.last();

    // The room between the two extreme objects: from the far edge of the
    // first to the near edge of the last. Every extreme object met before
    // the scan stops sets its edge, so the last of equal centres counts.
    double T = 0, B = 0;
    bool haveT = false, haveB = false;
    for (ScenixPrototype* object : objects) {
        const double c = along(object->sceneBoundingRect().center(), vertical);
        if (haveT && haveB && c != first && c != last)
            break;
        const QRectF edgeRect = object->objType() == OBJ_LINE ? itemSceneBoundingRect(object) : frameRect(object);
        if (c == first) {
            T = highEdge(edgeRect, vertical);
            haveT = true;
        }
        if (c == last) {
            B = lowEdge(edgeRect, vertical);
            haveB = true;
        }
    }
    const double span = qAbs(B - T);

    QVector<double> U(n, 0.0), L(n, 0.0);
    // Exact comparison works because both sides come from the same calculation on an object not
    // yet moved.
    auto indexOf = [&C](double c) { return int(std::find(C.begin(), C.end(), c) - C.begin()); };
    for (ScenixPrototype* object : objects) {
        const double c = along(object->sceneBoundingRect().center(), vertical);
        if (object->isProtect() || c == first || c == last)
            continue;
        const int k = indexOf(c);
        const QRectF E = itemSceneBoundingRect(object);
        // By rank in the sorted centres, U takes the part of the object before its centre and L
        // the part after it, for edges and centre on the same side of zero.
        U[k] = qAbs(qAbs(c) - qAbs(lowEdge(E, vertical)));
        L[k] = qAbs(qAbs(highEdge(E, vertical)) - qAbs(c));
    }
    double sizes = 0;
    for (int k = 1; k <= n - 2; ++k)
        sizes += U[k] + L[k];
    // n objects have n - 1 gaps. When the inner objects need more than the room there is, the gap
    // is negative and they overlap evenly.
    const double gap = (span - sizes) / (n - 1);

    for (ScenixPrototype* object : objects) {
        if (object->isProtect())
            continue;
        const QRectF old = object->phyRect();
        QPointF centre = object->sceneBoundingRect().center();
        const double c = along(centre, vertical);
        if (c != first && c != last) {
            const int k = indexOf(c);
            double before = 0;
            for (int j = 1; j < k; ++j)
                before += U[j] + L[j];
            // Adds up the gaps and sizes that come before, then the object's own near half. With T
            // at 15, a gap of 10 and inner objects of size 10, rank 2 gives 15 + 20 + 10 + 5 = 50.
            const double target = T + k * gap + before + U[k];
            if (vertical)
                centre.setY(target);
            else
                centre.setX(target);
            object->setObjCenter(object->mapFromScene(centre));
        }
        // Pushed one by one without a parent, and for the unmoved outermost objects too, unlike
        // the single step of alignSelection.
        pushCommand(recordMoved(object, old, nullptr));
    }
}
