#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs the program opens, each first asking DialogAnswers for
// a queued answer. An empty result is a cancelled dialog.
QString openFileDialog(QWidget *parent, const QString &caption, const QString &directory = QString(),
                       const QString &filter = QString());
QStringList openFilesDialog(QWidget *parent, const QString &caption, const QString &directory = QString(),
                            const QString &filter = QString());
QString saveFileDialog(QWidget *parent, const QString &caption, const QString &directory = QString(),
                       const QString &filter = QString());
QString directoryDialog(QWidget *parent, const QString &caption, const QString &directory = QString());
