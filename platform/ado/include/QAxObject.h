#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace ado {
struct Node;

// What the structured-exception guards of the callers catch: a fault inside
// the data engine. Raised on request (raiseFaultOn) and for any C++ exception
// an engine lets out.
class StructuredException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// ADO data type numbers the engines report.
enum AdoType {
    adSmallInt = 2, adInteger = 3, adSingle = 4, adDouble = 5, adCurrency = 6, adDate = 7,
    adBoolean = 11, adBigInt = 20, adBinary = 128, adVarWChar = 202, adLongVarWChar = 203,
    adVarBinary = 204, adLongVarBinary = 205
};

// OLE per-thread start and end: 0 the first time on a thread, 1 when already
// started (S_OK, S_FALSE). Nothing else to set up here.
long OleInitialize(void *reserved = nullptr);
void OleUninitialize();
} // namespace ado

// The container of one ADO object: the connection ("ADODB.Connection"), a
// command run on it ("ADODB.Command") and the recordsets, field collections
// and fields it hands out. Calls are made by
// name, the way ActiveQt makes them; the vocabulary known is what this program
// uses. An ADO error is raised as the exception signal inside the failing call,
// on the object called and on its connection. Sub-objects are children of the
// object that made them; clear() releases what they hold.
class QAxObject : public QObject
{
    Q_OBJECT
public:
    explicit QAxObject(QObject *parent = nullptr);
    explicit QAxObject(const QString &control, QObject *parent = nullptr);
    ~QAxObject() override;

    bool setControl(const QString &control);
    QString control() const;
    // Releases the object (a connection is closed, unsaved workbook changes
    // are written); the container stays and can take a control again.
    void clear();
    bool isNull() const;
    // The object as an argument of another's call or property (a command's
    // ActiveConnection).
    QVariant asVariant() const;

    QVariant dynamicCall(const char *function, const QVariant &a1 = QVariant(), const QVariant &a2 = QVariant(),
                         const QVariant &a3 = QVariant(), const QVariant &a4 = QVariant());
    QAxObject *querySubObject(const char *name, const QVariant &a1 = QVariant(), const QVariant &a2 = QVariant());
    QVariant property(const char *name) const;
    bool setProperty(const char *name, const QVariant &value);

    // For tests: the next call, sub-object query or property access named
    // member (e.g. "Execute(QString)", "EOF") on this object or anything it
    // handed out throws ado::StructuredException.
    void raiseFaultOn(const QString &member);

signals:
    void exception(int code, const QString &source, const QString &description, const QString &help);

private:
    QAxObject(std::shared_ptr<ado::Node> node, QAxObject *root, QObject *parent);
    void raise(const QString &description) const;
    void checkFault(const QString &member) const;
    QAxObject *child(std::shared_ptr<ado::Node> node);

    std::shared_ptr<ado::Node> m_node;
    QAxObject *m_root = nullptr; // the connection this object came from (itself for a connection)
    QString m_control;
};
