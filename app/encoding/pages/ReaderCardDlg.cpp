#include "encoding/pages/ReaderCardDlg.h"

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "encoding/printer/PrinterSDKService.h"
#include "encoding/reader/Card_Encoder_DeCard.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoComboBox.h"
#include "printspool/Spooler.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<printspool::Spooler*> g_spooler{nullptr};

} // namespace

void ReaderCardDlg::setSpooler(printspool::Spooler* spooler)
{
    g_spooler.store(spooler);
}

printspool::Spooler* ReaderCardDlg::spooler()
{
    printspool::Spooler* s = g_spooler.load();
    return s ? s : printspool::systemSpooler();
}

QStringList ReaderCardDlg::openablePrinters(printspool::Spooler* spooler)
{
    QStringList out;
    for (const QString& name : spooler->printerNames()) {
        QString error;
        if (!spooler->open(name, &error)) {
            // In the form of qErrnoWarning: the text, then the system's reason.
            qWarning("initialize: OpenPrinter failed (%s)", qPrintable(error));
            continue;
        }
        if (!out.contains(name))
            out << name;
    }
    std::sort(out.begin(), out.end());
    return out;
}

ReaderCardDlg::ReaderCardDlg(QWidget* parent)
    : QDialog(parent)
{
    initialize();
}

ReaderCardDlg::~ReaderCardDlg()
{
    if (reader)
        reader->closeReader();
}

void ReaderCardDlg::initialize()
{
    m_printers = openablePrinters(spooler());
}

void ReaderCardDlg::fillPrinterChooser()
{
    m_printer->addItems(m_printers);
    const int current = m_printer->findText(QPrinterInfo::defaultPrinterName());
    if (current >= 0)
        m_printer->setCurrentIndex(current);
}

QLabel* ReaderCardDlg::styledLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("QLabel{font-size:") + LenConverter::iniRemToStrPx(16)
                         + QStringLiteral("px;color:#595959;}"));
    applyFontHinting(label);
    return label;
}

void ReaderCardDlg::addPrinterRow(QVBoxLayout* main)
{
    auto* printerRow = new QHBoxLayout;
    printerRow->addSpacing(LenConverter::iniRemToPx(20));
    printerRow->addWidget(new QLabel(tr("Printer:")));
    m_printer = new PavoComboBox(0);
    m_printer->setFixedSize(LenConverter::iniRemToPxSz(246, 28));
    fillPrinterChooser();
    printerRow->addWidget(m_printer);
    m_refreshBtn = createColouredButton(51, 28, 14, QString(), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                        QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_refreshBtn->setIcon(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg")));
    m_refreshBtn->setIconSize(LenConverter::iniRemToPxSz(18, 14));
    m_refreshBtn->setToolTip(tr("Refresh"));
    printerRow->addWidget(m_refreshBtn);
    printerRow->addStretch();
    main->addLayout(printerRow);
}

void ReaderCardDlg::warn(const QString& title, const QString& text)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return;
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void ReaderCardDlg::onClickedMoveToEncoder()
{
    m_status = PrinterJobStatus();
    connect(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted, this,
            &ReaderCardDlg::onInCardToMifareCompleted);
    PrinterSDKService::inCardToMifare(&m_status);
    setButtonEnabled(false);
}

void ReaderCardDlg::onClickedEjectCard()
{
    m_status = PrinterJobStatus();
    connect(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted, this,
            &ReaderCardDlg::onOutCardFromMifareCompleted);
    PrinterSDKService::outCard(&m_status);
    setButtonEnabled(false);
}

void ReaderCardDlg::finishJob(const QString& successText)
{
    if (!m_status.errorText.isEmpty())
        showMessageDialog(tr("Tips"), m_status.errorText, 1, false, 416, 188);
    else
        showMessageDialog(tr("Tips"), successText, 2, false, 416, 188);
    setButtonEnabled(true);
}

void ReaderCardDlg::onInCardToMifareCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::inCardToMifareCompleted, this,
               &ReaderCardDlg::onInCardToMifareCompleted);
    finishJob(tr("Move to encoder Success"));
}

void ReaderCardDlg::onOutCardFromMifareCompleted()
{
    disconnect(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted, this,
               &ReaderCardDlg::onOutCardFromMifareCompleted);
    finishJob(tr("Out Card Success"));
}

bool ReaderCardDlg::reloadPrinters()
{
    m_printer->clear();
    m_printers.clear();
    initialize();
    return !m_printers.isEmpty();
}

void ReaderCardDlg::on_m_reflashBtnClicked()
{
    if (reloadPrinters())
        fillPrinterChooser();
}

void ReaderCardDlg::showEvent(QShowEvent* event)
{
    reader->openReader(100, 0);
    QDialog::showEvent(event);
}

void ReaderCardDlg::hideEvent(QHideEvent* event)
{
    reader->closeReader();
    QDialog::hideEvent(event);
}
