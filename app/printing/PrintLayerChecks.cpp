#include "printing/PrintLayerChecks.h"

#include "common/settings/ConfigSettings.h"
#include "design/face/Overlayer.h"

#include "pavo/PavoCheckBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

PrintLayerChecks::PrintLayerChecks(QWidget* container, QGridLayout* grid, int columns, bool isFront)
    : m_container(container), m_grid(grid), m_columns(columns), m_isFront(isFront)
{
    auto* content = new PavoCheckBox(QCoreApplication::translate("PrintDialog_Design", "Content"), container);
    content->setObjectName(QStringLiteral("contentCheck"));
    content->setChecked(isFront ? programSettings.printFrontContent : programSettings.printBackContent);
    grid->addWidget(content, 0, 0);
    m_boxes << content;
}

QString PrintLayerChecks::layerLabel(int id, int type)
{
    return layerLetterOfType(type) + QLatin1Char('_') + QString::number(id);
}

QStringList& PrintLayerChecks::chosenLabels() const
{
    return m_isFront ? programSettings.printFrontLayers : programSettings.printBackLayers;
}

int PrintLayerChecks::rebuild(const PrintLayerList& layers)
{
    while (m_boxes.size() > 1)
        delete m_boxes.takeLast();
    int column = 1;
    int row = 0;
    for (const auto& layer : layers) {
        if (column == m_columns) {
            column = 0;
            ++row;
        }
        const QString label = layerLabel(layer.first, layer.second);
        auto* box = new PavoCheckBox(label, m_container);
        box->setObjectName(QStringLiteral("layerCheck_") + label);
        box->setChecked(chosenLabels().contains(label));
        QObject::connect(box, &QCheckBox::clicked, m_container, [this, label](bool checked) {
            QStringList& chosen = chosenLabels();
            if (checked) {
                if (!chosen.contains(label))
                    chosen.append(label);
            } else {
                chosen.removeAll(label);
            }
        });
        m_grid->addWidget(box, row, column);
        m_boxes << box;
        ++column;
    }
    return row + 1;
}

QList<int> PrintLayerChecks::checkedIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->isChecked())
            indexes << i;
    }
    return indexes;
}

void PrintLayerChecks::setChecked(const QList<int>& indexes)
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setChecked(indexes.contains(i));
}
