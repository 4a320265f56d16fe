#pragma once

// The controller. The pages never call each other: their signals come to
// the slots here, and each flow lives in one part, which is handed the
// pages it works on and the other parts it asks:
// - PageSwitcher: which page, tab bar and tool-bar page is on screen as the
//   navigation, the card tabs and the database tabs change;
// - PrintRequests: printing the current design card, and which record
//   source the print controller reads;
// - DatabaseBinding: the database page's connections, each card's binding
//   to them, the record cursor, and letting go of a connection;
// - CardLifecycle: opening, saving, Save As, new cards and their size,
//   closing tabs and quitting (it asks the other four);
// - CardStoreActions: folders, pinning, the clipboard, renaming, deleting,
//   importing and exporting stored cards, and their tiles in both lists.
// EventChannel builds the parts, connects the pages' signals, runs the
// command dispatcher and forwards each slot to its part. It keeps no state
// of its own: the current card, folder, tab and navigation key are read
// from the pages each time.

#include "clientinfo/generate/GenerateCardInfo.h"
#include "common/dialogs/MenuSignalType.h"
#include "common/dialogs/MessageDialogs.h"
#include "database/local/BaseDictionaryRecord.h"
#include "design/document/DatabaseInfo.h"
#include "shell/ChannelShared.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class BrowseWidget;
class CardLifecycle;
class CardManagementWidget;
class CardPrintWidget;
class CardStoreActions;
class CardWidget;
class CardWorkSpace;
class DatabaseBinding;
class FileDataStreamHandle;
class FolderTabWidget;
class HistoryRecord;
class InfoWidget;
class MainWidget;
class NavigationBar;
class PageSwitcher;
class ParentTabBar;
class PickupCard;
class PrintRequests;
class PrinterProcess;
class PropertyBar_Print;
class QDialog;
class QWidget;
class RFIDSettings;
class ReportSearchDialog;
class SettingsWidget;
class SubTabBar;
class Title;
class ToolBar;
class WorkSpace;
class ZoomBarPanel;
enum ORIENT_TYPE : int;

class EventChannel : public QObject
{
    Q_OBJECT
public:
    EventChannel(MainWidget *parent, ParentTabBar *designTab, ParentTabBar *printTab, ToolBar *toolBar,
                 RFIDSettings *rfidSettings, CardPrintWidget *printWidget, CardManagementWidget *managementWidget,
                 InfoWidget *infoWidget, NavigationBar *navigationBar, SettingsWidget *settingsWidget, Title *title);

    // Runs the save questions of the open tables and cards; false keeps the
    // program running.
    bool canQuit();
    // Opens the card file handed over by a second instance, telling
    // `received` its path first; the path, or empty when none was handed over.
    QString openHandedOverFile(const std::function<void(const QString &)> &received = {});

    // Starts the help viewer with the file; the desktop's opener by default.
    using HelpStarter = std::function<bool(const QString &path)>;
    static void setHelpStarter(HelpStarter starter);
    static QString instructionBookPath(const QString &appDir, int languageIndex);
    // Where Save As proposes to save a card under its key: on the desktop,
    // whatever separators or ".." the key holds.
    static QString proposedSaveAsPath(const QString &desktop, const QString &key);

    // Runs the controller's own modal dialogs (new card, size change,
    // connection wizard, database chooser) and answers their result; exec
    // unless replaced (tests drive the dialogs through it).
    using DialogRunner = channel::DialogRunner;
    void setDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }

    // Page switching (PageSwitcher).
    void showPrintPage();
    void showDesignPage();
    void showDatabasePage();
    void showSettingsPage();
    void onPrintHomeTabClicked();
    void onDesignHomeTabClicked();
    void onPrintTabClicked(const QString &card);
    void onDesignTabClicked(const QString &card);
    void onFolderTabClicked(int index);
    void onDbHomeTabClicked(const QString &title);
    void onDbTabClicked(const QString &title);
    void onDbTabPressed(int index);
    void activatePrintTab(const QString &card);
    void updateUhfToolState(WorkSpace *space);

    // Printing (PrintRequests), Save As (CardLifecycle) and card rows
    // (CardStoreActions).
    void onDesignPrintRequested();
    void onEncodingPrintRequested();
    void onDesignSaveAsRequested();
    void onPrintSaveAsRequested();
    bool refuseIfCardOpen(const QString &card);
    BaseDictionaryRecord cardFolderRecord(const QString &card);

    // Binding of a card opened for printing (DatabaseBinding): front with
    // load true, then back. False when the card could not be read.
    bool setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers,
                             WorkSpace *boundLike = nullptr);
    void shareBinding(WorkSpace *space, WorkSpace *bound);

    // The card lifecycle (CardLifecycle).
    void onDesignSaveRequested();
    void onPrintSaveRequested();
    void onDesignFromPrintRequested();

    // Opening: brings a card to a page, closing it on the other first.
    void showDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    void showPrintCard(const QString &temp, const QString &folder, const QString &card);
    bool openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    bool openPrintCard(const QString &temp, const QString &folder, const QString &card);
    // A stored card is on its way to the design page (any card: empty name).
    bool isOpeningDesignCard(const QString &card = QString()) const;
    // Saving; each answers whether the card was written.
    bool saveDesignCard();
    bool savePrintCard();
    bool createNewCard(WorkSpace *space, bool chooseFolder);
    bool saveCardInPlace(WorkSpace *space);
    // Card tiles and the import of one card file into a folder
    // (CardStoreActions); each import answers what it stored.
    void refreshCardTiles(const QString &temp, const QString &folder, const QString &card);
    QString importCardFile(const QString &path, const QString &temp, const QString &folder,
                           FileDataStreamHandle *handle);
    QString importCardUnderNewName(const QString &temp, const QString &folder, const QString &name,
                                   FileDataStreamHandle *handle);
    bool importReplacingCard(const QString &temp, const QString &folder, const QString &name, bool sameFolder,
                             const QString &oldFolder, FileDataStreamHandle *handle);
    void addImportedCardTiles(const QString &temp, const QString &folder, const QString &card);

private slots:
    void onSearchInfo(bool isPrecise, QString content);
    void onReplaceReportContent(QString searchContent, QString replaceContent);
    void onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent,
                                   QString replaceContent);
    void onPrintTabCloseAll();
    void onDesignTabCloseAll();
    bool onDBTabClose(QString dbName, bool isLocal = false);
    void updatePropertyInfo(CardWidget *widget);
    QString unConnectTips(QStringList list, QString byTips);
    QStringList cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName);
    void disconnectDBFromAllCards(QString dbName, bool isLocal = false);
    Save_Dlg_Choices onPrintTabClose(QString card);
    Save_Dlg_Choices onDesignTabClose(QString card);
    void onNavigationTextChanged(QString objectName);
    // The command dispatcher; the settings page's wiring names it onSignalType.
    void onToolBarToggled(MENU_SIGNAL_TYPE type);
    void onSignalType(MENU_SIGNAL_TYPE type) { onToolBarToggled(type); }
    bool verifyFolderName(EDIT_DLG_DATA dlgData);
    void onCreateNewFolderRequested();
    void onRenameCurrentFolderRequested();
    void onRenameFolderRequested(int indxOfTab);
    bool onRenameFolderFromDb(QString oldFolder, QString newFolder);
    void onDeleteCurrentFolderRequested();
    void onDeleteFolderRequested(int indxOfTab);
    bool deleteFolderFromDb(QString folder);
    QString newCardName();
    void showCardSizeDialog(GenerateCardInfo info = {}, bool isShowByDatabase = false);
    bool isCardExists(QString Card);
    void onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation,
                             QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info = {},
                             bool isShowByDatabase = false);
    void onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation);
    void onChangedSizeOrient();
    void onOpenOutSideCardRequested();
    void onDeleteCardRequested();
    void onRenameCardByQuickBarRequested(QString temp, QString folder, QString card);
    void onRenameCardByToolBarRequested();
    void onCopyCardRequested();
    void onPasteCardRequested();
    void onCutCardRequested();
    void onImportCardRequested();
    void onExportCardRequested();
    void onExportFolderRequested();
    bool deleteCardFromDb(QString folder, QString card, bool isTopping);
    bool renameCardFromDb(QString oldCard, QString newCard);
    bool pasteCutCardFromDb(QString cardName);
    void onUnToppingRequested();
    void onToppingRequested();
    void synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname);
    void synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname);
    void onOpenInstructionBook();
    void onShowAboutDialog();
    void onCardRequested(QString temp, QString folder, QString Card, int option);
    void onGenerateCardFromDbTable(GenerateCardInfo info);
    void showConnectDialogs();
    bool connectExternalSqlList();
    bool showExternalDB(SQL_INFO sqlInfo);
    void on_ClickUnConnectDatabase();
    void setLockStatus();
    void updateLocalDatabase(bool islocaldatabase, QString tableName);
    void onPreviousRecordRequested();
    void onNextRecordRequested();
    void setVernierValue(int value);
    void onRecordChanged(int vernier);
    // The print requests of the encoding chooser and of its dialogs.
    void onChooserPrintRequested();
    void onEncodingDialogPrintRequested();

private:
    void connectAll();
    int runDialog(QDialog *dialog);

    MainWidget *m_ptrMainWidget;
    ParentTabBar *m_ptrDesignTab;
    ParentTabBar *m_ptrPrintTab;
    ToolBar *m_ptrToolBar;
    NavigationBar *m_ptrNavigationBar;
    RFIDSettings *m_ptrRFIDSettings;
    CardPrintWidget *m_ptrCardPrintWidget;
    CardManagementWidget *m_ptrCardManagementWidget;
    PickupCard *m_ptrPrintPickupCard = nullptr;
    PickupCard *m_ptrDesignPickupCard = nullptr;
    InfoWidget *m_ptrInfoWidget;
    FolderTabWidget *m_ptrDesignFolderTabWidget = nullptr;
    FolderTabWidget *m_ptrPrintFolderTabWidget = nullptr;
    CardWorkSpace *m_ptrPrintWorkSpace = nullptr;
    ZoomBarPanel *m_ptrBottomToolPagePrint = nullptr;
    PropertyBar_Print *m_ptrPropertyBarPrint = nullptr;
    QWidget *m_ptrPrintBarWidget = nullptr;
    CardWorkSpace *m_ptrDesignWorkSpace = nullptr;
    PrinterProcess *m_ptrPrinterProcess = nullptr;
    ReportSearchDialog *m_ptrReportSearchDialog = nullptr;
    SubTabBar *m_ptrSubTabBar = nullptr;
    BrowseWidget *m_ptrBrowseWidget = nullptr;
    SettingsWidget *m_ptrSettingsWidget;
    HistoryRecord *m_ptrHistoryRecord = nullptr;
    Title *m_ptrTitle;
    DialogRunner m_dialogRunner;

    // Each concern of the controller in a part of its own (children of this).
    PageSwitcher *m_switcher = nullptr;
    PrintRequests *m_print = nullptr;
    DatabaseBinding *m_binding = nullptr;
    CardLifecycle *m_lifecycle = nullptr;
    CardStoreActions *m_store = nullptr;
};
