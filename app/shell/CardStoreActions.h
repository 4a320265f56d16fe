#pragma once

#include "common/dialogs/MessageDialogs.h"
#include "database/local/BaseDictionaryRecord.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class Card;
class CardFolder;
class FileDataStreamHandle;
class FolderTabWidget;
class HistoryRecord;
class NavigationBar;
class ParentTabBar;
class PickupCard;
class TempFolderWidget;
struct ClipboardCard;

// Card store actions: folders, pinning, the clipboard, renaming, deleting,
// importing and exporting cards of the card store, and the card tiles of
// both card lists.
class CardStoreActions : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(EventChannel)

public:
    // The pages it works on; the history panel may be null.
    struct Pages
    {
        NavigationBar *navigationBar = nullptr;
        ParentTabBar *designTab = nullptr;
        ParentTabBar *printTab = nullptr;
        PickupCard *designPickupCard = nullptr;
        FolderTabWidget *designFolderTabWidget = nullptr;
        PickupCard *printPickupCard = nullptr;
        FolderTabWidget *printFolderTabWidget = nullptr;
        HistoryRecord *historyRecord = nullptr;
    };

    CardStoreActions(const Pages &pages, QObject *parent);

    // True, with a message, while the card is open on either page.
    bool refuseIfCardOpen(const QString &card);
    BaseDictionaryRecord cardFolderRecord(const QString &card);
    bool deleteCardFromDb(QString folder, QString card, bool isTopping);
    bool renameCardFromDb(QString oldCard, QString newCard);
    bool pasteCutCardFromDb(QString cardName);
    // The folder that holds the card in the store when `folder` is "All".
    QString realFolderOf(const QString &folder, const QString &card);
    // The design page's current template group when it has a folder; otherwise
    // the box with the given text, and null.
    TempFolderWidget *groupWithFolders(const QString &noFolderText);

    void onImportCardRequested();
    // Import of one card file into a folder; each answers what it stored.
    QString importCardFile(const QString &path, const QString &temp, const QString &folder,
                           FileDataStreamHandle *handle);
    bool importReplacingCard(const QString &temp, const QString &folder, const QString &name, bool sameFolder,
                             const QString &oldFolder, FileDataStreamHandle *handle);
    QString importCardUnderNewName(const QString &temp, const QString &folder, const QString &name,
                                   FileDataStreamHandle *handle);
    void onExportCardRequested();
    void onExportFolderRequested();

    bool verifyFolderName(EDIT_DLG_DATA dlgData);
    void onCreateNewFolderRequested();
    void onRenameFolderRequested(int indxOfTab);
    void onRenameCurrentFolderRequested();
    bool onRenameFolderFromDb(QString oldFolder, QString newFolder);
    void onDeleteFolderRequested(int indxOfTab);
    void onDeleteCurrentFolderRequested();
    bool deleteFolderFromDb(QString folder);
    void onToppingRequested();
    void onUnToppingRequested();
    void synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname);
    void synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname);

    void onCopyCardRequested();
    void onCutCardRequested();
    void onPasteCardRequested();
    void onRenameCardByToolBarRequested();
    void onRenameCardByQuickBarRequested(QString temp, QString folder, QString card);
    void onDeleteCardRequested();

    // The tiles of a card on both card lists: added for a card just stored
    // (a saved new card in the user templates, or an imported one), or
    // drawn again from its stored previews.
    void addSavedCardTiles(const QString &folder, const QString &card);
    void addImportedCardTiles(const QString &temp, const QString &folder, const QString &card);
    void refreshCardTiles(const QString &temp, const QString &folder, const QString &card);

private:
    bool folderHasOpenCard(CardFolder *folder, bool printSide);
    bool isFolderInUse(TempFolderWidget *designGroup, TempFolderWidget *printGroup);
    // Settles which folder of the group a rename or delete is about; false
    // when there is none, the choice was cancelled or a card of it is open.
    bool chooseFolderOfGroup(int indxOfTab, bool rename, TempFolderWidget **designGroup,
                             TempFolderWidget **printGroup);
    void setTopping(bool topping);
    ClipboardCard clipboardRecordOf(Card *tile, const QString &folder, bool cut);
    void renameCard(const QString &temp, const QString &folder, const QString &card);
    void addCardTiles(const QString &temp, const QString &folder, const QString &card, bool focusPrint);

    const Pages m_pages;
};
