#pragma once

#include <QObject>
#include <QString>

class CardType;
class SqlProtocol;
class UHFRFIDDialog;

// What the card work space asks of the print page's print controller.
class PrintController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setTableName(const QString& table) = 0;
    virtual void setDataSource(SqlProtocol* source, bool isLocalDb) = 0;
    virtual void preparePrint(CardType* card, const QString& cardPath, bool fromDesign, int cardCount,
                              UHFRFIDDialog* uhfDialog, bool singleCard) = 0;
    virtual void showEmpInfoDialog() = 0;
};
