#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

namespace printspool {

// The per-printer driver record the program keeps and hands to the job
// printer. The four 16-bit members and dmFields keep the widths and meaning
// of the driver record they stand for; the black panel and the spooler
// options are what this platform's driver settings carry besides.
struct DevMode
{
    // dmFields bits of the members below.
    static constexpr quint32 FieldPaperSize = 0x00000002;
    static constexpr quint32 FieldPaperLength = 0x00000004;
    static constexpr quint32 FieldPaperWidth = 0x00000008;
    static constexpr quint32 FieldCopies = 0x00000100;
    // dmPaperSize of a page given by width and length.
    static constexpr qint16 PaperUser = 256;

    qint16 dmCopies = 1;
    qint16 dmPaperSize = 0;
    qint16 dmPaperWidth = 0;  // tenths of a millimetre
    qint16 dmPaperLength = 0; // tenths of a millimetre
    quint32 dmFields = 0;
    bool blackPanel = true;
    // Spooler job options (name -> value) the destination offers by default.
    QMap<QString, QString> options;
};

} // namespace printspool
