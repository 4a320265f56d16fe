#pragma once

#include <QStringList>
#include <QTabBar>

// The tab bar of the client-information page: the home tab (the local
// database, added by the page) and one closable tab per opened table. The
// bar never removes a tab itself: a close button asks with tabAboutToClose
// and the controller calls removeTableTab.
class SubTabBar : public QTabBar
{
    Q_OBJECT
public:
    // Plain pixels, written into the style sheet.
    SubTabBar(const double &cornerRadius, const double &leftBorderWidth, const double &leftMargin,
              const double &rightMargin, QWidget *parent = nullptr);

    int addTableTab(const QString &name, const QString &iconPath);
    void removeTableTab(const QString &name);
    // Searches from index 1: never selects the home tab.
    void setCurrentTableTab(const QString &name);
    bool containsTable(const QString &name) const;
    void showHomeTab();
    QStringList tableNames() const;
    // Every close button reports its tab's present index again.
    void rebindCloseButtons();

signals:
    void homeTabClicked(QString title);
    void tabClicked(QString title);
    // isLocal is always false.
    void tabAboutToClose(QString text, bool isLocal = false);

public slots:
    void onTabCloseRequested(int indx);
    void onTabMoved();
    void onTabChanged(int indx);

private:
    QStringList names;
};
