#pragma once

#include <QListWidget>
#include <QPoint>

class DragListItem;
class QLabel;

// The navigation bar's list of pages. A left-button drag moves a row: a
// translucent picture of it follows the pointer and a white line marks the
// insertion point (mouse events only, no system drag and drop). A drop
// stores the rows' keys, top to bottom, in programSettings.navList.
class NavigationListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit NavigationListWidget(QWidget *parent = nullptr);
    // The floating windows of a drag in progress have no parent.
    ~NavigationListWidget() override;

    QListWidgetItem *addNavigationItem(const QString &text, const QString &iconPath, const QString &key,
                                       const QString &toolTip, bool setToolTip);
    DragListItem *dragListItem(QListWidgetItem *item) const;
    // The row keys, top to bottom.
    QStringList keys() const;

    // While a drag runs: its floating picture and insertion line.
    QLabel *dragPicture() const { return m_dragPicture; }
    QLabel *insertionLine() const { return m_line; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void dropDraggedItem(QMouseEvent *event);
    QLabel *createFloatingLabel();

    bool m_pressed = false;
    QPoint m_pressPoint;
    QLabel *m_dragPicture = nullptr;
    QLabel *m_line = nullptr;
    QListWidgetItem *m_dragged = nullptr;
};
