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
    static const QList<int> shapes{SHAPE_LINE, SHAPE_RECT, SHAPE_ROUNDRECT, SHAPE_ELLIPSE, SHAPE_SIMPLE_TEXT};
    return shapes;
}

AttributeContainer::AttributeContainer(QWidget* parent)
    : PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("0"), QStringLiteral("#d3d3d3"),
                    QStringLiteral("0"), QStringLiteral("0"), parent)
    , m_cardInfoExpandable(new CardInfoExpandable)
    , m_geometryPart(new GeometryPart(false))
    , m_lineGeometryPart(new LineGeometryPart(false))
    , m_fillingColorPart(new FillingColorPart(false))
    , m_outlineAndShapePart(new OutlineAndShapePart(false))
    , m_lineStylePart(new LineStylePart(false))
    , m_rotationPart(new RotationPart(false))
    , m_typographyPart(new TypographyPart(false))
    , m_barcodePart(new BarcodePart(false))
    , m_picturePart(new PicturePart(false))
    , m_textCounterPart(new TextCounterPart(false))
    , m_barcodeCounterPart(new BarcodeCounterPart(false))
    , m_textDateTimePart(new TextDateTimePart(false))
    , m_barcodeDateTimePart(new BarcodeDateTimePart(false))
    , m_databaseInfoExpandable(new DatabaseInfoExpandable(false))
{
    boxLayout()->setContentsMargins(0, 0, 0, 0);
    boxLayout()->setSpacing(0);
    addWidget(m_cardInfoExpandable);
    m_parts = {m_geometryPart,       m_lineGeometryPart,   m_typographyPart,      m_barcodePart,
               m_lineStylePart,      m_picturePart,        m_textCounterPart,     m_barcodeCounterPart,
               m_textDateTimePart,   m_barcodeDateTimePart, m_fillingColorPart,   m_outlineAndShapePart,
               m_rotationPart,       m_databaseInfoExpandable};
    for (AbstractPart* part : m_parts)
        addWidget(part);
    addStretch(1);
    hideAllParts();

    connect(m_picturePart, &PicturePart::pathCheckChanged, m_databaseInfoExpandable,
            &DatabaseInfoExpandable::onPathCheckChanged);
    connect(m_cardInfoExpandable, &CardInfoExpandable::recordChangedRequest, m_databaseInfoExpandable,
            &DatabaseInfoExpandable::setRowSilently);
    connect(m_databaseInfoExpandable, &DatabaseInfoExpandable::rowFieldVernierChangedRequest, m_cardInfoExpandable,
            &CardInfoExpandable::setRecordValueSilently);
}

void AttributeContainer::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    for (AbstractPart* part : std::initializer_list<AbstractPart*>{
             m_cardInfoExpandable, m_geometryPart, m_lineGeometryPart, m_fillingColorPart, m_outlineAndShapePart,
             m_lineStylePart, m_rotationPart, m_typographyPart, m_picturePart, m_textCounterPart,
             m_barcodeCounterPart, m_textDateTimePart, m_barcodeDateTimePart, m_barcodePart})
        part->setWorkSpace(space);
    m_databaseInfoExpandable->setRecordWorkSpace(space);
    installCropDialog();
}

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

void AttributeContainer::hideAllParts()
{
    for (AbstractPart* part : m_parts) {
        part->hide();
        part->setObj(nullptr);
        part->setObjs({});
    }
}

void AttributeContainer::showFor(AbstractPart* part, ScenixPrototype* object)
{
    part->show();
    part->setObj(object);
}

void AttributeContainer::showFor(AbstractPart* part, const QVector<ScenixPrototype*>& objects)
{
    part->show();
    part->setObjs(objects);
}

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

void AttributeContainer::showPartsForObj()
{
    ScenixPrototype* o = selectedObj;
    if (!o)
        return;
    ObjManage* manage = workSpace->objManage();
    auto geometry = [&] {
        m_geometryPart->setObjManage(manage);
        showFor(m_geometryPart, o);
    };
    switch (o->objShape()) {
    case SHAPE_LINE:
        m_lineGeometryPart->setObjManage(manage);
        showFor(m_lineGeometryPart, o);
        showFor(m_lineStylePart, o);
        showFor(m_rotationPart, o);
        break;
    case SHAPE_RECT:
    case SHAPE_ROUNDRECT:
    case SHAPE_ELLIPSE:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_rotationPart, o);
        break;
    case SHAPE_SIMPLE_TEXT:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_typographyPart, o);
        showFor(m_databaseInfoExpandable, o);
        break;
    case SHAPE_COUNTER:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_typographyPart, o);
        showFor(m_textCounterPart, o);
        break;
    case SHAPE_DATETIME:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_typographyPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_textDateTimePart, o);
        break;
    case SHAPE_PICTURE_FILE:
    case SHAPE_SIGNATURE:
    case SHAPE_FINGERPRINT:
    case SHAPE_CAMERA:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_picturePart, o);
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_barcodePart, o);
        showFor(m_barcodeDateTimePart, o);
        showFor(m_barcodeCounterPart, o);
        showFor(m_databaseInfoExpandable, o);
        break;
    case SHAPE_DATABASE_PICTURE:
        geometry();
        showFor(m_fillingColorPart, o);
        showFor(m_rotationPart, o);
        showFor(m_outlineAndShapePart, o);
        showFor(m_picturePart, o);
        showFor(m_databaseInfoExpandable, o);
        break;
    default:
        break;
    }
}

void AttributeContainer::showPartsForSelection()
{
    const QList<QGraphicsItem*> selected = workSpace->objManage()->selectedItems();
    QVector<ScenixPrototype*> list;
    int shape = -1;
    for (QGraphicsItem* item : selected) {
        ScenixPrototype* o = asCardObject(item);
        if (!o)
            return;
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
    if (shape == SHAPE_LINE) {
        showFor(m_lineStylePart, list);
    } else {
        showFor(m_fillingColorPart, list);
        showFor(m_outlineAndShapePart, list);
    }
    showFor(m_rotationPart, list);
    if (shape == SHAPE_SIMPLE_TEXT)
        showFor(m_typographyPart, list);
}
