/*
 * Turns a double click into a normal click followed by a signal.
 */
#include "cards/CardRadioButton.h"

CardRadioButton::CardRadioButton(QWidget *parent) : QRadioButton(parent) {}

void CardRadioButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    click();
    Q_EMIT cardDoubleClicked();
}
