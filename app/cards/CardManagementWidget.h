#pragma once

#include <QWidget>

class CardWorkSpace;
class PickupCard;
class QStackedWidget;
class QVBoxLayout;

// The card management page: the card list (page 0) or the design work
// space (page 1), one at a time.
class CardManagementWidget : public QWidget
{
    Q_OBJECT

public:
    // rfidSettings: the main window's encoding settings, handed to the work space.
    CardManagementWidget(QObject *rfidSettings, QWidget *parent = nullptr);

    PickupCard *pickupCard() const { return m_pickupCard; }
    CardWorkSpace *cardWorkSpace() const { return m_workSpace; }
    QStackedWidget *stack() const { return m_stack; }
    // 0 the card list, 1 the work space; other values change nothing.
    void switchPage(int page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    PickupCard *m_pickupCard = nullptr;
    CardWorkSpace *m_workSpace = nullptr;
};
