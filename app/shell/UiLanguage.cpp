/*
 * Turns the language index stored beside the program into translators and a splash image, and sets
 * the application's font, palette and style sheet. The index passes through AppEnvironment:
 * readLanguageIndex stores it there and applyUiLanguage fetches it, so the read has to come first.
 * languageName is the gate between them, as its empty result means that no translator is
 * installed. The font and style part does not depend on the language.
 */
#include "shell/UiLanguage.h"

#include "shell/AppEnvironment.h"
#include "encoding/printer/CardPrinterPQ5X.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QTranslator>

// The header declares this extern, which gives the constant external linkage; a const at namespace
// scope would otherwise be private to its source file.
const char kApplicationFontFamily[] = "思源黑体 CN Normal";

QString languageName(int index)
{
    switch (index) {
    case 1: return QStringLiteral("Chinese");
    case 2: return QStringLiteral("Japanese");
    case 3: return QStringLiteral("German");
    case 4: return QStringLiteral("French");
    case 5: return QStringLiteral("Spanish");
    default: return QString();
    }
}

// Index -1, 0 and anything above 2 take the English picture, so German, French and Spanish have
// none of their own.
QString splashImagePath(int index)
{
    if (index == 1)
        return QStringLiteral(":/loading/Images/splashScreen-Chn.jpg");
    if (index == 2)
        return QStringLiteral(":/loading/Images/splashScreen-Jap.jpg");
    return QStringLiteral(":/loading/Images/splashScreen-Eng.jpg");
}

// -1 and 0 tell an unreadable file from a short one, but both give an empty languageName and so
// the built-in texts. The range is not checked here: a stored 9 is kept and also ends in the
// built-in texts.
void readLanguageIndex()
{
    QFile file(AppEnvironment::appDirPath() + QStringLiteral("/language.dat"));
    if (!file.open(QIODevice::ReadOnly)) {
        AppEnvironment::setLanguageIndex(-1);
        return;
    }
    // QDataStream reads big-endian by default, so the bytes 00 00 00 03 give index 3.
    QDataStream in(&file);
    qint32 index = 0;
    in >> index; // a short file leaves 0
    file.close();
    AppEnvironment::setLanguageIndex(in.status() == QDataStream::Ok ? index : 0);
}

QStringList translatorFiles(const QString &language)
{
    const QString dir = AppEnvironment::appDirPath() + QStringLiteral("/translations/");
    return {dir + language + QStringLiteral("_basic.qm"), dir + QStringLiteral("pavo_") + language + QStringLiteral(".qm"),
            dir + language + QStringLiteral("_LANG.qm"), dir + language + QStringLiteral("_textEdit.qm"),
            dir + QStringLiteral("uhf_") + language + QStringLiteral(".qm")};
}

// Qt asks the translator installed last first, so where two files translate the same text, the
// later one in translatorFiles wins. The application object owns the translators through their
// parent.
void installTranslators(QApplication *app, const QString &language)
{
    for (const QString &file : translatorFiles(language)) {
        auto *translator = new QTranslator(app);
        translator->load(file);
        // Installed even when empty, so the install order stays fixed.
        QCoreApplication::installTranslator(translator);
    }
}

// An index outside 1 to 5 installs no translator and calls setLanguage(1) on the printer object
// instead.
void applyUiLanguage(QApplication *app)
{
    const QString language = languageName(AppEnvironment::languageIndex());
    if (!language.isEmpty())
        installTranslators(app, language);
    else
        CardPrinterPQ5X::instance()->setLanguage(1);
}

// s is a bare number, because the text after it supplies "px". The menu font stays at 14px and
// does not scale.
QString applicationStyleSheet()
{
    const QString s = LenConverter::iniRemToStrPx(12);
    return QStringLiteral("QMenu{border: 1px solid #C8C8C8;font:14px;background-color: white;padding:5px 0px 5px 0px;}"
                          "QMenu::item{color: #686868;padding:3px 15px 3px 25px;margin:1px 3px 1px 12px;}"
                          "QMenu::item:selected:enabled{background-color:")
        + QStringLiteral("#ddf6ef")
        + QStringLiteral(";color: #686868;border-radius:5px; }QMenu::item:selected:!enabled{background-color:#f7f7f7;"
                         "color: #bebebe;border-radius:5px; }QMenu::item:pressed:enabled{background-color:")
        + QStringLiteral("#ceede4")
        + QStringLiteral(";color: #686868;border-radius:5px; }QMenu::separator{ margin:0px 5px 0px 5px;}"
                         "QLineEdit{border: 1px solid ")
        + QStringLiteral("#D9D9D9") + QStringLiteral(";border-radius:3px;outline-color: red;font-size: ") + s
        + QStringLiteral("px;}QLineEdit:focus{border: 1px solid ") + QStringLiteral("#09a274")
        + QStringLiteral(";border-radius:3px;}QToolTip {color: #FFFFFF;font-size:") + s
        + QStringLiteral("px;background-color: #E74C3C;padding: 2px;border-radius: 3px;}");
}

void installApplicationFontAndStyle()
{
    const QString family = QString::fromUtf8(kApplicationFontFamily);
    const int id = QFontDatabase::addApplicationFont(AppEnvironment::appDirPath()
                                                     + QStringLiteral("/typefaces/SourceHanSansCN-Normal.otf"));
    // The installed typeface may carry its own family names (a CJK
    // collection does); map the program's family name onto it.
    if (id >= 0 && !QFontDatabase().families().contains(family)) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QString chosen;
        // Takes the first family ending in " SC", else the first of all: from "A HK" and "A SC" it
        // picks "A SC", from "A HK" and "A TC" it picks "A HK".
        for (const QString &f : families) {
            if (f.endsWith(QLatin1String(" SC"))) {
                chosen = f;
                break;
            }
        }
        if (chosen.isEmpty() && !families.isEmpty())
            chosen = families.first();
        if (!chosen.isEmpty())
            QFont::insertSubstitution(family, chosen);
    }
    // Starts from the current application font, so only the family changes and the size stays.
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
    // New texts and most stored cards name the Song face by its Chinese
    // name, which Linux font sets do not carry: draw it with the Song-style
    // face they do have, so the font shown is a real one.
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                                       QStringLiteral("Noto Serif CJK"), family});

    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(QStringLiteral("#13b585"))));
    palette.setBrush(QPalette::All, QPalette::HighlightedText, QBrush(QColor(QStringLiteral("#f9f9f9"))));
    QApplication::setPalette(palette);

    qApp->setStyleSheet(applicationStyleSheet());
}
