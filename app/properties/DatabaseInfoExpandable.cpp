/*
 * Resolves the selected object to a typed text, barcode or picture pointer, and clears all three
 * for a multiple selection.
 */
#include "properties/DatabaseInfoExpandable.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

DatabaseInfoExpandable::DatabaseInfoExpandable(bool expanded)
    : AbstractPart(tr("Database"), 20, expanded, nullptr, 1)
{
}

void DatabaseInfoExpandable::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    m_text = qobject_cast<ScenixText*>(object);
    m_barcode = qobject_cast<ScenixBarcode*>(object);
    m_picture = qobject_cast<ScenixPicture*>(object);
}

void DatabaseInfoExpandable::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    m_text = nullptr;
    m_barcode = nullptr;
    m_picture = nullptr;
}

void DatabaseInfoExpandable::onPathCheckChanged(bool isChecked)
{
    m_pathChecked = isChecked;
    // The table name is read again on checking and on unchecking; without a picture the last name
    // stays.
    if (m_picture)
        m_reloadedTable = m_picture->pictureTable();
}
