#pragma once

#include <QList>

#include "pavo/PavoContainer.h"
#include "binding/BarcodeCounterPart.h"
#include "binding/BarcodeDateTimePart.h"
#include "properties/BarcodePart.h"
#include "binding/CardInfoExpandable.h"
#include "binding/DatabaseInfoExpandable.h"
#include "properties/FillingColorPart.h"
#include "properties/GeometryPart.h"
#include "properties/LineGeometryPart.h"
#include "properties/LineStylePart.h"
#include "properties/OutlineAndShapePart.h"
#include "properties/PicturePart.h"
#include "properties/RotationPart.h"
#include "binding/TextCounterPart.h"
#include "binding/TextDateTimePart.h"
#include "properties/TypographyPart.h"

class AbstractPart;
class ScenixPrototype;
class WorkSpace;

// The "Attribute" face of the design property bar: one instance of every
// property panel; each selection change on the shown face decides which
// panels are visible and which objects they edit.
class AttributeContainer : public PavoContainer
{
    Q_OBJECT

public:
    explicit AttributeContainer(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space);
    WorkSpace* boundWorkSpace() const { return workSpace; }

    CardInfoExpandable* cardInfoExpandable() const { return m_cardInfoExpandable; }
    GeometryPart* geometryPart() const { return m_geometryPart; }
    LineGeometryPart* lineGeometryPart() const { return m_lineGeometryPart; }
    FillingColorPart* fillingColorPart() const { return m_fillingColorPart; }
    OutlineAndShapePart* outlineAndShapePart() const { return m_outlineAndShapePart; }
    LineStylePart* lineStylePart() const { return m_lineStylePart; }
    RotationPart* rotationPart() const { return m_rotationPart; }
    TypographyPart* typographyPart() const { return m_typographyPart; }
    BarcodePart* barcodePart() const { return m_barcodePart; }
    PicturePart* picturePart() const { return m_picturePart; }
    TextCounterPart* textCounterPart() const { return m_textCounterPart; }
    BarcodeCounterPart* barcodeCounterPart() const { return m_barcodeCounterPart; }
    TextDateTimePart* textDateTimePart() const { return m_textDateTimePart; }
    BarcodeDateTimePart* barcodeDateTimePart() const { return m_barcodeDateTimePart; }
    DatabaseInfoExpandable* databaseInfoExpandable() const { return m_databaseInfoExpandable; }
    // The fourteen panels the container hides and shows, in layout order.
    const QList<AbstractPart*>& parts() const { return m_parts; }
    ScenixPrototype* selectedObject() const { return selectedObj; }

    // The codes that may be edited several at once: line, the three closed
    // shapes and simple text.
    static const QList<int>& multiEditShapes();

public Q_SLOTS:
    void onSelectedObjChanged();

private:
    // The faces' managers open this program's crop dialog.
    void installCropDialog();
    void hideAllParts();
    void showPartsForObj();
    void showPartsForSelection();
    void showFor(AbstractPart* part, ScenixPrototype* object);
    void showFor(AbstractPart* part, const QVector<ScenixPrototype*>& objects);

    WorkSpace* workSpace = nullptr;
    ScenixPrototype* selectedObj = nullptr;
    CardInfoExpandable* m_cardInfoExpandable;
    QList<AbstractPart*> m_parts;
    GeometryPart* m_geometryPart;
    LineGeometryPart* m_lineGeometryPart;
    FillingColorPart* m_fillingColorPart;
    OutlineAndShapePart* m_outlineAndShapePart;
    LineStylePart* m_lineStylePart;
    RotationPart* m_rotationPart;
    TypographyPart* m_typographyPart;
    BarcodePart* m_barcodePart;
    PicturePart* m_picturePart;
    TextCounterPart* m_textCounterPart;
    BarcodeCounterPart* m_barcodeCounterPart;
    TextDateTimePart* m_textDateTimePart;
    BarcodeDateTimePart* m_barcodeDateTimePart;
    DatabaseInfoExpandable* m_databaseInfoExpandable;
};
