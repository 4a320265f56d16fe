#pragma once

#include <QToolButton>

// One half of the landscape / portrait pair: checkable, rounded on its
// outer side only, so the two halves read as one segmented control.
class OrientToolButton : public QToolButton
{
    Q_OBJECT

public:
    OrientToolButton(const QString &text, bool leftHalf, QWidget *parent = nullptr);
};
