#include "encoding/pages/UltraLightDlg.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "encoding/pages/BlockEditDlg.h"
#include "encoding/reader/Card_Encoder_DeCard.h"

#include "pavo/LenConverter.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int kLastPage = 47;

} // namespace

UltraLightDlg::UltraLightDlg(QWidget* parent)
    : ReaderCardDlg(parent)
{
    initUi();
    reader = new Card_Encoder_DeCard(this);
}

void UltraLightDlg::initUi()
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(LenConverter::iniRemToPx(130), 0, 0, 0);

    addPrinterRow(main);

    auto* pageRow = new QHBoxLayout;
    pageRow->addStretch();
    pageRow->addWidget(styledLabel(tr("Page:")));
    m_page = new QLineEdit;
    m_page->setFixedSize(LenConverter::iniRemToPxSz(496, 35));
    pageRow->addWidget(m_page);
    pageRow->addStretch(1);
    main->addLayout(pageRow);

    auto* dataRow = new QHBoxLayout;
    dataRow->addStretch();
    dataRow->addWidget(styledLabel(tr("Data:")));
    m_data = new QLineEdit;
    m_data->setFixedSize(LenConverter::iniRemToPxSz(496, 35));
    m_data->setInputMask(QStringLiteral("HH HH HH HH;_"));
    dataRow->addWidget(m_data);
    dataRow->addStretch(1);
    main->addLayout(dataRow);
    main->addSpacing(LenConverter::iniRemToPx(20));

    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignLeft);
    buttons->setSpacing(LenConverter::iniRemToPx(10));
    buttons->addSpacing(LenConverter::iniRemToPx(200));
    m_moveBtn = createAccentButton(150, 30, 14, tr("Move To Encoder"));
    m_ejectBtn = createAccentButton(130, 30, 14, tr("Eject Card"));
    m_writeBtn = createAccentButton(90, 30, 14, tr("Write"));
    m_readBtn = createColouredButton(90, 30, 14, tr("Read"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                     QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    for (QPushButton* b : {m_moveBtn, m_ejectBtn, m_writeBtn, m_readBtn})
        buttons->addWidget(b);
    main->addLayout(buttons);

    connect(m_readBtn, &QPushButton::clicked, this, &UltraLightDlg::onClickedRead);
    connect(m_writeBtn, &QPushButton::clicked, this, &UltraLightDlg::onClickedWrite);
    connect(m_moveBtn, &QPushButton::clicked, this, &UltraLightDlg::onClickedMoveToEncoder);
    connect(m_ejectBtn, &QPushButton::clicked, this, &UltraLightDlg::onClickedEjectCard);
    connect(m_refreshBtn, &QPushButton::clicked, this, &UltraLightDlg::on_m_reflashBtnClicked);
}

int UltraLightDlg::pageNumber() const
{
    const QString text = m_page->text().trimmed();
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok)
        return int(qBound<qlonglong>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
    // A number too long for 64 bits is still a number, far past the last page.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+$"));
    if (number.match(text).hasMatch())
        return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return 0;
}

bool UltraLightDlg::checkPageNumber()
{
    // A negative page would reach the reader as its low byte (-1 as 255).
    const int page = pageNumber();
    if (page > kLastPage || page < 0) {
        warn(tr("Warning"), tr("Invalid Page Number."));
        return false;
    }
    return true;
}

bool UltraLightDlg::findCard()
{
    if (reader->selectUltralight())
        return true;
    warn(tr("Warning"), tr("No Available Card."));
    return false;
}

void UltraLightDlg::onClickedRead()
{
    if (!checkPageNumber() || !findCard())
        return;
    if (reader->readPage(quint8(pageNumber()))) {
        const QByteArray bytes = reader->data();
        QStringList groups;
        for (char b : bytes)
            groups << QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
        m_data->setText(groups.join(QLatin1Char(' ')));
        reader->beep();
    } else {
        warn(tr("Warning"), tr("Read Page Error!"));
    }
}

void UltraLightDlg::onClickedWrite()
{
    if (!checkPageNumber() || !findCard())
        return;
    const int page = pageNumber();
    // The lock and one-time bits of pages 2 and 3 cannot be undone.
    if ((page == 2 || page == 3)
        && !showMessageDialog(tr("Tips"),
                              tr("Page %1 holds lock or one-time bits: bits set there can never be cleared. "
                                 "Write it?")
                                  .arg(page),
                              3, true, 416, 188))
        return;
    const QByteArray bytes = BlockEditDlg::fieldBytes(m_data->text());
    if (reader->writeBlock(bytes, quint8(page)))
        reader->beep();
    else
        warn(tr("Warning"), tr("Write Page Error!"));
}

void UltraLightDlg::on_m_reflashBtnClicked()
{
    qDebug() << "1";
    qDebug() << "2";
    const bool any = reloadPrinters();
    qDebug() << "3";
    if (!any)
        return;
    fillPrinterChooser();
    qDebug() << "4";
}

void UltraLightDlg::setButtonEnabled(bool on)
{
    for (QPushButton* b : {m_readBtn, m_writeBtn, m_moveBtn, m_ejectBtn})
        b->setEnabled(on);
}
