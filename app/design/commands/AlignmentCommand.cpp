#include "design/commands/AlignmentCommand.h"

#include "design/commands/ItemCommand.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

void AlignmentCommand::apply(ScenixPrototype* object, int alignment)
{
    object->setObjAlignment(alignment);
    const int shape = object->objShape();
    if (auto* picture = isPictureShape(shape) ? qobject_cast<ScenixPicture*>(object) : nullptr)
        picture->updatePictureDisplayRect();
    else if (auto* text = isTextShape(shape) ? qobject_cast<ScenixText*>(object) : nullptr)
        text->updateTextFlag();
}

void AlignmentCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    apply(object, value);
    setText(QStringLiteral("Alignment"));
}
