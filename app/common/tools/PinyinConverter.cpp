#include "common/tools/PinyinConverter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

// The table lives in this library's own resource file; registered
// explicitly so a static link of this code keeps it too.
static void initToolsResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(tools);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
const char tablePath[] = ":/FunctionalTools/UI/WorkSpace/functionalTools/unicode_pinyin.txt";
}

PinyinConverter::PinyinConverter()
{
    loadTable();
}

namespace {
// Read once per process: every card document has a converter, and the
// table's 41,225 lines cost far more than a card's own set-up. QHash is
// implicitly shared, so each converter's copy is one reference.
QHash<QString, QString> readTable()
{
    QHash<QString, QString> table;
    initToolsResources();
    QFile file(QString::fromLatin1(tablePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    table.reserve(42000);
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        const int zero = line.indexOf('\0');
        if (zero >= 0)
            line.truncate(zero);
        const QString text = QString::fromUtf8(line).trimmed();
        const QStringList parts = text.split(QLatin1Char(','));
        table.insert(parts.first(), parts.last());
    }
    return table;
}
} // namespace

void PinyinConverter::loadTable()
{
    static const QHash<QString, QString> shared = readTable();
    if (pinyinTable.isEmpty())
        pinyinTable = shared;
    else
        for (auto it = shared.cbegin(); it != shared.cend(); ++it)
            pinyinTable.insert(it.key(), it.value());
}

QString PinyinConverter::syllableOf(ushort codeUnit) const
{
    static const QRegularExpression a(QStringLiteral("[āáǎà]"));
    static const QRegularExpression o(QStringLiteral("[ōóǒò]"));
    static const QRegularExpression e(QStringLiteral("[ēéěè]"));
    static const QRegularExpression i(QStringLiteral("[īíǐì]"));
    static const QRegularExpression u(QStringLiteral("[ūúǔù]"));
    static const QRegularExpression v(QStringLiteral("[ǖǘǚǜ]"));
    QString s = pinyinTable.value(QString::number(codeUnit, 16).toUpper());
    s.replace(a, QStringLiteral("a"));
    s.replace(o, QStringLiteral("o"));
    s.replace(e, QStringLiteral("e"));
    s.replace(i, QStringLiteral("i"));
    s.replace(u, QStringLiteral("u"));
    s.replace(v, QStringLiteral("v"));
    return s.toUpper();
}

QString PinyinConverter::toPinyin(const QString &text) const
{
    QString result;
    for (const QChar c : text) {
        if (c.unicode() >= 0x3400) {
            result += syllableOf(c.unicode());
            result += QLatin1Char(' ');
        } else {
            result += c;
        }
    }
    // Two-character names are spaced wider, as they are printed on cards.
    if (text.size() == 2)
        result.replace(QLatin1Char(' '), QLatin1String("  "));
    return result.trimmed();
}

QString PinyinConverter::fieldText(const QString &key) const
{
    return fieldTexts.value(key);
}

bool PinyinConverter::hasFieldText(const QString &key) const
{
    return fieldTexts.contains(key);
}

void PinyinConverter::setFieldText(const QString &key, const QString &text)
{
    fieldTexts.insert(key, text);
}

void PinyinConverter::clearFieldTexts()
{
    fieldTexts.clear();
}
