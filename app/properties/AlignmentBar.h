#pragma once

#include <QList>
#include <QSizeF>

#include "pavo/PavoContainer.h"

class PavoButton;
class WorkSpace;

// The eight align and distribute buttons at the top of the property bar.
// The geometry and its undo step belong to the manager of the face shown.
class AlignmentBar : public PavoContainer
{
    Q_OBJECT

public:
    explicit AlignmentBar(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space) { workSpace = space; }
    // In table order: distribute horizontally, vertically, then left,
    // horizontal centre, right, top, vertical centre, bottom.
    const QList<PavoButton*>& buttons() const { return m_buttons; }

private Q_SLOTS:
    void onButtonClicked();

private:
    PavoButton* addIconButton(const QString& iconPath);

    WorkSpace* workSpace = nullptr;
    QSizeF buttonSize{1.5, 1.5};
    QList<PavoButton*> m_buttons;
};
