#pragma once

#include <QString>

// Single-instance hand-over of a card path to the running instance.
// The lock, the hand-over file and the message socket live in the user's
// runtime directory, so neither a read-only application directory nor
// another user can get in the way.

extern const char kInstanceLockName[];    // "plaquetteMutex"
extern const char kHandOverMessageName[]; // "PlaquetteOpenFile"

// The hand-over file; empty when the user has no runtime directory.
QString handOverFilePath();

// Replaces the hand-over file with the path (one QString in QDataStream
// form). True when the file could be opened for writing.
bool writeOpenFileHandOver(const QString &path);

// Tells the running instance to read the hand-over file; the same bytes
// travel as the message. Does not wait for the file to be read.
void forwardOpenFileToRunningInstance(const QString &path);

// Reads and deletes the hand-over file. False when it is missing, is not a
// plain file of this user, or does not hold exactly one string.
bool readOpenFileHandOver(QString *path);
