#pragma once

#include <QString>

#include "properties/AbstractPart.h"

class SqlProtocol;
class ScenixBarcode;
class ScenixPicture;
class ScenixText;

// The item binding panel of the design property bar. Least form: it keeps
// what it was bound to, its typed target (cleared with the target, so a
// hidden panel never reads a deleted object) and the row it shows.
class DatabaseInfoExpandable : public AbstractPart
{
    Q_OBJECT

public:
    enum Binding { None, Local, External };

    explicit DatabaseInfoExpandable(bool expanded = false);

    void bindExternalSource(SqlProtocol* source)
    {
        m_source = source;
        m_binding = External;
    }
    void bindLocalDatabase()
    {
        m_source = nullptr;
        m_binding = Local;
    }
    void clearBinding()
    {
        m_source = nullptr;
        m_binding = None;
    }
    void setDatabaseName(const QString& name) { m_name = name; }
    void setRecordWorkSpace(WorkSpace* space) { workSpace = space; }

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;

    Binding binding() const { return m_binding; }
    SqlProtocol* externalSource() const { return m_source; }
    QString databaseName() const { return m_name; }
    bool isPathChecked() const { return m_pathChecked; }
    int currentRow() const { return m_row; }
    ScenixText* textTarget() const { return m_text; }
    ScenixBarcode* barcodeTarget() const { return m_barcode; }
    ScenixPicture* pictureTarget() const { return m_picture; }
    // The table a picture target's choice was last reloaded from.
    QString reloadedTable() const { return m_reloadedTable; }

public Q_SLOTS:
    void onPathCheckChanged(bool isChecked);
    void setRowSilently(int row) { m_row = row; }

Q_SIGNALS:
    void rowFieldVernierChangedRequest(int vernier);

private:
    Binding m_binding = None;
    SqlProtocol* m_source = nullptr;
    QString m_name;
    bool m_pathChecked = false;
    int m_row = 0;
    ScenixText* m_text = nullptr;
    ScenixBarcode* m_barcode = nullptr;
    ScenixPicture* m_picture = nullptr;
    QString m_reloadedTable;
};
