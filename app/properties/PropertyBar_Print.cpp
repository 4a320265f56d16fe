#include "properties/PropertyBar_Print.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "database/external/SqlProtocol.h"
#include "design/document/CardType.h"
#include "design/face/ObjManage.h"
#include "design/widgets/FieldListPanel.h"
#include "design/widgets/ObjectListPanel.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoExpandable.h"
#include "pavo/PavoInputs.h"
#include "properties/AbstractPart.h"
#include "properties/SalviaWidget.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

namespace {
// The text and barcode source that reads a database field.
const int kDatabaseTextSource = 3;

// The table and column an object is bound to; empty when it reads no field.
QPair<QString, QString> boundField(ScenixPrototype* obj)
{
    switch (obj->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        if (auto* text = qobject_cast<ScenixText*>(obj)) {
            if (text->textSource() == kDatabaseTextSource)
                return {text->fontTable(), text->fontField()};
        }
        break;
    case SHAPE_DATABASE_PICTURE:
        if (auto* picture = qobject_cast<ScenixPicture*>(obj)) {
            if (picture->pictureScourceType() == PICTURE_SOURCE_DATABASE)
                return {picture->pictureTable(), picture->pictureField()};
        }
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(obj)) {
            if (barcode->textScource() == kDatabaseTextSource)
                return {barcode->table(), barcode->field()};
        }
        break;
    default: break;
    }
    return {};
}

// The side-bar parts are as wide as a design bar's panels; here they give
// way to this bar's scroll bar instead of running under it. Their rows
// share what is left.
void followViewportWidth(PavoExpandable* part)
{
    PavoContainer* content = part->contentContainer();
    const int full = content->maximumWidth();
    content->setMinimumWidth(full / 2);
    content->setMaximumWidth(full);
}
} // namespace

PropertyBar_Print::PropertyBar_Print(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(LenConverter::iniRemToPx(330));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new PavoScrollArea(QStringLiteral("0"), QStringLiteral("#d3d3d3"), QStringLiteral("#ffffff"));
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("contentWidget"));
    content->setStyleSheet(
        QStringLiteral("QWidget#contentWidget{background-color: white; border-right:1px solid #D7D7D7;}"));
    m_content = new QVBoxLayout(content);
    m_content->setSpacing(0);
    m_content->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);

    // Shown only for a health or identity card (setWorkSpace).
    m_salvia = new SalviaWidget;
    followViewportWidth(m_salvia);
    m_content->addWidget(m_salvia);
    m_salvia->hide();

    // The stack exists from the start so that cards opened before the panel
    // arrives keep their lists; it joins the layout after the panel.
    m_objectLists = new QStackedWidget(content);
    m_objectLists->hide();
}

PropertyBar_Print::~PropertyBar_Print()
{
    if (m_printPanel)
        m_printPanel->deleteLater();
}

void PropertyBar_Print::setPrintPanel(QWidget* panel, PageHooks hooks)
{
    if (m_printPanel || !panel) {
        // Set once; widgets made for a refused call go with it.
        delete hooks.fieldList;
        delete hooks.recordMover;
        return;
    }
    m_printPanel = panel;
    m_hooks = std::move(hooks);
    m_content->addWidget(panel);
    m_content->addWidget(m_objectLists);
    m_objectLists->show();

    m_fieldList.reset(m_hooks.fieldList);
    m_hooks.fieldList = nullptr;
    if (m_fieldList)
        m_fieldList->setParent(nullptr);

    m_recordMover = m_hooks.recordMover;
    m_hooks.recordMover = nullptr;
    if (m_recordMover) {
        followViewportWidth(m_recordMover);
        m_content->addWidget(m_recordMover);
        // Shown once a card with a data source is set (setDataSource).
        m_recordMover->setVisible(m_dataSource || m_isLocal);
    }
    m_content->addStretch();

    if (m_hooks.connectRecordMover) {
        m_hooks.connectRecordMover([this](MENU_SIGNAL_TYPE type) { emit signalType(type); },
                                   [this](QPoint pos) {
                                       if (m_hooks.showFieldList)
                                           m_hooks.showFieldList(pos);
                                   });
    }
}

void PropertyBar_Print::setPrintPanel(QWidget* panel)
{
    setPrintPanel(panel, PageHooks());
}

void PropertyBar_Print::setPrintWidget(QWidget* panel, PageHooks hooks)
{
    setPrintPanel(panel, std::move(hooks));
}

void PropertyBar_Print::setPrintWidget(QWidget* panel)
{
    setPrintPanel(panel, PageHooks());
}

// ------------------------------------------------------------ object lists ---

void PropertyBar_Print::addObjectList(ObjectListPanel* list)
{
    if (!list)
        return;
    m_objectLists->addWidget(list);
    m_objectLists->setCurrentWidget(list);
}

ObjectListPanel* PropertyBar_Print::objectList(const QString& key) const
{
    for (int i = 0; i < m_objectLists->count(); ++i) {
        ObjectListPanel* list = objectListAt(i);
        if (list && list->key() == key)
            return list;
    }
    return nullptr;
}

void PropertyBar_Print::removeObjectList(const QString& key)
{
    if (ObjectListPanel* list = objectList(key)) {
        m_objectLists->removeWidget(list);
        list->deleteLater();
    }
}

void PropertyBar_Print::setCurrentObjectList(const QString& key)
{
    if (ObjectListPanel* list = objectList(key))
        m_objectLists->setCurrentWidget(list);
}

ObjectListPanel* PropertyBar_Print::currentObjectList() const
{
    return qobject_cast<ObjectListPanel*>(m_objectLists->currentWidget());
}

ObjectListPanel* PropertyBar_Print::objectListAt(int index) const
{
    return qobject_cast<ObjectListPanel*>(m_objectLists->widget(index));
}

int PropertyBar_Print::objectListCount() const
{
    return m_objectLists->count();
}

void PropertyBar_Print::setFrontObjects(const QStringList& ids)
{
    if (ObjectListPanel* list = currentObjectList())
        list->setFrontItems(ids);
}

void PropertyBar_Print::setBackObjects(const QStringList& ids)
{
    if (ObjectListPanel* list = currentObjectList())
        list->setBackItems(ids);
}

// ------------------------------------------------------- card and records ---

void PropertyBar_Print::setDataSource(SqlProtocol* source, bool isLocal)
{
    m_dataSource = source;
    m_isLocal = isLocal;
    if (m_recordMover)
        m_recordMover->setVisible(source || isLocal);
}

void PropertyBar_Print::setCardDataSource(CardType* card)
{
    if (card)
        setDataSource(card->externalSource(), card->isLocalDb());
    else
        setDataSource(nullptr, false);
}

void PropertyBar_Print::setWorkSpace(WorkSpace* workSpace, const LayerList& layers, bool addLayers)
{
    if (m_hooks.setLayerList)
        m_hooks.setLayerList(layers);
    if (addLayers && m_hooks.setObjectListLayers) {
        if (ObjectListPanel* list = currentObjectList())
            m_hooks.setObjectListLayers(list, layers);
    }
    if (m_recordMover)
        m_recordMover->setWorkSpace(workSpace);
    m_salvia->setWorkSpace(workSpace);
    const QString key = workSpace ? workSpace->cardPath() : QString();
    m_salvia->setVisible(key.contains(QStringLiteral("健康证")) || key.contains(QStringLiteral("身份证")));
}

void PropertyBar_Print::updateRecordInfo(int total, int current, bool isEditBlockSignal)
{
    // While a number is typed in the mover's box it is left alone.
    if (!isEditBlockSignal && m_hooks.updateRecordRange)
        m_hooks.updateRecordRange(total, current);
    if (m_hooks.setFieldListRecord)
        m_hooks.setFieldListRecord(current - 1);
    if (m_hooks.setStartRecordValue)
        m_hooks.setStartRecordValue(current, isEditBlockSignal);
}

void PropertyBar_Print::clearFieldList()
{
    if (m_hooks.clearFieldList)
        m_hooks.clearFieldList();
}

void PropertyBar_Print::updateObjectList(WorkSpace* workSpace, const QString& textId, const int& record)
{
    ObjManage* manage = workSpace ? workSpace->objManage() : nullptr;
    ScenixPrototype* found = nullptr;
    if (manage) {
        for (ScenixPrototype* obj : manage->objList()) {
            if (obj && obj->objID() == textId) {
                found = obj;
                break;
            }
        }
    }
    if (!found) {
        clearFieldList();
        return;
    }
    const QPair<QString, QString> field = boundField(found);
    if (field.first.isEmpty() || field.second.isEmpty()) {
        clearFieldList();
        return;
    }
    if (m_hooks.setFieldListTitle)
        m_hooks.setFieldListTitle(workSpace->isFrontSide() ? tr("Front") : tr("back"), workSpace->currentLayerName(),
                                  textId);
    if (m_hooks.setFieldListBinding)
        m_hooks.setFieldListBinding(field.first, field.second, m_dataSource, workSpace->isLocalDb(), record);
}
