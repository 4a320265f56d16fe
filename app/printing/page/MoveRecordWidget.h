#pragma once

#include <QPoint>

#include "common/dialogs/MenuSignalType.h"
#include "properties/AbstractPart.h"

class PavoSpinbox;
class QLabel;
class QToolButton;
class WorkSpace;

// The record navigator of the print page's side bar: the current record
// number, the record count, First/Previous/Next/Last, Refresh and Detail
// (which opens the field list).
class MoveRecordWidget : public AbstractPart
{
    Q_OBJECT

public:
    explicit MoveRecordWidget(QWidget* parent = nullptr);

    void updateRecordRange(int total, int current);

    PavoSpinbox* recordBox() const { return m_record; }
    QLabel* countLabel() const { return m_count; }
    QToolButton* refreshButton() const { return m_refresh; }
    QToolButton* firstButton() const { return m_first; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* lastButton() const { return m_last; }
    QToolButton* detailButton() const { return m_detail; }

public Q_SLOTS:
    void setWorkSpace(WorkSpace* space) override;

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);
    void showDetailedList(QPoint pos);

private Q_SLOTS:
    void onCurrentRecordChanged();

private:
    PavoSpinbox* m_record;
    QLabel* m_count;
    QToolButton* m_refresh;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QToolButton* m_detail;
};
