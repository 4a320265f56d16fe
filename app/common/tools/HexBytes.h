#pragma once

#include <QByteArray>
#include <QString>

// Bytes typed as hexadecimal digits, two a byte; blanks may separate them.
// Any other character, an odd count of digits or no digit at all is
// refused: true with the bytes, or false with *refusal, one short sentence
// that names the field. Nothing is guessed: a lone digit or a dropped
// letter would write other bytes than the ones typed.
bool hexBytesOf(const QString& text, const QString& field, QByteArray* bytes, QString* refusal);
// What to type instead, to follow a refusal where there is room for it.
QString hexBytesHint();
