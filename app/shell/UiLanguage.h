#pragma once

#include <QString>

class QApplication;

// The file name part of a language index 1..5 ("Chinese" ... "Spanish"),
// empty for every other index (built-in English texts).
QString languageName(int index);

// The splash image of a language: Chinese, Japanese, otherwise English.
QString splashImagePath(int index);

// Reads language.dat of the application directory into
// AppEnvironment::languageIndex: -1 when it cannot be opened, 0 when it is
// shorter than four bytes.
void readLanguageIndex();

// The five translator files of a language, in install order.
QStringList translatorFiles(const QString &language);

void installTranslators(QApplication *app, const QString &language);

// Translators for languages 1 to 5; nothing for the others.
void applyUiLanguage(QApplication *app);

// The global style sheet; sizes go through LenConverter, so call it after
// LenConverter::initRem().
QString applicationStyleSheet();

// Application font, highlight colours and the global style sheet.
void installApplicationFontAndStyle();

extern const char kApplicationFontFamily[];
