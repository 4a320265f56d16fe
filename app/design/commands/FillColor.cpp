#include "design/commands/FillColor.h"

#include "design/commands/ItemCommand.h"
#include "scenix/scenixbarcode.h"

void FillColor::refreshItem(ScenixPrototype* object, const QString& text)
{
    object->updateObjFillStyle();
    if (isBarcodeShape(object->objShape())) {
        if (auto* barcode = qobject_cast<ScenixBarcode*>(object))
            barcode->setbgStyleColor();
    }
    setText(text);
    object->update();
}

#define PLAQUETTE_FILL_STEP(Name, Value, call, label)                                                       \
    void Name::applyTo(ScenixPrototype* object, const Value& value, bool)                                    \
    {                                                                                                        \
        object->call(value);                                                                                 \
        refreshItem(object, QStringLiteral(label));                                                          \
    }

PLAQUETTE_FILL_STEP(FillSolidCommand, unsigned int, setObjBrushColor, "Fill Solid Color")
PLAQUETTE_FILL_STEP(FillFromColorCommand, unsigned int, setObjGradientFromClr, "Fill From Color")
PLAQUETTE_FILL_STEP(FillToColorCommand, unsigned int, setObjGradientToClr, "Fill To Color")
PLAQUETTE_FILL_STEP(FillGradientX1Command, double, setObjGradientX1, "X1")
PLAQUETTE_FILL_STEP(FillGradientY1Command, double, setObjGradientY1, "Y1")
PLAQUETTE_FILL_STEP(FillGradientX2Command, double, setObjGradientX2, "X2")
PLAQUETTE_FILL_STEP(FillGradientY2Command, double, setObjGradientY2, "Y2")
PLAQUETTE_FILL_STEP(FillGrandientRadiusCommand, double, setObjGradientAngle, "radiusOrAngle")

#undef PLAQUETTE_FILL_STEP

void FillColorTypeCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    object->setObjBrushStyle(Qt::BrushStyle(value));
    refreshItem(object, QStringLiteral("Fill Color Type"));
}
