#pragma once

#include <QWidget>

class BrowseWidget;
class InfoTabWidget;
class InputSearchWidget;
class QTabBar;
class QVBoxLayout;
class ShortcutsSearchWidget;

// The browser of the "Database" page: a tab bar of data sources over the
// stack of their tab widgets, the local database first. The tab bar is
// handed in by the shell (its own tab bar class); without one a plain bar
// is made.
class InfoBrowseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit InfoBrowseWidget(QWidget *parent = nullptr, QTabBar *sourceBar = nullptr);

    QTabBar *subTabBar() const { return sourceBar; }
    BrowseWidget *browseWidget() const { return browse; }
    InfoTabWidget *currentInfoTabWidget() const;
    InfoTabWidget *localInfoTabWidget() const;
    int currentConnectionIndex() const;
    // Offers to save every modified local table; always true.
    bool confirmSaveLocalTables();

signals:
    void doSearch(bool isPrecise, QString searchContent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *layout = nullptr;
    InputSearchWidget *searchInput = nullptr;
    ShortcutsSearchWidget *shortcuts = nullptr;
    QTabBar *sourceBar = nullptr;
    BrowseWidget *browse = nullptr;
};
