#pragma once

#include <QRadioButton>

// A card-size preset of the new card dialog: a double click clicks it and
// then says so.
class CardRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CardRadioButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void cardDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
