/*
 * Keeps a home tab at index 0 followed by a tab for each open card, and turns Qt's index-based
 * signals into signals that carry the card's name. Closing takes two steps: the close button leads
 * to tabAboutToClose, and the tab goes only when removeCardTab() is called. `names` lists the open
 * cards beside the tab captions and answers containsCard(). The buttons on a tab remember its
 * index, so they are bound again whenever tabs shift.
 */
#include "shell/ParentTabBar.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace {
// Returns the bare number as text; the style sheets add the unit themselves.
QString px(double rem)
{
    return LenConverter::iniRemToStrPx(rem);
}
} // namespace

ParentTabBar::ParentTabBar(int type, QWidget *parent)
    : QTabBar(parent)
    , barType(type)
{
    // barType has to be set by now, because setupUi() adds the home tab and its caption depends on
    // the type.
    setupUi();
}

void ParentTabBar::setupUi()
{
    setFixedHeight(LenConverter::iniRemToPx(40));
    setExpanding(false);
    setMovable(false);
    setDrawBase(false);
    setElideMode(Qt::ElideMiddle);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    applyFontHinting(this);

    const QString radius = px(4);
    // Minimum and maximum width are equal, so long names are elided in the middle and the tooltip
    // shows them whole. The :first rules colour the home tab, and :only-one applies while no card
    // is open.
    setStyleSheet(
        QStringLiteral("ParentTabBar{font-size: ") + px(16)
        + QStringLiteral("px;background-color: #EEEEEE;border: 1px solid #ececec;}ParentTabBar::tab{color:#595959;min-width: ")
        + px(215) + QStringLiteral("px;max-width: ") + px(215) + QStringLiteral("px;height: ") + px(41)
        + QStringLiteral("px;margin: 0px;padding: 0px;border-top-left-radius: ") + radius
        + QStringLiteral("px;border-top-right-radius: ") + radius
        + QStringLiteral("px;background-color: #EEEEEE;border: 1px solid #ececec;border-left: 0px;}"
                         "ParentTabBar::tab:selected, ParentTabBar::tab:hover{border: 1px solid #ececec;"
                         "border-left: 0px;background-color: #FFFFFF;}"
                         "ParentTabBar::tab:!selected{border: 1px solid #dfdfdf;border-left: 0px;}"
                         "ParentTabBar::tab:first{background-color: #227547;border: 1px solid #dfdfdf;color: #fff;}"
                         "ParentTabBar::tab:first:selected{background-color: #1d643c;}"
                         "ParentTabBar::tab:first:hover{background-color: #247e4b;}"
                         "ParentTabBar::tab:only-one{background-color: #1d643c;border: 1px solid #FFFFFF;color: #fff;}"));

    connect(this, &QTabBar::currentChanged, this, &ParentTabBar::onTabChanged);
    connect(this, &QTabBar::tabCloseRequested, this, &ParentTabBar::onTabCloseRequested);
    connect(this, &QTabBar::tabMoved, this, &ParentTabBar::onTabMoved);
    // Comes after the connections: Qt makes the first tab of an empty bar current, and
    // onTabChanged() then sets homeCurrent.
    addHomeTab();
}

void ParentTabBar::addHomeTab()
{
    addTab(barType == 1 ? tr("Template") : tr("Selection"));
}

int ParentTabBar::addCardTab(const QString &data, const QString &card)
{
    // Listed before the tab is selected below, so that a slot on tabClicked already gets true from
    // containsCard().
    names << card;
    const int index = addTab(card);
    setTabToolTip(index, card);
    setTabData(index, QVariant(data));

    QPushButton *close = createPushButton(20, 20, QString());
    applyImageButtonStyle(close, QStringLiteral(":/common/Images/close_grey.svg"),
                          QStringLiteral(":/common/Images/close.svg"), QStringLiteral(":/common/Images/close.svg"), 0,
                          0);
    setTabButton(index, QTabBar::RightSide, close);

    // Emits tabClicked through onTabChanged(), so directly connected slots run before the tag is
    // added and the buttons are bound.
    setCurrentIndex(index);

    auto *tag = new QPushButton(tr("Template "));
    applyFontHinting(tag);
    tag->setFixedSize(LenConverter::iniRemToPxSz(Tools::languageIndex == 1 ? 60 : 80, 22));
    tag->setStyleSheet(QStringLiteral("QPushButton{ font-size:") + px(12)
                       + QStringLiteral("px; color:#227547; background:#f6ffed; border:none; border-radius: ") + px(4)
                       + QStringLiteral("px }"));
    setTabButton(index, QTabBar::LeftSide, tag);
    bindButtons(index);
    return index;
}

void ParentTabBar::bindButtons(int index)
{
    if (QWidget *close = tabButton(index, QTabBar::RightSide)) {
        // Drops the earlier binding first; otherwise one click would emit once for the old index
        // and once for the new.
        disconnect(close, nullptr, this, nullptr);
        if (auto *button = qobject_cast<QPushButton *>(close))
            connect(button, &QPushButton::clicked, this, [this, index] { emit tabCloseRequested(index); });
    }
    if (QWidget *tag = tabButton(index, QTabBar::LeftSide)) {
        disconnect(tag, nullptr, this, nullptr);
        // Only emits the signal and does not select the tab; that is left to the receiver. The
        // caption is read at the click, not when the button is bound.
        if (auto *button = qobject_cast<QPushButton *>(tag))
            connect(button, &QPushButton::clicked, this, [this, index] { emit tabClicked(tabText(index)); });
    }
}

// Needed after every shift, as the buttons hold plain numbers. With cards A, B, C at 1, 2, 3,
// removing A moves B to 1, but its close button would still ask to close 2, which is now C. The
// home tab has no buttons and is passed over.
void ParentTabBar::rebindTabButtons()
{
    for (int i = 0; i < count(); ++i)
        bindButtons(i);
}

void ParentTabBar::removeCardTab(const QString &card)
{
    // Taken off the list first: removing the current tab selects another one and emits signals,
    // and by then containsCard() must no longer report this card.
    names.removeOne(card);
    // From index 1: the home tab stays whatever a card is called.
    for (int i = 1; i < count(); ++i) {
        if (tabText(i) == card) {
            removeTab(i);
            rebindTabButtons();
            return;
        }
    }
}

void ParentTabBar::renameCardTab(const QString &oldName, const QString &newName)
{
    setTabToolTip(indexOfCardTab(oldName), newName);
    if (names.contains(oldName)) {
        names.removeOne(oldName);
        // The new name goes to the end, so the order of `names` need not match the order of the
        // tabs.
        names << newName;
    }
}

int ParentTabBar::indexOfCardTab(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabText(i) == name)
            return i;
    }
    // 0 is also the home tab's index, so use containsCard() to learn whether a card is open.
    return 0;
}

// Leaves the current tab alone when no card matches. Selecting the tab already in front emits
// nothing.
void ParentTabBar::setCurrentCardTab(const QString &name)
{
    for (int i = 1; i < count(); ++i) {
        if (tabText(i) == name) {
            setCurrentIndex(i);
            return;
        }
    }
}

bool ParentTabBar::containsCard(const QString &name) const
{
    return names.contains(name, Qt::CaseSensitive);
}

void ParentTabBar::showHomeTab()
{
    if (count() > 0)
        setCurrentIndex(0);
}

QStringList ParentTabBar::cardNames() const
{
    return names;
}

void ParentTabBar::onTabChanged(int indx)
{
    // Qt reports -1 when the bar has no tab left.
    if (indx < 0)
        return;
    homeCurrent = indx == 0;
    if (homeCurrent)
        emit homeTabClicked();
    else
        emit tabClicked(tabText(indx));
}

void ParentTabBar::onTabCloseRequested(int indx)
{
    emit tabAboutToClose(tabText(indx));
}

// Operators cannot drag tabs, but a moveTab() from code gets here as well.
void ParentTabBar::onTabMoved()
{
    rebindTabButtons();
}

void ParentTabBar::paintEvent(QPaintEvent *event)
{
    // The base class paints the tabs first, so the icon ends up on top of the home tab at the left
    // edge.
    QTabBar::paintEvent(event);
    QPainter painter(this);
    painter.save();
    const QString path = homeCurrent ? QStringLiteral(":/ToolBar/Images/ToolBar_Design_Select.svg")
                                     : QStringLiteral(":/ToolBar/Images/ToolBar_Design_UnSelect.svg");
    const QPixmap picture = QPixmap(path).scaled(LenConverter::iniRemToPxSz(18, 21), Qt::KeepAspectRatio,
                                                 Qt::FastTransformation);
    painter.drawPixmap(LenConverter::iniRemToPx(45), LenConverter::iniRemToPx(10), picture);
    painter.restore();
}
