#include "printing/PrintLogDialog.h"

#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"

#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

PrintLogDialog::PrintLogDialog(QWidget* parent)
    : BaseInteractDlg(QSize(650, 650), parent, 45, QString(), QStringLiteral("#FFFFFF"), true, tr("Print record"), 6)
{
    auto* layout = new QVBoxLayout(centerWidget());
    layout->setContentsMargins(0, 0, 0, LenConverter::iniRemToPx(20));

    m_area = new QScrollArea(centerWidget());
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setAlignment(Qt::AlignCenter);
    UIFormat::applyScrollAreaStyle(m_area);
    auto* inner = new QWidget(m_area);
    inner->setObjectName(QStringLiteral("widget"));
    inner->setStyleSheet(QStringLiteral("QWidget#widget{background:#fff; border:none;}"));
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(LenConverter::iniRemToPx(40), LenConverter::iniRemToPx(20), 0,
                                    LenConverter::iniRemToPx(40));
    m_label = new QLabel(inner);
    applyLabelStyle(m_label, 14, QStringLiteral("#000"));
    m_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    innerLayout->addWidget(m_label, 0, Qt::AlignTop);
    m_area->setWidget(inner);
    layout->addWidget(m_area);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* close = createColouredButton(90, 30, 14, tr("Close"), QStringLiteral("#08a174"),
                                              QStringLiteral("#13b585"), QStringLiteral("#138765"),
                                              QStringLiteral("#FFFFFF"), 4);
    close->setParent(centerWidget());
    close->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(close, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addSpacing(LenConverter::iniRemToPx(40));
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void PrintLogDialog::setText(const QString& text)
{
    m_text = text;
    m_label->clear();
    m_label->setText(text);
}
