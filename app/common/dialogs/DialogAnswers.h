#pragma once

#include <QStringList>
#include <QVariant>

// The one seam between the program's modal questions and whoever answers
// them. Every modal function of the dialog kit and every file dialog asks
// here first: with an answer queued it returns that answer without showing
// anything; with none queued the real dialog runs. Tests of the pages and
// the controller queue answers so that they never block. GUI thread only.
class DialogAnswers
{
public:
    DialogAnswers() = delete;

    // Answers are taken in the order they were queued. A message box takes
    // a bool, a question an int, an input dialog an InputDialogResult, a
    // file dialog a QString (a QStringList for several files; an empty
    // text or list is a cancelled dialog).
    static void queue(const QVariant &answer);
    static bool hasQueued();
    static int queuedCount();
    // Drops queued answers and the record of what was asked.
    static void clear();

    // The main text (or a file dialog's caption) of every question asked
    // since the first queue() after the last clear(), answered from the
    // queue or not. Nothing is recorded before anything was queued.
    static QStringList asked();

    // For the dialog functions: records the question, and when an answer
    // is queued moves it into *answer and returns true.
    static bool take(const QString &question, QVariant *answer);
};
