#pragma once

#include <QString>

class Canvas;

// Every object of a face as canonical text: id, kind, z, visibility, the
// millimetre and scene geometry, the kind's property records and a digest
// of picture pixels, sorted so that equal faces give equal text. Commands
// are checked by comparing the text before and after undo and redo.
QString faceText(Canvas* face);
