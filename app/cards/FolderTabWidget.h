#pragma once

#include <QStringList>
#include <QTabWidget>

class Card;
class CardFolder;
class FolderTabBar;
class InputSearchWidget;
class TempFolderWidget;

// The tabs of a card list, one template-type group each, with a search box
// in the corner that filters the current folder page. Gathers the groups'
// signals and reaches the current group or a group by its tab text.
class FolderTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    FolderTabWidget(int pageKind, QWidget *parent = nullptr);

    int addFolderGroup(TempFolderWidget *group);
    QString currentTabText() const;
    TempFolderWidget *currentTempFolderWidget() const;
    TempFolderWidget *tempFolderWidgetAt(int index) const;
    TempFolderWidget *tempFolderWidgetByName(const QString &templateName) const;
    void setCurrentTabByName(const QString &templateName);
    QString currentFolderName() const;
    CardFolder *folderPageByName(const QString &folderName) const;
    void setCurrentFolder(const QString &folderName);
    Card *checkedCard() const;
    void selectCardByName(const QString &cardName);
    void uncheckCards();
    void clearCardSelection();
    void setCardsCheckable(bool on);
    void removeFolder(const QString &templateName, const QString &folderName);
    void renameFolder(const QString &templateName, const QString &oldName, const QString &newName);
    QStringList tabOrder() const;

    FolderTabBar *folderTabBar() const { return m_tabBar; }
    InputSearchWidget *searchWidget() const { return m_searchWidget; }
    int pageKind() const { return m_pageKind; }

Q_SIGNALS:
    void addTabTrigger();
    void cardSelected();
    void tabOrderChange(QStringList order);
    void onclickFolderTab(int indx);
    void pasteCardRequested();
    void createFolderRequested();
    void onChangedMultipleStack(bool isMultiple);

public Q_SLOTS:
    void onFuzzySearchConfirmed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FolderTabBar *m_tabBar = nullptr;
    QWidget *m_searchCorner = nullptr;
    InputSearchWidget *m_searchWidget = nullptr;
    int m_pageKind;
};
