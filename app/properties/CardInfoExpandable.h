#pragma once

#include <QWidget>

class CardType;

// The card's database panel of the design property bar. Least form: it keeps
// the card and the connection state and carries the panel's requests.
class CardInfoExpandable : public QWidget
{
    Q_OBJECT

public:
    explicit CardInfoExpandable(QWidget* parent = nullptr) : QWidget(parent) {}

    void setCardType(CardType* card) { m_card = card; }
    CardType* cardType() const { return m_card; }
    bool isConnected() const { return m_connected; }

public Q_SLOTS:
    void onDbConnectionChanged(bool connected) { m_connected = connected; }

Q_SIGNALS:
    void databaseConnectRequest();
    void databaseDisconnectRequest();
    void cardSizeClicked();
    void orientationClicked();

private:
    CardType* m_card = nullptr;
    bool m_connected = false;
};
