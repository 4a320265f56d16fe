/*
 * Both functions ask DialogAnswers first, keyed by the message text, and open a modal box only
 * when no answer is waiting.
 */
#include "encoding/EncodingMessages.h"

#include <QMessageBox>
#include <QVariant>

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"

#include <QCoreApplication>

void showStandardWarning(QWidget *parent, const QString &title, const QString &text)
{
    // The answer's value is dropped: with only an OK button there is nothing to choose.
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return;
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

bool showTipsBox(const QString &text, int kind, bool withCancel, int width, int height)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toBool();
    return showMessageDialog(QCoreApplication::translate("EncodingMessages", "Tips"), text, kind, withCancel, width,
                             height);
}
