/*
 * Declares the card list page, whose commands come in two kinds. Some ask or change the store,
 * such as cardExists() and createFolderRecord(); others change the tiles on the pages, such as
 * createFolder() and moveCutCard(). For a new folder the record has to be written before the page
 * is made, while pasteCard() does both halves and hands back the data that pasteCardTile() takes.
 */
#pragma once

#include "cards/ClipboardCard.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class Card;
class FolderTabWidget;
class HistoryRecord;
class QScrollArea;
class QVBoxLayout;

// The card list page: one tab per template type over the card store, with
// the history panel above the tabs on the print page (mode 0) and a title
// row on the card management page (mode 1). It keeps the current tile, the
// clipboard card and the focus timer, and does the tile-level side of the
// card and folder commands that the controller decides on.
class PickupCard : public QWidget
{
    Q_OBJECT

public:
    PickupCard(int mode, QWidget *parent = nullptr);
    ~PickupCard() override;

    FolderTabWidget *folderTabWidget() const { return m_folderTabWidget; }
    // Null in mode 1, so callers have to test it.
    HistoryRecord *historyRecord() const { return m_historyRecord; }
    // Null when nothing is selected or the tile has been deleted. Defined in the source file, as
    // is cardToFocus(), because QPointer::data() needs the full Card class and here it is only
    // declared.
    Card *currentCard() const;
    ClipboardCard clipboardCard() const { return m_clipboardCard; }
    int mode() const { return m_mode; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    int focusTimerId() const { return m_focusTimerId; }
    Card *cardToFocus() const;

    void setClipboardCard(const ClipboardCard &card);
    void clearClipboardCard();
    bool pasteCard(ClipboardCard &pasted);
    void pasteCardTile(const ClipboardCard &pasted);
    void moveCutCard(const ClipboardCard &from, const ClipboardCard &to, bool quiet);
    void deleteCard(const QString &templateName, const QString &folderName, const QString &cardName);
    void setCardTopping(bool topping, const QString &cardName, const QString &folderName);
    void setCardToppingIn(bool topping, const QString &cardName, const QString &folderName,
                          const QString &templateName);
    void focusCardLater(Card *card);
    void ensureCardVisible(Card *card);
    void setMultipleSelection(bool on);
    void showTemplateTab(const QString &templateName);
    bool cardExists(const QString &cardName) const;
    bool isSystemTemplateCard(const QString &cardName) const;
    bool folderExists(const QString &folderName) const;
    bool createFolderRecord(const QString &folderName);
    void createFolder(const QString &templateName, const QString &folderName);
    void deleteFolder(const QString &templateName, const QString &folderName, bool refreshHistory);
    void renameFolder(const QString &templateName, const QString &oldName, const QString &newName);

Q_SIGNALS:
    // None of these signals is emitted by the page's own code. The constructor connects them to
    // signals of the history panel, the tab widget and the folder groups, so onclickFolderTab and
    // onChangedMultipleStack are signals too, in spite of names that sound like slots.
    void cardRequestedDelegate(QString temp, QString folder, QString card, int option);
    void addTabTrigger();
    void pasteCardRequested();
    void createFolderRequested();
    void onclickFolderTab(int indx);
    void onChangedMultipleStack(bool isMultiple);

public Q_SLOTS:
    // Meant to be reached through a connection, since it looks at sender() to tell which side
    // changed.
    void onCurrentSelectChanged();
    void onHistoryRecordUnexpanded();
    void onEmptyRecordClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildTemplateTabs();
    void buildTitleRow();
    void saveTabOrder(const QStringList &order);
    bool copyCardInStore(const QString &folderName, const QString &sourceName, const QString &newName);
    void startFocusTimer();

    QString m_templatesDirectory;
    QVBoxLayout *m_outerLayout = nullptr;
    QVBoxLayout *m_innerLayout = nullptr;
    QWidget *m_contentWidget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    FolderTabWidget *m_folderTabWidget = nullptr;
    HistoryRecord *m_historyRecord = nullptr;
    // QPointer, because tiles are deleted by the pages that hold them: the pointer turns null by
    // itself and does not dangle.
    QPointer<Card> m_currentCard;
    QPointer<Card> m_cardToFocus;
    // The id of the running focus timer, or 0 when none runs.
    int m_focusTimerId = 0;
    ClipboardCard m_clipboardCard;
    // Has no default value here; the constructor sets it before its body chooses between the two
    // layouts.
    int m_mode;
};
