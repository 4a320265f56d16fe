/*
 * Declares the kind chooser, which offers its result through selectedKind and announces a double
 * click with a signal.
 */
#pragma once

#include <QWidget>

class QListWidget;

// The wizard's first page: the seven database kinds.
class SqlTypeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SqlTypeWidget(QWidget *parent = nullptr);
    QString selectedKind() const { return kind; }
    QListWidget *list() const { return listWidget; }

signals:
    void selectSqlTypeEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static QString kindOf(const QString &entry);

    QListWidget *listWidget = nullptr;
    // Must agree with the row the constructor selects.
    QString kind = QStringLiteral("ODBC");
};
