#pragma once

#include "shell/EventChannel.h"

#include <QObject>

// Card store actions: folders, pinning, the clipboard, renaming, deleting,
// importing and exporting cards of the card store.
// Part of EventChannel, which owns it; it reads the pages through the channel.
class CardStoreActions : public QObject
{
public:
    explicit CardStoreActions(EventChannel &channel);

    bool refuseIfCardOpen(const QString &card);
    BaseDictionaryRecord cardFolderRecord(const QString &card);
    bool deleteCardFromDb(QString folder, QString card, bool isTopping);
    bool renameCardFromDb(QString oldCard, QString newCard);
    bool pasteCutCardFromDb(QString cardName);
    QString realFolderOf(const QString &folder, const QString &card);
    // The design page's current template group when it has a folder; otherwise
    // the box with the given text, and null.
    TempFolderWidget *groupWithFolders(const QString &noFolderText);
    void onImportCardRequested();
    QString importCardFile(const QString &path, const QString &temp, const QString &folder,
                           FileDataStreamHandle *handle);
    bool importReplacingCard(const QString &temp, const QString &folder, const QString &name, bool sameFolder,
                             const QString &oldFolder, FileDataStreamHandle *handle);
    QString importCardUnderNewName(const QString &temp, const QString &folder, const QString &name,
                                   FileDataStreamHandle *handle);
    void addImportedCardTiles(const QString &temp, const QString &folder, const QString &card);
    void onExportCardRequested();
    void onExportFolderRequested();
    bool verifyFolderName(EDIT_DLG_DATA dlgData);
    void onCreateNewFolderRequested();
    bool folderHasOpenCard(CardFolder *folder, bool printSide);
    bool isFolderInUse(TempFolderWidget *designGroup, TempFolderWidget *printGroup);
    // Settles which folder of the group a rename or delete is about; false
    // when there is none, the choice was cancelled or a card of it is open.
    bool chooseFolderOfGroup(int indxOfTab, bool rename, TempFolderWidget **designGroup,
                             TempFolderWidget **printGroup);
    void onRenameFolderRequested(int indxOfTab);
    void onRenameCurrentFolderRequested();
    bool onRenameFolderFromDb(QString oldFolder, QString newFolder);
    void onDeleteFolderRequested(int indxOfTab);
    void onDeleteCurrentFolderRequested();
    bool deleteFolderFromDb(QString folder);
    void setTopping(bool topping);
    void onToppingRequested();
    void onUnToppingRequested();
    void synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname);
    void synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname);
    ClipboardCard clipboardRecordOf(Card *tile, const QString &folder, bool cut);
    void onCopyCardRequested();
    void onCutCardRequested();
    void onPasteCardRequested();
    void onRenameCardByToolBarRequested();
    void onRenameCardByQuickBarRequested(QString temp, QString folder, QString card);
    void renameCard(const QString &temp, const QString &folder, const QString &card);
    void onDeleteCardRequested();

private:
    EventChannel &m_channel;
};
