#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"
#include "shell/ChannelShared.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSizeF>
#include <QString>

#include <functional>

class AttributeContainer;
class BrowseWidget;
class CardManagementWidget;
class CardPrintWidget;
class CardStoreActions;
class CardType;
class CardWidget;
class CardWorkSpace;
class DatabaseBinding;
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
class QWidget;
class RFIDSettings;
class SubTabBar;
class Title;
class ToolBar;
class WorkSpace;
class ZoomBarPanel;
enum ORIENT_TYPE : int;

// Card lifecycle: opening a card on the design or print page, saving it,
// Save As, new cards and their size, closing tabs and quitting.
class CardLifecycle : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(EventChannel)

public:
    // The pages it works on; the print controller, the chooser, the history
    // panel and the database tab bar may be null.
    struct Pages
    {
        MainWidget *mainWidget = nullptr;
        NavigationBar *navigationBar = nullptr;
        Title *title = nullptr;
        ToolBar *toolBar = nullptr;
        ParentTabBar *designTab = nullptr;
        ParentTabBar *printTab = nullptr;
        CardManagementWidget *cardManagementWidget = nullptr;
        PickupCard *designPickupCard = nullptr;
        FolderTabWidget *designFolderTabWidget = nullptr;
        CardWorkSpace *designWorkSpace = nullptr;
        CardPrintWidget *cardPrintWidget = nullptr;
        QWidget *printBarWidget = nullptr;
        CardWorkSpace *printWorkSpace = nullptr;
        ZoomBarPanel *bottomToolPagePrint = nullptr;
        PropertyBar_Print *propertyBarPrint = nullptr;
        PrinterProcess *printerProcess = nullptr;
        RFIDSettings *rfidSettings = nullptr;
        HistoryRecord *historyRecord = nullptr;
        InfoWidget *infoWidget = nullptr;
        SubTabBar *subTabBar = nullptr;
        BrowseWidget *browseWidget = nullptr;
    };
    // The other parts whose work a card's way through the pages takes.
    struct Parts
    {
        PageSwitcher &switcher;
        PrintRequests &print;
        DatabaseBinding &binding;
        CardStoreActions &store;
    };

    CardLifecycle(const Pages &pages, const Parts &parts, channel::DialogRunner runDialog, QObject *parent);

    // Where Save As proposes to save a card under its key: on the desktop,
    // whatever separators or ".." the key holds.
    static QString proposedSaveAsPath(const QString &desktop, const QString &key);

    void onDesignSaveAsRequested();
    void onPrintSaveAsRequested();
    Save_Dlg_Choices onDesignTabClose(QString card);
    Save_Dlg_Choices onPrintTabClose(QString card);
    void onPrintTabCloseAll();
    void onDesignTabCloseAll();
    bool canQuit();

    // Opening: brings a card to a page, closing it on the other first.
    void showDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    void showPrintCard(const QString &temp, const QString &folder, const QString &card);
    bool openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    bool openPrintCard(const QString &temp, const QString &folder, const QString &card);
    QString openHandedOverFile(const std::function<void(const QString &)> &received);
    void onOpenOutSideCardRequested();
    void onDesignFromPrintRequested();

    // Saving; each answers whether the card was written.
    bool saveDesignCard();
    void onDesignSaveRequested();
    bool createNewCard(WorkSpace *space, bool chooseFolder);
    bool saveCardInPlace(WorkSpace *space);
    void onPrintSaveRequested();
    bool savePrintCard();

    // New cards, their size and orientation.
    QString newCardName();
    bool isCardExists(QString Card);
    void showCardSizeDialog(GenerateCardInfo info = {}, bool isShowByDatabase = false);
    void onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation,
                             QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info = {},
                             bool isShowByDatabase = false);
    void onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation);
    void onChangedSizeOrient();
    void onGenerateCardFromDbTable(GenerateCardInfo info);

private:
    void saveAs(WorkSpace *space, const QString &caption);
    void closeAllTabs(bool design);
    // The tool bar, shortcut and printer connections of a design work
    // space; each exists once however often this runs.
    void connectDesignSpace(WorkSpace *space);
    AttributeContainer *attributesOf(CardWidget *widget) const;
    void connectObjectManagers(CardType *type);
    void handToPropertyBar(WorkSpace *space, CardWidget *widget);

    const Pages m_pages;
    PageSwitcher &m_switcher;
    PrintRequests &m_print;
    DatabaseBinding &m_binding;
    CardStoreActions &m_store;
    const channel::DialogRunner m_runDialog;
};
