/*
 * Keeps a left-aligned row of text buttons that setShortcuts rebuilds from scratch on each call.
 * The layout places the buttons, while the group records the current ones for buttons() to read
 * back. No click is connected here, so a caller must connect the new buttons after every rebuild.
 */
#include "clientinfo/page/ShortcutsSearchWidget.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>

ShortcutsSearchWidget::ShortcutsSearchWidget(QWidget *parent) : QWidget(parent)
{
    layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(43);
    group = new QButtonGroup;
}

// The group has no parent, so it is deleted by hand; the buttons are children of this widget and
// do not go with it.
ShortcutsSearchWidget::~ShortcutsSearchWidget() { delete group; }

QList<QPushButton *> ShortcutsSearchWidget::buttons() const
{
    QList<QPushButton *> out;
    // The cast holds because setShortcuts puts nothing but QPushButtons into the group.
    for (QAbstractButton *b : group->buttons())
        out << static_cast<QPushButton *>(b);
    return out;
}

void ShortcutsSearchWidget::setShortcuts(const QStringList &texts)
{
    for (QAbstractButton *b : group->buttons()) {
        group->removeButton(b);
        layout->removeWidget(b);
        delete b;
    }
    // Drop the spacings that followed the old buttons, keep the leading one.
    while (layout->count() > 1)
        delete layout->takeAt(layout->count() - 1);
    QFont family;
    family.setFamily(QStringLiteral("思源黑体 CN Medium"));
    const QFontMetrics metrics(family);
    for (const QString &text : texts) {
        const int width = metrics.horizontalAdvance(text);
        auto *b = new QPushButton(text, this);
        // Must come before the sizing, because it sets scale. If iniRemToPx(14) gives 21, scale is
        // 1.5 and the button becomes 45 px high.
        styleButton(b);
        b->setFixedSize(static_cast<int>(scale * width), static_cast<int>(scale * 30));
        group->addButton(b);
        layout->addWidget(b);
        layout->addSpacing(30);
    }
}

void ShortcutsSearchWidget::styleButton(QPushButton *button)
{
    const int px = LenConverter::iniRemToPx(14);
    scale = px / 14.0;
    button->setStyleSheet(button->styleSheet() + QStringLiteral("QPushButton{border: none;color: #404040;font-size:")
                          + QString::number(px) + QStringLiteral("px;}QPushButton:pressed{border-bottom: 1px solid ")
                          + QStringLiteral("#1d643c") + QStringLiteral(";border-top: none;border-left: none;border-right: "
                                                                        "none;color:")
                          + QStringLiteral("#1d643c") + QStringLiteral(";}"));
    applyFontHinting(button);
}
