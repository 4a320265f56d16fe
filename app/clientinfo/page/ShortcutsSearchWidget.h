#pragma once

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

// A row of flat text buttons under the search box.
class ShortcutsSearchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShortcutsSearchWidget(QWidget *parent = nullptr);
    ~ShortcutsSearchWidget() override;
    void setShortcuts(const QStringList &texts);
    QList<QPushButton *> buttons() const;

private:
    void styleButton(QPushButton *button);

    QHBoxLayout *layout = nullptr;
    QButtonGroup *group = nullptr;
    double scale = 1.0;
};
