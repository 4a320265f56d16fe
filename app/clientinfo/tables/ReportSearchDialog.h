/*
 * Declares a dialog whose widgets feed a set of plain value fields, which its signals then carry
 * to the page. The widget getters give outside code access to the controls, and the public slots
 * are what those controls call when they change.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The "Search or Replace" dialog of the information page. It only sends
// requests; the page carries them out on its current table.
class ReportSearchDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportSearchDialog(QWidget *parent = nullptr);

    void setTableName(const QString &name) { searchTableName = name; }
    // To be called before the dialog is shown for a new use; old inputs would otherwise still be
    // there.
    void reset(bool loadColumnNames);

    QLineEdit *searchLineEdit() const { return searchEdit; }
    QLineEdit *replaceLineEdit() const { return replaceEdit; }
    QCheckBox *preciseCheckBox() const { return preciseBox; }
    QCheckBox *allColumnsCheckBox() const { return allColumnsBox; }
    QComboBox *columnComboBox() const { return columnBox; }
    QPushButton *replaceBtn() const { return replaceButton; }
    QPushButton *replaceAllBtn() const { return replaceAllButton; }
    QPushButton *searchBtn() const { return searchButton; }
    QPushButton *cancelBtn() const { return cancelButton; }

signals:
    void doSearchContent(bool isPrecise, QString searchContent);
    void doReplaceContent(QString searchContent, QString replaceContent);
    // With isAllColumns set, the page overwrites every cell of columnName on the loaded page and
    // ignores searchContent; otherwise columnName is not used.
    void doReplaceAllContent(bool isAllColumns, QString columnName, QString searchContent, QString replaceContent);

public slots:
    void onClickedIsPrecise(bool flag);
    void onClickedIsAllColumns(bool checked);
    void onSelectedColumnName(const QString &colName);
    void onClickedSearch();
    void onClickedReplace();
    void onClickedReplaceAll();
    void onChangedSearchContent();
    void onChangedReplaceContent();

private:
    void setupUi();
    void clearInputs();

    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *rows[5] = {};
    QLabel *searchLabel = nullptr;
    QLineEdit *searchEdit = nullptr;
    QCheckBox *preciseBox = nullptr;
    QLabel *replaceLabel = nullptr;
    QLineEdit *replaceEdit = nullptr;
    QCheckBox *allColumnsBox = nullptr;
    QComboBox *columnBox = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *cancelButton = nullptr;
    bool isPrecise = false;
    bool isAllColumns = false;
    // Follows the column box and is empty while the box has no entries.
    QString columnName;
    QString searchContent;
    QString replaceContent;
    // Read at each click on the whole-column box, so a later setTableName affects the next click.
    QString searchTableName;
    // When false, the column box stays empty and no service is created.
    bool loadColumnNames = false;
};
