/*
 * Builds the ribbon sections, buttons and drop-down menus, and switches between a local and an
 * external set of them. Sections and buttons share one hash under string keys, and the show and
 * hide methods work on that hash alone. A click on a plain button or a menu entry leaves the page
 * as signalType with a numeric code, and no command is carried out here. setupUi has to run before
 * any show method, since those use the hash and the menu pointers it fills.
 */
#include "clientinfo/page/TabPageClientsInfoEdit.h"

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/page/ToolBarMenu.h"
#include "common/ribbon/ToolBarSection.h"
#include "common/ribbon/ToolBarToolButton.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QIcon>

#include <initializer_list>
#include <utility>

namespace {
constexpr int kInfoButtonHeight = 51;
constexpr int kInfoIconSize = 24;
constexpr int kInfoFontSize = 13;
} // namespace

TabPageClientsInfoEdit::TabPageClientsInfoEdit(QWidget *parent) : TabPagePro(parent)
{
    initClientInfoResources();
    // Fills the hash and creates the menus; the two calls after it would find an empty hash and
    // null menu pointers otherwise.
    setupUi();
    hideAllSections();
    showLocalButtons();
}

// Registers the section under its key as well as adding it to the page. Keys are shared with the
// buttons and must be unique: a second insert under the same key replaces the first widget, which
// hiding and showing would then no longer reach.
ToolBarSection *TabPageClientsInfoEdit::addSection(const QString &key)
{
    auto *section = new ToolBarSection(this, QString(), false);
    // The qualified name is needed because this class's own addSection(const QString &) hides the
    // base's overload.
    TabPagePro::addSection(section);
    widgets.insert(key, section);
    return section;
}

// Creates a button, adds it to the section and stores it under its key. A code of 0 means that the
// button sends nothing itself; the table, row and column buttons use this, as their menus send the
// codes instead.
ToolBarToolButton *TabPageClientsInfoEdit::addButton(ToolBarSection *section, const QString &key,
                                                     const QString &text, const QString &tip, const QString &icon,
                                                     int width, int code)
{
    auto *button = new ToolBarToolButton(QIcon(icon), text, tip, QSize(width, kInfoButtonHeight),
                                         QSize(kInfoIconSize, kInfoIconSize), kInfoFontSize, false);
    section->addLargeButton(button, 1);
    widgets.insert(key, button);
    if (code > 0)
        connect(button, &QToolButton::clicked, this, [this, code] { emit signalType(static_cast<MENU_SIGNAL_TYPE>(code)); });
    return button;
}

void TabPageClientsInfoEdit::setupUi()
{
    // Added to the base's white background rather than in its place.
    setStyleSheet(styleSheet() + QStringLiteral("TabPageClientsInfoEdit{border-top:1px solid #E8E8E8;}"));
    addSpacing(LenConverter::iniRemToPx(25));

    ToolBarSection *files = addSection(QStringLiteral("sectionFiles"));
    ToolBarToolButton *save = addButton(files, QStringLiteral("saveTB"), tr("Save"), tr("Save changes to database"),
                                        QStringLiteral(":/common/Images/Commen_save.svg"), 39, 18);
    ToolBarToolButton *refreshLo = addButton(files, QStringLiteral("refreshLoTB"), tr("Refresh"),
                                             tr("Refresh Local Database"),
                                             QStringLiteral(":/Info/Files/Images/Info_Refresh.svg"), 39, 19);
    ToolBarSection *tables = addSection(QStringLiteral("sectionTableProcess"));
    ToolBarToolButton *table = addButton(tables, QStringLiteral("tableRTB"), tr("Table"), tr("More info table options"),
                                         QStringLiteral(":/Info/Edit/Images/Info_Table.svg"), 64, 0);
    lockButton = addButton(tables, QStringLiteral("lockTableRTB"), tr("Lock"), tr("Lock Table"),
                           QStringLiteral(":/Info/Edit/Images/Info_lockTable.svg"), 39, 31);
    ToolBarSection *columnsRows = addSection(QStringLiteral("sectionColumnAndRow"));
    ToolBarToolButton *column = addButton(columnsRows, QStringLiteral("columnRTB"), tr("Column"),
                                          tr("More column options"), QStringLiteral(":/Info/Edit/Images/Info_Column.svg"),
                                          64, 0);
    ToolBarToolButton *rowButton = addButton(columnsRows, QStringLiteral("rowRTB"), tr("Row"), tr("More row options"),
                                             QStringLiteral(":/Info/Edit/Images/Info_Row.svg"), 64, 0);
    ToolBarSection *common = addSection(QStringLiteral("sectionCommonUse"));
    ToolBarToolButton *find = addButton(common, QStringLiteral("findReplaceRTB"), tr("Find"), tr("Find and replace"),
                                        QStringLiteral(":/Info/Edit/Images/Info_FindReplace.svg"), 39, 43);
    ToolBarSection *serialize = addSection(QStringLiteral("sectionSerialize"));
    ToolBarToolButton *exportButton = addButton(serialize, QStringLiteral("exportRTB"), tr("Export"), tr("Export Info"),
                                                QStringLiteral(":/Info/Files/Images/Info_Export.svg"), 64, 25);
    ToolBarToolButton *importButton = addButton(serialize, QStringLiteral("importRTB"), tr("Import"), tr("Import Info"),
                                                QStringLiteral(":/Info/Files/Images/Info_Import.svg"), 64, 26);
    ToolBarSection *connectSection = addSection(QStringLiteral("sectionConnnect"));
    ToolBarToolButton *connectButton = addButton(connectSection, QStringLiteral("connectTB"), tr("Connect"),
                                                 tr("Connect Database"),
                                                 QStringLiteral(":/Info/Files/Images/Info_Connect.svg"), 39, 49);
    ToolBarToolButton *refreshEx = addButton(connectSection, QStringLiteral("refreshExTB"), tr("Refresh"),
                                             tr("Refresh External Database"),
                                             QStringLiteral(":/Info/Files/Images/Info_Refresh.svg"), 39, 51);

    // The first argument selects the entries in ToolBarMenu::init: 0 for table, 1 for row, 2 for
    // column. Each menu is a child of its button and is deleted with it.
    tableMenuPtr = new ToolBarMenu(0, table);
    rowMenuPtr = new ToolBarMenu(1, rowButton);
    columnMenuPtr = new ToolBarMenu(2, column);
    for (auto pair : {std::make_pair(table, tableMenuPtr), std::make_pair(rowButton, rowMenuPtr),
                      std::make_pair(column, columnMenuPtr)}) {
        // With InstantPopup a plain click opens the menu; the default mode would need the button
        // to be held down.
        pair.first->setPopupMode(QToolButton::InstantPopup);
        pair.first->setMenu(pair.second);
        // Signal to signal: a menu entry's code leaves through the same signalType as a button's,
        // so receivers connect only once.
        connect(pair.second, &ToolBarMenu::signalType, this, &TabPageClientsInfoEdit::signalType);
    }

    // The kit keeps a button as wide as its text needs where that is more.
    auto widths = [](std::initializer_list<ToolBarToolButton *> list, int width) {
        for (ToolBarToolButton *b : list)
            b->setRemWidth(width);
    };
    // Overrides the widths given to addButton, depending on the language index. For index 0 the
    // lock button goes from 39 to 61 and the column button from 64 to 81, while save stays at 39.
    // An index without a case, such as 1, keeps every width. A new button with a longer translated
    // text may need an entry in these lists.
    switch (Tools::languageIndex) {
    case 0:
        widths({refreshLo, refreshEx, lockButton, connectButton}, 61);
        widths({column}, 81);
        break;
    case 2:
        widths({lockButton, table, refreshLo, refreshEx, importButton, exportButton}, 81);
        break;
    case 3:
        widths({save}, 61);
        widths({refreshLo, refreshEx, lockButton, connectButton, column, find, exportButton, importButton}, 81);
        break;
    case 4:
    case 5:
        widths({save, refreshLo, refreshEx, lockButton, connectButton, column, find, exportButton, importButton}, 81);
        break;
    default:
        break;
    }
}

// Only the look changes. The button sends code 31 in both states, so a receiver cannot tell from
// the signal whether the table is to be locked or unlocked.
void TabPageClientsInfoEdit::setLockButton(bool isLocked)
{
    lockButton->setText(isLocked ? tr("Lock") : tr("UnLock"));
    lockButton->setToolTip(isLocked ? tr("Lock Table") : tr("UnLock Table"));
    lockButton->setIcon(QIcon(isLocked ? QStringLiteral(":/Info/Edit/Images/Info_lockTable.svg")
                                       : QStringLiteral(":/Info/Edit/Images/Info_unLockTable.svg")));
    // The new text may need more room than the old one.
    lockButton->setRemWidth(lockButton->remWidth());
}

// Hides the buttons as well as the sections, since both are in the hash. A widget hidden
// explicitly stays hidden when its parent is shown, so showing a section again does not bring back
// its buttons; each needs its own setVisible(true).
void TabPageClientsInfoEdit::hideAllSections()
{
    for (QWidget *w : qAsConst(widgets))
        w->setVisible(false);
}

// Sets every entry of the hash one way or the other, so a newly added button appears in local mode
// without further code. The external refresh button is the one exception; the connect button is
// visible in both modes.
void TabPageClientsInfoEdit::showLocalButtons()
{
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        it.value()->setVisible(it.key() != QLatin1String("refreshExTB"));
    rowMenuPtr->showActions();
    columnMenuPtr->showActions();
}

// Only turns widgets on, so hideAllSections must run first or the local ones would remain visible.
// A new button for external mode has to be added to this list.
void TabPageClientsInfoEdit::showExternalButtons()
{
    // The keys must match those in setupUi letter for letter, including the three n's in the
    // section key: value() returns null for an unknown key, and the result is used unchecked.
    for (const char *key : {"sectionConnnect", "connectTB", "refreshExTB"})
        widgets.value(QLatin1String(key))->setVisible(true);
    rowMenuPtr->showActions();
    columnMenuPtr->showActions();
}

void TabPageClientsInfoEdit::showLocalSections()
{
    hideAllSections();
    showLocalButtons();
}

void TabPageClientsInfoEdit::showExternalSections()
{
    hideAllSections();
    showExternalButtons();
}
