#pragma once

#include "database/local/BaseDictionaryRecord.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class Card;
class CardFolder;
class FileDataStreamHandle;
class FolderCardCache;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

// One template type of a card list: a bar of folder radio buttons ("All"
// first) over a stack of folder pages that share one tile cache. The pages
// are built on the first show; the folder list job fills the cache in the
// background while the pages take tiles from it on their timers, "All"
// first, then each folder's page in turn (or at once when it is picked).
class TempFolderWidget : public QWidget
{
    Q_OBJECT

public:
    // pageKind 1: the card management page; 0: the print page.
    TempFolderWidget(int pageKind, const QString &templateName, const QStringList &folderNames,
                     QWidget *parent = nullptr);
    ~TempFolderWidget() override;

    // The tile kinds this group hands to its "All" page and its folder pages.
    static int allTileKind(int pageKind, bool userTemplate);
    static int folderTileKind(int pageKind, bool userTemplate);

    QString templateName() const { return m_templateName; }
    int folderCount() const;
    QStringList folderNames() const { return m_folderNames; }
    CardFolder *folderByName(const QString &name) const;
    CardFolder *currentFolder() const;
    QString currentFolderName() const;
    bool isLoaded() const { return m_loaded; }
    // Every folder's page made (they are made one per turn of the event
    // loop after "All"; asking for the pages makes the rest at once).
    bool pagesMade() const { return m_pendingFolders.isEmpty(); }
    Card *checkedCard() const;
    bool isUserTemplate() const;

    CardFolder *createFolderPage(const QString &name);
    void setCurrentFolder(CardFolder *page);
    void removeFolder(const QString &name);
    void renameFolder(const QString &newName, const QString &oldName);

    void selectCardInCurrentFolder(const QString &cardName);
    void setCardsCheckable(bool on);
    void clearCardSelection();
    void uncheckCards();

    // What tests and the card list page look at.
    QList<QRadioButton *> folderButtons() const;
    QPushButton *newFolderButton() const { return m_newFolderButton; }
    QStackedWidget *stack() const
    {
        self()->makePendingPages();
        return m_stack;
    }
    FolderCardCache *cardCache() const { return m_cache.get(); }

Q_SIGNALS:
    void cardSelected();
    void pasteCard();
    void cardSignalDelegate(QString temp, QString folder, QString card, int actionType);
    void cardOrderChange(BaseDictionary dict, QString cardName, bool isTopping);
    void createFolder();
    void onChangedMultipleStack(bool isMultiple);

public Q_SLOTS:
    void onclickedFolderRadio(QAbstractButton *radio);
    void onSelectChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadFolders();
    TempFolderWidget *self() const { return const_cast<TempFolderWidget *>(this); }
    void makeNextPendingPage();
    void makePendingPages();
    CardFolder *makeFolderPage(const QString &name);
    CardFolder *madePage(const QString &name) const;
    QRadioButton *createRadio(const QString &text, const QString &name);
    CardFolder *createPage(const QString &name, int tileKind);
    void relay(CardFolder *page);
    QList<CardFolder *> pages() const;

    int m_pageKind;
    QString m_templateName;
    QStringList m_folderNames;
    bool m_loaded = false;
    // The folders whose pages are still to make, in order, and the page
    // made last, which the next loads after.
    QList<BaseDictionary> m_pendingFolders;
    QPointer<CardFolder> m_lastMade;
    // Shared with the folder list job, which may still be ending after the
    // launcher has asked it to stop.
    std::shared_ptr<FolderCardCache> m_cache;
    std::unique_ptr<FileDataStreamHandle> m_launcher;

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_foldersWidget = nullptr;
    QHBoxLayout *m_foldersLayout = nullptr;
    QLabel *m_foldersLabel = nullptr;
    QRadioButton *m_allRadio = nullptr;
    QPushButton *m_newFolderButton = nullptr;
    std::unique_ptr<QButtonGroup> m_radioGroup;
    QStackedWidget *m_stack = nullptr;
};
