#pragma once

#include <QStringList>
#include <QTabBar>

// The template-type tabs: movable, and a finished drag announces the new
// order once, 300 ms after the release. The wheel never switches tabs.
class FolderTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit FolderTabBar(QWidget *parent = nullptr);

    QStringList tabOrder() const { return m_tabOrder; }
    int orderTimerId() const { return m_orderTimerId; }

Q_SIGNALS:
    void tabOrderChange(QStringList order);
    void onclickFolderTab(int indx);

public Q_SLOTS:
    void onOrderChanged();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QStringList tabTexts() const;

    bool m_orderChanged = false;
    int m_orderTimerId = 0;
    QStringList m_tabOrder;
};
