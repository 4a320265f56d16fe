#include "shell/StartUp.h"

#include "common/tools/Tools.h"

#include <QFileInfo>

void assignTemplateFolderRoles(const QStringList &names)
{
    for (const QString &name : names) {
        if (name == QLatin1String("User template") || name == QStringLiteral("用户模板")
            || name == QStringLiteral("ユーザーテンプレート"))
            Tools::setUserTemplateFolderName(name);
        else
            Tools::setSystemTemplateFolderName(name);
    }
}

bool takeTemplateFolderNamesFromDelivery(bool firstRun)
{
    // Later starts take the names from the store alone, which knows no
    // folder of a delivery put beside the program after the first start.
    if (!firstRun && !QFileInfo(Tools::applicationDirectory + QStringLiteral("/Templates")).isDir())
        return false;
    Tools::loadTemplateFolderNamesFromDirectory();
    assignTemplateFolderRoles(Tools::templateFolderNames());
    return true;
}

QString dataReadingErrorTitle(int languageIndex)
{
    return languageIndex == 1 ? QStringLiteral("警告") : QStringLiteral("Warnning");
}

QString dataReadingErrorText(int languageIndex)
{
    return languageIndex == 1 ? QStringLiteral("数据读取异常，请联系程序开发商！")
                              : QStringLiteral("Data reading exception, please contact the application developer!");
}
