#pragma once

#include <QByteArray>
#include <QImage>

// The picture in the bytes of an Access OLE-object field: the first
// embedded Windows bitmap ("BM" and its file size) that loads. A null image
// when there is none. Never reads past the end of the bytes.
QImage imageFromAccessOleBytes(const QByteArray &bytes);
// The bytes of that bitmap, empty when there is none.
QByteArray accessOleBitmapBytes(const QByteArray &bytes);
