#pragma once

#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class TabPageCardDesign;
class TabPageCardManagementHead;
class TabPageClientsInfoEdit;
class TabPageSystemSettings;

// The ribbon of the main widget: one of four ribbon pages in a stack inside
// a scroll area without bars, with a scroll button on each side that shows
// only while there is something to scroll in its direction.
class ToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit ToolBar(QWidget *parent = nullptr);
    ~ToolBar() override;

    // 0 card management, 1 card design, 2 client information with its
    // table-editing sections, 3 client information, 4 system settings.
    void setCurrentPage(int kind);

    // The controller connects the pages' signals through these.
    TabPageCardManagementHead *cardManagementHead = nullptr;
    TabPageClientsInfoEdit *clientsInfoEdit = nullptr;
    TabPageCardDesign *cardDesign = nullptr;
    TabPageSystemSettings *systemSettings = nullptr;

    QStackedWidget *pageStack() const { return m_stack; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QPushButton *leftButton() const { return m_leftButton; }
    QPushButton *rightButton() const { return m_rightButton; }
    QPropertyAnimation *scrollAnimation() const { return m_animation; }
    int buttonTimerId() const { return m_timerId; }

public slots:
    void moveLeft();
    void moveRight();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupUi();
    void step(int delta, bool towardsMinimum);

    QHBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QPushButton *m_rightButton = nullptr;
    QPushButton *m_leftButton = nullptr;
    int m_timerId = 0;
};
