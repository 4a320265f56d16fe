#include "properties/SalviaWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/workspace/WorkSpace.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoLabel.h"

SalviaWidget::SalviaWidget(QWidget* parent) : AbstractPart(tr("Health card read"), 8, true, parent, 0)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(30, 0, 0, 0);
    addLayout(layout);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(new PavoLabel(tr("usb port:"), 0, this));
    m_portList = new PavoComboBox(0, this);
    for (int i = 1; i <= 16; ++i)
        m_portList->addItem(QStringLiteral("usb%1").arg(i));
    m_portList->setCurrentIndex(0);
    portRow->addWidget(m_portList);
    layout->addLayout(portRow);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // The group only makes the buttons; they sit in the row. It has no
    // parent, so this panel deletes it.
    m_buttonGroup = new PavoButtonGroup(1, 1.17, QSizeF(9, 2.17), 0, 0, nullptr);
    m_startReadButton = m_buttonGroup->addTextButton(tr("Start read"));
    m_stopReadButton = m_buttonGroup->addTextButton(tr("Stop read"));
    m_buttonGroup->setChecked(0, false);
    m_buttonGroup->setChecked(1, false);
    buttonRow->addWidget(m_startReadButton);
    buttonRow->addWidget(m_stopReadButton);
    layout->addLayout(buttonRow);
    layout->setAlignment(buttonRow, Qt::AlignCenter);
}

SalviaWidget::~SalviaWidget()
{
    // The buttons moved to this panel's row when they were laid out, so
    // only the group itself goes here.
    delete m_buttonGroup;
}

void SalviaWidget::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    if (!space)
        return;
    // Unique: the side bar hands the same work space again on every show.
    connect(m_startReadButton, &QPushButton::clicked, space, &WorkSpace::startReadSalvia, Qt::UniqueConnection);
    connect(m_stopReadButton, &QPushButton::clicked, space, &WorkSpace::stopReadSalvia, Qt::UniqueConnection);
    connect(m_portList, QOverload<int>::of(&QComboBox::currentIndexChanged), space, &WorkSpace::setSalviaPort,
            Qt::UniqueConnection);
}
