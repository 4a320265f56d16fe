#pragma once

#include <QPushButton>

class QLabel;

// A large checkable button for one choice of a set: a picture, and a title
// above a subtitle. The owner shows the selection with setContent().
class ModeButton : public QPushButton
{
    Q_OBJECT
public:
    // The picture shows once setContent() is called.
    ModeButton(const QString &title, const QString &subtitle, const QString &picturePath,
               QWidget *parent = nullptr);

    void setContent(const QString &picturePath, const QString &color);

    QLabel *pictureLabel() const { return picture; }
    QLabel *titleLabel() const { return title; }
    QLabel *subtitleLabel() const { return subtitle; }

signals:
    void onDoubleClickedRequest();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setupUi(const QString &titleText, const QString &subtitleText);

    QLabel *picture = nullptr;
    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
};
