#pragma once

#include <QString>

#include "common/dialogs/BaseInteractDlg.h"

class QLabel;
class QScrollArea;

// "Print record": the result lines of a UHF job, shown read-only.
class PrintLogDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit PrintLogDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    QLabel* textLabel() const { return m_label; }
    QScrollArea* scrollArea() const { return m_area; }

private:
    QString m_text;
    QLabel* m_label = nullptr;
    QScrollArea* m_area = nullptr;
};
