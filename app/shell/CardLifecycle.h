#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"
#include "shell/ChannelShared.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class AttributeContainer;
class BrowseWidget;
class CardManagementWidget;
class CardPrintWidget;
class CardStoreActions;
class CardType;
class CardWidget;
class CardWorkSpace;
struct CardDocumentRead;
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
    // Opens at once; a card from the store that showDesignCard opens is read
    // off the GUI thread and built a step per turn of the event loop.
    bool openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    // A stored card is on its way to the design page (any card: empty name).
    bool isOpening(const QString &card = QString()) const;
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
    // A stored card on its way to the design page.
    struct DesignOpening;
    // Unreadable: the card did not read and nothing of it is left; nothing
    // was said yet.
    enum class StepResult { More, Opened, Failed, Unreadable };
    // The page an opening leaves for the card's page: where the operator is
    // put back when the card does not open.
    struct OpeningStart
    {
        QString navigation;
        QString designCard; // the design tab then current; empty for its home tab
        QString printCard;  // the same on the print page
    };
    OpeningStart openingStart() const;
    // Back to where the opening started, unless the operator moved on
    // meanwhile; a page every tab and menu can leave in any case.
    void returnToOpeningStart(const OpeningStart &start);
    StepResult openDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    StepResult openPrintTab(const QString &temp, const QString &folder, const QString &card);
    // The one message of a card that does not open.
    static void showReadFailed(const QString &card);
    void openInSteps(const QString &temp, const QString &folder, const QString &card, const OpeningStart &start);
    void onStoredCardRead(quint64 id, const QString &card, const std::shared_ptr<const CardDocumentRead> &read);
    void continueOpening(const std::shared_ptr<DesignOpening> &opening);
    StepResult openStep(DesignOpening &opening);
    // Drops an opening under way and the widget it made.
    void cancelOpening(const QString &card);
    // What every opened design card gets once its objects are read.
    void finishDesignOpen(WorkSpace *space, CardWidget *widget, const QString &temp, const QString &folder,
                          const QString &card, bool fromStore);
    // "Read successfully" in the about box titled "Card reading".
    static void showCardFileRead();
    void saveAs(WorkSpace *space, const QString &caption);
    // The one box of a failed save; the job's reason, when it gave one, is
    // its detail.
    static void showSaveFailed(const QString &reason);
    void closeAllTabs(bool design);
    // The tool bar, shortcut and printer connections of a design work
    // space; each exists once however often this runs.
    void connectDesignSpace(WorkSpace *space);
    AttributeContainer *attributesOf(CardWidget *widget) const;
    void connectObjectManagers(CardType *type, CardWidget *widget);
    void handToPropertyBar(WorkSpace *space, CardWidget *widget);

    const Pages m_pages;
    PageSwitcher &m_switcher;
    PrintRequests &m_print;
    DatabaseBinding &m_binding;
    CardStoreActions &m_store;
    const channel::DialogRunner m_runDialog;
    QHash<QString, std::shared_ptr<DesignOpening>> m_openings;
    quint64 m_lastOpeningId = 0;
};
