#pragma once

#include <QString>

#include "design/widgets/PrintController.h"

class CardType;
class SqlProtocol;
class UHFRFIDDialog;

// The print controller of the print page. Least form: it keeps what it was
// handed; printing itself is not here.
class PrinterProcess : public PrintController
{
    Q_OBJECT

public:
    explicit PrinterProcess(QObject* parent = nullptr) : PrintController(parent) {}

    void setTableName(const QString& table) override { m_table = table; }
    void setDataSource(SqlProtocol* source, bool isLocalDb) override
    {
        m_source = source;
        m_isLocalDb = isLocalDb;
    }
    void preparePrint(CardType* card, const QString& cardPath, bool fromDesign, int cardCount,
                      UHFRFIDDialog* uhfDialog, bool singleCard) override
    {
        Q_UNUSED(fromDesign)
        Q_UNUSED(cardCount)
        Q_UNUSED(uhfDialog)
        Q_UNUSED(singleCard)
        m_card = card;
        m_cardPath = cardPath;
        ++m_prepared;
    }
    void showEmpInfoDialog() override {}

    QString tableName() const { return m_table; }
    SqlProtocol* dataSource() const { return m_source; }
    bool isLocalDb() const { return m_isLocalDb; }
    CardType* preparedCard() const { return m_card; }
    QString preparedCardPath() const { return m_cardPath; }
    int preparedCount() const { return m_prepared; }

private:
    QString m_table;
    SqlProtocol* m_source = nullptr;
    bool m_isLocalDb = false;
    CardType* m_card = nullptr;
    QString m_cardPath;
    int m_prepared = 0;
};
