/*
 * Deleting the entry deletes its copies, so pointers taken from objects() end with it.
 */
#include "design/face/ShapeMimeData.h"

#include "scenix/scenixprototype.h"

ShapeMimeData::ShapeMimeData(const QList<ScenixPrototype*>& objects) : m_objects(objects) {}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_objects);
}
