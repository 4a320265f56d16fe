#pragma once

#include <QStringList>
#include <QTabBar>

// The card tabs above the print page (type 0) and the design page (type 1).
// Tab 0 is the home tab (the page's card browser) and is never closed; each
// further tab is one open card with a tag on its left and a close button on
// its right. The bar only reports: the controller adds, removes, renames
// and selects tabs.
class ParentTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit ParentTabBar(int type, QWidget *parent = nullptr);

    int addCardTab(const QString &data, const QString &card);
    // Never removes the home tab, even for a card named like it.
    void removeCardTab(const QString &card);
    // Sets the tooltip only; the caller sets the tab text.
    void renameCardTab(const QString &oldName, const QString &newName);
    // First tab from 0 with that text; 0 when none has it.
    int indexOfCardTab(const QString &name) const;
    // Searches from index 1: never selects the home tab.
    void setCurrentCardTab(const QString &name);
    bool containsCard(const QString &name) const;
    void showHomeTab();
    QStringList cardNames() const;
    bool isHomeTabCurrent() const { return homeCurrent; }
    int type() const { return barType; }
    // Every tag and close button reports its tab's present index and text.
    void rebindTabButtons();

signals:
    void homeTabClicked();
    void tabClicked(QString card);
    void tabAboutToClose(QString card);

public slots:
    void onTabChanged(int indx);
    void onTabCloseRequested(int indx);
    void onTabMoved();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    void addHomeTab();
    void bindButtons(int index);

    QStringList names;
    int barType;
    bool homeCurrent = true;
};
