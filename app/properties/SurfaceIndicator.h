#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// Head of a layer stack column: an arrow and "Front" or "Back", green while
// that column is the active one.
class SurfaceIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit SurfaceIndicator(const QString& text, QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }
    QLabel* textLabel() const { return m_textLabel; }

private:
    bool m_active = false;
    QString m_fontSize;
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
    QPixmap m_activePixmap;
    QPixmap m_inactivePixmap;
};
