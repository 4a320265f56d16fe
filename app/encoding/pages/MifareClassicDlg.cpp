#include "encoding/pages/MifareClassicDlg.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "encoding/pages/BlockEditDlg.h"
#include "encoding/reader/Card_Encoder_DeCard.h"

#include "pavo/LenConverter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QComboBox* chooser(double width, double height)
{
    auto* box = new QComboBox;
    box->setFixedSize(LenConverter::iniRemToPxSz(width, height));
    applyFontHinting(box);
    applyComboBoxStyle(box, 14, QStringLiteral("14"));
    return box;
}

} // namespace

QStringList MifareClassicDlg::presetKeys()
{
    return {QStringLiteral("FFFFFFFFFFFF"), QStringLiteral("A0A1A2A3A4A5"), QStringLiteral("B0B1B2B3B4B5"),
            QStringLiteral("D3F7D3F7D3F7"), QStringLiteral("000000000000"), QStringLiteral("AABBCCDDEEFF")};
}

MifareClassicDlg::MifareClassicDlg(QWidget* parent)
    : ReaderCardDlg(parent)
{
    initUi();
    reader = new Card_Encoder_DeCard(this);
    connect(m_readBtn, &QPushButton::clicked, this, &MifareClassicDlg::onClickedSecRead);
    connect(m_sector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MifareClassicDlg::onClickedSecRead);
    connect(m_moveBtn, &QPushButton::clicked, this, &MifareClassicDlg::onClickedMoveToEncoder);
    connect(m_ejectBtn, &QPushButton::clicked, this, &MifareClassicDlg::onClickedEjectCard);
    connect(m_refreshBtn, &QPushButton::clicked, this, &MifareClassicDlg::on_m_reflashBtnClicked);
}

void MifareClassicDlg::initUi()
{
    setMinimumWidth(LenConverter::iniRemToPx(850));
    auto* main = new QVBoxLayout(this);
    addPrinterRow(main);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(styledLabel(tr("Sector:")));
    m_sector = chooser(100, 35);
    for (int s = 0; s < 16; ++s)
        m_sector->addItem(QString::number(s));
    keyRow->addWidget(m_sector);
    keyRow->addSpacing(10);
    keyRow->addWidget(styledLabel(tr("Key Type:")));
    m_keyType = chooser(100, 35);
    m_keyType->addItems({QStringLiteral("Key A"), QStringLiteral("Key B")});
    keyRow->addWidget(m_keyType);
    keyRow->addSpacing(10);
    keyRow->addWidget(styledLabel(tr("Key:")));
    m_key = chooser(160, 35);
    m_key->setEditable(true);
    m_key->setDuplicatesEnabled(false);
    m_key->lineEdit()->setInputMask(QStringLiteral("HHHHHHHHHHHH;_"));
    m_key->addItems(presetKeys());
    m_key->setCurrentIndex(0);
    keyRow->addWidget(m_key);
    keyRow->addSpacing(10);
    keyRow->addStretch();
    main->addLayout(keyRow);

    initTable();
    main->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    m_readBtn = createAccentButton(130, 30, 14, tr("Read Sector"));
    m_moveBtn = createAccentButton(150, 30, 14, tr("Move To Encoder"));
    m_ejectBtn = createAccentButton(130, 30, 14, tr("Eject Card"));
    m_okBtn = createColouredButton(90, 30, 14, tr("OK"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                   QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_okBtn->hide();
    for (QPushButton* b : {m_readBtn, m_moveBtn, m_ejectBtn, m_okBtn})
        buttons->addWidget(b);
    main->addLayout(buttons);
    if (Tools::languageIndex == 4)
        m_moveBtn->setFixedWidth(LenConverter::iniRemToPx(280));
    else if (Tools::languageIndex == 5)
        m_moveBtn->setFixedWidth(LenConverter::iniRemToPx(200));
}

void MifareClassicDlg::initTable()
{
    m_table = new QTableWidget(4, 2, this);
    for (int r = 0; r < 4; ++r)
        m_table->setRowHeight(r, 30);
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 250);
    m_table->setCornerButtonEnabled(false);
    m_table->setEnabled(false);
    m_table->setHorizontalHeaderLabels({tr("Hex"), tr("ASCII")});
    m_table->setVerticalHeaderLabels({tr("Block 0"), tr("Block 1"), tr("Block 2"), tr("Block 3(Trailer)")});
    m_table->selectRow(0);
    m_table->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:#ffffff;border:none; background:#ffffff;}"));
    connect(m_table, &QTableWidget::doubleClicked, this, &MifareClassicDlg::onDoubleClickedTable);
}

QByteArray MifareClassicDlg::keyBytes() const
{
    return BlockEditDlg::fieldBytes(m_key->currentText());
}

bool MifareClassicDlg::checkKeyCombValue()
{
    const QString text = m_key->currentText();
    static const QRegularExpression twelveHex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
    if (twelveHex.match(text).hasMatch())
        return true;
    warn(tr("Warning"), tr("Invalid Key Format."));
    return false;
}

bool MifareClassicDlg::authenticateSector(int keyType, int sector, const QByteArray& key)
{
    const quint8 mode = keyType == 1 ? 4 : 0;
    if (!reader->loadKey(mode, quint8(sector), key))
        return false;
    if (!reader->authenticate(mode, quint8(sector))) {
        warn(tr("Tips"), tr("Authenticate Error."));
        return false;
    }
    return true;
}

bool MifareClassicDlg::readSector(int sector)
{
    m_blocks.clear();
    for (int row = 0; row < 4; ++row) {
        if (!reader->readBlock(quint8(sector * 4 + row))) {
            warn(tr("Tips"), tr("Read Sector Error."));
            refreshTable();
            return false;
        }
        m_blocks << reader->data();
    }
    refreshTable();
    reader->beep();
    return true;
}

void MifareClassicDlg::refreshTable()
{
    m_table->clearContents();
    for (int row = 0; row < m_blocks.size() && row < 4; ++row) {
        const QByteArray& b = m_blocks.at(row);
        auto* hex = new QTableWidgetItem(hexText(b));
        hex->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        hex->setFlags(hex->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, 0, hex);
        auto* ascii = new QTableWidgetItem(QString::fromLatin1(b));
        ascii->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        ascii->setFlags(ascii->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
        m_table->setItem(row, 1, ascii);
    }
}

void MifareClassicDlg::onClickedSecRead()
{
    if (!checkKeyCombValue())
        return;
    const int sector = m_sector->currentIndex();
    const int keyType = m_keyType->currentIndex();
    const QByteArray key = keyBytes();
    // A read that fails leaves no sector read earlier, with another key or
    // from another card, beside its message.
    const auto failed = [this] {
        m_blocks.clear();
        refreshTable();
        m_table->setEnabled(false);
    };
    if (!reader->findCard()) {
        failed();
        warn(tr("Tips"), tr("No Available Card."));
        return;
    }
    setWindowTitle(QStringLiteral("UID: ") + QStringLiteral("%1").arg(reader->cardSerial(), 10, 10, QLatin1Char('0')));
    if (!authenticateSector(keyType, sector, key)) {
        failed();
        return;
    }
    if (readSector(sector))
        m_table->setEnabled(true);
}

int MifareClassicDlg::runEditor(BlockEditDlg* editor)
{
    return m_runEditor ? m_runEditor(editor) : editor->exec();
}

void MifareClassicDlg::onDoubleClickedTable()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    if (row == 3)
        onEditTrailerBlock();
    else if (row == 0 && m_sector->currentIndex() == 0)
        onViewManufacturerBlck();
    else
        onEditDataBlock();
}

void MifareClassicDlg::onViewManufacturerBlck()
{
    BlockEditDlg editor(this, 0);
    editor.setWindowTitle(tr("Manufacturer Block"));
    if (!m_blocks.isEmpty())
        editor.setBlockData(m_blocks.first());
    runEditor(&editor);
}

void MifareClassicDlg::onEditDataBlock()
{
    const int sector = m_sector->currentIndex();
    const int row = m_table->currentRow();
    BlockEditDlg editor(this, 1);
    editor.setWindowTitle(QStringLiteral("Sector%1_Block%2").arg(sector).arg(row));
    if (row >= 0 && row < m_blocks.size())
        editor.setBlockData(m_blocks.at(row));
    if (runEditor(&editor) != QDialog::Accepted)
        return;
    if (!checkKeyCombValue())
        return;
    if (!authenticateSector(m_keyType->currentIndex(), m_sector->currentIndex(), keyBytes()))
        return;
    if (reader->writeBlock(editor.blockData(), quint8(sector * 4 + row))) {
        reader->beep();
        onClickedSecRead();
    } else {
        warn(tr("Warning"), tr("Write Block Error!"));
    }
}

void MifareClassicDlg::onEditTrailerBlock()
{
    const int sector = m_sector->currentIndex();
    const int row = m_table->currentRow();
    BlockEditDlg editor(this, 2);
    if (m_blocks.size() >= 4)
        editor.setTrailerData(m_blocks.at(3), m_keyType->currentIndex(), m_key->currentText());
    if (runEditor(&editor) != QDialog::Accepted)
        return;
    if (!checkKeyCombValue())
        return;
    if (!authenticateSector(m_keyType->currentIndex(), m_sector->currentIndex(), keyBytes()))
        return;
    const QByteArray trailer = editor.trailerData();
    if (reader->writeBlock(trailer, quint8(sector * 4 + row))) {
        reader->beep();
        applyNewKeys(editor.changedKeys(), trailer);
        onClickedSecRead();
    } else {
        warn(tr("Warning"), tr("Write Block Error!"));
    }
}

void MifareClassicDlg::addKey(const QString& key)
{
    if (m_key->findText(key, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        m_key->addItem(key);
}

void MifareClassicDlg::applyNewKeys(int kind, const QByteArray& trailer)
{
    const QString keyA = hexText(trailer.mid(0, 6));
    const QString keyB = hexText(trailer.mid(10, 6));
    if (kind == 1) {
        m_keyType->setCurrentIndex(1);
        addKey(keyB);
        m_key->setCurrentText(keyB);
    } else {
        m_keyType->setCurrentIndex(0);
        addKey(keyA);
        if (kind == 2)
            addKey(keyB);
        m_key->setCurrentText(keyA);
    }
}

void MifareClassicDlg::setButtonEnabled(bool on)
{
    for (QPushButton* b : {m_moveBtn, m_ejectBtn, m_readBtn, m_okBtn})
        b->setEnabled(on);
}

void MifareClassicDlg::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}
