#pragma once

#include <QStringList>

// Walks the template folder names in order: the user-template names go to
// the user-template role, every other name to the system-template role, so
// the last match wins and a role without a match keeps its value.
void assignTemplateFolderRoles(const QStringList &names);

// The template folder names from the Templates directory: on the first
// start, and on any start that finds a template delivery beside the
// program. False when neither applies.
bool takeTemplateFolderNamesFromDelivery(bool firstRun);

// The start-up text of the data-reading failure, by language index.
QString dataReadingErrorTitle(int languageIndex);
QString dataReadingErrorText(int languageIndex);
