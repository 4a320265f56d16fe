#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

// The program's modal message boxes, questions and small input dialogs.
// Each runs on the GUI thread, blocks in exec() and returns a plain value.
// Every one first asks DialogAnswers for a queued answer (see there).
// Sizes are in rem; (416, 188) is the standard box.

// The icon of a box; any other value shows none.
enum MessageKind : int { Tips = 0, Warning = 1, Correct = 2, Question = 3 };

// The answer of the two input dialogs (also the name-edit dialog's record).
struct InputDialogResult
{
    bool accepted = false;
    QString text;          // the line edit's text; null unless accepted
    QString choiceText;    // the combo box's text; null without a choice or unless accepted
    int choiceIndex = -1;  // the combo box's index when accepted with a non-empty list
};
using EDIT_DLG_DATA = InputDialogResult;
Q_DECLARE_METATYPE(InputDialogResult)

// True when accepted with Ok (Yes for a question).
bool showMessageDialog(const QString &text, const QString &detail, int kind, bool withCancel,
                       QSize size = QSize(416, 188));
bool showMessageDialog(const QString &text, const QString &detail, int kind, bool withCancel, int width, int height);
// The size, in rem, that shows the whole of these texts: `size` when they
// fit it, else as wide and taller, up to the screen's height.
QSize messageDialogSizeFor(const QString &text, const QString &detail, int kind, bool withCancel,
                           QSize size = QSize(416, 188));

// "Failed to connect!" with the source's reason, the one box a source that
// does not answer gets wherever it is met (taller for the wide languages,
// and taller still where the reason would not fit above its button).
void showFailedConnection(const QString &reason);
// The same box for a source that answers but cannot serve what is asked of
// it: the headline says what, the detail names it.
void showSourceFailure(const QString &headline, const QString &detail);

// Detail and up to two reference links; only the close button ends it, so
// the result is always false.
bool showLinkMessageDialog(const QString &text, const QString &detail, const QString &linkText1,
                           const QString &url1, const QString &linkText2, const QString &url2, int kind,
                           QSize size = QSize(416, 188));
bool showLinkMessageDialog(const QString &text, const QString &detail, const QString &linkText1,
                           const QString &url1, const QString &linkText2, const QString &url2, int kind, int width,
                           int height);

// A name field with a label, and optionally a choice among `choices`.
InputDialogResult showColumnEditDialog(const QString &iconPath, const QString &label, const QString &placeholder,
                                       const QString &initialText, const bool &withChoice,
                                       const QStringList &choices);
// A choice among `choices` (text stays null).
InputDialogResult showNameInputDialog(const QString &iconPath, const QString &label, const QStringList &choices);

// 0 Save, 1 Don't Save, 2 Cancel or closed.
int askSaveChanges();
// 0 Disconnect, 1 Don't Disconnect simultaneously, 2 Cancel or closed.
int askDisconnectDatabase(const QString &detail);
// 0 Replace, 3 Rename, 4 Cancel or closed. Replace is hidden unless allowed.
int askReplaceOrRename(const QString &text, bool allowReplace);
