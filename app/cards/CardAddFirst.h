#pragma once

#include "cards/CardContextOption.h"

#include <QPushButton>

class QGraphicsDropShadowEffect;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

// The new-card tile in the first cell of a user-template folder page: a
// click asks for a new card (code 9); on hover it lifts with a shadow.
class CardAddFirst : public QPushButton
{
    Q_OBJECT

public:
    CardAddFirst(const QString &text, const QSize &size, QWidget *parent = nullptr);
    ~CardAddFirst() override;

    QLabel *frame() const { return m_frame; }
    QGraphicsDropShadowEffect *shadow() const { return m_shadow; }
    QPropertyAnimation *liftAnimation() const { return m_lift; }
    QPropertyAnimation *dropAnimation() const { return m_drop; }

Q_SIGNALS:
    void cardAddFirstSignal(QString temp, QString folder, QString card, Card_Context_Option opt);

public Q_SLOTS:
    void onclicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void createHoverAnimations();
    void setPicture(const QPixmap &picture);

    QLabel *m_frame = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QString m_text;
    int m_width;
    int m_height;
    QPropertyAnimation *m_lift = nullptr;
    QPropertyAnimation *m_drop = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    bool m_animationsMade = false;
};
