#pragma once

#include <QModelIndex>
#include <QTableView>

// The table view of an external table page; its context menu offers
// "Generate card" for the current cell.
class ExternalTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ExternalTableView(QWidget *parent = nullptr);

signals:
    void generateCard(const QModelIndex &modelIndex);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
