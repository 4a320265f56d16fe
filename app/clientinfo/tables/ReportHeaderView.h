#pragma once

#include <QHeaderView>

class ReportSpace;

// The headers of a table page. A left press sorts the page after offering
// to save unsaved changes (unless prompts are off); a right press or a
// double click asks for a new name of the section under the pointer.
class ReportHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    // page may be null (no save question); it is also the Qt parent.
    ReportHeaderView(bool promptsOff, Qt::Orientation orientation, QWidget *page);
    void setPage(ReportSpace *space) { page = space; }

signals:
    void sortColumnSignal();
    void modifyColumnSignal(int indx);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int sectionUnder(const QPoint &pos) const;

    bool promptsOff = false;
    ReportSpace *page = nullptr;
};
