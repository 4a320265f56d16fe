#pragma once

#include <QList>
#include <QMimeData>

class ScenixPrototype;

// Clipboard entry of card objects: finished copies, no data formats, so
// only this program can paste them. Owns the copies.
class ShapeMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit ShapeMimeData(const QList<ScenixPrototype*>& objects);
    ~ShapeMimeData() override;

    QList<ScenixPrototype*> objects() const { return m_objects; }

private:
    QList<ScenixPrototype*> m_objects;
};
