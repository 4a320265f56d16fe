#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "common/dialogs/MenuSignalType.h"

class CardType;
class FieldListPanel;
class ObjectListPanel;
class QStackedWidget;
class WorkSpace;

// The property bar of the print page: one object-list page per open print
// card, the record section and the field list. Least form: the pages by key
// and the values the card widget hands it.
class PropertyBar_Print : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyBar_Print(QWidget* parent = nullptr);

    void addObjectList(ObjectListPanel* page);
    bool showObjectListPage(const QString& key);
    void removeObjectListPage(const QString& key);
    ObjectListPanel* objectListPage(const QString& key) const;
    ObjectListPanel* currentObjectListPage() const;

    void setCardBinding(CardType* card) { m_card = card; }
    CardType* cardBinding() const { return m_card; }
    FieldListPanel* fieldListWidget() const { return m_fieldList; }

    void setFrontObjectIds(const QStringList& ids);
    void setBackObjectIds(const QStringList& ids);
    void updateRecordInfo(int total, int current, bool isEditBlockSignal);
    void updateObjectList(WorkSpace* workSpace, const QString& textId, int record);

    int recordTotal() const { return m_total; }
    int recordCurrent() const { return m_current; }
    QString shownObjectId() const { return m_shownObject; }
    WorkSpace* shownWorkSpace() const { return m_shownWorkSpace; }

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

private:
    QStackedWidget* m_pages;
    FieldListPanel* m_fieldList;
    CardType* m_card = nullptr;
    int m_total = 0;
    int m_current = 0;
    QString m_shownObject;
    WorkSpace* m_shownWorkSpace = nullptr;
};
