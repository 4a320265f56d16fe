/*
 * Applies id, flags, opacity and outline to card objects for undo and redo. ValueCommand calls
 * applyTo with the value to set; the value is stored on the object, and then come the refreshes
 * that its kind needs. The shape tests at the top choose between picture, barcode and text, and
 * other kinds get just the common updates. Only the id step can refuse its value.
 */
#include "design/commands/ItemCommand.h"

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

// Relies on the order of the shape enum: a kind placed between these two values counts as text,
// and one placed outside them does not. Both ends are included.
bool isTextShape(int shape) { return shape >= SHAPE_SIMPLE_TEXT && shape <= SHAPE_DATETIME; }

// The file picture is tested by itself because it is not part of the range that follows.
bool isPictureShape(int shape)
{
    return shape == SHAPE_PICTURE_FILE || (shape >= SHAPE_SIGNATURE && shape <= SHAPE_DATABASE_PICTURE);
}

bool isBarcodeShape(int shape) { return shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D; }

void ItemIdCommand::applyTo(ScenixPrototype* object, const QString& value, bool)
{
    setText(QStringLiteral("Item ID"));
    // Each face has its own undo stack: an object of either face may have
    // taken the id since. The object then keeps the one it has, and the
    // step, which can no longer be undone or redone as it was, goes.
    auto* face = qobject_cast<Canvas*>(object->scene());
    // The comparison with the object's own id comes first, or an object that already has the id
    // would itself count as a user of it. Say A was renamed to B and another object has since
    // become A: undo finds A in use, so this object stays B. An object whose scene is not a Canvas
    // skips the check.
    if (face && object->objID() != value && face->objManage()->isIdUsedOnEitherFace(value)) {
        // QUndoStack deletes a command that is obsolete once its undo or redo has returned.
        setObsolete(true);
        return;
    }
    object->setObjID(value);
}

void ItemPrintCommand::applyTo(ScenixPrototype* object, const bool& value, bool)
{
    object->setIsPrint(value);
    setText(QStringLiteral("Print"));
}

// Protection and selectability are opposites and must change together: true makes the object
// unselectable, and undoing that makes it selectable again.
void ItemOptionCommand::applyTo(ScenixPrototype* object, const bool& value, bool)
{
    object->setIsProtect(value);
    object->setItemSelectable(!value);
    setText(QStringLiteral("Protected"));
}

void ItemOpacityCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    object->setObjOpacity(value);
    object->updateObjFillStyle();
    const int shape = object->objShape();
    if (isPictureShape(shape)) {
        // The cast guards against an object whose shape and class disagree; it then gets just the
        // fill and outline updates.
        if (auto* picture = qobject_cast<ScenixPicture*>(object))
            picture->updatePictureDisplayRect();
    } else if (isBarcodeShape(shape)) {
        if (auto* barcode = qobject_cast<ScenixBarcode*>(object)) {
            barcode->setupFgBrush();
            barcode->setbgStyleColor();
        }
    } else if (isTextShape(shape)) {
        if (auto* text = qobject_cast<ScenixText*>(object))
            text->updateTextItemTextColor();
    }
    object->updateObjOutLineStyle();
    object->update();
    setText(QStringLiteral("Opacity"));
}

void LineTypeCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    object->setObjBorderPenStyle(Qt::PenStyle(value));
    const int shape = object->objShape();
    // The cast is tried only when the shape fits, and a null result falls through to the text
    // test. Barcodes and plain shapes go straight to the outline update.
    if (auto* picture = isPictureShape(shape) ? qobject_cast<ScenixPicture*>(object) : nullptr)
        picture->updatePictureDisplayRect();
    else if (auto* text = isTextShape(shape) ? qobject_cast<ScenixText*>(object) : nullptr)
        text->resizeToByLineType();
    object->updateObjOutLineStyle();
    setText(QStringLiteral("OutLineStyle"));
}

void LineColorCommand::applyTo(ScenixPrototype* object, const unsigned int& value, bool)
{
    object->setObjBorderColor(value);
    object->updateObjOutLineStyle();
    object->update();
    setText(QStringLiteral("OutLineColor"));
}

LineWidthCommand::LineWidthCommand(ScenixPrototype* object, ObjManage* manage, const double& oldWidth,
                                   const double& newWidth, QUndoCommand* parent)
    : ValueCommand(object, oldWidth, newWidth, parent), m_manage(manage)
{
}

LineWidthCommand::LineWidthCommand(const QVector<ScenixPrototype*>& objects, ObjManage* manage,
                                   const QVector<double>& oldWidths, const double& newWidth, QUndoCommand* parent)
    : ValueCommand(objects, oldWidths, newWidth, parent), m_manage(manage)
{
}

void LineWidthCommand::applyTo(ScenixPrototype* object, const double& value, bool)
{
    object->setObjBorderWidthPhy(value);
    // The geometry comes before the picture and text refreshes so that they work with the box for
    // the new width. With no manager the width is stored and that refresh still runs.
    if (m_manage)
        m_manage->refreshItemGeometry(object);
    const int shape = object->objShape();
    if (auto* picture = isPictureShape(shape) ? qobject_cast<ScenixPicture*>(object) : nullptr)
        picture->updatePictureDisplayRect();
    else if (auto* text = isTextShape(shape) ? qobject_cast<ScenixText*>(object) : nullptr)
        text->resizeToByLineType();
}
