#pragma once

#include <QSizeF>
#include <QWidget>

class QBoxLayout;
class QIcon;
class PavoButton;

// A row or column of checkable kit buttons with ids 0, 1, 2 ... in the
// order they are added. Mode 0: exclusive, one button checked at a time;
// mode 1: each button toggles on its own. Spacing and sizes in kit rem.
class PavoButtonGroup : public QWidget
{
    Q_OBJECT

public:
    PavoButtonGroup(int direction, double spacing, const QSizeF &buttonSize, int mode,
                    int borderRadius = 0, QWidget *parent = nullptr);

    // width < 0 takes the group's button width.
    PavoButton *addTextButton(const QString &text, double width = -1);
    PavoButton *addIconButton(const QIcon &icon, const QSizeF &iconSize = QSizeF(1.5, 1.5));
    PavoButton *addIconButton(const QString &iconPath, const QSizeF &iconSize = QSizeF(1.5, 1.5));

    PavoButton *button(int id) const;
    int count() const { return buttons.size(); }
    int mode() const { return groupMode; }
    // Exclusive mode: -1 when none is checked. Mode 1: the first checked.
    int checkedId() const;
    void setChecked(int id, bool checked = true);
    // Exclusive mode only: clicking the checked button unchecks it.
    void setIsUncheckable(bool uncheckable);
    bool isUncheckable() const { return uncheckable; }

signals:
    void buttonClicked(int id);

private:
    PavoButton *addButton(PavoButton *button, double width);
    void onClicked(int id);

    QBoxLayout *box;
    QList<PavoButton *> buttons;
    QSizeF buttonSize;
    int groupMode;
    int radius;
    bool uncheckable = false;
};
