/*
 * Builds a two-list picker and keeps its buttons, selections and summary line in step. Picking
 * copies letters from the left list to the right one and tags each copy with the next value of a
 * running counter; removing and moving then work on those tagged entries alone. The right list's
 * texts are the working state: the summary is rebuilt from them after each change, and Ok parses
 * them into the number and letter pairs that the caller reads. A click in either list decides
 * which group of buttons is enabled.
 */
#include "cards/OverlayerDialog.h"

#include "cards/CardPagesResources.h"

#include "clientinfo/generate/SelectedListWidget.h"
#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The order here is the row order of the left list, and so also the order in which several letters
// picked together get their numbers.
const char *const layerLetters[] = {"O", "P", "UV", "H", "I", "S", "F", "W"};
const QString imageDir = QStringLiteral(":/CardManagement/NewCard/Images/");

// The number after the first "_", 0 when it is none.
bool entryNumber(const QString &entry, int *number, QString *letter)
{
    // "UV_3" splits into "UV" and "3", giving letter UV and number 3. Text without an underscore
    // returns false and leaves both outputs untouched, while "UV_x" still returns true, with
    // number 0, because toInt gives 0 for text that is not a number.
    const QStringList parts = entry.split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 2)
        return false;
    *number = parts.at(1).toInt();
    *letter = parts.at(0);
    return true;
}
} // namespace

OverlayerDialog::OverlayerDialog(QWidget *parent) : BaseInteractDlg(QSize(502, 440), parent)
{
    // Runs before setupUi, which hands resource image paths to the buttons it creates.
    initCardPagesResources();
    setupUi();
}

OverlayerDialog::~OverlayerDialog() = default;

QWidget *OverlayerDialog::createHeaderWidget(const QString &name)
{
    // Created without a parent: the layout it is added to gives it one when that layout joins the
    // tree under centerWidget().
    auto *header = new QWidget;
    header->setFixedSize(LenConverter::iniRemToPxSz(180, 40));
    header->setObjectName(name);
    // The object name in the selector keeps the border on the header itself; a plain QWidget rule
    // would also reach the check box, button and label inside it.
    header->setStyleSheet(QStringLiteral("QWidget#") + name +
                          QStringLiteral("{border: 1px solid #DEDEDE; border-bottom: none;border-top-left-radius: "
                                         "4px;border-top-right-radius: 4px;}"));
    return header;
}

QPushButton *OverlayerDialog::createImageButton(const QString &tip, const QString &stem)
{
    auto *button = new QPushButton;
    button->setFixedSize(LenConverter::iniRemToPxSz(30, 24));
    button->setToolTip(tip);
    // The stem selects a family of four images, so "Layer_Pick" needs files ending in _Normal,
    // _Hover, _Press and _Disabled under imageDir.
    applyImageButtonStyle(button, imageDir + stem + QStringLiteral("_Normal.svg"),
                          imageDir + stem + QStringLiteral("_Hover.svg"), imageDir + stem + QStringLiteral("_Press.svg"),
                          0, 0, imageDir + stem + QStringLiteral("_Disabled.svg"));
    return button;
}

void OverlayerDialog::setupUi()
{
    auto *content = new QVBoxLayout(centerWidget());
    content->setContentsMargins(LenConverter::iniRemToPx(20), 0, LenConverter::iniRemToPx(20), 0);

    auto *heading = new QVBoxLayout;
    heading->setContentsMargins(LenConverter::iniRemToPx(20), LenConverter::iniRemToPx(20), 0, 0);
    heading->setSpacing(0);
    auto *title = new QLabel(tr("OverLayer setting:"));
    title->setFixedSize(LenConverter::iniRemToPxSz(250, 25));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyLabelStyle(title, 18, QStringLiteral("#595959"));
    applyFontHinting(title);
    auto *hint = new QLabel(tr("Select the available overlayer and adjust the overlayer sequence."));
    hint->setFixedSize(LenConverter::iniRemToPxSz(430, 40));
    hint->setWordWrap(true);
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyLabelStyle(hint, 13, QStringLiteral("#595959"));
    applyFontHinting(hint);
    heading->addWidget(title);
    heading->addWidget(hint);
    content->addLayout(heading);

    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    QWidget *selectAllHeader = createHeaderWidget(QStringLiteral("selectAllWidget"));
    auto *selectAllLayout = new QHBoxLayout(selectAllHeader);
    m_selectAllBox = new PavoCheckBox(tr("select all"));
    selectAllLayout->addWidget(m_selectAllBox);
    left->addWidget(selectAllHeader);
    m_availableList = new SelectedListWidget(true, 180, 160);
    for (const char *letter : layerLetters)
        m_availableList->addItem(QString::fromLatin1(letter));
    left->addWidget(m_availableList);
    left->addStretch();
    lists->addLayout(left);

    auto *middle = new QVBoxLayout;
    m_addButton = createImageButton(tr("Add overlayer"), QStringLiteral("Layer_Pick"));
    m_removeButton = createImageButton(tr("Remove overlayer"), QStringLiteral("Layer_Remove"));
    m_moveUpButton = createImageButton(tr("Move up overlayer"), QStringLiteral("Layer_Move_Up"));
    m_moveDownButton = createImageButton(tr("Move down overlayer"), QStringLiteral("Layer_Move_Down"));
    for (QPushButton *b : {m_addButton, m_removeButton, m_moveUpButton, m_moveDownButton})
        middle->addWidget(b);
    lists->addLayout(middle);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    QWidget *deleteAllHeader = createHeaderWidget(QStringLiteral("deleteAllWidget"));
    auto *deleteAllLayout = new QHBoxLayout(deleteAllHeader);
    m_deleteAllButton = new QPushButton;
    m_deleteAllButton->setFixedSize(LenConverter::iniRemToPxSz(28, 17));
    applyImageButtonStyle(m_deleteAllButton, QStringLiteral(":/common/Images/close_grey.svg"),
                          QStringLiteral(":/common/Images/close.svg"), QStringLiteral(":/common/Images/close.svg"), 0,
                          0, QString());
    deleteAllLayout->addWidget(m_deleteAllButton);
    deleteAllLayout->addWidget(new PavoLabel(tr("Delete all"), 0));
    deleteAllLayout->addStretch();
    right->addWidget(deleteAllHeader);
    m_pickedList = new SelectedListWidget(false, 180, 160);
    right->addWidget(m_pickedList);
    right->addStretch();
    lists->addLayout(right);
    content->addLayout(lists);

    auto *summaryRow = new QHBoxLayout;
    m_summaryLabel = new QLabel;
    m_summaryLabel->setFixedSize(LenConverter::iniRemToPxSz(430, 32));
    m_summaryLabel->setStyleSheet(QStringLiteral("QLabel{background: #F4F4F4;}"));
    applyFontHinting(m_summaryLabel);
    summaryRow->addWidget(m_summaryLabel);
    content->addLayout(summaryRow);
    content->addSpacing(LenConverter::iniRemToPx(5));

    auto *buttons = new QHBoxLayout;
    m_okButton = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                      QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_cancelButton = createAccentButton(90, 30, 14, tr("Cancel"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(LenConverter::iniRemToPx(20));
    content->addLayout(buttons);
    content->setAlignment(buttons, Qt::AlignRight);
    content->addSpacing(LenConverter::iniRemToPx(30));

    // Opens with adding enabled and the three buttons for picked entries disabled. The summary
    // call after it needs both the right list and the label to exist already.
    setPickedMode(false);
    updateSelectedLabel();

    connect(m_addButton, &QPushButton::clicked, this, &OverlayerDialog::onClickedMovePickedLayer);
    connect(m_removeButton, &QPushButton::clicked, this, &OverlayerDialog::deleteLayerItemBySelected);
    connect(m_moveUpButton, &QPushButton::clicked, this, &OverlayerDialog::onClickedMoveUpLayer);
    connect(m_moveDownButton, &QPushButton::clicked, this, &OverlayerDialog::onClickedMoveDownLayer);
    connect(m_deleteAllButton, &QPushButton::clicked, this, &OverlayerDialog::deleteAllLayerItems);
    // Uses clicked rather than toggled, so the setChecked(false) calls elsewhere in this class
    // only clear the tick and do not run onClickedSelectAll, which would wipe the left list's
    // selection.
    connect(m_selectAllBox, &QCheckBox::clicked, this, &OverlayerDialog::onClickedSelectAll);
    connect(m_availableList, &QListWidget::itemClicked, this, &OverlayerDialog::exchangeListWidget);
    connect(m_pickedList, &QListWidget::itemClicked, this, &OverlayerDialog::exchangeListWidget);
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        done(1);
        collectPickedLayers();
    });
    // Cancel leaves m_pickedLayers as it was, so edits made in the right list do not reach
    // pickedLayers().
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { done(0); });
}

// Adding works on the left list and the other three buttons on the right one, so exactly one of
// the two groups is enabled at a time.
void OverlayerDialog::setPickedMode(bool picked)
{
    m_addButton->setEnabled(!picked);
    m_removeButton->setEnabled(picked);
    m_moveUpButton->setEnabled(picked);
    m_moveDownButton->setEnabled(picked);
}

QStringList OverlayerDialog::pickedEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_pickedList->count(); ++i)
        entries.append(m_pickedList->item(i)->text());
    return entries;
}

void OverlayerDialog::onClickedMovePickedLayer()
{
    // Walks the rows from top to bottom, not the order of clicking, so numbers follow the list.
    // With the counter at 2 and O and UV selected, the new entries are O_3 and UV_4. The letters
    // stay in the left list, so the same letter can be picked again under another number.
    for (int row = 0; row < m_availableList->count(); ++row) {
        QListWidgetItem *item = m_availableList->item(row);
        if (!item->isSelected())
            continue;
        ++m_pickCounter;
        m_pickedList->addItem(item->text() + QLatin1Char('_') + QString::number(m_pickCounter));
    }
    updateSelectedLabel();
    m_availableList->clearSelection();
    m_selectAllBox->setChecked(false);
}

void OverlayerDialog::deleteLayerItemBySelected()
{
    // Works from a list of pointers taken beforehand and looks each row up again, since every
    // removal shifts the rows below. takeItem hands the item over to the caller, hence the delete.
    // The pick counter is not wound back, so a removed number is not given out again.
    const QList<QListWidgetItem *> selected = m_pickedList->selectedItems();
    for (QListWidgetItem *item : selected)
        delete m_pickedList->takeItem(m_pickedList->row(item));
    updateSelectedLabel();
}

void OverlayerDialog::deleteAllLayerItems()
{
    m_pickedList->clear();
    updateSelectedLabel();
}

void OverlayerDialog::moveCurrent(int delta)
{
    // Moves the current row by delta, -1 for up and 1 for down. With no current row, or at the end
    // of the list it would pass, nothing happens.
    const int row = m_pickedList->currentRow();
    const int target = row + delta;
    if (row < 0 || target < 0 || target >= m_pickedList->count())
        return;
    // The item leaves the list before it is inserted, so target counts rows in the shortened list:
    // moving B down in A, B, C leaves A, C and inserts at 2, giving A, C, B. The entry keeps its
    // number, so numbers need not ascend after a move.
    QListWidgetItem *item = m_pickedList->takeItem(row);
    m_pickedList->insertItem(target, item);
    // Taking the item out shifted the current row elsewhere; making it current and selected again
    // lets repeated clicks carry the same entry along.
    m_pickedList->clearSelection();
    m_pickedList->setCurrentItem(item);
    item->setSelected(true);
    updateSelectedLabel();
}

void OverlayerDialog::onClickedMoveUpLayer()
{
    moveCurrent(-1);
}

void OverlayerDialog::onClickedMoveDownLayer()
{
    moveCurrent(1);
}

void OverlayerDialog::exchangeListWidget(QListWidgetItem *item)
{
    if (!item)
        return;
    // The list that owns the item tells which side was clicked. Clearing the other side's
    // selection leaves only entries that the enabled buttons act on.
    const bool picked = item->listWidget() == m_pickedList;
    if (picked)
        m_availableList->clearSelection();
    else
        m_pickedList->clearSelection();
    setPickedMode(picked);
    // A click on a single row ends the "select all" state, so the tick goes while the list keeps
    // its selection.
    if (m_selectAllBox->isChecked())
        m_selectAllBox->setChecked(false);
}

void OverlayerDialog::onClickedSelectAll(bool checked)
{
    m_availableList->setFocus();
    if (checked)
        m_availableList->selectAll();
    else
        m_availableList->clearSelection();
    setPickedMode(false);
}

void OverlayerDialog::updateSelectedLabel()
{
    m_summaryLabel->clear();
    const QString full = tr("Selected overlayer: ") + pickedEntries().join(QLatin1Char(','));
    // The text is cut to 400 scaled units as measured in the application's default font, inside a
    // label 430 wide; the tooltip carries the uncut text.
    const QFontMetrics metrics{QFont()};
    m_summaryLabel->setText(metrics.elidedText(full, Qt::ElideRight, LenConverter::iniRemToPx(400)));
    m_summaryLabel->setToolTip(full);
}

void OverlayerDialog::collectPickedLayers()
{
    // Emptied first so that a second Ok replaces the earlier result instead of adding to it.
    m_pickedLayers.clear();
    for (const QString &entry : pickedEntries()) {
        int number = 0;
        QString letter;
        if (entryNumber(entry, &number, &letter))
            m_pickedLayers.append(qMakePair(number, letter));
        else
            m_pickedLayers.append(qMakePair(0, QString()));
    }
}

void OverlayerDialog::setPickedLayers(const QStringList &entries)
{
    QList<int> numbers;
    for (const QString &entry : entries) {
        // Entries are added after those already in the list, with their text unchanged, whether or
        // not they hold a number.
        m_pickedList->addItem(entry);
        int number = 0;
        QString letter;
        if (entryNumber(entry, &number, &letter))
            numbers.append(number);
    }
    if (!numbers.isEmpty()) {
        // Sorting brings the highest number to the end, and counting resumes from it: after O_2,
        // P_7 and UV_4 the next pick gets 8. When no entry has a number the counter keeps its
        // value.
        std::sort(numbers.begin(), numbers.end());
        m_pickCounter = numbers.last();
        qDebug() << numbers.last() << ":idList.last()";
    }
    updateSelectedLabel();
}
