#pragma once

#include <QWidget>

class WorkSpace;

// The batch magnetic-stripe page of the encoding settings. Least form: the
// work space whose records it reads.
class MagStripeBatchDlg : public QWidget
{
    Q_OBJECT

public:
    explicit MagStripeBatchDlg(QWidget* parent = nullptr) : QWidget(parent) {}

    void setWorkSpace(WorkSpace* workSpace) { m_workSpace = workSpace; }
    WorkSpace* workSpace() const { return m_workSpace; }
    void refreshFromDatabase() { ++m_refreshes; }
    int refreshCount() const { return m_refreshes; }

private:
    WorkSpace* m_workSpace = nullptr;
    int m_refreshes = 0;
};
