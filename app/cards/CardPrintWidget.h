#pragma once

#include <QWidget>

#include <functional>

class CardWorkSpace;
class PickupCard;
class PrintController;
class PropertyBar_Print;
class QHBoxLayout;
class QStackedWidget;
class Salvia;

// The print page: the print bar with the print property bar (hidden until
// the controller shows it) left of a stack of the card list (page 0) and
// the print work space (page 1). It owns the health-card reader that the
// print work space uses.
class CardPrintWidget : public QWidget
{
    Q_OBJECT

public:
    // Puts the print panel of the work space's print controller at the top
    // of the property bar. The print controller lives above the card pages,
    // so the shell hands this step in.
    using PrintPanelHandover = std::function<void(PrintController *controller, PropertyBar_Print *bar)>;

    CardPrintWidget(QObject *rfidSettings, QWidget *parent = nullptr, const PrintPanelHandover &handover = {});

    PickupCard *pickupCard() const { return m_pickupCard; }
    CardWorkSpace *cardWorkSpace() const { return m_workSpace; }
    QWidget *printBarWidget() const { return m_printBar; }
    PropertyBar_Print *propertyBarPrint() const { return m_propertyBar; }
    Salvia *healthCardReader() const { return m_reader; }
    QStackedWidget *stack() const { return m_stack; }
    void switchPage(int page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_layout = nullptr;
    QWidget *m_printBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    PickupCard *m_pickupCard = nullptr;
    CardWorkSpace *m_workSpace = nullptr;
    PropertyBar_Print *m_propertyBar = nullptr;
    Salvia *m_reader = nullptr;
};
