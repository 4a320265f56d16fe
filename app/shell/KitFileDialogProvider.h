#pragma once

#include "documents/FileDataStreamHandle.h"

// The card file questions asked through the dialog kit's file dialogs, so
// that they share the kit's one answer seam with every other question.
class KitFileDialogProvider : public FileDialogProvider
{
public:
    QStringList openFileNames(const QString &caption, const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filter) override;
    QString existingDirectory(const QString &caption, const QString &directory) override;
};
