#pragma once

#include <QWidget>

// The picture section of the attribute panels. Least form: the connection
// state that decides whether database pictures may be chosen.
class PicturePart : public QWidget
{
    Q_OBJECT

public:
    explicit PicturePart(QWidget* parent = nullptr) : QWidget(parent) {}

    bool isConnected() const { return m_connected; }

public Q_SLOTS:
    void onDbConnectionChanged(bool connected) { m_connected = connected; }

private:
    bool m_connected = false;
};
