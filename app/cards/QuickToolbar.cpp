/*
 * Builds the bar of quick buttons and decides which of them are visible. Each button's click is
 * passed on as a request signal, and the bar itself carries out nothing. The pin and unpin buttons
 * share one place in a stack: setPinButton() chooses which is in front, while showRestState() and
 * showForTileKind() decide whether the place is shown at all.
 */
#include "cards/QuickToolbar.h"

#include "cards/QuickButton.h"

#include "cards/CardsResources.h"
#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

QuickToolbar::QuickToolbar(QWidget *parent) : QWidget(parent)
{
    initCardsResources();
    initUi();
}

// The name completes three resource paths, one for each icon state: "Rename" gives
// ActionMask_Nor_Rename.svg, ActionMask_Hover_Rename.svg and ActionMask_Press_Rename.svg.
QuickButton *QuickToolbar::createQuickButton(const QString &name, const QString &toolTip)
{
    const QString base = QStringLiteral(":/ActionMask/Images/ActionMask_%1_");
    auto *button = new QuickButton(base.arg(QStringLiteral("Nor")) + name + QStringLiteral(".svg"),
                                   base.arg(QStringLiteral("Hover")) + name + QStringLiteral(".svg"),
                                   base.arg(QStringLiteral("Press")) + name + QStringLiteral(".svg"), this);
    button->setButtonSize(18, 18);
    applyFontHinting(button);
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    // The QuickButton constructor only stores the paths, so without this call the button would
    // have no icon until the pointer first enters it.
    button->showIcon(base.arg(QStringLiteral("Nor")) + name + QStringLiteral(".svg"));
    button->setToolTip(toolTip);
    return button;
}

void QuickToolbar::initUi()
{
    // The buttons' look is the bar's: one sheet for the bar and its buttons.
    setStyleSheet(QStringLiteral("QuickToolbar{background-color: #FFFFFF;}"
                                 "QuickButton{background: transparent;border: none;}"));
    setFixedHeight(LenConverter::iniRemToPx(26));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);

    m_rename = createQuickButton(QStringLiteral("Rename"), tr("Rename"));
    m_delete = createQuickButton(QStringLiteral("Delete"), tr("Delete"));
    m_export = createQuickButton(QStringLiteral("Export"), tr("Export"));
    m_topping = createQuickButton(QStringLiteral("Topping"), tr("Pin to top"));
    m_unTopping = createQuickButton(QStringLiteral("UnTopping"), tr("UnTopping"));
    for (QuickButton *b : {m_rename, m_delete, m_export})
        b->setCheckable(false);

    m_pinPlace = new QStackedWidget(this);
    m_pinPlace->setFixedSize(LenConverter::iniRemToPxSz(18, 18));
    m_pinPlace->addWidget(m_topping);
    m_pinPlace->addWidget(m_unTopping);
    m_pinPlace->setCurrentWidget(m_topping);

    layout->addWidget(m_rename);
    layout->addSpacing(LenConverter::iniRemToPx(8));
    layout->addWidget(m_export);
    layout->addSpacing(LenConverter::iniRemToPx(8));
    layout->addWidget(m_delete);
    layout->addSpacing(LenConverter::iniRemToPx(8));
    layout->addWidget(m_pinPlace);

    connect(m_rename, &QToolButton::clicked, this, &QuickToolbar::renameRequested);
    connect(m_delete, &QToolButton::clicked, this, &QuickToolbar::deleteRequested);
    connect(m_export, &QToolButton::clicked, this, &QuickToolbar::exportRequested);
    connect(m_topping, &QToolButton::clicked, this, &QuickToolbar::toppingRequested);
    connect(m_unTopping, &QToolButton::clicked, this, &QuickToolbar::unToppingRequested);
}

// 0 brings the unpin button to the front and 1 the pin button; other values change nothing.
void QuickToolbar::setPinButton(int which)
{
    if (which == 0)
        m_pinPlace->setCurrentWidget(m_unTopping);
    else if (which == 1)
        m_pinPlace->setCurrentWidget(m_topping);
}

// Hides the action buttons. For a pinned card the pin place stays as a mark, with the unpin button
// disabled so that it takes no clicks. Which button is in front is not changed here.
void QuickToolbar::showRestState(const bool &pinned)
{
    m_rename->hide();
    m_delete->hide();
    m_export->hide();
    if (pinned) {
        m_pinPlace->show();
        m_unTopping->setEnabled(false);
    } else {
        m_pinPlace->hide();
    }
}

// Sets the visible buttons by tile kind. Kind 3, for example, shows rename, delete and export
// without the pin place, and kind 4 the pin place alone. A kind without a case, such as 1, keeps
// the buttons as they are.
void QuickToolbar::showForTileKind(int tileKind, bool hidePin)
{
    struct Shown {
        bool rename, remove, exportButton, pin;
    };
    Shown shown{};
    switch (tileKind) {
    case 0: shown = {false, false, false, false}; break;
    case 2: shown = {true, true, true, true}; break;
    case 3: shown = {true, true, true, false}; break;
    case 4: shown = {false, false, false, true}; break;
    case 5: shown = {false, false, true, false}; break;
    case 6: shown = {false, false, true, true}; break;
    default: {
        if (hidePin)
            m_pinPlace->hide();
        m_unTopping->setEnabled(true);
        return;
    }
    }
    m_rename->setVisible(shown.rename);
    m_delete->setVisible(shown.remove);
    m_export->setVisible(shown.exportButton);
    m_pinPlace->setVisible(shown.pin);
    // Overrides the table: kind 2 with hidePin set shows the three action buttons only.
    if (hidePin)
        m_pinPlace->hide();
    // Undoes the disabling done by showRestState(); the default case does the same before it
    // returns.
    m_unTopping->setEnabled(true);
}

// Draws the background from the style sheet, which a QWidget subclass does not do on its own.
void QuickToolbar::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
