/*
 * Declares the undo steps for picture settings, all stamped from one macro over ValueCommand.
 * ValueCommand keeps the old and new value and calls applyTo with the right one on undo and redo,
 * so a step only has to say how its value reaches the picture.
 */
#pragma once

#include <QImage>
#include <QUndoCommand>

#include "design/commands/PropertyChange.h"
#include "scenix/scenixenums.h"
#include "scenix/scenixpicture.h"

// Picture settings of one picture object. None merges.
class ImageCommad : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    ~ImageCommad() override = default;

    // Recomputes the shown image and names the step.
    virtual void refreshItem(ScenixPicture* picture, const QString& text);
};

// The constructor is spelled out, not inherited, so that just the one-object form is offered and a
// selection cannot be passed. Base must be constructible from the parent command, as ValueCommand
// hands it on. Each use also needs an applyTo in the source file.
#define PLAQUETTE_PICTURE_COMMAND(Name, Base, Value)                                                         \
    class Name : public ValueCommand<Base, ScenixPicture, Value>                                             \
    {                                                                                                        \
    public:                                                                                                  \
        Name(ScenixPicture* picture, const Value& oldValue, const Value& newValue,                           \
             QUndoCommand* parent = nullptr)                                                                 \
            : ValueCommand<Base, ScenixPicture, Value>(picture, oldValue, newValue, parent)                  \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixPicture* picture, const Value& value, bool undoing) override;                     \
    };

// The first three take ImageCommad as base because their applyTo calls its refreshItem. The others
// do their own updates and need nothing beyond QUndoCommand.
PLAQUETTE_PICTURE_COMMAND(ImageHorizontalCommand, ImageCommad, bool)
PLAQUETTE_PICTURE_COMMAND(ImageVerticalCommand, ImageCommad, bool)
PLAQUETTE_PICTURE_COMMAND(ImageGrayCommand, ImageCommad, bool)
PLAQUETTE_PICTURE_COMMAND(ImageRatioCommand, QUndoCommand, bool)
PLAQUETTE_PICTURE_COMMAND(ImageFromPathCommand, QUndoCommand, bool)
PLAQUETTE_PICTURE_COMMAND(DbImageSource, QUndoCommand, int)
PLAQUETTE_PICTURE_COMMAND(ImageCropCommand, QUndoCommand, QImage)
PLAQUETTE_PICTURE_COMMAND(ImageGradientPrcssParam, QUndoCommand, _PictureGradientParameters)

#undef PLAQUETTE_PICTURE_COMMAND
