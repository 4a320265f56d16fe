/*
 * Paints the veil from its style sheet and passes the box's clicks on as the mask's own signal.
 */
#include "cards/TopLeftCheckBoxMask.h"

#include "common/style/UIFormat.h"

#include <QCheckBox>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

TopLeftCheckBoxMask::TopLeftCheckBoxMask(QWidget *parent) : QWidget(parent)
{
    // The box's sheet is the mask's: one sheet parsed for the two.
    setStyleSheet(QStringLiteral("TopLeftCheckBoxMask{background-color: rgba(0, 0, 0, 55%);border-radius: 6px;}") +
                  UIFormat::checkBoxStyle(25));
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setToolTip(tr("Press the Alt key to cancel multiple selections"));
    layout->addWidget(m_checkBox);
    connect(m_checkBox, &QCheckBox::clicked, this, &TopLeftCheckBoxMask::onClickedCheckBox);
}

void TopLeftCheckBoxMask::uncheckSilently()
{
    // setChecked does not emit clicked, but it does emit toggled and stateChanged; blocking
    // silences those too for whoever connected to the box itself.
    m_checkBox->blockSignals(true);
    m_checkBox->setChecked(false);
    m_checkBox->blockSignals(false);
}

void TopLeftCheckBoxMask::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not draw its style sheet background by itself; PE_Widget makes the
    // style draw it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
