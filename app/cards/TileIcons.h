#pragma once

#include <QIcon>
#include <QString>

// An SVG icon of the tiles whose drawings are kept in the pixmap cache by
// file, size and mode: the many tiles of a page share them rather than each
// parsing the file again for every tile made and every hover. Drawn as the
// SVG icon engine draws, at any size asked.
QIcon tileIcon(const QString &svgPath);
