/*
 * Builds the ribbon page from two tables: buttonEntries gives each button its section, shape,
 * texts and command code, and widthRules sets other widths for some languages. The constructor
 * walks the entries once, has the part maker create and place each button, and files it in
 * m_buttons by name and, if it has a key, in m_widgets. Showing and hiding later work on m_widgets
 * alone, so what is not in that table keeps its state. A click leaves as signalType with the
 * entry's code.
 */
#include "cards/TabPageCardManagementHead.h"

#include "cards/CardPagesResources.h"
#include "cards/PlainRibbonPartMaker.h"

#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

#include <memory>

namespace {
// One button of the ribbon. The texts are only marked for translation here and go through tr() in
// the constructor, because the table is set up before a translator can be installed.
struct ButtonEntry
{
    // Counts from 1, while m_sections counts from 0.
    int section;
    const char *name;
    // Chooses how the button is made, icon above or beside the text; large chooses separately how
    // it is placed in the grid.
    bool tool;
    bool large;
    // Width, height and icon are rem and go to the maker unconverted, unlike the widths in
    // applyLanguageWidths, which are converted there.
    int width;
    int height;
    int icon;
    const char *image;
    const char *text;
    const char *tip;
    const char *key; // null: not in the page's table
    // Cast to MENU_SIGNAL_TYPE for the signal. "Copy" and "Big Copy" share code 2, so a receiver
    // cannot tell which of them was clicked.
    int code;
};

// Within a section, the order here is the order of placement. Cut has to stay before Copy, as Copy
// opens the second row of small buttons. Names and keys may differ: "Export folder" has the key
// "Export Folder", so look it up by the first in m_buttons and by the second in m_widgets.
const ButtonEntry buttonEntries[] = {
    {1, "Paste", true, true, 39, 51, 24, ":/common/Images/Commen_Paste.svg", QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Paste"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Paste the card on the clipboard into the folder"), "Paste", 0},
    {1, "Cut", false, false, 70, 44, 25, ":/common/Images/Commen_Cut.svg", QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Cut"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Cut"), "Cut", 1},
    {1, "Copy", false, false, 70, 44, 25, ":/common/Images/Commen_Copy.svg", QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Copy"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Copy"), "Copy", 2},
    {1, "Big Copy", true, true, 64, 51, 24, ":/common/Images/Common_Big_Copy.svg", QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Copy"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Copy"), "Big Copy", 2},
    {2, "Create Folder", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_NewFolder.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Create Folder"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Create Folder"),
     "Create Folder", 3},
    {2, "Delete Folder", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_DeleteFolder.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Delete Folder"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Delete Folder"),
     "Delete Folder", 4},
    {2, "Rename Folder", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_RenameFolder.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Rename Folder"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Rename Folder"),
     "Rename Folder", 6},
    {2, "Export folder", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_ExportFolder.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Export folder"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Export folder"),
     "Export Folder", 15},
    {3, "Create Template", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_NewCard.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Create Template"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Create Template"), "Create Template", 8},
    {3, "Open Template", true, true, 64, 51, 24, ":/CardManagement/Design/Images/CardDesign_open.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Open Template"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Open Template"),
     "Open Template", 57},
    {3, "Delete Template", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_CardDelete.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Delete Template"),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Delete Template"), "Delete Template", 9},
    {3, "Rename Template", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_RenameCard.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Rename Template "),
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Rename Template"), "Rename Template", 10},
    {4, "Export", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_Export.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Export"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Export"), nullptr, 14},
    {4, "Import", true, true, 64, 51, 24, ":/CardManagement/Head/Images/CardManagement_Import.svg",
     QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Import"), QT_TRANSLATE_NOOP("TabPageCardManagementHead", "Import"), "Import", 16},
};

// Fixed widths in rem for one language. The names are those of buttonEntries, not the keys, and
// must match in case, since a name that is not found is skipped silently.
struct WidthRule
{
    int languageIndex;
    int width;
    const char *names; // separated by '|'
};

// For language 0, "Create Folder" goes from its 64 rem to 91. A language without a rule, such as
// 1, and a button not named for its language keep the size the maker gave.
const WidthRule widthRules[] = {
    {0, 91, "Create Folder|Delete Folder|Rename Folder"},
    {0, 110, "Create Template|Open Template|Delete Template|Rename Template|Export folder"},
    {2, 80, "Paste|Create Folder|Delete Folder|Export|Import"},
    {2, 110, "Rename Folder|Create Template|Open Template|Delete Template|Rename Template"},
    {3, 80, "Paste"},
    {3, 135, "Cut|Copy|Rename Folder|Rename Template"},
    {3, 100, "Create Folder|Delete Folder|Create Template|Open Template|Delete Template|Export folder|Export|Import"},
    {4, 70, "Paste|Export|Import"},
    {4, 100, "Cut|Copy|Create Folder|Export folder"},
    {4, 140, "Delete Folder|Rename Folder|Create Template|Open Template|Delete Template|Rename Template"},
    {5, 70, "Paste|Export|Import"},
    {5, 100, "Cut|Copy|Create Folder|Export folder"},
    {5, 130, "Delete Folder|Rename Folder|Create Template|Open Template|Delete Template|Rename Template"},
};
} // namespace

TabPageCardManagementHead::TabPageCardManagementHead(QWidget *parent, RibbonPartMaker *maker) : QWidget(parent)
{
    initCardPagesResources();
    // Lives as long as the constructor. A maker passed in is neither kept nor deleted, so the
    // parts must not need their maker once they are made.
    std::unique_ptr<RibbonPartMaker> plain;
    if (!maker) {
        plain = std::make_unique<PlainRibbonPartMaker>();
        maker = plain.get();
    }
    // The row of every ribbon page: sections 2 px apart on white, held at
    // their own width from the left edge. Left in the page's own layout, the
    // sections would share the free width with a closing stretch and stand
    // wide apart once few of their buttons show.
    setStyleSheet(styleSheet() + QStringLiteral("TabPageCardManagementHead{background-color: #ffffff;}"));
    auto *container = new QWidget;
    m_row = new QHBoxLayout(container);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(2);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(container, 0, 0, 1, 1, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i)
        m_sections.append(maker->createSection());
    // Only a gap before the first section; the sections themselves follow at the row's spacing of
    // 2.
    m_row->addSpacing(LenConverter::iniRemToPx(25));
    for (QWidget *section : qAsConst(m_sections))
        m_row->addWidget(section);

    for (const ButtonEntry &entry : buttonEntries) {
        const QIcon icon(QString::fromLatin1(entry.image));
        const QString text = tr(entry.text);
        const QString tip = tr(entry.tip);
        const QSize size(entry.width, entry.height);
        const QSize iconSize(entry.icon, entry.icon);
        QAbstractButton *button = entry.tool ? maker->createToolButton(icon, text, tip, size, iconSize, 13)
                                            : maker->createPushButton(icon, text, tip, size, iconSize);
        QWidget *section = m_sections.at(entry.section - 1);
        if (entry.large) {
            maker->addLargeButton(section, button);
        } else {
            // Cut on the first row, then Copy on the next.
            if (qstrcmp(entry.name, "Copy") == 0)
                maker->newRow(section);
            maker->addSmallButton(section, button);
        }
        m_buttons.insert(QString::fromLatin1(entry.name), button);
        if (entry.key)
            m_widgets.insert(QString::fromLatin1(entry.key), button);
        const auto code = MENU_SIGNAL_TYPE(entry.code);
        connect(button, &QAbstractButton::clicked, this, [this, code] { Q_EMIT signalType(code); });
    }
    // These two sections hide and show together with their buttons. The first and last sections
    // are left out, so they stay visible in both states and can still show "Big Copy" and
    // "Export".
    m_widgets.insert(QStringLiteral("FolderEdit"), m_sections.at(1));
    m_widgets.insert(QStringLiteral("sectionCardEdit"), m_sections.at(2));

    // Needs m_buttons filled, so it follows the loop.
    applyLanguageWidths(Tools::languageIndex);
    // The page starts in the user template state. The sections must already be in the row here,
    // because show() on a widget without a parent opens it as a window.
    showUserTemplateSections();
}

TabPageCardManagementHead::~TabPageCardManagementHead() = default;

void TabPageCardManagementHead::applyLanguageWidths(int languageIndex)
{
    for (const WidthRule &rule : widthRules) {
        if (rule.languageIndex != languageIndex)
            continue;
        for (const QString &name : QString::fromLatin1(rule.names).split(QLatin1Char('|')))
            if (QAbstractButton *b = m_buttons.value(name))
                b->setFixedWidth(LenConverter::iniRemToPx(rule.width));
    }
}

// Shows the whole table, then takes "Big Copy" away again, as the small "Copy" already offers the
// same command. The entry's key must stay "Big Copy", since the result of the lookup is used
// without a null test.
void TabPageCardManagementHead::showUserTemplateSections()
{
    for (QWidget *w : qAsConst(m_widgets))
        w->show();
    m_widgets.value(QStringLiteral("Big Copy"))->hide();
}

// The reverse: of the buttons, only "Big Copy" and the keyless "Export" remain, while the first
// and last sections stay as their frames. The hiding comes first because "Big Copy" is in the
// table too.
void TabPageCardManagementHead::showSystemTemplateSections()
{
    for (QWidget *w : qAsConst(m_widgets))
        w->hide();
    m_widgets.value(QStringLiteral("Big Copy"))->show();
}

// A QWidget subclass gets its style sheet background only if it draws PE_Widget itself; without
// this the white set in the constructor would not show.
void TabPageCardManagementHead::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
