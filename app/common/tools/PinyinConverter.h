#pragma once

#include <QHash>
#include <QString>

// Turns the Chinese characters of a text into upper-case Mandarin syllables
// without tone marks, and keeps the user's corrections per source text.
// Each card document owns one.
class PinyinConverter
{
public:
    PinyinConverter();

    // Fills the code-point table from the built-in resource; an unreadable
    // resource leaves it empty.
    void loadTable();

    // The syllable of one UTF-16 code unit, tone marks removed, upper case;
    // empty when the table has none.
    QString syllableOf(ushort codeUnit) const;
    QString toPinyin(const QString &text) const;

    // Corrections: source text -> the text the user typed in its place.
    QString fieldText(const QString &key) const;
    bool hasFieldText(const QString &key) const;
    void setFieldText(const QString &key, const QString &text);
    void clearFieldTexts();

    // The names the card document and the work space use for the same.
    bool containsTone(const QString &key) const { return hasFieldText(key); }
    QString lookup(const QString &key) const { return fieldText(key); }
    void addCorrection(const QString &key, const QString &text) { setFieldText(key, text); }
    void clearCorrections() { clearFieldTexts(); }
    // What a text with pinyin output shows: the user's correction of the
    // whole text, else its pinyin.
    QString pinyinOutput(const QString &text) const
    {
        return hasFieldText(text) ? fieldText(text) : toPinyin(text);
    }

    int tableSize() const { return pinyinTable.size(); }

private:
    QHash<QString, QString> pinyinTable;
    QHash<QString, QString> fieldTexts;
};
