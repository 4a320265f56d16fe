#include "pavo/PavoExpandable.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoTools.h"

#include <QToolButton>
#include <QVBoxLayout>

PavoExpandable::PavoExpandable(const QString &title, double expandedHeight, bool expanded, QWidget *parent,
                               double spacing)
    : QWidget(parent)
    , outer(new PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("0"), QStringLiteral("#d3d3d3"),
                              QStringLiteral("0"), QStringLiteral("0"), this))
    , content(new PavoContainer(0, QStringLiteral("#ffffff"), QStringLiteral("0"), QStringLiteral("#d3d3d3"),
                                QStringLiteral("0"), QStringLiteral("0"), outer))
    , header(new QToolButton(outer))
    , expandHeight(qMax(0.0, expandedHeight))
    , expandedState(expanded)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);
    outer->removeMargins();
    outer->setSpacing(0);
    header->setText(title);
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setFixedHeight(LenConverter::remToPx(2.5));
    header->setStyleSheet(QStringLiteral("QToolButton{border: none; color: #404040; font-weight: bold; text-align: left;}"));
    TypographyTool::setFontHint(header);
    outer->addWidget(header);
    outer->addWidget(content);
    content->setSpacing(spacing);
    connect(header, &QToolButton::clicked, this, [this](bool checked) { setExpanded(checked); });
    apply();
}

void PavoExpandable::addWidget(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    content->addWidget(widget, stretch, alignment);
}

void PavoExpandable::addLayout(QLayout *layout, int stretch)
{
    content->addLayout(layout, stretch);
}

void PavoExpandable::updateExpandedHeight(double height)
{
    expandHeight = qMax(0.0, height);
    apply();
}

void PavoExpandable::setRemExpandHeight(double height)
{
    expandHeight = qMax(0.0, height);
}

void PavoExpandable::initAnimationStates()
{
    apply();
}

void PavoExpandable::expand() { setExpanded(true); }
void PavoExpandable::collapse() { setExpanded(false); }

void PavoExpandable::setExpanded(bool expanded)
{
    const bool changed = expanded != expandedState;
    expandedState = expanded;
    apply();
    if (changed)
        emit expandedChanged(expanded);
}

QString PavoExpandable::title() const
{
    return header->text();
}

void PavoExpandable::apply()
{
    header->setChecked(expandedState);
    header->setArrowType(expandedState ? Qt::DownArrow : Qt::RightArrow);
    content->setVisible(expandedState);
    if (expandedState)
        content->setFixedHeight(LenConverter::remToPx(expandHeight));
}
