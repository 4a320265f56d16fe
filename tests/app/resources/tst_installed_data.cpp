// The data files the build lays out in the application directory: the
// application typeface as a file of its own, a translation of every tr()
// text in the five languages of the language dialog, and the help pages.
#include "shell/EventChannel.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// Checks the files of a built application directory and the translation sources they come from,
// with both directories named by environment variables. The tests share constant lists of
// languages and help pages but no changing state, so they can run in any order. External tools do
// part of the judging: lupdate compares the sources with copies of the translation files, leaving
// the source tree untouched, and xmllint parses the help pages. The compiled translations and the
// typeface are loaded through Qt itself.
QString appDir() { return qEnvironmentVariable("PLAQUETTE_APP_DIR"); }
QString sourceDir() { return qEnvironmentVariable("PLAQUETTE_SOURCE_DIR"); }

// These are also the base names of the translation files: German stands for German_basic.ts in the
// sources. A language added here needs its own row in the compiled translations' data as well,
// since those rows are written out separately.
const QStringList kLanguages{QStringLiteral("Chinese"), QStringLiteral("Japanese"), QStringLiteral("German"),
                             QStringLiteral("French"), QStringLiteral("Spanish")};
const QStringList kHelpPages{QStringLiteral("index"),          QStringLiteral("create-card"),
                             QStringLiteral("card-design"),    QStringLiteral("print-card"),
                             QStringLiteral("client-information"), QStringLiteral("encoding"),
                             QStringLiteral("settings")};
} // namespace

class TstInstalledData : public QObject
{
    Q_OBJECT
private slots:
    void typefaceIsAFileOfItsOwn();
    void everyTextIsTranslated();
    void compiledTranslationsTranslate_data();
    void compiledTranslationsTranslate();
    void helpPagesForEveryBook();
};

void TstInstalledData::typefaceIsAFileOfItsOwn()
{
    // A link into the build machine's fonts would dangle on another machine.
    const QFileInfo typeface(appDir() + QStringLiteral("/typefaces/SourceHanSansCN-Normal.otf"));
    QVERIFY(typeface.exists());
    // exists() follows a link to its target, so it alone would accept a link that works on this
    // machine.
    QVERIFY(!typeface.isSymLink());
    QCOMPARE(typeface.size(), QFileInfo(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")).size());
    // size() is 0 for a file that does not exist, so this covers a missing licence as well as an
    // empty one.
    QVERIFY(QFileInfo(appDir() + QStringLiteral("/typefaces/LICENSE")).size() > 0);
    const int id = QFontDatabase::addApplicationFont(typeface.filePath());
    QVERIFY(id >= 0);
    // The family name comes from the font data, not from the file name, so this shows that the
    // file really supplies the typeface under the name Qt knows it by.
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Noto Sans CJK SC")));
}

void TstInstalledData::everyTextIsTranslated()
{
    // lupdate over the sources into copies of the translation files: a
    // tr() text the files do not hold yet comes back unfinished.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList copies;
    for (const QString &language : kLanguages) {
        const QString name = language + QStringLiteral("_basic.ts");
        QVERIFY(QFile::copy(sourceDir() + QStringLiteral("/app/resources/translations/") + name, dir.filePath(name)));
        copies << dir.filePath(name);
    }
    QProcess lupdate;
    // The directories app, scenix and uhf are passed as relative paths and resolve against this
    // working directory.
    lupdate.setWorkingDirectory(sourceDir());
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Dropping obsolete entries limits the check to texts the sources still use. The copies go
    // last because -ts takes the file names after it as the translation files to update.
    lupdate.start(qEnvironmentVariable("LUPDATE"),
                  QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("app"),
                              QStringLiteral("scenix"), QStringLiteral("uhf"), QStringLiteral("-ts")}
                      + copies);
    // This is false when the program could not be started as well as after two minutes without an
    // end. The exit code means something only once the process has finished.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    for (const QString &path : copies) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        QStringList missing;
        int count = 0;
        const QDomNodeList contexts = doc.elementsByTagName(QStringLiteral("context"));
        for (int c = 0; c < contexts.size(); ++c) {
            const QDomElement context = contexts.at(c).toElement();
            const QString contextName = context.firstChildElement(QStringLiteral("name")).text();
            for (QDomElement m = context.firstChildElement(QStringLiteral("message")); !m.isNull();
                 m = m.nextSiblingElement(QStringLiteral("message"))) {
                ++count;
                const QDomElement translation = m.firstChildElement(QStringLiteral("translation"));
                // A finished translation carries no type attribute, so any type counts as missing.
                // An entry that already has some wording but is still marked unfinished is
                // therefore reported too, which a test for empty text alone would let through.
                if (translation.text().isEmpty() || translation.hasAttribute(QStringLiteral("type")))
                    missing << contextName + QStringLiteral(": ") + m.firstChildElement(QStringLiteral("source")).text();
            }
        }
        // Guards against a pass on nothing: if lupdate left a file with hardly any messages, the
        // missing list would be empty too. 1000 messages still fail, 1001 pass.
        QVERIFY2(count > 1000, qPrintable(QString::number(count)));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QFileInfo(path).fileName() + QStringLiteral(" lacks (run scripts/update-translations"
                                                                        " and translate):\n")
                            + missing.join(QLatin1Char('\n'))));
    }
}

void TstInstalledData::compiledTranslationsTranslate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("printCard");
    // Each row supplies one value per column, in the order the columns were added. Plain literals,
    // as in the German row, are stored as QString too, decoded from UTF-8.
    QTest::newRow("Chinese") << "Chinese" << QString::fromUtf8("关闭") << QString::fromUtf8("打印卡片");
    QTest::newRow("Japanese") << "Japanese" << QString::fromUtf8("閉じる") << QString::fromUtf8("カード印刷");
    QTest::newRow("German") << "German" << "Schließen" << "Karte drucken";
    QTest::newRow("French") << "French" << "Fermer" << "Imprimer la carte";
    QTest::newRow("Spanish") << "Spanish" << "Cerrar" << "Imprimir tarjeta";
}

void TstInstalledData::compiledTranslationsTranslate()
{
    QFETCH(QString, language);
    QFETCH(QString, close);
    QFETCH(QString, printCard);
    const QString qm = appDir() + QStringLiteral("/translations/") + language + QStringLiteral("_basic.qm");
    // A missing file has size 0 and fails here, before the translator tries to load it.
    QVERIFY(QFileInfo(qm).size() > 20000);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    // The translator is asked directly without being installed, so the application's language
    // plays no part. The first argument is the context, and a text not found under it comes back
    // empty and fails the comparison.
    QCOMPARE(translator.translate("Title", "Close"), close);
    QCOMPARE(translator.translate("NavigationBar", "Print Card"), printCard);
}

void TstInstalledData::helpPagesForEveryBook()
{
    QStringList books;
    // Seven indexes are tried, and -1 must lead to an existing page just as 0 to 5 do. Several
    // indexes share a book, so the seven directories shrink to three once duplicates are removed.
    for (int index = -1; index <= 5; ++index) {
        const QString path = EventChannel::instructionBookPath(appDir(), index);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        books << QFileInfo(path).absolutePath();
    }
    books.removeDuplicates();
    QCOMPARE(books.size(), 3);
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    for (const QString &book : books) {
        // Each of the three books must hold all seven pages, which makes 21 files to read and
        // parse.
        for (const QString &page : kHelpPages) {
            const QString path = book + QLatin1Char('/') + page + QStringLiteral(".html");
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
            // Every page links every other, and each link leads to a file.
            for (auto m = link.globalMatch(html); m.hasNext();) {
                // The target is taken as a path relative to the book's directory: settings.html is
                // looked up beside the page that links it. A web address or a target with a # part
                // names no such file and fails.
                const QString target = m.next().captured(1);
                QVERIFY2(QFileInfo(book + QLatin1Char('/') + target).isFile(), qPrintable(path + " -> " + target));
            }
            QProcess lint;
            lint.setProcessChannelMode(QProcess::MergedChannels);
            lint.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), path});
            QVERIFY(lint.waitForFinished(60000));
            // The exit code alone is not enough, since xmllint can report errors in HTML and still
            // end with 0. With the channels merged, anything it prints makes the page fail.
            QVERIFY2(lint.exitCode() == 0 && lint.readAll().isEmpty(), qPrintable(path));
        }
    }
}

// The macro also creates the GUI application object, which QFontDatabase needs in the typeface
// test.
QTEST_MAIN(TstInstalledData)
#include "tst_installed_data.moc"
