#pragma once

#include "properties/AbstractPart.h"

class CardType;

// The card's database panel of the design property bar. Least form: it keeps
// the card and the connection state and carries the panel's requests.
class CardInfoExpandable : public AbstractPart
{
    Q_OBJECT

public:
    explicit CardInfoExpandable(QWidget* parent = nullptr)
        : AbstractPart(tr("Card Database Info"), 20, true, parent, 1)
    {
    }

    void setCardType(CardType* card) { m_card = card; }
    CardType* cardType() const { return m_card; }
    bool isConnected() const { return m_connected; }
    int recordValue() const { return m_record; }

public Q_SLOTS:
    void onDbConnectionChanged(bool connected) { m_connected = connected; }
    // The record spin box follows the binding panel's row without signalling.
    void setRecordValueSilently(int value) { m_record = value; }

Q_SIGNALS:
    void databaseConnectRequest();
    void databaseDisconnectRequest();
    void cardSizeClicked();
    void orientationClicked();
    void recordChangedRequest(int record);

private:
    CardType* m_card = nullptr;
    bool m_connected = false;
    int m_record = 0;
};
