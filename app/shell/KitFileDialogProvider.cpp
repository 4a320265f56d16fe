#include "shell/KitFileDialogProvider.h"

#include "common/dialogs/FileDialogs.h"

QStringList KitFileDialogProvider::openFileNames(const QString &caption, const QString &directory,
                                                 const QString &filter)
{
    return openFilesDialog(nullptr, caption, directory, filter);
}

QString KitFileDialogProvider::saveFileName(const QString &caption, const QString &proposed, const QString &filter)
{
    return saveFileDialog(nullptr, caption, proposed, filter);
}

QString KitFileDialogProvider::existingDirectory(const QString &caption, const QString &directory)
{
    return directoryDialog(nullptr, caption, directory);
}
