#pragma once

#include <QWidget>

// The record fields of the print property bar. Least form: its two requests.
class FieldListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FieldListWidget(QWidget* parent = nullptr) : QWidget(parent) {}

Q_SIGNALS:
    void fieldVernier(int record);
    void itemVernier(QString table);
};
