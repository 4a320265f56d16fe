/*
 * Turns mouse presses on a table's headers into sort and rename requests for the page. On a left
 * press, unsaved edits are offered for saving before the sort is announced. The base class gets
 * the press last, so a listener can put its sort layer in place before QHeaderView acts on the
 * click.
 */
#include "clientinfo/tables/ReportHeaderView.h"

#include "clientinfo/tables/ReportSpace.h"
#include "common/dialogs/MessageDialogs.h"

#include "pavo/LenConverter.h"

#include <QMouseEvent>
#include <QScrollBar>

ReportHeaderView::ReportHeaderView(bool promptsOff, Qt::Orientation orientation, QWidget *page)
    : QHeaderView(orientation, page), promptsOff(promptsOff)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(LenConverter::iniRemToPx(50));
    setSortIndicatorShown(true);
    setSectionsClickable(true);
    setStyleSheet(QStringLiteral(
        "QHeaderView::section{padding:3px;margin:0px;color:#595959;border:1px solid #b6b9c1;border-top:none;"
        "border-left:none;background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #f9f9f9,stop:1 #f9f9f9);}"));
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical{min-height:30px;}"));
}

// Gives -1 when no section lies under the point.
int ReportHeaderView::sectionUnder(const QPoint &pos) const
{
    return logicalIndexAt(orientation() == Qt::Horizontal ? pos.x() : pos.y());
}

void ReportHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !promptsOff) {
        // Keeps the header silent while the question is open and the save reloads the rows. Both
        // ways out must unblock it, or sortColumnSignal would not be delivered.
        blockSignals(true);
        if (page && page->isDirty()) {
            if (!showMessageDialog(tr("Save modified data before sort column?"),
                                   tr("If you do not save, you cannot sort !"), Tips, true, 416, 188)) {
                // Refusing ends the press here, so the base class starts no sort.
                blockSignals(false);
                return;
            }
            page->saveChanges();
        }
        blockSignals(false);
        emit sortColumnSignal();
    } else if (event->button() == Qt::RightButton) {
        emit modifyColumnSignal(sectionUnder(event->pos()));
    }
    QHeaderView::mousePressEvent(event);
}

void ReportHeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit modifyColumnSignal(sectionUnder(event->pos()));
    QHeaderView::mouseDoubleClickEvent(event);
}
