#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

// A search box: a line edit with a green search button inside its right
// end. Only the button searches: it emits dosSearch(false, trimmed text).
class InputSearchWidget : public QWidget
{
    Q_OBJECT
public:
    // type 0 small, 1 large, 2 medium (wider for French and Spanish).
    InputSearchWidget(const int &type, const QString &placeholder, const QString &buttonText,
                      QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return searchLineEdit; }
    QPushButton *button() const { return searchButton; }

signals:
    void dosSearch(bool isPrecise = false, const QString &searchContent = QString());

public slots:
    void onClickedSearch(bool isClicked);

private:
    void buildUi(int type);

    QHBoxLayout *mainLayout = nullptr;
    QLineEdit *searchLineEdit = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QPushButton *searchButton = nullptr;
    QString placeholder;
};
