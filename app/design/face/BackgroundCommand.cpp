/*
 * Switches a face between two complete backgrounds, so undo and redo each restore mode, folder,
 * colour and image together, whatever was changed.
 */
#include "design/face/BackgroundCommand.h"

#include "design/face/Canvas.h"

BackgroundCommand::BackgroundCommand(Canvas* face, const CanvasBackground& oldBackground,
                                     const CanvasBackground& newBackground, QUndoCommand* parent)
    : QUndoCommand(parent), m_face(face), m_old(oldBackground), m_new(newBackground)
{
}

void BackgroundCommand::redo()
{
    m_face->setBackground(m_new);
}

void BackgroundCommand::undo()
{
    m_face->setBackground(m_old);
}
