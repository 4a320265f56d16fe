#pragma once

#include <QByteArray>
#include <QString>
#include <QTextEdit>

#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

// Helpers the UHF dialog's sources share: sizes, regions and byte forms.
namespace uhfdialog {

struct Region
{
    const char *name;
    uchar code;
};
inline const Region kRegions[] = {{"PRC", 6}, {"EU3", 8}, {"KR2", 9},  {"AU", 11},  {"NZ", 12},
                           {"IN", 4},  {"JP", 5},  {"NA2", 13}, {"NA3", 14}, {"OPEN", 255}};

// The longest data of each bank the dialog reads, in bytes.
constexpr int kEpcBankBytes = 255;
constexpr int kUserBankBytes = 64;

inline int px(double rem)
{
    return LenConverter::iniRemToPx(rem);
}

inline bool frenchOrSpanish()
{
    return Tools::languageIndex == 4 || Tools::languageIndex == 5;
}

inline QTextEdit *createTextBox(double width, double height)
{
    auto *box = new QTextEdit;
    box->setFixedSize(LenConverter::iniRemToPxSz(width, height));
    box->setStyleSheet(QStringLiteral("QTextEdit{font-size: %1px;}").arg(LenConverter::iniRemToStrPx(12)));
    return box;
}

// The read box's text form only: other characters are skipped, as Qt does.
// What is written to a tag goes through hexBytesOf.
inline QByteArray fromHexText(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1());
}

// Bytes in the local 8-bit encoding, up to the first zero byte.
inline QString local8BitUpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero < 0 ? bytes : bytes.left(zero));
}


} // namespace uhfdialog
