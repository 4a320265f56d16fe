/*
 * Collects the search and replace inputs and sends them out as signals. Each input's change
 * handler copies its value into a field, and the button handlers emit those fields without reading
 * the widgets again. The column list is read from the table service when the whole-column box is
 * clicked, so the table name must be set before that. Between uses, reset empties both the widgets
 * and the copies.
 */
#include "clientinfo/tables/ReportSearchDialog.h"

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/local/InfoTableService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

ReportSearchDialog::ReportSearchDialog(QWidget *parent) : QDialog(parent) { setupUi(); }

void ReportSearchDialog::setupUi()
{
    resize(500, 200);
    setModal(true);
    setWindowTitle(tr("Search or Replace"));
    mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignLeft);
    // Five rows: search text, precise box, replacement text, column choice and buttons.
    for (auto &row : rows) {
        row = new QHBoxLayout;
        row->setAlignment(Qt::AlignLeft);
        mainLayout->addLayout(row);
    }
    searchLabel = createLabel(tr("Search Content:"), 130, 24);
    searchEdit = createLineEdit(350, 24, 14, QString(), nullptr);
    rows[0]->addWidget(searchLabel);
    rows[0]->addWidget(searchEdit);
    preciseBox = new QCheckBox(tr("Precise Search"));
    applyFontHinting(preciseBox);
    rows[1]->addWidget(preciseBox);
    replaceLabel = createLabel(tr("Replace Content"), 130, 24);
    replaceEdit = createLineEdit(350, 24, 14, QString(), nullptr);
    rows[2]->addWidget(replaceLabel);
    rows[2]->addWidget(replaceEdit);
    allColumnsBox = new QCheckBox(tr("Replace all the Columns"));
    applyFontHinting(allColumnsBox);
    columnBox = createComboBox(200, 24, false, nullptr);
    // Enabled only while the whole-column box is checked, see onClickedIsAllColumns.
    columnBox->setEnabled(false);
    rows[3]->addWidget(allColumnsBox);
    rows[3]->addWidget(columnBox);
    // For language indexes 3 to 5 the "Replace All" button is 100 wide instead of 80.
    const bool wide = Tools::languageIndex >= 3 && Tools::languageIndex <= 5;
    replaceButton = createPushButton(80, 24, tr("Replace"));
    replaceAllButton = createPushButton(wide ? 100 : 80, 24, tr("Replace All"));
    searchButton = createPushButton(80, 24, tr("Search"));
    cancelButton = createPushButton(80, 24, tr("Cancel"));
    for (QPushButton *b : {replaceButton, replaceAllButton, searchButton, cancelButton})
        rows[4]->addWidget(b);

    // Unlike toggled, clicked reports only the user's action, so setChecked in clearInputs would
    // not run these handlers.
    connect(preciseBox, &QCheckBox::clicked, this, &ReportSearchDialog::onClickedIsPrecise);
    connect(allColumnsBox, &QCheckBox::clicked, this, &ReportSearchDialog::onClickedIsAllColumns);
    connect(columnBox, &QComboBox::currentTextChanged, this, &ReportSearchDialog::onSelectedColumnName);
    connect(replaceButton, &QPushButton::clicked, this, &ReportSearchDialog::onClickedReplace);
    connect(replaceAllButton, &QPushButton::clicked, this, &ReportSearchDialog::onClickedReplaceAll);
    connect(searchButton, &QPushButton::clicked, this, &ReportSearchDialog::onClickedSearch);
    // Hiding leaves the inputs as they are; reset empties them.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(searchEdit, &QLineEdit::textChanged, this, &ReportSearchDialog::onChangedSearchContent);
    connect(replaceEdit, &QLineEdit::textChanged, this, &ReportSearchDialog::onChangedReplaceContent);
}

// The flag decides whether a click on the whole-column box reads column names from the database.
void ReportSearchDialog::reset(bool load)
{
    loadColumnNames = load;
    clearInputs();
}

void ReportSearchDialog::clearInputs()
{
    // With signals blocked the change handlers do not run while the widgets are emptied, which is
    // why the copies are cleared by hand below.
    for (QWidget *w : std::initializer_list<QWidget *>{searchEdit, replaceEdit, preciseBox, allColumnsBox, columnBox})
        w->blockSignals(true);
    searchEdit->clear();
    replaceEdit->clear();
    preciseBox->setChecked(false);
    allColumnsBox->setChecked(false);
    columnBox->clear();
    // A checked whole-column box had switched this button off, and its handler does not run here.
    replaceButton->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{searchEdit, replaceEdit, preciseBox, allColumnsBox, columnBox})
        w->blockSignals(false);
    searchContent.clear();
    replaceContent.clear();
    columnName.clear();
    isPrecise = false;
    isAllColumns = false;
}

void ReportSearchDialog::onClickedIsPrecise(bool flag) { isPrecise = flag; }

void ReportSearchDialog::onClickedIsAllColumns(bool checked)
{
    // Emptying and refilling the box changes its current text, so columnName follows through
    // onSelectedColumnName: first empty, then the first name added.
    columnBox->clear();
    columnBox->setEnabled(checked);
    // The single replacement works on the current cell, so it is off while a whole column is the
    // target.
    replaceButton->setEnabled(!checked);
    isAllColumns = checked;
    if (!loadColumnNames)
        return;
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    QStringList names = service->columnNames(searchTableName);
    // The first column is not offered; ReportSpace hides column 0 and refuses to replace in it.
    if (!names.isEmpty())
        names.removeFirst();
    columnBox->addItems(names);
}

void ReportSearchDialog::onSelectedColumnName(const QString &colName) { columnName = colName; }
void ReportSearchDialog::onClickedSearch() { emit doSearchContent(isPrecise, searchContent); }
void ReportSearchDialog::onClickedReplace() { emit doReplaceContent(searchContent, replaceContent); }
void ReportSearchDialog::onClickedReplaceAll()
{
    emit doReplaceAllContent(isAllColumns, columnName, searchContent, replaceContent);
}
void ReportSearchDialog::onChangedSearchContent() { searchContent = searchEdit->text(); }
void ReportSearchDialog::onChangedReplaceContent() { replaceContent = replaceEdit->text(); }
