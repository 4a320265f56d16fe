#pragma once

#include <QWidget>

class QStackedWidget;
class QuickButton;

// The quick tool bar in a tile's name line: Rename, Export, Delete and one
// pin place holding Pin to top or UnTopping.
class QuickToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit QuickToolbar(QWidget *parent = nullptr);

    // 0 the UnTopping button, 1 the Pin to top button; else nothing.
    void setPinButton(int which);
    // At rest: only a pinned tile's disabled UnTopping mark stays.
    void showRestState(const bool &pinned);
    void showForTileKind(int tileKind, bool hidePin);

    QuickButton *renameButton() const { return m_rename; }
    QuickButton *deleteButton() const { return m_delete; }
    QuickButton *exportButton() const { return m_export; }
    QuickButton *toppingButton() const { return m_topping; }
    QuickButton *unToppingButton() const { return m_unTopping; }
    QStackedWidget *pinPlace() const { return m_pinPlace; }

Q_SIGNALS:
    void renameRequested();
    void deleteRequested();
    void exportRequested();
    void unToppingRequested();
    void toppingRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initUi();
    QuickButton *createQuickButton(const QString &name, const QString &toolTip);

    QuickButton *m_rename = nullptr;
    QuickButton *m_delete = nullptr;
    QuickButton *m_export = nullptr;
    QuickButton *m_topping = nullptr;
    QuickButton *m_unTopping = nullptr;
    QStackedWidget *m_pinPlace = nullptr;
};
