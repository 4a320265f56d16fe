/*
 * Lays out kit buttons and keeps their checked states consistent by hand rather than through Qt's
 * own exclusive groups. A button's id is its index in the list, captured by its click handler when
 * it is added, so buttons must not be reordered or removed. Clicks pass through onClicked(), which
 * settles the states before it emits buttonClicked(); setChecked() changes states without that
 * signal.
 */
#include "pavo/PavoButtonGroup.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"

#include <QBoxLayout>
#include <QIcon>

PavoButtonGroup::PavoButtonGroup(int direction, double spacing, const QSizeF &size, int mode,
                                 int borderRadius, QWidget *parent)
    : QWidget(parent)
    , box(new QBoxLayout(direction == 1 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
    , buttonSize(size)
    , groupMode(mode)
    , radius(borderRadius)
{
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(qMax(0, LenConverter::remToPx(spacing)));
}

PavoButton *PavoButtonGroup::addButton(PavoButton *button, double width)
{
    const int id = buttons.size();
    button->setCheckable(true);
    // The radius is only stored here and becomes visible through the rebuild that follows.
    button->setBorderRadius(QString::number(radius));
    button->updateStyleSheet();
    button->setRemSize(width >= 0 ? width : buttonSize.width(), buttonSize.height());
    buttons << button;
    box->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, [this, id] { onClicked(id); });
    return button;
}

PavoButton *PavoButtonGroup::addTextButton(const QString &text, double width)
{
    return addButton(new PavoButton(text, 2, this), width);
}

PavoButton *PavoButtonGroup::addIconButton(const QIcon &icon, const QSizeF &iconSize)
{
    return addButton(new PavoButton(icon, iconSize, 2, this), -1);
}

PavoButton *PavoButtonGroup::addIconButton(const QString &iconPath, const QSizeF &iconSize)
{
    return addIconButton(QIcon(iconPath), iconSize);
}

PavoButton *PavoButtonGroup::button(int id) const
{
    return id >= 0 && id < buttons.size() ? buttons.at(id) : nullptr;
}

int PavoButtonGroup::checkedId() const
{
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            return i;
    }
    return -1;
}

void PavoButtonGroup::setChecked(int id, bool checked)
{
    PavoButton *b = button(id);
    if (!b)
        return;
    // Unchecking takes the other branch even in exclusive mode, so a call can leave no button
    // checked.
    if (groupMode == 0 && checked) {
        for (PavoButton *other : qAsConst(buttons))
            other->setChecked(other == b);
    } else {
        b->setChecked(checked);
    }
}

void PavoButtonGroup::setIsUncheckable(bool value)
{
    uncheckable = value;
}

void PavoButtonGroup::onClicked(int id)
{
    PavoButton *b = buttons.at(id);
    // If button 1 is checked and clicked again, it arrives here unchecked and is checked again
    // unless uncheckable is set. If button 2 is clicked instead, it stays checked and button 1 is
    // cleared. setChecked() does not emit clicked, so this method is not re-entered.
    if (groupMode == 0) {
        // The click has already toggled the button.
        if (!b->isChecked() && !uncheckable)
            b->setChecked(true);
        if (b->isChecked()) {
            for (PavoButton *other : qAsConst(buttons)) {
                if (other != b)
                    other->setChecked(false);
            }
        }
    }
    // Sent last, so a slot that calls checkedId() sees the settled state. It is sent even when the
    // click changed nothing.
    emit buttonClicked(id);
}
