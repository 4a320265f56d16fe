#pragma once

#include <QString>
#include <QWidget>

class SqlProtocol;

// The database panel of the design property bar. Least form: it keeps what
// it was bound to.
class DatabaseInfoExpandable : public QWidget
{
    Q_OBJECT

public:
    enum Binding { None, Local, External };

    explicit DatabaseInfoExpandable(QWidget* parent = nullptr) : QWidget(parent) {}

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

    Binding binding() const { return m_binding; }
    SqlProtocol* externalSource() const { return m_source; }
    QString databaseName() const { return m_name; }

private:
    Binding m_binding = None;
    SqlProtocol* m_source = nullptr;
    QString m_name;
};
