#pragma once

#include <QUndoCommand>

#include "design/face/CanvasBackground.h"

class Canvas;

// The background of a face before and after a change of the background panel.
class BackgroundCommand : public QUndoCommand
{
public:
    BackgroundCommand(Canvas* face, const CanvasBackground& oldBackground, const CanvasBackground& newBackground,
                      QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Canvas* m_face;
    CanvasBackground m_old;
    CanvasBackground m_new;
};
