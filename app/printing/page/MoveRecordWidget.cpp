#include "printing/page/MoveRecordWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoSpinbox.h"

namespace {
QToolButton* makeButton(const char* icon, const QString& text, const QString& tip)
{
    auto* b = new QToolButton;
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCheckable(false);
    b->setAutoRaise(true);
    return b;
}
} // namespace

MoveRecordWidget::MoveRecordWidget(QWidget* parent) : AbstractPart(tr("Data record set"), 9, true, parent, 0)
{
    auto* content = new QVBoxLayout;
    content->setAlignment(Qt::AlignCenter);
    content->setSpacing(0);
    content->setContentsMargins(0, 0, 0, 0);

    auto* recordRow = new QWidget;
    recordRow->setObjectName(QStringLiteral("RecordWidget"));
    auto* recordLayout = new QHBoxLayout(recordRow);
    recordLayout->setAlignment(Qt::AlignCenter);
    recordLayout->setSpacing(0);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Current Record:"));
    applyLabelStyle(caption, 14, QStringLiteral("#404040"));
    m_record = new PavoSpinbox(1, 99999, 1);
    m_record->setFixedWidth(LenConverter::iniRemToPx(60));
    m_count = new QLabel(QStringLiteral("0"));
    applyLabelStyle(m_count, 20, QStringLiteral("#08A274"));
    recordLayout->addWidget(caption);
    recordLayout->addWidget(m_record);
    recordLayout->addWidget(m_count);
    content->addWidget(recordRow);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMidLineWidth(1);
    line->setStyleSheet(QStringLiteral("QFrame { color: #E9E9E9; }"));
    content->addWidget(line);

    m_refresh = makeButton(":/CardPrint/Edit/Images/CardPrint_Print_Refresh.svg", tr("Refresh"), tr("Refresh Record"));
    m_first = makeButton(":/common/Images/Commen_First_Record.svg", tr("First"), tr("The First Record"));
    m_previous =
        makeButton(":/common/Images/Commen_Previous_Record.svg", tr("Previous"), tr("Thse Previous Record"));
    m_next = makeButton(":/common/Images/Commen_Next_Record.svg", tr("next"), tr("The Next Record"));
    m_last = makeButton(":/common/Images/Commen_Last_Record.svg", tr("Last"), tr("The Last Record"));
    m_detail = makeButton(":/CardPrint/Edit/Images/CardPrint_Print_Detailed.svg", QString(), tr("Detail Record"));
    // German, French and Spanish texts do not fit under the icons.
    if (Tools::languageIndex > 2) {
        for (QToolButton* b : {m_refresh, m_first, m_previous, m_next, m_last})
            b->setText(QString());
    }
    auto* buttons = new QHBoxLayout;
    for (QToolButton* b : {m_refresh, m_first, m_previous, m_next, m_last})
        buttons->addWidget(b);
    auto* vline = new QFrame;
    vline->setFrameShape(QFrame::VLine);
    vline->setFrameShadow(QFrame::Plain);
    vline->setLineWidth(3);
    vline->setContentsMargins(0, LenConverter::iniRemToPx(13), 0, LenConverter::iniRemToPx(15));
    vline->setStyleSheet(vline->styleSheet() + QStringLiteral("QFrame { color: #ECECEC; }"));
    buttons->addWidget(vline);
    buttons->addWidget(m_detail, 2);
    content->addLayout(buttons);
    content->addStretch();
    addLayout(content);

    connect(m_record, QOverload<int>::of(&QSpinBox::valueChanged), this, &MoveRecordWidget::onCurrentRecordChanged);
    // Refresh reads the records again; the work space offers exactly that.
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        if (workSpace)
            workSpace->onRefreshRecord();
    });
    connect(m_first, &QToolButton::clicked, this, [this] {
        if (workSpace)
            workSpace->onFirstRecord();
    });
    connect(m_previous, &QToolButton::clicked, this, [this] {
        if (workSpace)
            workSpace->onPreviousRecord();
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (workSpace)
            workSpace->onNextRecord();
    });
    connect(m_last, &QToolButton::clicked, this, [this] {
        if (workSpace)
            workSpace->onLastRecord();
    });
    connect(m_detail, &QToolButton::clicked, this,
            [this] { emit showDetailedList(m_detail->mapToGlobal(QPoint(m_detail->width() / 2, 0))); });
}

void MoveRecordWidget::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    if (space)
        updateRecordRange(space->recordCount(), space->currentRecordNumber());
}

void MoveRecordWidget::updateRecordRange(int total, int current)
{
    const QSignalBlocker block(m_record);
    m_record->setRange(1, total);
    m_record->setValue(current);
    m_count->setText(QStringLiteral("/") + QString::number(total));
}

void MoveRecordWidget::onCurrentRecordChanged()
{
    if (workSpace)
        workSpace->onChangedRecordByPrintSpace(m_record->value());
}
