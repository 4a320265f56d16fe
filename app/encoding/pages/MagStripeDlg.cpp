#include "encoding/pages/MagStripeDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/document/MagneticEntity.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/EncodingMessages.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/MagneticService.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "printspool/Spooler.h"

namespace {

int px(double rem)
{
    return LenConverter::iniRemToPx(rem);
}

QString trackLabelStyle(bool enabled)
{
    return QStringLiteral("QLabel{font-size:%1px;color:%2;}")
        .arg(LenConverter::iniRemToStrPx(16),
             enabled ? QStringLiteral("#404040") : QStringLiteral("#909090"));
}

} // namespace

MagStripeDlg::MagStripeDlg(QWidget *parent) : QDialog(parent), m_spooler(printspool::systemSpooler())
{
    initialize();

    auto *main = new QVBoxLayout(this);
    auto *printerRow = new QHBoxLayout;
    printerRow->setSpacing(px(20));
    printerRow->addWidget(new QLabel(tr("Printer:")));
    m_printerBox = new PavoComboBox(0);
    m_printerBox->setFixedSize(LenConverter::iniRemToPxSz(246, 28));
    fillPrinterBox();
    printerRow->addWidget(m_printerBox);
    m_refreshBtn =
        createColouredButton(51, 28, 14, QString(), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                             QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_refreshBtn->setIcon(QIcon(QStringLiteral(":/CardPrint/Edit/Images/CardPrint_Refresh.svg")));
    m_refreshBtn->setIconSize(LenConverter::iniRemToPxSz(18, 14));
    m_refreshBtn->setToolTip(tr("Refresh"));
    printerRow->addWidget(m_refreshBtn);
    printerRow->addStretch();
    main->addLayout(printerRow);

    auto *tracks = new QVBoxLayout;
    tracks->setSpacing(2 * px(20));
    // A little past what the printer library writes: it checks the length
    // itself, and its refusal is shown as it comes.
    const int maxLengths[3] = {79, 40, 107};
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addSpacing(px(20));
        m_checks[i] = new PavoCheckBox(QString());
        row->addWidget(m_checks[i]);
        row->addSpacing(px(10));
        m_labels[i] = new QLabel(tr("Track %1").arg(i + 1));
        m_labels[i]->setEnabled(false);
        m_labels[i]->setStyleSheet(trackLabelStyle(false));
        row->addWidget(m_labels[i]);
        row->addSpacing(px(20));
        m_edits[i] = new PavoLineEdit(QString(), Qt::AlignLeft, 0);
        m_edits[i]->setFixedSize(LenConverter::iniRemToPxSz(728, 35));
        m_edits[i]->setEnabled(false);
        m_edits[i]->setMaxLength(maxLengths[i]);
        row->addWidget(m_edits[i]);
        tracks->addLayout(row);
    }
    main->addLayout(tracks);

    const bool french = Tools::languageIndex == 4;
    auto button = [french](const QString &text, bool widened) {
        QPushButton *b = createAccentButton(95, 35, 14, text);
        if (french && widened)
            b->setFixedWidth(px(110));
        return b;
    };
    m_readBtn = button(tr("Read Tracks"), true);
    m_outBtn = button(tr("Card Out"), true);
    m_setDatabaseBtn = button(tr("Set Database"), false);
    m_printBtn = button(tr("Print"), true);
    m_writeBtn = button(tr("Write Tracks"), true);

    main->addSpacing(px(10));
    auto *row1 = new QHBoxLayout;
    row1->addStretch();
    row1->addWidget(m_readBtn);
    row1->addSpacing(px(10));
    row1->addWidget(m_outBtn);
    main->addLayout(row1);
    main->addSpacing(px(5));
    auto *row2 = new QHBoxLayout;
    row2->addStretch();
    row2->addWidget(m_setDatabaseBtn);
    row2->addSpacing(px(10));
    row2->addWidget(m_printBtn);
    row2->addSpacing(px(10));
    row2->addWidget(m_writeBtn);
    main->addLayout(row2);
    main->addSpacing(px(5));

    connect(m_refreshBtn, &QPushButton::clicked, this, &MagStripeDlg::on_m_reflashBtnClicked);
    connect(m_readBtn, &QPushButton::clicked, this, &MagStripeDlg::onClickedReadBtn);
    connect(m_outBtn, &QPushButton::clicked, this, &MagStripeDlg::on_outBtnClicked);
    connect(m_writeBtn, &QPushButton::clicked, this, &MagStripeDlg::on_writeBtnClicked);
    connect(m_printBtn, &QPushButton::clicked, this, &MagStripeDlg::on_printBtnClicked);
    connect(m_setDatabaseBtn, &QPushButton::clicked, this, &MagStripeDlg::on_setdatabaseBtnClicked);
    connect(m_checks[0], &QCheckBox::stateChanged, this, &MagStripeDlg::on_m_trackCkx_1Changed);
    connect(m_checks[1], &QCheckBox::stateChanged, this, &MagStripeDlg::on_m_trackCkx_2Changed);
    connect(m_checks[2], &QCheckBox::stateChanged, this, &MagStripeDlg::on_m_trackCkx_3Changed);
    MagneticService *service = MagneticService::instance();
    connect(service, &MagneticService::readMagneticCardCompleted, this,
            &MagStripeDlg::onReadMagneticCardCompleted);
    connect(service, &MagneticService::outCardCompleted, this, &MagStripeDlg::onOutCardCompleted);
    connect(service, &MagneticService::writeMagneticCardCompleted, this,
            &MagStripeDlg::onWriteMagneticCardCompleted);
}

void MagStripeDlg::initialize()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.sort(Qt::CaseSensitive);
    for (const QString &name : qAsConst(names)) {
        QString error;
        if (m_spooler && m_spooler->open(name, &error))
            m_printerNames << name;
        else
            // In the form of qErrnoWarning: the text, then the system's reason.
            qWarning("initialize: OpenPrinter failed (%s)", qPrintable(error));
    }
}

void MagStripeDlg::fillPrinterBox()
{
    m_printerBox->addItems(m_printerNames);
    const int index = m_printerBox->findText(QPrinterInfo::defaultPrinterName());
    if (index >= 0)
        m_printerBox->setCurrentIndex(index);
}

void MagStripeDlg::setSpooler(printspool::Spooler *spooler)
{
    m_spooler = spooler;
    on_m_reflashBtnClicked();
}

void MagStripeDlg::on_m_reflashBtnClicked()
{
    m_printerBox->clear();
    m_printerNames.clear();
    initialize();
    if (!m_printerNames.isEmpty())
        fillPrinterBox();
}

void MagStripeDlg::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void MagStripeDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}
void MagStripeDlg::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
}

void MagStripeDlg::setWorkSpace(WorkSpace *space)
{
    m_workSpace = space;
    m_entity = space ? &space->cardType()->m_magneticEntity : nullptr;
    if (!m_entity)
        return;
    const bool flags[3] = {m_entity->track1, m_entity->track2, m_entity->track3};
    const QString texts[3] = {m_entity->trackData1, m_entity->trackData2, m_entity->trackData3};
    for (int i = 0; i < 3; ++i) {
        m_checks[i]->setChecked(flags[i]);
        m_edits[i]->setText(texts[i]);
    }
}

void MagStripeDlg::trackChanged(int index, int state)
{
    const bool on = state != 0;
    m_labels[index]->setStyleSheet(trackLabelStyle(on));
    m_edits[index]->setEnabled(on);
}

void MagStripeDlg::on_m_trackCkx_1Changed(int state)
{
    trackChanged(0, state);
}
void MagStripeDlg::on_m_trackCkx_2Changed(int state)
{
    trackChanged(1, state);
}
void MagStripeDlg::on_m_trackCkx_3Changed(int state)
{
    trackChanged(2, state);
}

void MagStripeDlg::onClickedClearBtn()
{
    for (PavoLineEdit *edit : m_edits)
        edit->clear();
}

void MagStripeDlg::setBusy(bool busy)
{
    m_busy = busy;
    m_jobEntity = busy ? m_entity : nullptr;
    for (QPushButton *b : {m_readBtn, m_outBtn, m_printBtn, m_writeBtn})
        b->setEnabled(!busy);
}

void MagStripeDlg::onClickedReadBtn()
{
    if (!m_entity || m_busy)
        return;
    onClickedClearBtn();
    *m_entity = MagneticEntity();
    setBusy(true);
    MagneticService::instance()->readMagneticCard(m_jobEntity);
}

void MagStripeDlg::on_outBtnClicked()
{
    if (!m_entity || m_busy)
        return;
    *m_entity = MagneticEntity();
    m_entity->operation = 1;
    setBusy(true);
    MagneticService::instance()->outCard(m_jobEntity);
}

bool MagStripeDlg::checkTracks(int operation, bool forPrint)
{
    if (!m_checks[0]->isChecked() && !m_checks[1]->isChecked() && !m_checks[2]->isChecked()) {
        showTipsBox(tr("Please select magnetic track."), Warning, false);
        return false;
    }
    *m_entity = MagneticEntity();
    m_entity->operation = operation;
    bool *flags[3] = {&m_entity->track1, &m_entity->track2, &m_entity->track3};
    QString *texts[3] = {&m_entity->trackData1, &m_entity->trackData2, &m_entity->trackData3};
    for (int i = 0; i < 3; ++i) {
        if (!m_checks[i]->isChecked())
            continue;
        if (m_edits[i]->text().isEmpty()) {
            showTipsBox(tr("Magnetic track data is empty."), Warning, false);
            return false;
        }
        const QString refusal = CardPrinterPQ5X::trackRefusal(i + 1, m_edits[i]->text());
        if (!refusal.isEmpty()) {
            showTipsBox(refusal, Warning, false);
            return false;
        }
        *flags[i] = true;
        *texts[i] = m_edits[i]->text();
        if (forPrint)
            m_workSpace->cardType()->setEncodeFlag(1);
    }
    return true;
}

void MagStripeDlg::on_writeBtnClicked()
{
    if (!m_entity || m_busy || !checkTracks(3, false))
        return;
    setBusy(true);
    MagneticService::instance()->writeMagneticCard(m_jobEntity);
}

void MagStripeDlg::on_printBtnClicked()
{
    if (!m_entity || m_busy || !checkTracks(2, true))
        return;
    if (!showTipsBox(tr("Write the information to the track and print it?"), Question, true))
        return;
    m_workSpace->cardType()->setEncodeFlag(1);
    emit designPrintRequested();
}

void MagStripeDlg::on_setdatabaseBtnClicked()
{
    emit setdatabaseRequested();
}

void MagStripeDlg::finishRequest()
{
    setBusy(false);
    // A sync asked for while the worker held the record; dropped when the
    // page has since been bound to another card.
    if (m_syncPending) {
        m_syncPending = false;
        if (m_syncWorkSpace == m_workSpace)
            syncTracksToCard();
    }
}

void MagStripeDlg::onReadMagneticCardCompleted()
{
    if (!m_busy)
        return; // another requester's job
    if (!m_jobEntity->errorText.isEmpty()) {
        showTipsBox(m_jobEntity->errorText, Warning, false, 600, 218);
    } else {
        m_edits[0]->setText(m_jobEntity->trackData1);
        m_edits[1]->setText(m_jobEntity->trackData2);
        m_edits[2]->setText(m_jobEntity->trackData3);
        showTipsBox(tr("Read MagneticCard Success"), Correct, false);
    }
    finishRequest();
}

void MagStripeDlg::onOutCardCompleted()
{
    if (!m_busy)
        return;
    if (!m_jobEntity->errorText.isEmpty())
        showTipsBox(m_jobEntity->errorText, Warning, false);
    else
        showTipsBox(tr("Out Card Success"), Correct, false);
    finishRequest();
}

void MagStripeDlg::onWriteMagneticCardCompleted()
{
    if (!m_busy)
        return;
    if (!m_jobEntity->errorText.isEmpty())
        showTipsBox(m_jobEntity->errorText, Warning, false);
    else
        showTipsBox(tr("Write MagneticCard Success"), Correct, false);
    finishRequest();
}

void MagStripeDlg::syncTracksToCard()
{
    if (!m_entity)
        return;
    if (m_busy) {
        // The worker still owns the record.
        m_syncPending = true;
        m_syncWorkSpace = m_workSpace;
        return;
    }
    CardType *card = m_workSpace->cardType();
    *m_entity = MagneticEntity();
    // As Print prepares it: write, then leave the card at the print position.
    m_entity->operation = 2;
    card->setEncodeFlag(0);
    bool *flags[3] = {&m_entity->track1, &m_entity->track2, &m_entity->track3};
    QString *texts[3] = {&m_entity->trackData1, &m_entity->trackData2, &m_entity->trackData3};
    for (int i = 0; i < 3; ++i) {
        *texts[i] = m_edits[i]->text();
        if (m_checks[i]->isChecked() && !texts[i]->isEmpty()) {
            *flags[i] = true;
            card->setEncodeFlag(1);
        }
    }
}
