#pragma once

#include <QColor>
#include <QList>
#include <QPoint>

#include "pavo/PavoColorButton.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoGradientBar.h"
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

// The "Attribute" face of the design property bar: at most one instance of every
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
    // Each panel is made when first shown or first asked for here, so
    // opening a card builds only the panels its selection needs.
    GeometryPart* geometryPart() const { return static_cast<GeometryPart*>(part(Geometry)); }
    LineGeometryPart* lineGeometryPart() const { return static_cast<LineGeometryPart*>(part(LineGeometry)); }
    FillingColorPart* fillingColorPart() const { return static_cast<FillingColorPart*>(part(FillingColor)); }
    OutlineAndShapePart* outlineAndShapePart() const
    {
        return static_cast<OutlineAndShapePart*>(part(OutlineAndShape));
    }
    LineStylePart* lineStylePart() const { return static_cast<LineStylePart*>(part(LineStyle)); }
    RotationPart* rotationPart() const { return static_cast<RotationPart*>(part(Rotation)); }
    TypographyPart* typographyPart() const { return static_cast<TypographyPart*>(part(Typography)); }
    BarcodePart* barcodePart() const { return static_cast<BarcodePart*>(part(Barcode)); }
    PicturePart* picturePart() const { return static_cast<PicturePart*>(part(Picture)); }
    TextCounterPart* textCounterPart() const { return static_cast<TextCounterPart*>(part(TextCounter)); }
    BarcodeCounterPart* barcodeCounterPart() const
    {
        return static_cast<BarcodeCounterPart*>(part(BarcodeCounter));
    }
    TextDateTimePart* textDateTimePart() const { return static_cast<TextDateTimePart*>(part(TextDateTime)); }
    BarcodeDateTimePart* barcodeDateTimePart() const
    {
        return static_cast<BarcodeDateTimePart*>(part(BarcodeDateTime));
    }
    DatabaseInfoExpandable* databaseInfoExpandable() const
    {
        return static_cast<DatabaseInfoExpandable*>(part(DatabaseInfo));
    }
    // The fourteen panels the container hides and shows, in layout order
    // (makes those not made yet).
    const QList<AbstractPart*>& parts() const;
    // How many panels are made so far.
    int madePartCount() const;
    ScenixPrototype* selectedObject() const { return selectedObj; }

    // The codes that may be edited several at once: line, the three closed
    // shapes and simple text.
    static const QList<int>& multiEditShapes();

public Q_SLOTS:
    void onSelectedObjChanged();

Q_SIGNALS:
    // A panel's colour button or gradient bar asks for the colour popup.
    void colorPopupRequest(PavoColorButton* colorButton, QPoint pos, QColor color);
    void gradientColorPopupRequest(PavoGradientBar* gradientBar, QPoint pos, QColor color);

private:
    // Layout order of the panels.
    enum Kind {
        Geometry,
        LineGeometry,
        Typography,
        Barcode,
        LineStyle,
        Picture,
        TextCounter,
        BarcodeCounter,
        TextDateTime,
        BarcodeDateTime,
        FillingColor,
        OutlineAndShape,
        Rotation,
        DatabaseInfo,
        KindCount
    };
    AbstractPart* part(Kind kind) const;
    AbstractPart* makePart(Kind kind);
    void showFor(Kind kind, ScenixPrototype* object);
    void showFor(Kind kind, const QVector<ScenixPrototype*>& objects);

    // The faces' managers open this program's crop dialog.
    void installCropDialog();
    void hideAllParts();
    void showPartsForObj();
    void showPartsForSelection();

    WorkSpace* workSpace = nullptr;
    ScenixPrototype* selectedObj = nullptr;
    bool workSpaceSet = false;
    CardInfoExpandable* m_cardInfoExpandable;
    AbstractPart* m_made[KindCount] = {};
    mutable QList<AbstractPart*> m_parts;
};
