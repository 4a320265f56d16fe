#pragma once

#include <QString>

class QWidget;

// A standard Qt warning box with an OK button, asked through the dialog
// kit's answer seam first (DialogAnswers) so that pages under test never
// block in it.
void showStandardWarning(QWidget *parent, const QString &title, const QString &text);

// The kit's message box titled "Tips" with the text as its second line
// (showMessageDialog), asked through the answer seam under the text itself
// so that each box is told apart. True when accepted.
bool showTipsBox(const QString &text, int kind, bool withCancel, int width = 416, int height = 188);
