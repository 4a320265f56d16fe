// The about dialog: its notice texts joined from the application directory,
// the Licenses switch, and the notice files the build lays beside the program.

#include "common/dialogs/AboutDialog.h"
#include "common/tools/Tools.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {
// The constructor gets this string and the label must show it unchanged.
const QString kProduct = QStringLiteral("Vortan-Plaquette-20.00.01.00");
using Files = QMap<QString, QByteArray>;
} // namespace

// Qt's meta-type system must know the map before it can be a data column. The macro has to stand
// at global scope, and the alias keeps the template's comma out of its argument.
Q_DECLARE_METATYPE(Files)

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void noticeTexts_data();
    void noticeTexts();
    void licensesSwitchesBackAndForth();
    void buildLaysNoticeFilesBesideTheProgram();
};

void TestAboutDialog::noticeTexts_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("expected");
    // With no files there is no separator either, so the expected text is empty.
    QTest::newRow("none") << Files{} << QString();
    // The separator comes even though the first file is missing.
    QTest::newRow("only License.txt") << Files{{"License.txt", "MIT terms"}} << "\nMIT terms";
    // QMap iterates by key, so License.txt is written first and the opencv file last. The expected
    // A, B, C, D therefore cannot come from the order in which the files were created.
    QTest::newRow("all four in order")
        << Files{{"QtToolkitSourceCodeAddress.txt", "D"},
                 {"opencv-3-clause BSD License.txt", "C"},
                 {"License.txt", "B"},
                 {"PlaquetteLicense.txt", "A"}}
        << "A\nB\nC\nD";
    // Two missing files in the middle add no newlines of their own: the one newline belongs to the
    // last file.
    QTest::newRow("first and last") << Files{{"PlaquetteLicense.txt", "A"}, {"QtToolkitSourceCodeAddress.txt", "D"}}
                                    << "A\nD";
    // The length 10 counts the zero byte (3 + 1 + 6). Without it QByteArray would stop at the zero
    // and the row would test nothing.
    QTest::newRow("zero byte ends a file")
        << Files{{"PlaquetteLicense.txt", QByteArray("Own\0hidden", 10)}, {"License.txt", "B"}} << "Own\nB";
    // A lone 0xE9 byte is not valid UTF-8, so decoding as UTF-8 would fail this row.
    QTest::newRow("bytes are Latin-1") << Files{{"PlaquetteLicense.txt", "caf\xe9"}} << QStringLiteral("caf\u00e9");
}

void TestAboutDialog::noticeTexts()
{
    QFETCH(Files, files);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each QFile closes at the end of its pass, so the bytes are on disk before the dialog reads
    // them.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    // This is shared static state, so each test sets it before it constructs a dialog.
    Tools::applicationDirectory = dir.path();
    AboutDialog dlg(kProduct);
    QCOMPARE(dlg.licenseTextView()->toPlainText(), expected);
    QVERIFY(dlg.licenseTextView()->isReadOnly());
}

void TestAboutDialog::licensesSwitchesBackAndForth()
{
    QTemporaryDir dir;
    Tools::applicationDirectory = dir.path();
    AboutDialog dlg(kProduct);
    // Child widgets report isVisible() only once their window is shown.
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("productIdentifierLabel"))->text(), kProduct);
    // The logo comes from the dialog's own resource.
    QVERIFY(!dlg.logoWidget()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(dlg.logoWidget()->isVisible());
    QVERIFY(!dlg.licenseTextView()->isVisible());
    QTest::mouseClick(dlg.licensesButton(), Qt::LeftButton);
    QVERIFY(!dlg.logoWidget()->isVisible());
    QVERIFY(dlg.licenseTextView()->isVisible());
    QTest::mouseClick(dlg.licensesButton(), Qt::LeftButton);
    QVERIFY(dlg.logoWidget()->isVisible());
    QVERIFY(!dlg.licenseTextView()->isVisible());
}

void TestAboutDialog::buildLaysNoticeFilesBesideTheProgram()
{
    // Both variables must be set in the environment of the test run.
    const QString appDir = qEnvironmentVariable("PLAQUETTE_APP_DIR");
    const QString sources =
        qEnvironmentVariable("PLAQUETTE_SOURCE_DIR") + QStringLiteral("/app/common/dialogs/AboutDialog_notices/");
    QVERIFY(!appDir.isEmpty());
    QStringList texts;
    for (const QString &name : AboutDialog::noticeFileNames()) {
        QFile laid(appDir + QLatin1Char('/') + name);
        QFile source(sources + name);
        QVERIFY2(laid.open(QIODevice::ReadOnly), qPrintable(laid.fileName()));
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        const QByteArray bytes = laid.readAll();
        QCOMPARE(bytes, source.readAll());
        // A zero byte would cut the text in the dialog, so the joined comparison below needs files
        // without one.
        QVERIFY(!bytes.isEmpty() && !bytes.contains('\0'));
        texts << QString::fromLatin1(bytes);
    }
    Tools::applicationDirectory = appDir;
    AboutDialog dlg(kProduct);
    // A plain join is right here because every file was found above.
    QCOMPARE(dlg.licenseTextView()->toPlainText(), texts.join(QLatin1Char('\n')));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_about_dialog.moc"
