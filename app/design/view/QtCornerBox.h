#pragma once

#include <QComboBox>

// The unit box between the rulers: "mm" or "inch" for both.
class QtCornerBox : public QComboBox
{
    Q_OBJECT

public:
    explicit QtCornerBox(QWidget* parent = nullptr);
    bool isMillimetre() const { return m_isMM != 0; }

public Q_SLOTS:
    void changBoxUnit(int index);

Q_SIGNALS:
    void unitChanged(bool isMM);

private:
    int m_isMM = 1;
};
