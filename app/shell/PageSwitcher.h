#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class BrowseWidget;
class CardManagementWidget;
class CardPrintWidget;
class CardWorkSpace;
class FolderTabWidget;
class InfoWidget;
class MainWidget;
class NavigationBar;
class ParentTabBar;
class PrintRequests;
class PrinterProcess;
class PropertyBar_Print;
class QWidget;
class ReportSearchDialog;
class SubTabBar;
class Title;
class ToolBar;
class WorkSpace;
class ZoomBarPanel;

// Page switching: which page, tab bar and tool-bar page is on screen as the
// navigation, the card tabs and the database tabs change. It keeps the
// layers each print card opened with, for the side bar when its tab comes back.
class PageSwitcher : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(EventChannel)

public:
    // The pages it works on; the print controller and the database tab bar
    // may be null.
    struct Pages
    {
        MainWidget *mainWidget = nullptr;
        NavigationBar *navigationBar = nullptr;
        Title *title = nullptr;
        ToolBar *toolBar = nullptr;
        ParentTabBar *designTab = nullptr;
        ParentTabBar *printTab = nullptr;
        CardManagementWidget *cardManagementWidget = nullptr;
        FolderTabWidget *designFolderTabWidget = nullptr;
        CardWorkSpace *designWorkSpace = nullptr;
        CardPrintWidget *cardPrintWidget = nullptr;
        QWidget *printBarWidget = nullptr;
        CardWorkSpace *printWorkSpace = nullptr;
        ZoomBarPanel *bottomToolPagePrint = nullptr;
        PropertyBar_Print *propertyBarPrint = nullptr;
        PrinterProcess *printerProcess = nullptr;
        InfoWidget *infoWidget = nullptr;
        SubTabBar *subTabBar = nullptr;
        BrowseWidget *browseWidget = nullptr;
        ReportSearchDialog *reportSearchDialog = nullptr;
    };

    // `openHelp` opens the instruction book, the help entry's page.
    PageSwitcher(const Pages &pages, PrintRequests &print, std::function<void()> openHelp, QObject *parent);

    void onNavigationTextChanged(QString objectName);
    // Selects the navigation entry and shows its page.
    void navigateTo(const QString &key);
    void showPrintPage();
    void showDesignPage();
    void showDatabasePage();
    void showSettingsPage();
    void onPrintHomeTabClicked();
    void onDesignHomeTabClicked();
    void onPrintTabClicked(const QString &card);
    void onDesignTabClicked(const QString &card);
    void activatePrintTab(const QString &card);
    void updateUhfToolState(WorkSpace *space);
    void onFolderTabClicked(int index);
    void onDbHomeTabClicked(const QString &title);
    void onDbTabClicked(const QString &title);
    // A database tab pressed by the operator: once it is shown, its table
    // page asks the source, as a click on its sheet does.
    void onDbTabPressed(int index);
    void rememberPrintLayers(const QString &card, const QList<QPair<int, int>> &layers);

    // Cards that close are not handed to the print controller: a hand-over
    // asks the card's source, which may keep the window waiting on a server
    // that does not answer, once per card. While a hold lasts, a tab that
    // becomes current only notes that it is owed a hand-over; when the last
    // hold ends with `handOver`, the card then current is handed over once.
    void holdPrintHandOver();
    void releasePrintHandOver(bool handOver);

private:
    // Hands the card to the print controller (with `printPage`, the print
    // page's card and its table too); a wait on its silent source says why.
    void handToPrinter(WorkSpace *space, bool printPage);

    const Pages m_pages;
    PrintRequests &m_print;
    const std::function<void()> m_openHelp;
    QHash<QString, QList<QPair<int, int>>> m_printCardLayers;
    int m_printHold = 0;
    bool m_handOverOwed = false;
    // A tab made current here reports itself: this call does its work once.
    bool m_inTabChange = false;
};
