#pragma once

#include <QString>

// The user template is the one template type whose folders the user makes,
// renames and deletes; it goes by one of these names.
inline bool isUserTemplateFolderName(const QString &name)
{
    return name == QLatin1String("User template") || name == QStringLiteral("用户模板") ||
           name == QStringLiteral("ユーザーテンプレート");
}
