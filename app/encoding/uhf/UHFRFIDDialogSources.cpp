#include "encoding/uhf/UHFRFIDDialog.h"
#include "encoding/uhf/UHFRFIDDialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

#include "UHFDirectWorker.h"
#include "UHFEraseWorker.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/HexBytes.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "encoding/EncodingMessages.h"
#include "encoding/ExternalColumns.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixpicture.h"

// The UHF dialog's print-time data sources and their storage in the UHF RFID item.
using namespace uhfdialog;

// --- print-time sources --------------------------------------------------------------

void UHFRFIDDialog::resetEpcDateTime()
{
    m_epcSource.dateTime->setDateTime(QDateTime::currentDateTime());
}
void UHFRFIDDialog::resetUserDateTime()
{
    m_userSource.dateTime->setDateTime(QDateTime::currentDateTime());
}

void UHFRFIDDialog::dataSourceChanged(SourceArea &area)
{
    area.stack->setCurrentIndex(area.sourceList->currentIndex());
    if (area.stack->currentIndex() == UHF_SOURCE_DATETIME)
        area.dateTime->setDateTime(QDateTime::currentDateTime());
}

void UHFRFIDDialog::onEpcDataSourceChanged()
{
    dataSourceChanged(m_epcSource);
}
void UHFRFIDDialog::onUserDataSourceChanged()
{
    dataSourceChanged(m_userSource);
}
void UHFRFIDDialog::onEpcDateTimeFormatChanged()
{
    m_epcSource.dateTime->setDisplayFormat(m_epcSource.dateTimeFormat->text());
}
void UHFRFIDDialog::onUserDateTimeFormatChanged()
{
    m_userSource.dateTime->setDisplayFormat(m_userSource.dateTimeFormat->text());
}

void UHFRFIDDialog::counterPreviewChanged(SourceArea &area)
{
    const bool hexFormat = area.counterFormat->currentIndex() == 0;
    const int limit = counterDigitLimit(&area == &m_epcSource, hexFormat);
    if (area.counterDigits->value() > limit) {
        // More digits than the bank takes could never be written.
        {
            const QSignalBlocker blocker(area.counterDigits);
            area.counterDigits->setValue(limit);
        }
        showTips(tr("A counter of more than %1 digits does not fit the memory bank.").arg(limit));
    }
    area.counterPreview->setText(counterPreview(area.counterValue->text(), area.counterDigits->value(), hexFormat));
}

void UHFRFIDDialog::onEpcCounterValueFormatChanged()
{
    counterPreviewChanged(m_epcSource);
}
void UHFRFIDDialog::onEpcCounterValueChanged()
{
    onEpcCounterValueFormatChanged();
}
void UHFRFIDDialog::onEpcCounterDigitChanged()
{
    onEpcCounterValueFormatChanged();
}
void UHFRFIDDialog::onUserCounterValueFormatChanged()
{
    counterPreviewChanged(m_userSource);
}
void UHFRFIDDialog::onUserCounterValueChanged()
{
    onUserCounterValueFormatChanged();
}
void UHFRFIDDialog::onUserCounterDigitChanged()
{
    onUserCounterValueFormatChanged();
}

QStringList UHFRFIDDialog::textColumnsOf(const QString &table) const
{
    if (m_source)
        return externalTextColumns(m_source, table);
    if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service->textColumnNames(table);
    }
    return {};
}

void UHFRFIDDialog::setDataSource(SqlProtocol *source, bool isLocalDb)
{
    m_source = source;
    m_isLocalDb = isLocalDb;
    loadDatabaseChoices();
}

void UHFRFIDDialog::loadDatabaseChoices()
{
    QComboBox *lists[] = {m_epcSource.table, m_epcSource.column, m_userSource.table, m_userSource.column};
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QComboBox *list : lists) {
        blockers.push_back(std::make_unique<QSignalBlocker>(list));
        list->clear();
    }
    QStringList tables;
    if (m_source) {
        tables = m_source->tableNames();
    } else if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        tables = service->tableNames();
    }
    if (!m_source && !m_isLocalDb)
        return;
    m_epcSource.table->addItems(tables);
    m_userSource.table->addItems(tables);
    const QStringList columns = textColumnsOf(m_epcSource.table->currentText());
    m_epcSource.column->addItems(columns);
    m_userSource.column->addItems(columns);
}

void UHFRFIDDialog::tableChanged(SourceArea &area)
{
    area.column->clear();
    area.column->addItems(textColumnsOf(area.table->currentText()));
}

void UHFRFIDDialog::onChangedEpcDbTable()
{
    tableChanged(m_epcSource);
}
void UHFRFIDDialog::onChangedUserDbTable()
{
    tableChanged(m_userSource);
}

void UHFRFIDDialog::setUhfRfidItem(ScenixPicture *item)
{
    m_item = item;
    updateItemToolTip();
}

void UHFRFIDDialog::loadSourceFromItem(SourceArea &a, bool epc)
{
    ScenixPicture *item = m_item;
    a.check->setChecked(epc ? item->isEpcCheck() : item->isUserCheck());
    a.sourceList->setCurrentIndex(epc ? item->epcSourceType() : item->userSourceType());
    switch (a.sourceList->currentIndex()) {
    case UHF_SOURCE_HEX:
        a.hexBox->setPlainText(hexForm(epc ? item->epcWriteArray() : item->userWriteArray()));
        break;
    case UHF_SOURCE_TEXT:
        a.textBox->setPlainText(local8BitUpToZero(epc ? item->epcWriteArray() : item->userWriteArray()));
        break;
    case UHF_SOURCE_DATETIME: {
        const QString format = epc ? item->epcDateTimeFormat() : item->userDateTimeFormat();
        const QString text = epc ? item->epcDateTime() : item->userDateTime();
        a.dateTimeFormat->setText(format);
        a.dateTime->setDateTime(text.isEmpty() ? QDateTime::currentDateTime()
                                               : QDateTime::fromString(text, format));
        break;
    }
    case UHF_SOURCE_COUNTER: {
        // A stored count beyond what the bank takes loads as the bound.
        const bool hexFormat = epc ? item->isEpcCounterHexData() : item->isUserCounterHexData();
        const int digits = epc ? item->epcCounterDigits() : item->userCounterDigits();
        {
            // Set together, then one preview: a half-set area has the wrong bound.
            const QSignalBlocker digitsBlocker(a.counterDigits);
            const QSignalBlocker valueBlocker(a.counterValue);
            const QSignalBlocker formatBlocker(a.counterFormat);
            a.counterDigits->setValue(qMin(digits, counterDigitLimit(epc, hexFormat)));
            a.counterValue->setText(epc ? item->epcCounterText() : item->userCounterText());
            a.counterFormat->setCurrentIndex(hexFormat ? 0 : 1);
        }
        counterPreviewChanged(a);
        break;
    }
    case UHF_SOURCE_DATABASE:
        a.table->setCurrentText(epc ? item->epcTableName() : item->userTableName());
        a.column->setCurrentText(epc ? item->epcFiledName() : item->userFiledName());
        a.dbHex->setChecked(epc ? item->isEpcDBHexData() : item->isUserDBHexData());
        break;
    default:
        break;
    }
}

void UHFRFIDDialog::loadFromItem()
{
    m_printerName->setText(Tools::currentPrinterName);
    if (!m_item)
        return;
    loadSourceFromItem(m_epcSource, true);
    loadSourceFromItem(m_userSource, false);
    updateItemToolTip();
}

void UHFRFIDDialog::saveSourceToItem(SourceArea &a, bool epc)
{
    ScenixPicture *item = m_item;
    const auto source = UHF_SOURCETYPE(a.sourceList->currentIndex());
    if (epc) {
        item->setEpcSourceType(source);
        item->setIsEpcCheck(a.check->isChecked());
    } else {
        item->setUserSourceType(source);
        item->setIsUserCheck(a.check->isChecked());
    }
    switch (source) {
    case UHF_SOURCE_HEX: {
        const QString text = a.hexBox->toPlainText();
        QByteArray bytes;
        QString refusal;
        if (!text.trimmed().isEmpty() && !hexBytesOf(text, epc ? tr("EPC hex data") : tr("User hex data"), &bytes, &refusal)) {
            // The item keeps its bytes, and the box shows them again.
            a.hexBox->setPlainText(hexForm(epc ? item->epcWriteArray() : item->userWriteArray()));
            showTips(refusal + QLatin1Char(' ') + tr("The UHF object keeps its earlier data.") + QLatin1Char(' ')
                     + hexBytesHint());
            break;
        }
        epc ? item->setEpcWriteArray(bytes) : item->setUserWriteArray(bytes);
        break;
    }
    case UHF_SOURCE_TEXT: {
        const QByteArray bytes = a.textBox->toPlainText().toLocal8Bit();
        epc ? item->setEpcWriteArray(bytes) : item->setUserWriteArray(bytes);
        break;
    }
    case UHF_SOURCE_DATETIME:
        if (epc) {
            item->setEpcDateTimeFormat(a.dateTimeFormat->text());
            item->setEpcDateTime(a.dateTime->text());
        } else {
            item->setUserDateTimeFormat(a.dateTimeFormat->text());
            item->setUserDateTime(a.dateTime->text());
        }
        break;
    case UHF_SOURCE_COUNTER:
        if (epc) {
            item->setEpcCounterText(a.counterValue->text());
            item->setEpcCounterDigits(a.counterDigits->value());
            item->setIsEpcCounterHexData(a.counterFormat->currentIndex() == 0);
        } else {
            item->setUserCounterText(a.counterValue->text());
            item->setUserCounterDigits(a.counterDigits->value());
            item->setIsUserCounterHexData(a.counterFormat->currentIndex() == 0);
        }
        break;
    case UHF_SOURCE_DATABASE:
        if (epc) {
            item->setEpcTableName(a.table->currentText());
            item->setEpcFiledName(a.column->currentText());
            item->setIsEpcDBHexData(a.dbHex->isChecked());
        } else {
            item->setUserTableName(a.table->currentText());
            item->setUserFiledName(a.column->currentText());
            item->setIsUserDBHexData(a.dbHex->isChecked());
        }
        break;
    default:
        break;
    }
}

QString UHFRFIDDialog::sourceHexRefusal(const SourceArea &a, bool epc) const
{
    if (a.sourceList->currentIndex() != UHF_SOURCE_HEX)
        return QString();
    const QString text = a.hexBox->toPlainText();
    // An area not written may keep an empty box.
    if (text.trimmed().isEmpty() && !a.check->isChecked())
        return QString();
    QByteArray bytes;
    QString refusal;
    hexBytesOf(text, epc ? tr("EPC hex data") : tr("User hex data"), &bytes, &refusal);
    return refusal;
}

void UHFRFIDDialog::saveInfoToObj()
{
    if (!m_item)
        return;
    saveSourceToItem(m_epcSource, true);
    saveSourceToItem(m_userSource, false);
    updateItemToolTip();
}

void UHFRFIDDialog::updateItemToolTip()
{
    if (!m_item)
        return;
    auto lines = [this](int source, const QByteArray &data, const QString &dateTime, const QString &counter,
                        const QString &table, const QString &field) {
        QString type;
        QString content;
        switch (source) {
        case UHF_SOURCE_HEX:
            type = tr("Hex");
            content = hexForm(data);
            break;
        case UHF_SOURCE_TEXT:
            type = tr("Text");
            content = QString::fromLocal8Bit(data);
            break;
        case UHF_SOURCE_DATETIME:
            type = tr("Date");
            content = dateTime;
            break;
        case UHF_SOURCE_COUNTER:
            type = tr("Counter");
            content = counter;
            break;
        case UHF_SOURCE_DATABASE:
            type = tr("Database");
            content = table + QLatin1Char(' ') + field;
            break;
        default:
            break;
        }
        return tr("Type: ") + type + QLatin1Char('\n') + tr("Content: ") + content;
    };
    QString tip = m_item->objID();
    if (m_item->isEpcCheck())
        tip += QLatin1Char('\n') + tr("EPC") + QLatin1Char('\n')
            + lines(m_item->epcSourceType(), m_item->epcWriteArray(), m_item->epcDateTime(),
                    m_item->epcCounterText(), m_item->epcTableName(), m_item->epcFiledName());
    if (m_item->isUserCheck())
        tip += QLatin1Char('\n') + tr("USER") + QLatin1Char('\n')
            + lines(m_item->userSourceType(), m_item->userWriteArray(), m_item->userDateTime(),
                    m_item->userCounterText(), m_item->userTableName(), m_item->userFiledName());
    m_item->setToolTip(tip);
}
