#pragma once

#include <QWidget>

class WorkSpace;

// The magnetic-stripe page of the encoding settings. Least form: the work
// space it writes the tracks to.
class MagStripeDlg : public QWidget
{
    Q_OBJECT

public:
    explicit MagStripeDlg(QWidget* parent = nullptr) : QWidget(parent) {}

    void setWorkSpace(WorkSpace* workSpace) { m_workSpace = workSpace; }
    WorkSpace* workSpace() const { return m_workSpace; }
    void syncTracksToCard() { ++m_syncs; }
    int syncCount() const { return m_syncs; }

private:
    WorkSpace* m_workSpace = nullptr;
    int m_syncs = 0;
};
