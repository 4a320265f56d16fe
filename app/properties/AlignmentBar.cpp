#include "properties/AlignmentBar.h"

#include <QIcon>

#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/PavoButton.h"

namespace {
struct Row
{
    const char* icon;
    const char* tip;
    int mode; // -1 horizontal distribution, -2 vertical, else the align mode
};
const Row rows[] = {
    {":/Alignment/images/align_hDistr.svg", QT_TRANSLATE_NOOP("AlignmentBar", "horizontal-distribution equally"), -1},
    {":/Alignment/images/align_vDistr.svg", QT_TRANSLATE_NOOP("AlignmentBar", "vertical-distribution equally."), -2},
    {":/Alignment/images/align_left.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align left."), 2},
    {":/Alignment/images/align_hCenter.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align horizontal center."), 5},
    {":/Alignment/images/align_right.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align right."), 3},
    {":/Alignment/images/align_top.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align top."), 0},
    {":/Alignment/images/align_vCenter.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align vertical center."), 4},
    {":/Alignment/images/align_bottom.svg", QT_TRANSLATE_NOOP("AlignmentBar", "align bottom."), 1},
};
} // namespace

AlignmentBar::AlignmentBar(QWidget* parent)
    : PavoContainer(1, QStringLiteral("#ffffff"), QStringLiteral("1"), QStringLiteral("#d3d3d3"), QStringLiteral("1"),
                    QStringLiteral("0"), parent)
{
    setSpacing(0.1);
    removeMargins();
    for (const Row& row : rows) {
        PavoButton* button = addIconButton(QLatin1String(row.icon));
        button->setToolTip(tr(row.tip));
        connect(button, &QPushButton::clicked, this, &AlignmentBar::onButtonClicked);
    }
}

PavoButton* AlignmentBar::addIconButton(const QString& iconPath)
{
    auto* button = new PavoButton(QIcon(iconPath), buttonSize, 4, this);
    button->setHoverBackgroundColor(QStringLiteral("#fafffa"));
    button->setPressedBackgroundColor(QStringLiteral("#d3f0e0"));
    button->setBorderWidth(QStringLiteral("1"));
    button->setBorderColor(QStringLiteral("#00000000"));
    button->setHoverBorderColor(QStringLiteral("#d3d3d3"));
    button->setPressedBorderColor(QStringLiteral("#d3d3d3"));
    button->updateStyleSheet();
    button->setStyleSheet(button->styleSheet() + QStringLiteral("PavoButton{margin: 2px;}"));
    addWidget(button);
    m_buttons << button;
    return button;
}

void AlignmentBar::onButtonClicked()
{
    const int index = m_buttons.indexOf(qobject_cast<PavoButton*>(sender()));
    ObjManage* manage = workSpace ? workSpace->objManage() : nullptr;
    if (index < 0 || !manage)
        return;
    const int mode = rows[index].mode;
    if (mode == -1)
        manage->distributeHorizontal();
    else if (mode == -2)
        manage->distributeVertical();
    else
        manage->alignSelection(mode);
}
