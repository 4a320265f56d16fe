#pragma once

#include <QHash>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>

#include "scenix/scenixenums.h"

class Canvas;
class QGraphicsItem;
class QUndoCommand;
class QUndoStack;
class ScenixPicture;
class ScenixPrototype;

// The bookkeeper of one face's card objects: the objects on the face and the
// ones commands took off it, their ids, the undo stack, the leading object
// of the selection and the face's edit requests.
class ObjManage : public QObject
{
    Q_OBJECT

public:
    enum AlignMode { AlignTop = 0, AlignBottom, AlignLeft, AlignRight, AlignVCenter, AlignHCenter };

    // Shows the crop dialog over the image with the target size; true and
    // the crop in *result when the user accepted it.
    using CropDialog = std::function<bool(const QImage& source, const QSize& target, QImage* result)>;

    explicit ObjManage(Canvas* scene);
    ~ObjManage() override;

    // Queries.
    Canvas* scene() const { return m_scene; }
    QUndoStack* undoStack() const { return m_undoStack; }
    QList<ScenixPrototype*> objList() const { return m_objList; }
    QList<ScenixPrototype*> removedList() const { return m_removedList; }
    QList<QGraphicsItem*> selectedItems() const;
    ScenixPrototype* leadingItem() const { return m_leadingItem; }
    // The ids of the objects on the face, sorted, one entry per object.
    QStringList objectIds() const;
    // The face's id list: the ids of its objects, on the face or taken off by
    // an undone addition, but not of those a delete or a cut took off, until
    // undo puts them back. This face's new objects may take the latter: its
    // own undo history never has both on the face at once.
    bool containsId(const QString& id) const;
    // The listed ids that contain the text (any case).
    QStringList idsMatching(const QString& text) const;
    // The ids held for the other face: of every object on this face or that
    // undo can bring back. The other face has an undo history of its own.
    bool containsHeldId(const QString& id) const;
    QStringList heldIdsMatching(const QString& text) const;
    ScenixPrototype* objectById(const QString& id) const;
    bool isIdUsedOnEitherFace(const QString& id);
    int paintMode() const { return m_paintMode; }
    bool isOverlayer() const { return m_isOverlayer; }

    // Commands and bookkeeping.
    void pushCommand(QUndoCommand* command);
    void clearUndoStack();
    void registerItem(ScenixPrototype* item);
    void assignNextZValue(ScenixPrototype* item);
    double nextZValue() const { return m_nextZValue; }
    void onItemAdded(ScenixPrototype* item);
    void onItemRemoved(ScenixPrototype* item);
    void forgetItem(ScenixPrototype* item);
    bool changeObjectId(const QString& newId, ScenixPrototype* item);
    QString generateObjectId(CanvasShape shape);
    void clearAll();
    void deleteRemovedItems();
    // Commands that can put an object back on the face hold it; once none
    // does, a removed object is freed and its id is free again.
    void holdItem(ScenixPrototype* item);
    void releaseItem(ScenixPrototype* item);
    void addAllItemsToScene();
    void setIsOverlayer(bool on) { m_isOverlayer = on; }

    // Face-wide switches.
    void setPaintMode(int mode);
    void setBarcodeEncoding(bool on);
    void refreshItemsGeometry();
    void refreshItemGeometry(ScenixPrototype* item);
    void updatePhysicalGeometry(ScenixPrototype* item);
    void updateBorderWidth(ScenixPrototype* item);

    void moveSelectionBy(const QPointF& stepMm);
    ScenixPrototype* cloneItem(ScenixPrototype* source);

    // Alignment and distribution of the selection.
    void alignSelection(int mode);
    void distributeVertical();
    void distributeHorizontal();

    void setCropDialog(CropDialog dialog) { m_cropDialog = std::move(dialog); }
    // The program's crop dialog, for every face that was given none of its
    // own: print-page faces and layers added later crop as well.
    static void setDefaultCropDialog(CropDialog dialog);

public Q_SLOTS:
    void onSelectionChanged();
    void onSelectAllRequested();
    void onCopyRequested();
    void onCutRequested();
    void onPasteRequested();
    void onDeleteRequested();
    void onUndoRequested();
    void onRedoRequested();
    void onClickedCropRequested(ScenixPicture* pictureObj);

Q_SIGNALS:
    void selectedObjChanged();
    void UHFObjEnableChanged(bool isEnable);
    void imageObjCropped(ScenixPicture* pictureObj, QImage croppedImg);
    bool isBothSideControlIdExist(const QString& strId);
    QStringList bothSideListOfControl(const QString& cntrlPrefix);

private:
    void connectItemSignals(ScenixPrototype* item);
    void updateLeadingItem();
    void distribute(bool vertical);
    QUndoCommand* recordMoved(ScenixPrototype* item, const QRectF& oldRect, QUndoCommand* parent);
    // The ids of the objects on the face or that undo can bring back;
    // listedOnly leaves out those a delete or a cut took off.
    QStringList heldIds(bool listedOnly) const;
    // Those of them that contain the text (any case), sorted.
    QStringList matchingIds(const QString& text, bool listedOnly) const;

    Canvas* m_scene;
    QUndoStack* m_undoStack;
    QList<ScenixPrototype*> m_objList;
    QList<ScenixPrototype*> m_removedList;
    QHash<ScenixPrototype*, int> m_holds;
    // Objects registered once; a redone addition only lists them again.
    QSet<ScenixPrototype*> m_registered;
    // Objects a delete or a cut took off, whose ids the face no longer lists.
    QSet<ScenixPrototype*> m_unlisted;
    double m_nextZValue = 0;
    ScenixPrototype* m_leadingItem = nullptr;
    QList<QGraphicsItem*> m_rememberedSelection;
    int m_paintMode = 0;
    bool m_isOverlayer = false;
    CropDialog m_cropDialog;
};

// The card object behind a scene item, null for any other item.
ScenixPrototype* asCardObject(QGraphicsItem* item);
