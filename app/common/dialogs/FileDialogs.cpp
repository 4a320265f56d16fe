/*
 * Each function offers its caption to DialogAnswers::take() and returns the queued answer if there
 * is one; otherwise it opens Qt's static file dialog, which blocks until the user is done.
 */
#include "common/dialogs/FileDialogs.h"

#include "common/dialogs/DialogAnswers.h"

#include <QFileDialog>

QString openFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    QVariant answer;
    // The caption is also what ends up in the record of asked questions.
    if (DialogAnswers::take(caption, &answer))
        return answer.toString();
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QStringList openFilesDialog(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter)
{
    QVariant answer;
    // An answer that holds neither a list nor a text converts to an empty list, the same as a
    // cancel.
    if (DialogAnswers::take(caption, &answer))
        return answer.toStringList();
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
}

QString saveFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
{
    QVariant answer;
    if (DialogAnswers::take(caption, &answer))
        return answer.toString();
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

QString directoryDialog(QWidget *parent, const QString &caption, const QString &directory)
{
    QVariant answer;
    if (DialogAnswers::take(caption, &answer))
        return answer.toString();
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}
