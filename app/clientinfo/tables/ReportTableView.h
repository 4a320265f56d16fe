#pragma once

#include <QByteArray>
#include <QModelIndex>
#include <QTableView>

// The view of a local table page. It keeps no data: it asks its page
// whether the table is locked and whether a column holds pictures (signals
// with results, direct connections), and hands pictures and requests back.
class ReportTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ReportTableView(QWidget *parent = nullptr);

    // Asks for a picture file and emits imageArrayData for the current cell.
    void insertImage();

signals:
    bool isProtected();
    bool isblobType(int currentColumn);
    void imageArrayData(const QModelIndex &index, const QByteArray &array);
    void clearCurrentImage(const QModelIndex &index);
    void generateCard(const QModelIndex &index);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
