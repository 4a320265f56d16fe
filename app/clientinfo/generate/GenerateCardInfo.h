#pragma once

#include "design/document/DatabaseInfo.h"

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A request to build a new card from one row of a table. faceFields: true
// for the front, false for the back; inner keys "<n>_<column>" with n
// running over the front picks and then the back picks, values the
// column's type text. A face without picks has no entry.
struct GenerateCardInfo
{
    DatabaseInfo databaseInfo;
    qint32 rowCursor = 0; // 1-based number of the row in the whole table
    QString tableName;
    QHash<bool, QHash<QString, QString>> faceFields;

    // Turns the picks into faceFields; typeOf gives a column's type text.
    template <typename TypeOf>
    static QHash<bool, QHash<QString, QString>> makeFaceFields(const QStringList &front, const QStringList &back,
                                                               TypeOf typeOf)
    {
        QHash<bool, QHash<QString, QString>> faces;
        QHash<QString, QString> f, b;
        int n = 0;
        for (const QString &c : front)
            f.insert(QString::number(n++) + QLatin1Char('_') + c, typeOf(c));
        for (const QString &c : back)
            b.insert(QString::number(n++) + QLatin1Char('_') + c, typeOf(c));
        if (!f.isEmpty())
            faces.insert(true, f);
        if (!b.isEmpty())
            faces.insert(false, b);
        return faces;
    }
};

Q_DECLARE_METATYPE(GenerateCardInfo)
