#pragma once

#include <QListWidget>

// The column and pick lists of the card generation dialog (also the layer
// lists of the overlay-layer dialog): a list of fixed rem size in the
// program's list style. With multiSelection a click toggles an entry;
// otherwise the list keeps QListWidget's single selection.
class SelectedListWidget : public QListWidget
{
    Q_OBJECT
public:
    SelectedListWidget(bool multiSelection, double width, double height, QWidget *parent = nullptr);
};
