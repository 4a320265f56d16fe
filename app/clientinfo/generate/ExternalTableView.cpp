#include "clientinfo/generate/ExternalTableView.h"

#include <QContextMenuEvent>
#include <QMenu>

ExternalTableView::ExternalTableView(QWidget *parent) : QTableView(parent) {}

void ExternalTableView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QFont f = menu.font();
    f.setHintingPreference(QFont::PreferVerticalHinting);
    menu.setFont(f);
    QAction *generate = menu.addAction(tr("Generate card"));
    if (menu.exec(event->globalPos()) == generate)
        emit generateCard(currentIndex());
}
