/*
 * Shows property panels for the current selection and hands them the objects to edit. Panels are
 * made on demand: part() looks in m_made and calls makePart() for an empty slot, which wires the
 * panel's signals, places it in the layout and gives it the workspace if one was set. Each
 * selection change first hides and empties the made panels, then goes by the count: one object
 * gets panels by its shape, several get a smaller set if they share an editable shape. The Kind
 * value is both the index into m_made and the panel's rank in the layout.
 */
#include "properties/AttributeContainer.h"

#include <QBoxLayout>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "scenix/scenixprototype.h"

const QList<int>& AttributeContainer::multiEditShapes()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers.
    static const QList<int> shapes{SHAPE_LINE, SHAPE_RECT, SHAPE_ROUNDRECT, SHAPE_ELLIPSE, SHAPE_SIMPLE_TEXT};
    return shapes;
}

// Fixes the two ends of the layout: the card information panel first and a stretch last.
// makePart() counts on this when it works out where a panel goes between them.
AttributeContainer::AttributeContainer(QWidget* parent)
    : PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("0"), QStringLiteral("#d3d3d3"),
                    QStringLiteral("0"), QStringLiteral("0"), parent)
    , m_cardInfoExpandable(new CardInfoExpandable)
{
    boxLayout()->setContentsMargins(0, 0, 0, 0);
    boxLayout()->setSpacing(0);
    addWidget(m_cardInfoExpandable);
    addStretch(1);

    // The record panel may not be made yet: asking for it makes it, so the
    // record still reaches it.
    connect(m_cardInfoExpandable, &CardInfoExpandable::recordChangedRequest, this,
            [this](int row) { databaseInfoExpandable()->setRowSilently(row); });
}

// The getters are const but may have to create a panel, hence the const_cast. Even a plain getter
// call can therefore add a hidden widget to the layout.
AbstractPart* AttributeContainer::part(Kind kind) const
{
    if (AbstractPart* made = m_made[kind])
        return made;
    return const_cast<AttributeContainer*>(this)->makePart(kind);
}

AbstractPart* AttributeContainer::makePart(Kind kind)
{
    AbstractPart* made = nullptr;
    switch (kind) {
    case Geometry:
        made = new GeometryPart(false);
        break;
    case LineGeometry:
        made = new LineGeometryPart(false);
        break;
    case Typography: {
        auto* typography = new TypographyPart(false);
        connect(typography, &TypographyPart::colorPopupRequest, this, &AttributeContainer::colorPopupRequest);
        made = typography;
        break;
    }
    case Barcode: {
        auto* barcode = new BarcodePart(false);
        connect(barcode, &BarcodePart::colorPopupRequest, this, &AttributeContainer::colorPopupRequest);
        made = barcode;
        break;
    }
    case LineStyle: {
        auto* lineStyle = new LineStylePart(false);
        connect(lineStyle, &LineStylePart::colorPopupRequest, this, &AttributeContainer::colorPopupRequest);
        made = lineStyle;
        break;
    }
    case Picture: {
        auto* picture = new PicturePart(false);
        connect(picture, &PicturePart::gradientColorPopupRequest, this,
                &AttributeContainer::gradientColorPopupRequest);
        // Goes through the getter rather than a stored pointer, so ticking the path box makes the
        // database panel if there is none yet.
        connect(picture, &PicturePart::pathCheckChanged, this,
                [this](bool checked) { databaseInfoExpandable()->onPathCheckChanged(checked); });
        made = picture;
        break;
    }
    case TextCounter:
        made = new TextCounterPart(false);
        break;
    case BarcodeCounter:
        made = new BarcodeCounterPart(false);
        break;
    case TextDateTime:
        made = new TextDateTimePart(false);
        break;
    case BarcodeDateTime:
        made = new BarcodeDateTimePart(false);
        break;
    case FillingColor: {
        auto* filling = new FillingColorPart(false);
        connect(filling, &FillingColorPart::colorPopupRequest, this, &AttributeContainer::colorPopupRequest);
        connect(filling, &FillingColorPart::gradientColorPopupRequest, this,
                &AttributeContainer::gradientColorPopupRequest);
        made = filling;
        break;
    }
    case OutlineAndShape: {
        auto* outline = new OutlineAndShapePart(false);
        connect(outline, &OutlineAndShapePart::colorPopupRequest, this, &AttributeContainer::colorPopupRequest);
        made = outline;
        break;
    }
    case Rotation:
        made = new RotationPart(false);
        break;
    case DatabaseInfo: {
        auto* database = new DatabaseInfoExpandable(false);
        // The other direction of the link set up in the constructor: there a record change moves
        // the database row, here a row change updates the card information panel.
        connect(database, &DatabaseInfoExpandable::rowFieldVernierChangedRequest, m_cardInfoExpandable,
                &CardInfoExpandable::setRecordValueSilently);
        made = database;
        break;
    }
    // KindCount is the array size, not a panel, so it leaves before made is dereferenced below.
    case KindCount:
        return nullptr;
    }
    // Hidden before it joins the layout, so it only shows when asked to.
    made->hide();
    // Counts the made panels of lower rank, so the layout order doesn't depend on the order of
    // creation. With Geometry made and LineGeometry not, Typography (kind 2) gets 1 + 1 = 2, right
    // after Geometry.
    int index = 1; // after the card information panel
    for (int k = 0; k < kind; ++k)
        if (m_made[k])
            ++index;
    boxLayout()->insertWidget(index, made);
    m_made[kind] = made;
    // The flag tells "never set" from "set to null". A panel made before setWorkSpace() is served
    // by the loop there; one made later gets the space here.
    if (workSpaceSet) {
        if (kind == DatabaseInfo)
            static_cast<DatabaseInfoExpandable*>(made)->setRecordWorkSpace(workSpace);
        else
            made->setWorkSpace(workSpace);
    }
    return made;
}

const QList<AbstractPart*>& AttributeContainer::parts() const
{
    // Filled once, when every panel is made: a caller looping over the list
    // may ask for it again.
    if (m_parts.size() != KindCount) {
        // Built in a local list and assigned once complete, so m_parts is either empty or full.
        // Later calls leave it untouched and a running loop keeps its iterators.
        QList<AbstractPart*> all;
        for (int k = 0; k < KindCount; ++k)
            all << part(Kind(k));
        m_parts = all;
    }
    return m_parts;
}

int AttributeContainer::madePartCount() const
{
    int count = 0;
    for (AbstractPart* made : m_made)
        count += made ? 1 : 0;
    return count;
}

// Skips empty slots instead of calling part(), so binding a card makes no panels. The database
// panel takes its space through setRecordWorkSpace(), as in makePart().
void AttributeContainer::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    workSpaceSet = true;
    m_cardInfoExpandable->setWorkSpace(space);
    for (int k = 0; k < KindCount; ++k) {
        if (!m_made[k])
            continue;
        if (k == DatabaseInfo)
            static_cast<DatabaseInfoExpandable*>(m_made[k])->setRecordWorkSpace(space);
        else
            m_made[k]->setWorkSpace(space);
    }
    installCropDialog();
}

// Sets the default first, then gives the factory to the managers the card already has. Without a
// card only the default is set. A card with two overlays yields 2 + 2 * 2 = 6 faces, of which null
// ones are skipped.
void AttributeContainer::installCropDialog()
{
    ObjManage::setDefaultCropDialog(CropWidget::factory());
    CardType* card = workSpace ? workSpace->cardType() : nullptr;
    if (!card)
        return;
    QList<Canvas*> faces{card->frontCanvas(), card->backCanvas()};
    for (int i = 0; i < card->overlayerIds().size(); ++i)
        faces << card->frontOverlayer(i) << card->backOverlayer(i);
    for (Canvas* face : faces)
        if (face && face->objManage())
            face->objManage()->setCropDialog(CropWidget::factory());
}

// Clears both the single object and the list, because showFor() sets just one of them and the
// panel may have been used the other way last time.
void AttributeContainer::hideAllParts()
{
    for (AbstractPart* part : m_made) {
        if (!part)
            continue;
        part->hide();
        part->setObj(nullptr);
        part->setObjs({});
    }
}

void AttributeContainer::showFor(Kind kind, ScenixPrototype* object)
{
    // The local variable hides the method of the same name, so this-> is required.
    AbstractPart* part = this->part(kind);
    part->show();
    part->setObj(object);
}

void AttributeContainer::showFor(Kind kind, const QVector<ScenixPrototype*>& objects)
{
    AbstractPart* part = this->part(kind);
    part->show();
    part->setObjs(objects);
}

// Hiding comes before the checks, so a missing manager or an empty selection ends with no panel
// shown.
void AttributeContainer::onSelectedObjChanged()
{
    hideAllParts();
    ObjManage* manage = workSpace ? workSpace->objManage() : nullptr;
    if (!manage)
        return;
    const int count = manage->selectedItems().size();
    if (count == 1) {
        selectedObj = manage->leadingItem();
        showPartsForObj();
    } else if (count >= 2) {
        showPartsForSelection();
    }
}

// Uses workSpace without a check: the caller has already found a manager through it. An object
// whose shape has no case below gets no panels.
void AttributeContainer::showPartsForObj()
{
    ScenixPrototype* o = selectedObj;
    if (!o)
        return;
    ObjManage* manage = workSpace->objManage();
    // The geometry panel needs the manager as well as the object, and receives it first.
    auto geometry = [&] {
        geometryPart()->setObjManage(manage);
        showFor(Geometry, o);
    };
    switch (o->objShape()) {
    case SHAPE_LINE:
        lineGeometryPart()->setObjManage(manage);
        showFor(LineGeometry, o);
        showFor(LineStyle, o);
        showFor(Rotation, o);
        break;
    case SHAPE_RECT:
    case SHAPE_ROUNDRECT:
    case SHAPE_ELLIPSE:
        geometry();
        showFor(FillingColor, o);
        showFor(OutlineAndShape, o);
        showFor(Rotation, o);
        break;
    // The call order here doesn't set the order on screen. Typography is shown after FillingColor
    // but stands above it, since makePart() places panels by rank.
    case SHAPE_SIMPLE_TEXT:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(OutlineAndShape, o);
        showFor(Typography, o);
        showFor(DatabaseInfo, o);
        break;
    case SHAPE_COUNTER:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(OutlineAndShape, o);
        showFor(Typography, o);
        showFor(TextCounter, o);
        break;
    case SHAPE_DATETIME:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(Typography, o);
        showFor(OutlineAndShape, o);
        showFor(TextDateTime, o);
        break;
    case SHAPE_PICTURE_FILE:
    case SHAPE_SIGNATURE:
    case SHAPE_FINGERPRINT:
    case SHAPE_CAMERA:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(OutlineAndShape, o);
        showFor(Picture, o);
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(Barcode, o);
        showFor(BarcodeDateTime, o);
        showFor(BarcodeCounter, o);
        showFor(DatabaseInfo, o);
        break;
    case SHAPE_DATABASE_PICTURE:
        geometry();
        showFor(FillingColor, o);
        showFor(Rotation, o);
        showFor(OutlineAndShape, o);
        showFor(Picture, o);
        showFor(DatabaseInfo, o);
        break;
    default:
        break;
    }
}

// All or nothing: no panel is shown until the loop has accepted every item, so an early return
// leaves the bar as hideAllParts() left it. Two rectangles and an ellipse stop at the ellipse and
// show nothing.
void AttributeContainer::showPartsForSelection()
{
    const QList<QGraphicsItem*> selected = workSpace->objManage()->selectedItems();
    QVector<ScenixPrototype*> list;
    int shape = -1;
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* o = asCardObject(item);
        if (!o)
            return;
        // A negative shape marks the first item. Only that one is looked up in multiEditShapes(),
        // because the others must equal it.
        if (shape < 0) {
            shape = o->objShape();
            if (!multiEditShapes().contains(shape))
                return;
        } else if (o->objShape() != shape) {
            return;
        }
        list.append(o);
    }
    if (list.isEmpty())
        return;
    // Lines end up with style and rotation; closed shapes with filling, outline and rotation;
    // simple text gets typography on top of those three.
    if (shape == SHAPE_LINE) {
        showFor(LineStyle, list);
    } else {
        showFor(FillingColor, list);
        showFor(OutlineAndShape, list);
    }
    showFor(Rotation, list);
    if (shape == SHAPE_SIMPLE_TEXT)
        showFor(Typography, list);
}
