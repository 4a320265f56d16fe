#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

// The translucent layer over the selected face thumbnail: an eye that hides
// or shows the face's content, and the face's name.
class MaskWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MaskWidget(bool isFront, QWidget* parent = nullptr);

    bool isEyeOpen() const { return m_eyeOpen; }
    QPushButton* openEyeButton() const { return m_openEyeButton; }
    QPushButton* closeEyeButton() const { return m_closeEyeButton; }
    QStackedWidget* eyeStack() const { return m_eyeStack; }

public Q_SLOTS:
    void onClickedOpenEye();
    void onClickedCloseEey();

Q_SIGNALS:
    void onCloseContentRequested();
    void onOpenContentRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStackedWidget* m_eyeStack;
    QPushButton* m_closeEyeButton;
    QPushButton* m_openEyeButton;
    bool m_isFront;
    bool m_eyeOpen = true;
};
