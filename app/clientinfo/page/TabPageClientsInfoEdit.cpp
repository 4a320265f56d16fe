#include "clientinfo/page/TabPageClientsInfoEdit.h"

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/page/ToolBarMenu.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

TabPageClientsInfoEdit::TabPageClientsInfoEdit(QWidget *parent) : QWidget(parent)
{
    initClientInfoResources();
    setupUi();
    hideAllSections();
    showLocalButtons();
}

void TabPageClientsInfoEdit::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

QWidget *TabPageClientsInfoEdit::addSection(const QString &key)
{
    auto *section = new QWidget(this);
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    row->addWidget(section);
    auto *line = new QFrame(section);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color:#E8E8E8;"));
    grid->addWidget(line, 0, 100, 2, 1);
    widgets.insert(key, section);
    return section;
}

QToolButton *TabPageClientsInfoEdit::addButton(QWidget *section, const QString &key, const QString &text,
                                               const QString &tip, const QString &icon, int width, int code)
{
    auto *b = new QToolButton(section);
    b->setStyleSheet(QStringLiteral("QToolButton{background:#FFFFFF;border:none;color:#404040;font-size:%1px;}"
                                    "QToolButton:hover{background:#ddf6ef;}QToolButton:pressed{background:#ceede4;}"
                                    "QToolButton:disabled{color:#a5a5a5;}QToolButton::menu-indicator{image:none;}")
                         .arg(LenConverter::iniRemToPx(13)));
    applyFontHinting(b);
    b->setIcon(QIcon(icon));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // As wide as asked, or as its text needs in the font it is drawn in.
    b->ensurePolished();
    const int textWidth = b->fontMetrics().horizontalAdvance(text) + 2 * LenConverter::iniRemToPx(4);
    b->setFixedSize(qMax(LenConverter::iniRemToPx(width), textWidth), LenConverter::iniRemToPx(51));
    b->setIconSize(LenConverter::iniRemToPxSz(24, 24));
    auto *grid = static_cast<QGridLayout *>(section->layout());
    int column = 0;
    while (grid->itemAtPosition(0, column))
        column += 2;
    grid->addWidget(b, 0, column, 2, 2);
    widgets.insert(key, b);
    if (code > 0)
        connect(b, &QToolButton::clicked, this, [this, code] { emit signalType(static_cast<MENU_SIGNAL_TYPE>(code)); });
    return b;
}

void TabPageClientsInfoEdit::setupUi()
{
    setStyleSheet(QStringLiteral("TabPageClientsInfoEdit{border-top:1px solid #E8E8E8;}"));
    row = new QHBoxLayout(this);
    row->setAlignment(Qt::AlignLeft);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(LenConverter::iniRemToPx(25));

    QWidget *files = addSection(QStringLiteral("sectionFiles"));
    QToolButton *save = addButton(files, QStringLiteral("saveTB"), tr("Save"), tr("Save changes to database"),
                                  QStringLiteral(":/common/Images/Commen_save.svg"), 39, 18);
    QToolButton *refreshLo = addButton(files, QStringLiteral("refreshLoTB"), tr("Refresh"), tr("Refresh Local Database"),
                                       QStringLiteral(":/Info/Files/Images/Info_Refresh.svg"), 39, 19);
    QWidget *tables = addSection(QStringLiteral("sectionTableProcess"));
    QToolButton *table = addButton(tables, QStringLiteral("tableRTB"), tr("Table"), tr("More info table options"),
                                   QStringLiteral(":/Info/Edit/Images/Info_Table.svg"), 64, 0);
    lockButton = addButton(tables, QStringLiteral("lockTableRTB"), tr("Lock"), tr("Lock Table"),
                           QStringLiteral(":/Info/Edit/Images/Info_lockTable.svg"), 39, 31);
    QWidget *columnsRows = addSection(QStringLiteral("sectionColumnAndRow"));
    QToolButton *column = addButton(columnsRows, QStringLiteral("columnRTB"), tr("Column"), tr("More column options"),
                                    QStringLiteral(":/Info/Edit/Images/Info_Column.svg"), 64, 0);
    QToolButton *rowButton = addButton(columnsRows, QStringLiteral("rowRTB"), tr("Row"), tr("More row options"),
                                       QStringLiteral(":/Info/Edit/Images/Info_Row.svg"), 64, 0);
    QWidget *common = addSection(QStringLiteral("sectionCommonUse"));
    QToolButton *find = addButton(common, QStringLiteral("findReplaceRTB"), tr("Find"), tr("Find and replace"),
                                  QStringLiteral(":/Info/Edit/Images/Info_FindReplace.svg"), 39, 43);
    QWidget *serialize = addSection(QStringLiteral("sectionSerialize"));
    QToolButton *exportButton = addButton(serialize, QStringLiteral("exportRTB"), tr("Export"), tr("Export Info"),
                                          QStringLiteral(":/Info/Files/Images/Info_Export.svg"), 64, 25);
    QToolButton *importButton = addButton(serialize, QStringLiteral("importRTB"), tr("Import"), tr("Import Info"),
                                          QStringLiteral(":/Info/Files/Images/Info_Import.svg"), 64, 26);
    QWidget *connectSection = addSection(QStringLiteral("sectionConnnect"));
    QToolButton *connectButton = addButton(connectSection, QStringLiteral("connectTB"), tr("Connect"),
                                           tr("Connect Database"), QStringLiteral(":/Info/Files/Images/Info_Connect.svg"),
                                           39, 49);
    QToolButton *refreshEx = addButton(connectSection, QStringLiteral("refreshExTB"), tr("Refresh"),
                                       tr("Refresh External Database"),
                                       QStringLiteral(":/Info/Files/Images/Info_Refresh.svg"), 39, 51);
    row->addStretch();

    tableMenuPtr = new ToolBarMenu(0, table);
    rowMenuPtr = new ToolBarMenu(1, rowButton);
    columnMenuPtr = new ToolBarMenu(2, column);
    for (auto pair : {std::make_pair(table, tableMenuPtr), std::make_pair(rowButton, rowMenuPtr),
                      std::make_pair(column, columnMenuPtr)}) {
        pair.first->setPopupMode(QToolButton::InstantPopup);
        pair.first->setMenu(pair.second);
        connect(pair.second, &ToolBarMenu::signalType, this, &TabPageClientsInfoEdit::signalType);
    }

    auto widths = [](std::initializer_list<QToolButton *> list, int width) {
        for (QToolButton *b : list)
            b->setFixedWidth(LenConverter::iniRemToPx(width));
    };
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

void TabPageClientsInfoEdit::setLockButton(bool isLocked)
{
    lockButton->setText(isLocked ? tr("Lock") : tr("UnLock"));
    lockButton->setToolTip(isLocked ? tr("Lock Table") : tr("UnLock Table"));
    lockButton->setIcon(QIcon(isLocked ? QStringLiteral(":/Info/Edit/Images/Info_lockTable.svg")
                                       : QStringLiteral(":/Info/Edit/Images/Info_unLockTable.svg")));
}

void TabPageClientsInfoEdit::hideAllSections()
{
    for (QWidget *w : qAsConst(widgets))
        w->setVisible(false);
}

void TabPageClientsInfoEdit::showLocalButtons()
{
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        it.value()->setVisible(it.key() != QLatin1String("refreshExTB"));
    rowMenuPtr->showActions();
    columnMenuPtr->showActions();
}

void TabPageClientsInfoEdit::showExternalButtons()
{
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
