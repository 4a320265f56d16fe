#pragma once

#include <QString>
#include <QWidget>

// The requests of the record-field list of the print property bar, which
// the print page builds.
class FieldListPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void fieldVernier(int record);
    void itemVernier(QString table);
};
