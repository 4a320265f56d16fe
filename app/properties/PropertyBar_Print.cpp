#include "properties/PropertyBar_Print.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "design/widgets/CardPagePanels.h"
#include "design/widgets/FieldListPanel.h"
#include "design/widgets/ObjectListPanel.h"

PropertyBar_Print::PropertyBar_Print(QWidget* parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget(this))
    , m_fieldList(nullptr)
{
    if (const auto& make = CardPagePanels::installed().fieldList)
        m_fieldList = make(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    if (m_fieldList)
        layout->addWidget(m_fieldList);
}

void PropertyBar_Print::addObjectList(ObjectListPanel* page)
{
    if (!page)
        return;
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
}

ObjectListPanel* PropertyBar_Print::objectListPage(const QString& key) const
{
    for (int i = 0; i < m_pages->count(); ++i) {
        auto* page = qobject_cast<ObjectListPanel*>(m_pages->widget(i));
        if (page && page->key() == key)
            return page;
    }
    return nullptr;
}

ObjectListPanel* PropertyBar_Print::currentObjectListPage() const
{
    return qobject_cast<ObjectListPanel*>(m_pages->currentWidget());
}

bool PropertyBar_Print::showObjectListPage(const QString& key)
{
    ObjectListPanel* page = objectListPage(key);
    if (!page)
        return false;
    m_pages->setCurrentWidget(page);
    return true;
}

void PropertyBar_Print::removeObjectListPage(const QString& key)
{
    if (ObjectListPanel* page = objectListPage(key)) {
        m_pages->removeWidget(page);
        page->deleteLater();
    }
}

void PropertyBar_Print::setFrontObjectIds(const QStringList& ids)
{
    if (ObjectListPanel* page = currentObjectListPage())
        page->setFrontItems(ids);
}

void PropertyBar_Print::setBackObjectIds(const QStringList& ids)
{
    if (ObjectListPanel* page = currentObjectListPage())
        page->setBackItems(ids);
}

void PropertyBar_Print::updateRecordInfo(int total, int current, bool)
{
    m_total = total;
    m_current = current;
}

void PropertyBar_Print::updateObjectList(WorkSpace* workSpace, const QString& textId, int)
{
    m_shownWorkSpace = workSpace;
    m_shownObject = textId;
}
