#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The header a folder page shows above its grid during a search: the title,
// a "Not Found!" picture and text when nothing matched, and Back.
class SearchCardResultTopTip : public QWidget
{
    Q_OBJECT

public:
    explicit SearchCardResultTopTip(QWidget *parent = nullptr);

    // The picture and the text always go together.
    void setNotFoundVisible(bool visible);

    QLabel *notFoundPicture() const { return m_notFoundPicture; }
    QLabel *notFoundText() const { return m_notFoundText; }
    QPushButton *backButton() const { return m_back; }

Q_SIGNALS:
    void backClicked();

private:
    QLabel *m_notFoundPicture = nullptr;
    QLabel *m_notFoundText = nullptr;
    QPushButton *m_back = nullptr;
};
