/*
 * Prints strings quoted and byte arrays as spaced hex, from Qt's namespace so argument-dependent
 * lookup finds them.
 */
#pragma once
// Readable GoogleTest output for Qt values.
#include <QByteArray>
#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& a, std::ostream* os) { *os << a.toHex(' ').constData(); }
QT_END_NAMESPACE
