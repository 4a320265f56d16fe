#pragma once

#include <QFileInfo>
#include <QString>

#include <functional>

class QDialog;

// Answer of a close-tab save question: 0 Save, 1 Don't Save, 2 Cancel.
enum Save_Dlg_Choices : int { Save_Choice = 0, DontSave_Choice = 1, Cancel_Choice = 2 };
// Kind of an overlay layer, paired with the layer's id.
using Layer_Type = int;

// Navigation keys, icons and database names the controller's parts share.
namespace channel {

inline const QString kPrintKey = QStringLiteral("Print_Card");
inline const QString kDesignKey = QStringLiteral("Create_Card");
inline const QString kDatabaseKey = QStringLiteral("Database");
inline const QString kSettingsKey = QStringLiteral("Settings");
inline const QString kHelpKey = QStringLiteral("Help");
inline const QString kTableIcon = QStringLiteral(":/Info/Edit/Images/Info_Table.svg");

// Runs one of the controller's modal dialogs and answers its result.
using DialogRunner = std::function<int(QDialog *dialog)>;

// Tab name of a database: the file or database name without directory and
// without its last suffix.
inline QString tabNameOf(const QString &databaseName)
{
    return QFileInfo(databaseName).completeBaseName();
}

} // namespace channel
