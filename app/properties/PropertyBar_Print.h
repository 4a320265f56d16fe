#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "common/dialogs/MenuSignalType.h"

class AbstractPart;
class CardType;
class FieldListPanel;
class ObjectListPanel;
class QStackedWidget;
class QVBoxLayout;
class SalviaWidget;
class SqlProtocol;
class WorkSpace;

// The right-hand side bar of the print page: the health-card reader panel,
// the print panel of the print controller, one object list per open card
// (told apart by the card's key) and the record mover. It also owns the
// field-list popup. It keeps little state and mostly routes calls.
class PropertyBar_Print : public QWidget
{
    Q_OBJECT

public:
    using LayerList = QList<QPair<int, int>>;

    // The print panel, the field list, the record mover and the object
    // lists live on the print page, above this floor; the print page makes
    // them and hands in what the bar needs of them. A hook left empty is
    // skipped.
    struct PageHooks
    {
        // The print panel.
        std::function<void(const LayerList& layers)> setLayerList;
        std::function<void(int record, bool quiet)> setStartRecordValue;
        // Adds the layer entries to one object list.
        std::function<void(ObjectListPanel* list, const LayerList& layers)> setObjectListLayers;

        // The field-list popup (the bar owns it; it has no parent) and what
        // the bar tells it.
        FieldListPanel* fieldList = nullptr;
        std::function<void()> clearFieldList;
        std::function<void(const QString& side, const QString& layer, const QString& id)> setFieldListTitle;
        std::function<void(const QString& table, const QString& column, SqlProtocol* source, bool isLocal,
                           int record)>
            setFieldListBinding;
        std::function<void(int record)> setFieldListRecord;
        std::function<void(QPoint pos)> showFieldList;

        // The record mover (placed into the bar) and its requests: its
        // command codes and the point its Detail button asks the list at.
        AbstractPart* recordMover = nullptr;
        std::function<void(int total, int current)> updateRecordRange;
        std::function<void(std::function<void(MENU_SIGNAL_TYPE)> onType, std::function<void(QPoint)> onDetail)>
            connectRecordMover;
    };

    explicit PropertyBar_Print(QWidget* parent = nullptr);
    ~PropertyBar_Print() override;

    // Once, with the print controller's panel: panel, object lists, record
    // mover, then a stretch, below the reader panel.
    void setPrintPanel(QWidget* panel, PageHooks hooks);
    void setPrintPanel(QWidget* panel);
    // The same under the name the print page's frame knows it by.
    void setPrintWidget(QWidget* panel, PageHooks hooks);
    void setPrintWidget(QWidget* panel);

    void addObjectList(ObjectListPanel* list);
    void removeObjectList(const QString& key);
    void setCurrentObjectList(const QString& key);
    ObjectListPanel* currentObjectList() const;
    ObjectListPanel* objectListAt(int index) const;
    // The first list of that key, or null.
    ObjectListPanel* objectList(const QString& key) const;
    int objectListCount() const;

    void setFrontObjects(const QStringList& ids);
    void setBackObjects(const QStringList& ids);

    FieldListPanel* fieldListWidget() const { return m_fieldList.get(); }
    SalviaWidget* salviaWidget() const { return m_salvia; }
    QWidget* printPanel() const { return m_printPanel; }
    AbstractPart* recordMover() const { return m_recordMover; }
    QStackedWidget* objectListStack() const { return m_objectLists; }
    SqlProtocol* dataSource() const { return m_dataSource; }

    void setDataSource(SqlProtocol* source, bool isLocal);
    void setCardDataSource(CardType* card);
    void setWorkSpace(WorkSpace* workSpace, const LayerList& layers, bool addLayers);
    void updateRecordInfo(int total, int current, bool isEditBlockSignal);
    void updateObjectList(WorkSpace* workSpace, const QString& textId, const int& record);

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

private:
    void clearFieldList();

    SalviaWidget* m_salvia;
    QVBoxLayout* m_content;
    QPointer<QWidget> m_printPanel;
    QStackedWidget* m_objectLists;
    std::unique_ptr<FieldListPanel> m_fieldList;
    AbstractPart* m_recordMover = nullptr;
    SqlProtocol* m_dataSource = nullptr;
    bool m_isLocal = false;
    PageHooks m_hooks;
};
