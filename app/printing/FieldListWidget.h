#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "design/widgets/FieldListPanel.h"

class PavoButton;
class PavoLabel;
class PavoLineEdit;
class PopupWidget;
class QListWidget;
class SqlProtocol;

// The field list of the print page: a popup bubble listing the values of the
// database column bound to the object chosen last, one row per record.
// Choosing a row, or finding a value, moves the card to that record.
//
// The card widget talks to it through FieldListPanel; the bubble itself is
// a PopupWidget window that this object owns.
class FieldListWidget : public FieldListPanel
{
    Q_OBJECT

public:
    explicit FieldListWidget(QWidget* parent = nullptr);
    ~FieldListWidget() override;

    void clearList();
    void setTitle(const QString& side, const QString& layer, const QString& id);
    void setBinding(const QString& table, const QString& column, SqlProtocol* source, bool isLocal, int record);
    void setRecord(int record) { m_record = record; }

    PopupWidget* popup() const { return m_popup; }
    QListWidget* valueList() const { return m_list; }
    PavoLineEdit* searchEdit() const { return m_search; }
    PavoLabel* titleLabel() const { return m_title; }
    QStringList values() const { return m_values; }
    int record() const { return m_record; }
    QString boundTable() const { return m_table; }
    QString boundColumn() const { return m_column; }
    SqlProtocol* boundSource() const { return m_source; }
    bool isBoundLocal() const { return m_isLocal; }

public Q_SLOTS:
    void setFieldList(QString table, QString field, SqlProtocol* sql = nullptr, bool isLocalSql = false,
                      int record = 0);
    void showListPopup(QPoint pos);

private Q_SLOTS:
    void onSearchEditReturnPressed();
    void onSearchRequested(QString text);

private:
    PopupWidget* m_popup;
    PavoLabel* m_title;
    PavoLineEdit* m_search;
    PavoButton* m_searchButton;
    QListWidget* m_list;
    QStringList m_values;
    QString m_table;
    QString m_column;
    SqlProtocol* m_source = nullptr;
    bool m_isLocal = false;
    int m_record = 0;
};
