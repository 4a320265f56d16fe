#pragma once

#include "shell/EventChannel.h"

#include <QObject>

// Card lifecycle: opening a card on the design or print page, saving it,
// Save As, new cards and their size, closing tabs and quitting.
// Part of EventChannel, which owns it; it reads the pages through the channel.
class CardLifecycle : public QObject
{
public:
    explicit CardLifecycle(EventChannel &channel);

    void saveAs(WorkSpace *space, const QString &caption);
    void onDesignSaveAsRequested();
    void onPrintSaveAsRequested();
    Save_Dlg_Choices onDesignTabClose(QString card);
    Save_Dlg_Choices onPrintTabClose(QString card);
    bool canQuit();
    // The tool bar, shortcut and printer connections of a design work
    // space; each exists once however often this runs.
    void connectDesignSpace(WorkSpace *space);
    AttributeContainer *attributesOf(CardWidget *widget) const;
    void connectObjectManagers(CardType *type);
    void handToPropertyBar(WorkSpace *space, CardWidget *widget);
    void showDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    void showPrintCard(const QString &temp, const QString &folder, const QString &card);
    bool openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore);
    bool openPrintCard(const QString &temp, const QString &folder, const QString &card);
    QString openHandedOverFile(const std::function<void(const QString &)> &received);
    void onOpenOutSideCardRequested();
    void onDesignFromPrintRequested();
    bool saveDesignCard();
    void onDesignSaveRequested();
    bool createNewCard(WorkSpace *space, bool chooseFolder);
    void addSavedCardTiles(const QString &folder, const QString &card);
    void addCardTiles(const QString &temp, const QString &folder, const QString &card, bool focusPrint);
    bool saveCardInPlace(WorkSpace *space);
    void onPrintSaveRequested();
    bool savePrintCard();
    void refreshCardTiles(const QString &temp, const QString &folder, const QString &card);
    void closeAllTabs(bool design);
    void onPrintTabCloseAll();
    void onDesignTabCloseAll();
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
    EventChannel &m_channel;
};
