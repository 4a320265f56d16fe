#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"

#include <QWidget>

class InfoBrowseWidget;
class InfoTabPage;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class ReportSearchDialog;

namespace ErrorMessage {
// Result codes of the client-information commands; callers test for 0.
enum ErrMessage : int { Success = 0, CopyFailed = 14, NoTable = 15, Failed = 17, DeleteFailed = 18, NoSource = 19 };
} // namespace ErrorMessage

// The local side of the "Database" page: the information browser with one
// tab per client table, and the table, column, row, save, refresh and
// search commands of the ribbon. Every command makes and deletes its own
// service and reports its outcome in a message box.
class InfoWidget : public QWidget
{
    Q_OBJECT
public:
    // sourceBar: the browser's tab bar, made by the shell (may be null).
    explicit InfoWidget(QWidget *parent = nullptr, QTabBar *sourceBar = nullptr);

    InfoTabPage *checkTables();
    bool checkColumns();
    QString currentTableName() const;
    bool confirmLeave();
    ReportSearchDialog *searchDialog() const { return searchDlg; }
    InfoBrowseWidget *infoBrowseWidget() const { return browser; }

signals:
    void onFolderTabClicked();
    void saveTableShortCutRequested();
    void generateCardRequested(GenerateCardInfo info);

public slots:
    int onCreateNewFolder();
    void onCopyTable();
    int onRenameFolder(int indxOfTab);
    void onMenuRenameFolder();
    int onDeleteFolder(int indxOfTab);
    void onMenuDeleteFolder();
    int onLockFolder(int indxOfTab);
    int onMenuLockFolder();
    int onFolderTabMoved(int from, int to);
    int onCreateColumn();
    void onMenuCreateColumn();
    int onModifyColumnName(const QString &oldColumnName = QString());
    void onMenuModifyColumnName();
    int onDeleteColumn();
    void onMenuDeleteColumn();
    int onCreateRow();
    void onMenuCreateRow();
    int onDeleteRow();
    void onMenuDeleteRow();
    int onCopyRow();
    void onMenuCopyRow();
    int onPasteRow();
    void onMenuPasteRow();
    void onSaveTable();
    void onRevertTable();
    void onSearchInfoContent(bool isPrecise, const QString &searchContent);
    void onReplaceInfoContent(const QString &searchContent, const QString &replaceContent);
    void onReplaceInfoAllContent(bool isAllColumns, const QString &columnName, const QString &searchContent,
                                 const QString &replaceContent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class NameKind { CreateTable, CopyTable, RenameTable, CreateColumn, ModifyColumn };
    struct NameAnswer
    {
        bool accepted = false;
        QString name;
        int typeIndex = 0;
    };
    // Asks until a valid, free name is given or the dialog is cancelled;
    // tryIt runs the operation and says whether the loop ends.
    bool askName(NameKind kind, const QString &initial, const std::function<bool(const NameAnswer &)> &tryIt);
    bool tableExists(const QString &name) const;
    void loadTables();
    void connectTablePage(InfoTabPage *page);
public:
    InfoTabPage *currentPage() const;
private:
    bool askSaveBeforeChange();

    QVBoxLayout *layout = nullptr;
    QStackedWidget *stack = nullptr;
    InfoBrowseWidget *browser = nullptr;
    ReportSearchDialog *searchDlg = nullptr;
};
