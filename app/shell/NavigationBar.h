#pragma once

#include <QString>
#include <QWidget>

class NavigationButton;
class NavigationListWidget;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPropertyAnimation;
class QVBoxLayout;

// The dark green column at the left of the main widget: logo, title, the
// page list and the expand/collapse button. Picking a row emits the page
// key ("Print_Card", "Create_Card", "Database", "Settings", "Help"). The
// rows follow programSettings.navList.
class NavigationBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double m_expandWidth READ expandWidth WRITE setExpandWidth NOTIFY expandWidthChanged)
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    // Selects the key's row without emitting navigationTextChanged.
    void setCurrentNavigation(const QString &key);
    QString currentNavigation() const { return m_currentKey; }
    QString previousNavigation() const { return m_previousKey; }

    double expandWidth() const { return m_expandWidth; }
    void setExpandWidth(double width);

    void expand();
    void collapse();
    void toggleExpanded();
    bool isExpanded() const { return m_expanded; }

    NavigationListWidget *navigationList() const { return m_list; }
    NavigationButton *expandButton() const { return m_button; }
    QPropertyAnimation *widthAnimation() const { return m_animation; }
    QLabel *titleLabel() const { return m_title; }
    double collapsedWidth() const { return m_collapsedWidth; }
    double expandedWidth() const { return m_expandedWidth; }

    // The keys the bar knows, in default order.
    static QStringList defaultOrder();

signals:
    void navigationTextChanged(QString name);
    void expandWidthChanged();
    void animationStarted();
    void animationFinished();

public slots:
    void onChangeNavigationListWidget(QListWidgetItem *current, QListWidgetItem *previous);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initHeader();
    void initNavigationList();
    void setLogo(double labelWidth, double labelHeight, double boxWidth, const QString &picture);
    void clearNavigationList();
    void fillList(bool expanded);

    NavigationListWidget *m_list = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    NavigationButton *m_button = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QString m_currentKey;
    QString m_previousKey;
    QWidget *m_logoBox = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    bool m_expanded = true;
    double m_expandWidth = 0;
    double m_collapsedWidth = 0;
    double m_expandedWidth = 0;
    int m_currentRow = 0;
};
