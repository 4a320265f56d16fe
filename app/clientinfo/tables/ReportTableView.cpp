#include "clientinfo/tables/ReportTableView.h"

#include "common/dialogs/FileDialogs.h"
#include "common/jobs/PoolImageTask.h"
#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPersistentModelIndex>

ReportTableView::ReportTableView(QWidget *parent) : QTableView(parent) {}

void ReportTableView::insertImage()
{
    const QString filter = tr("All Supported Formats(*.bmp *.png *.jpg *.svg)")
                           + QStringLiteral(";;BMP Files(*.bmp);;PNG Files(*.png);;JPG FIles(*.jpg);;SVG FIles(*.svg)");
    const QString path = openFileDialog(this, QString(), programSettings.dirBrowseImg, filter);
    if (path.isEmpty())
        return;
    programSettings.dirBrowseImg = QFileInfo(path).absolutePath();
    // Read and encoded on the pool; the cell chosen now gets it, unless a
    // later choice came first.
    const QPersistentModelIndex cell(currentIndex());
    PoolImageTask::of(this)->request(
        [path] { return QVariant(Tools::imageToBytes(Tools::transformImageColours(path))); },
        [this, cell](const QVariant &bytes) {
            if (cell.isValid())
                emit imageArrayData(cell, bytes.toByteArray());
        });
}

void ReportTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!isProtected() && isblobType(currentIndex().column())) {
        insertImage();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void ReportTableView::contextMenuEvent(QContextMenuEvent *event)
{
    if (isProtected()) {
        QTableView::contextMenuEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    QMenu menu(this);
    QFont f = menu.font();
    f.setHintingPreference(QFont::PreferVerticalHinting);
    menu.setFont(f);
    QAction *insert = nullptr;
    QAction *clear = nullptr;
    QAction *update = nullptr;
    if (isblobType(current.column())) {
        if (current.data(Qt::DisplayRole).isNull() || current.data(Qt::DisplayRole).toByteArray().isEmpty()) {
            insert = menu.addAction(tr("Insert"));
        } else {
            clear = menu.addAction(tr("Clear"));
            update = menu.addAction(tr("Updata"));
        }
    }
    QAction *generate = menu.addAction(tr("Generate card"));
    QAction *chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    if (chosen == insert || chosen == update)
        insertImage();
    else if (chosen == clear)
        emit clearCurrentImage(current);
    else if (chosen == generate)
        emit generateCard(current);
}
