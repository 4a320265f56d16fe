#pragma once

#include <QByteArray>
#include <QString>

// One row of card_detail. An id of -1 after a lookup: no row was found.
class CardDetailRecord
{
public:
    int id() const { return m_id; }
    QString cardName() const { return m_cardName; }
    int homeFolderId() const { return m_homeFolderId; }
    int secondaryFolderId() const { return m_secondaryFolderId; }
    bool isTopping() const { return m_isTopping; }
    int cardSort() const { return m_cardSort; }
    QByteArray cardContent() const { return m_cardContent; }

    void setId(int id) { m_id = id; }
    void setCardName(const QString &name) { m_cardName = name; }
    void setHomeFolderId(int id) { m_homeFolderId = id; }
    void setSecondaryFolderId(int id) { m_secondaryFolderId = id; }
    void setIsTopping(bool topping) { m_isTopping = topping; }
    void setCardSort(int sort) { m_cardSort = sort; }
    void setCardContent(const QByteArray &content) { m_cardContent = content; }

private:
    int m_id = -1;
    QString m_cardName;
    int m_homeFolderId = -1;
    int m_secondaryFolderId = -1;
    bool m_isTopping = false;
    int m_cardSort = -1;
    QByteArray m_cardContent;
};
