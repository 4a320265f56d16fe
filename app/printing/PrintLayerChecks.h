#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QGridLayout;
class QWidget;
class PavoCheckBox;

// A card's overlay layers in card order: (layer id, layer type).
using PrintLayerList = QList<QPair<int, int>>;

// The layer boxes of one face in the print dialog and the print panel: the
// Content box first (index 0), then one box per layer labelled
// "<letter>_<id>", whose clicks keep the program-wide list of chosen labels.
class PrintLayerChecks
{
public:
    PrintLayerChecks(QWidget* container, QGridLayout* grid, int columns, bool isFront);

    PavoCheckBox* contentBox() const { return m_boxes.value(0); }
    // Rebuilds the layer boxes after the Content box; returns the rows used.
    int rebuild(const PrintLayerList& layers);
    QList<int> checkedIndexes() const;
    // Checks exactly the boxes of the indexes; the program-wide lists stay.
    void setChecked(const QList<int>& indexes);
    int count() const { return m_boxes.size(); }
    PavoCheckBox* box(int index) const { return m_boxes.value(index); }

    static QString layerLabel(int id, int type);

private:
    QStringList& chosenLabels() const;

    QWidget* m_container;
    QGridLayout* m_grid;
    int m_columns;
    bool m_isFront;
    QList<PavoCheckBox*> m_boxes;
};
