#pragma once

#include <QWidget>

class QFrame;
class QGridLayout;

// A block of a ribbon page: a small grid of buttons and a thin vertical
// separator after it. Large buttons take two rows and two columns; small
// ones fill rows, and newRow() starts the next row under the last column
// in use.
class ToolBarSection : public QWidget
{
    Q_OBJECT
public:
    // The caption is not shown; a white separator is invisible on the ribbon.
    ToolBarSection(QWidget *parent, const QString &caption, const bool &whiteSeparator);

    // kind 0 (small) or 1 (large) makes the widget expand; others leave its policy.
    void addLargeButton(QWidget *widget, int kind);
    void addSmallButton(QWidget *widget, int kind, int columnSpan);
    void newRow();

    QGridLayout *buttonGrid() const { return grid; }
    QFrame *separator() const { return line; }

private:
    static void applySectionSizePolicy(QWidget *widget, int kind);

    QGridLayout *grid = nullptr;
    int currentRow = 0;
    int currentColumn = 0;
    int groupStartColumn = 0;
    int savedRow = 0;
    bool whiteSeparator = false;
    QFrame *line = nullptr;
};
