/*
 * Builds the green page list and lets the operator reorder it by dragging with plain mouse events.
 * A press records the row and the point, moves create and steer two floating labels, and the
 * release closes them before dropDraggedItem() rebuilds the row at its new place. That order of
 * press, move and release is tracked by m_pressed, m_dragged and the two label pointers, which are
 * null outside a drag. Each row is an item plus a DragListItem widget whose object name is the
 * page key, and the stored order is read from those names.
 */
#include "shell/NavigationListWidget.h"

#include "shell/AppEnvironment.h"
#include "shell/DragListItem.h"

#include "common/settings/ConfigSettings.h"

#include "pavo/LenConverter.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// The result is in unscaled units and has to go through LenConverter before it is used as pixels.
// Indexes 4 and 5 share a width, and an index without a case falls back to 150.
int listWidthRem()
{
    switch (AppEnvironment::languageIndex()) {
    case 3: return 170;
    case 4:
    case 5: return 190;
    default: return 150;
    }
}
} // namespace

NavigationListWidget::NavigationListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedHeight(LenConverter::iniRemToPx(390));
    setFixedSize(LenConverter::iniRemToPxSz(listWidthRem(), 390));
    const QString h = LenConverter::iniRemToStrPx(65);
    // A QWidget#name rule matches a row by its object name, which addNavigationItem() sets from
    // the key. Changing a key therefore also means changing its rule here, or the row loses this
    // background.
    setStyleSheet(QStringLiteral("QListWidget{outline:0px;border:none;background-color:rgb(34, 117, 71);}"
                                 "QListView::item{height:")
                  + h
                  + QStringLiteral("px;background-color:rgb(34, 117, 71); border:none;}"
                                   "QListView::item:alternate {background-color:rgb(245,245,220);}"
                                   "QListView::item:selected:!active{background-color:rgb(29, 100, 60);\t}"
                                   "QListView::item:selected:active{background-color:rgb(29, 100, 60);}"
                                   "QListView::item:hover {background-color:rgb(36, 126, 75);}"
                                   "QWidget#Print_Card{background-color:rgb(29, 100, 60);}"
                                   "QWidget#Create_Card{background-color:rgb(29, 100, 60);}"
                                   "QWidget#Database{background-color:rgb(29, 100, 60);}"
                                   "QWidget#Settings{background-color:rgb(29, 100, 60);}"
                                   "QWidget#Help{background-color:rgb(29, 100, 60);}"));
}

NavigationListWidget::~NavigationListWidget()
{
    // Outside a drag both pointers are null, and deleting null does nothing.
    delete m_dragPicture;
    delete m_line;
}

QListWidgetItem *NavigationListWidget::addNavigationItem(const QString &text, const QString &iconPath,
                                                         const QString &key, const QString &toolTip,
                                                         bool setToolTip)
{
    auto *row = new DragListItem;
    row->setContent(text, iconPath);
    row->setObjectName(key);
    auto *item = new QListWidgetItem;
    if (setToolTip)
        item->setData(Qt::ToolTipRole, toolTip);
    // The item has to be in the list before setItemWidget(), which finds the row through the
    // item's index.
    insertItem(count(), item);
    setItemWidget(item, row);
    return item;
}

DragListItem *NavigationListWidget::dragListItem(QListWidgetItem *item) const
{
    // Null for a null item, for an item without a widget and for a widget of another class, so
    // callers test only the result.
    return item ? qobject_cast<DragListItem *>(itemWidget(item)) : nullptr;
}

QStringList NavigationListWidget::keys() const
{
    QStringList keys;
    for (int i = 0; i < count(); ++i) {
        // A row without a widget has no key and is skipped, so the result can be shorter than
        // count().
        if (QWidget *w = itemWidget(item(i)))
            keys << w->objectName();
    }
    return keys;
}

// Makes a frameless window without a parent, so whoever calls it has to delete it. Mouse events
// pass through it because the picture lies under the pointer and would otherwise get in the way of
// the list.
QLabel *NavigationListWidget::createFloatingLabel()
{
    auto *label = new QLabel;
    label->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void NavigationListWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPoint = event->pos();
        m_dragged = itemAt(event->pos());
    }
    QListWidget::mousePressEvent(event);
}

void NavigationListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Only a held left button drags; a plain hover must not raise the
    // floating windows.
    if (!m_pressed)
        return;
    QListWidgetItem *hovered = itemAt(event->pos());
    // A press on the empty area leaves nothing to drag; the first row the pointer then reaches is
    // taken instead.
    if (!m_dragged)
        m_dragged = hovered;
    DragListItem *dragged = dragListItem(m_dragged);

    // Both windows are made on the first move rather than on the press, so a plain click never
    // shows them. Later moves reuse them.
    if (!m_dragPicture) {
        m_dragPicture = createFloatingLabel();
        m_dragPicture->setWindowOpacity(0.95);
        if (dragged) {
            m_dragPicture->setPixmap(dragged->grab());
            m_dragPicture->resize(visualItemRect(m_dragged).size());
        }
        m_dragPicture->show();
    }
    if (!m_line) {
        m_line = createFloatingLabel();
        m_line->setObjectName(QStringLiteral("ShotLine"));
        m_line->setStyleSheet(QStringLiteral("QLabel#ShotLine{background:white;}"));
        if (dragged)
            m_line->resize(visualItemRect(m_dragged).width(), 2);
        m_line->show();
    }

    if (DragListItem *target = dragListItem(hovered)) {
        const QRect r = visualItemRect(hovered);
        const QPoint mapped = target->mapFrom(viewport(), event->pos());
        // The line goes below the row when the pointer is in its lower half, else at its top. For
        // a row 65 high with its top at 130, the half is 32: a pointer 40 down puts the line at
        // 196, one 20 down at 131.
        const int y = r.height() / 2 < mapped.y() ? r.top() + r.height() + 1 : r.top() + 1;
        m_line->move(viewport()->mapToGlobal(QPoint(2, y)));
        m_line->setVisible(r.contains(event->pos()));
    }
    // Keeps the grabbed spot under the pointer: a press 20 pixels below the row's top keeps the
    // picture's top 20 pixels above the pointer.
    if (dragged)
        m_dragPicture->move(event->globalPos() - dragged->mapFromParent(m_pressPoint));
    // A drop on the dragged row itself changes nothing, and the cursor says so.
    if (m_dragged)
        setCursor(visualItemRect(m_dragged).contains(event->pos()) ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    // leaveEvent() may have hidden the picture while the button was still held.
    if (m_dragPicture->isHidden())
        m_dragPicture->show();
}

void NavigationListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        // The loop runs over the addresses of the members so that it can null them. The next drag
        // then makes new windows, and the destructor does not delete these a second time.
        for (QLabel **floating : {&m_dragPicture, &m_line}) {
            if (*floating) {
                (*floating)->close();
                (*floating)->deleteLater();
                *floating = nullptr;
            }
        }
        dropDraggedItem(event);
        m_dragged = nullptr;
    }
    setCursor(Qt::ArrowCursor);
    QListWidget::mouseReleaseEvent(event);
}

void NavigationListWidget::dropDraggedItem(QMouseEvent *event)
{
    QListWidgetItem *target = itemAt(event->pos());
    if (!target || target == m_dragged || !m_dragged)
        return;
    // The row is counted with the dragged item still in the list. With A, B, C, dropping A on the
    // lower half of C inserts at 3, giving A, B, C, A; the old A is then removed from row 0, which
    // leaves B, C, A.
    int insertRow = row(target);
    if (DragListItem *targetWidget = dragListItem(target)) {
        const QPoint mapped = targetWidget->mapFrom(viewport(), event->pos());
        if (targetWidget->height() / 2 < mapped.y())
            insertRow += 1;   // the lower half inserts after the row
    }
    if (DragListItem *source = dragListItem(m_dragged)) {
        auto *item = new QListWidgetItem;
        auto *moved = new DragListItem;
        moved->setContent(source->text(), source->iconPath());
        moved->setObjectName(source->objectName());
        insertItem(insertRow, item);
        setItemWidget(item, moved);
        setCurrentItem(item);
        source->deleteLater();
    }
    // The old row is looked up only now, since the insertion above may have shifted it. takeItem()
    // gives up ownership, hence the delete.
    delete takeItem(row(m_dragged));
    m_dragged = nullptr;
    programSettings.navList = keys();
}

void NavigationListWidget::enterEvent(QEvent *event)
{
    if (m_pressed) {
        if (m_dragPicture)
            m_dragPicture->show();
        if (m_line)
            m_line->show();
    }
    QListWidget::enterEvent(event);
}

void NavigationListWidget::leaveEvent(QEvent *event)
{
    if (m_dragPicture)
        m_dragPicture->hide();
    if (m_line)
        m_line->hide();
    QListWidget::leaveEvent(event);
}
