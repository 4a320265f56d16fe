/*
 * Builds a title bar whose quick buttons and tick menu both come from one table, kEntries, so they
 * share keys and order. Construction makes all buttons and entries once; switching the page mode
 * then only hides, shows and ticks them, following the key list that programSettings holds for
 * that mode. A tick made in the menu goes the other way: it shows or hides the button and rewrites
 * that list. Clicks on the buttons leave as signals, and the bar runs no command itself. Texts are
 * translated while the bar is built, so translators have to be installed before.
 */
#include "shell/Title.h"

#include "shell/CloseButton.h"

#include "common/settings/ConfigSettings.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {
const char kMaxIcon[] = ":/Title/Bar/Images/Title_Bar_Max.svg";
const char kNormalIcon[] = ":/Title/Bar/Images/Title_Bar_Normal.svg";
const char kTickIcon[] = ":/Title/Bar/Images/Title_Bar_Menu.svg";

// One row describes a quick button and its menu entry together. QT_TRANSLATE_NOOP only marks
// toolTip and menuText for translation; setupUi passes them through tr(), which looks them up in
// the class context, so the context in the table has to stay "Title".
struct QuickEntry
{
    // Ties together the button, the menu entry, the offered keys and the stored choice. It is
    // stored as decimal text, so giving a row another number would detach it from choices already
    // kept. No row has 10.
    int key;
    const char *name;      // the button's name, not translated
    const char *toolTip;
    const char *icon;
    const char *menuText;
    // Sent with signalType when the button is clicked. The menu entry does not send it, since it
    // only shows or hides the button.
    int code;              // MENU_SIGNAL_TYPE
};

// Row order of the buttons and order of the menu entries.
const QuickEntry kEntries[] = {
    {1, "Print Save", QT_TRANSLATE_NOOP("Title", "Print Save"), ":/Title/Bar/Images/Title_Bar_Save.svg",
     QT_TRANSLATE_NOOP("Title", "Save"), 89},
    {2, "Print", QT_TRANSLATE_NOOP("Title", "Print"), ":/CardPrint/Edit/Images/CardPrint_Print.svg",
     QT_TRANSLATE_NOOP("Title", "Print"), 77},
    {3, "New Card", QT_TRANSLATE_NOOP("Title", "New Card"), ":/Title/Bar/Images/Title_Bar_new.svg",
     QT_TRANSLATE_NOOP("Title", "New Card"), 56},
    {4, "Design Save", QT_TRANSLATE_NOOP("Title", "Design Save"), ":/Title/Bar/Images/Title_Bar_Save.svg",
     QT_TRANSLATE_NOOP("Title", "Save Design Card"), 53},
    {5, "New Table", QT_TRANSLATE_NOOP("Title", "New Table"), ":/Title/Bar/Images/Title_Bar_new.svg",
     QT_TRANSLATE_NOOP("Title", "New Table"), 27},
    {6, "Save Database", QT_TRANSLATE_NOOP("Title", "Save Database"), ":/Title/Bar/Images/Title_Bar_Save.svg",
     QT_TRANSLATE_NOOP("Title", "Save Table"), 18},
    {7, "Refresh", QT_TRANSLATE_NOOP("Title", "Refresh Database"), ":/Title/Bar/Images/Title_Bar_reflash.svg",
     QT_TRANSLATE_NOOP("Title", "Refresh"), 20},
    {8, "Undo", QT_TRANSLATE_NOOP("Title", "Undo"), ":/Title/Bar/Images/Title_Bar_undo.svg",
     QT_TRANSLATE_NOOP("Title", "Undo"), 73},
    {9, "Redo", QT_TRANSLATE_NOOP("Title", "Redo"), ":/Title/Bar/Images/Title_Bar_redo.svg",
     QT_TRANSLATE_NOOP("Title", "Redo"), 72},
    {11, "Language", QT_TRANSLATE_NOOP("Title", "Switch Language"), ":/Title/Bar/Images/Title_Bar_Language.svg",
     QT_TRANSLATE_NOOP("Title", "Switch Language"), 46},
    {12, "About", QT_TRANSLATE_NOOP("Title", "About Us"), ":/Title/Bar/Images/Title_Bar_About.svg",
     QT_TRANSLATE_NOOP("Title", "About Us"), 47},
    {13, "Help", QT_TRANSLATE_NOOP("Title", "Help Document"), ":/Title/Bar/Images/Title_Bar_Help.svg",
     QT_TRANSLATE_NOOP("Title", "Help Document"), 48},
};
} // namespace

Title::Title(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Title"));
    setupUi();
}

QList<int> Title::quickKeys()
{
    QList<int> keys;
    for (const QuickEntry &e : kEntries)
        keys << e.key;
    return keys;
}

// Mode 3, for example, gives 3, 4, 7, 8, 9, 11, 12, 13. Each key returned here needs a row in
// kEntries, because applyMode directly uses the button and entry it looks up for it.
QList<int> Title::offeredKeys(int mode)
{
    static const QList<int> always{11, 12, 13};
    switch (mode) {
    case 1: return QList<int>{1, 2, 7} + always;
    case 2: return QList<int>{3} + always;
    case 3: return QList<int>{3, 4, 7, 8, 9} + always;
    case 4: return QList<int>{5, 6, 7} + always;
    case 0:
    case 5: return always;
    default: return {};
    }
}

// Returns a pointer into the global programSettings, so that storeQuickButtonChoice can write
// through it. The caller does not own the list, and null marks a mode outside 0 to 5.
QStringList *Title::modeList(int mode)
{
    switch (mode) {
    case 0: return &programSettings.menuPrintFolder;
    case 1: return &programSettings.menuPrintCard;
    case 2: return &programSettings.menuDesignFolder;
    case 3: return &programSettings.menuDesignCard;
    case 4: return &programSettings.menuDatabase;
    case 5: return &programSettings.menuSettings;
    default: return nullptr;
    }
}

// Defined here because turning a CloseButton pointer into a QToolButton pointer needs the full
// class, which the header only forward-declares.
QToolButton *Title::closeButton() const
{
    return m_closeButton;
}

QToolButton *Title::quickButton(int key) const
{
    return m_quickButtons.value(key, nullptr);
}

QAction *Title::menuEntry(int key) const
{
    return m_entries.value(key, nullptr);
}

// The order matters: the entries and the customise button exist before createQuickMenu uses them,
// and applyMode runs last because it calls show() on buttons that must already sit in the bar. A
// button shown without a parent would open as a window of its own.
void Title::setupUi()
{
    setFixedHeight(LenConverter::iniRemToPx(28));
    setStyleSheet(QStringLiteral("Title{background-color: #fdfdfd;}"));

    m_outerLayout = new QHBoxLayout(this);
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);

    for (const QuickEntry &e : kEntries) {
        QToolButton *button = createQuickButton(tr(e.toolTip), QString::fromLatin1(e.icon));
        m_quickButtons.insert(e.key, button);
        m_buttonsByName.insert(QString::fromLatin1(e.name), button);
    }
    m_headerAction = new QAction(tr("Custom Quick Toolbar"), this);
    m_headerAction->setEnabled(false);
    for (const QuickEntry &e : kEntries)
        m_entries.insert(e.key, createCheckableAction(tr(e.menuText)));

    m_customButton = createQuickButton(tr("Customize toolbar"), QString());
    m_customButton->setIconSize(LenConverter::iniRemToPxSz(12, 12));
    createQuickMenu();

    m_quickLayout = new QHBoxLayout;
    m_quickLayout->setSpacing(0);
    m_quickLayout->setContentsMargins(0, 0, 0, 0);
    m_quickLayout->addSpacing(10);
    for (const QuickEntry &e : kEntries)
        m_quickLayout->addWidget(m_quickButtons.value(e.key));
    m_quickLayout->addWidget(m_customButton);
    // The buttons were added while m_quickLayout belonged to no widget; joining the outer layout
    // makes the bar their parent.
    m_outerLayout->addLayout(m_quickLayout);
    m_outerLayout->setAlignment(m_quickLayout, Qt::AlignLeft);

    m_windowLayout = new QHBoxLayout;
    m_windowLayout->setSpacing(0);
    m_windowLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->addLayout(m_windowLayout);
    m_outerLayout->setAlignment(m_windowLayout, Qt::AlignRight | Qt::AlignTop);

    m_closeButton = new CloseButton;
    m_closeButton->setToolTip(tr("Close"));
    // Starts with kNormalIcon to agree with m_showsMaximizeIcon, which starts false.
    m_maxButton = createWindowButton(tr("Maximize"), QString::fromLatin1(kNormalIcon),
                                     QStringLiteral("border-radius:0px"),
                                     QStringLiteral("1px solid #a7a7a7;border-left:none;border-right:none"));
    m_minButton = createWindowButton(tr("Minimize"), QStringLiteral(":/Title/Bar/Images/Title_Bar_Min.svg"),
                                     QStringLiteral("border-bottom-left-radius:5px"),
                                     QStringLiteral("1px solid #a7a7a7"));
    m_windowLayout->addWidget(m_minButton);
    m_windowLayout->addWidget(m_maxButton);
    m_windowLayout->addWidget(m_closeButton);
    m_windowLayout->addSpacing(LenConverter::iniRemToPx(6));

    connect(m_minButton, &QToolButton::clicked, this, &Title::onMinClicked);
    connect(m_maxButton, &QToolButton::clicked, this, &Title::onMaxButtonClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &Title::onCloseClicked);
    for (const QuickEntry &e : kEntries) {
        const int code = e.code;
        connect(m_quickButtons.value(e.key), &QToolButton::clicked, this,
                [this, code] { emit signalType(static_cast<MENU_SIGNAL_TYPE>(code)); });
        const int key = e.key;
        // triggered, unlike toggled, is not emitted by setChecked(), so the ticks that applyMode
        // sets do not come back here and rewrite the stored list.
        connect(m_entries.value(e.key), &QAction::triggered, this,
                [this, key](bool checked) { onQuickMenuTriggered(key, checked); });
    }

    applyMode(0);
    m_pageMode = 0;
}

QToolButton *Title::createQuickButton(const QString &toolTip, const QString &icon)
{
    auto *button = new QToolButton;
    button->setToolTip(toolTip);
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    button->setFixedSize(LenConverter::iniRemToPxSz(34, 28));
    button->setIconSize(LenConverter::iniRemToPxSz(16, 16));
    button->setStyleSheet(QStringLiteral("QToolButton{background: #fdfdfd;border: none;}"
                                         "QToolButton:hover{ background: #d7d7d7;}"
                                         "QToolButton:pressed{ background: #c6c6c6;}"
                                         "QToolButton::item{border:0px;}"));
    return button;
}

QAction *Title::createCheckableAction(const QString &text)
{
    auto *action = new QAction(text, this);
    action->setCheckable(true);
    action->setChecked(false);
    return action;
}

void Title::createQuickMenu()
{
    m_menu = new QMenu(this);
    applyFontHinting(m_menu);
    applyMenuStyle(m_menu);
    const int language = Tools::languageIndex;
    // Language indices 3 to 5 get the wider menu: index 4 converts 229 to pixels, index 2 converts
    // 189.
    m_menu->setFixedWidth(LenConverter::iniRemToPx(language >= 3 && language <= 5 ? 229 : 189));
    m_customButton->setMenu(m_menu);
    m_customButton->setPopupMode(QToolButton::InstantPopup);
    m_menu->addAction(m_headerAction);
    for (const QuickEntry &e : kEntries)
        m_menu->addAction(m_entries.value(e.key));
}

// radiusRule is a whole declaration without its semicolon, while borderRule is the value after
// "border:" and may carry further declarations. For the maximise button the border part reads
// border:1px solid #a7a7a7;border-left:none;border-right:none; where the later declarations take
// away the two side lines the first one draws.
QToolButton *Title::createWindowButton(const QString &toolTip, const QString &icon, const QString &radiusRule,
                                       const QString &borderRule)
{
    auto *button = new QToolButton;
    button->setToolTip(toolTip);
    button->setIcon(QIcon(icon));
    button->setFixedSize(LenConverter::iniRemToPxSz(28, 18));
    button->setIconSize(LenConverter::iniRemToPxSz(11, 11));
    button->setStyleSheet(QStringLiteral("QToolButton{background: #fdfdfd;") + radiusRule
                          + QStringLiteral(";border:") + borderRule
                          + QStringLiteral(";}QToolButton:hover{ background: #d7d7d7;}"
                                           "QToolButton:pressed{ background: #c6c6c6;}"));
    return button;
}

// Brings every button and entry to the same bare state, so that applyMode only has to add what the
// new mode needs and nothing of the previous mode remains.
void Title::resetQuickButtons()
{
    for (QToolButton *button : qAsConst(m_quickButtons))
        button->hide();
    for (QAction *entry : qAsConst(m_entries)) {
        entry->setIcon(QIcon());
        entry->setChecked(false);
        entry->setVisible(false);
    }
}

// Entries become visible for all offered keys, but buttons show and entries are ticked only for
// keys that are both stored and offered. In mode 1 a stored list of 2, 5, 7 shows buttons 2 and 7,
// skips 5, and puts 1, 2, 7, 11, 12 and 13 in the menu. A key stored twice acts like one stored
// once.
void Title::applyMode(int mode)
{
    const QStringList *list = modeList(mode);
    // Leaves before the reset, so an unknown mode keeps the buttons and m_pageMode as they were.
    if (!list)
        return;
    resetQuickButtons();
    const QList<int> offered = offeredKeys(mode);
    const QStringList keys = *list;
    for (const QString &item : keys) {
        const int key = item.toInt();   // not a number: 0, offered nowhere
        if (!offered.contains(key))
            continue;
        m_quickButtons.value(key)->show();
        QAction *entry = m_entries.value(key);
        entry->setChecked(true);
        entry->setIcon(QIcon(QString::fromLatin1(kTickIcon)));
    }
    for (int key : offered)
        m_entries.value(key)->setVisible(true);
    // From here on a tick in the menu is written to this mode's list.
    m_pageMode = mode;
}

// Nothing has to be saved before the switch, since each tick was written to its mode's list at
// once.
void Title::setPageMode(int mode)
{
    applyMode(mode);
}

// A checkable QAction changes its state before it emits triggered, so checked is the new state and
// storeQuickButtonChoice already reads it from the entry.
void Title::onQuickMenuTriggered(int key, bool checked)
{
    QAction *entry = m_entries.value(key);
    QToolButton *button = m_quickButtons.value(key);
    if (checked) {
        entry->setIcon(QIcon(QString::fromLatin1(kTickIcon)));
        button->show();
    } else {
        entry->setIcon(QIcon());
        button->hide();
    }
    storeQuickButtonChoice();
}

// Rebuilds the whole list from the ticks, so it holds no duplicates and follows the order of
// kEntries. In mode 1, ticking 2 when the list was 7, 1 stores 1, 2, 7. Keys the mode does not
// offer drop out here, and unticking everything stores an empty list.
void Title::storeQuickButtonChoice()
{
    QStringList *list = modeList(m_pageMode);
    if (!list)
        return;
    QStringList chosen;
    for (const QuickEntry &e : kEntries) {
        const QAction *entry = m_entries.value(e.key);
        // isVisible() is the entry's own flag as applyMode set it, and does not depend on the menu
        // being open.
        if (entry->isChecked() && entry->isVisible())
            chosen << QString::number(e.key);
    }
    *list = chosen;
}

// Sets the flag and the icon together, so showsMaximizeIcon() agrees with what is drawn. The
// window's state is not touched.
void Title::updateMaximizeIcon(bool showMaximize)
{
    m_showsMaximizeIcon = showMaximize;
    m_maxButton->setIcon(QIcon(QString::fromLatin1(showMaximize ? kMaxIcon : kNormalIcon)));
}

void Title::onMaxButtonClicked()
{
    const QWidget *mainWindow = window();
    updateMaximizeIcon(!(mainWindow && mainWindow->isMaximized()));
    emit onMaxClicked();
}

// A QWidget subclass does not draw its style sheet background unless its paintEvent draws
// PE_Widget, so the Title rule set in setupUi would have no effect without this.
void Title::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
