// The language dialog: when it asks, what it stores in language.dat (read
// back with xxd) and how it restarts, through an injectable starter.

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/LanguageSelectDlg.h"
#include "common/tools/Tools.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kQuestion = QStringLiteral("The Language option will be activated\nafter Plaquette restarted.");

struct Start
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
};
} // namespace

class TestLanguageSelect : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void okWithoutChangeAsksNothing();
    void confirmedChoiceIsStoredAndRestarts_data();
    void confirmedChoiceIsStoredAndRestarts();
    void refusedQuestionWritesNothing();
    void backToCurrentLanguageStillRestarts();
    void cancelledChangeStillAsksAfterReopening();
    void unknownLanguageReopensWithNoChoice_data();
    void unknownLanguageReopensWithNoChoice();
    void unwritableFileWarnsAndStays();
    void failedRestartWarns();

private:
    QString xxd() const;
    void attachStarter(LanguageSelectDlg &dlg, bool result = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<Start> m_starts;
};

void TestLanguageSelect::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Tools::applicationDirectory = m_dir->path();
    Tools::languageIndex = -1;
    m_starts.clear();
    DialogAnswers::clear();
}

void TestLanguageSelect::cleanup()
{
    DialogAnswers::clear();
}

QString TestLanguageSelect::xxd() const
{
    QProcess p;
    p.start(QStringLiteral("xxd"), {QStringLiteral("-p"), m_dir->filePath(QStringLiteral("language.dat"))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<xxd failed>");
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

void TestLanguageSelect::attachStarter(LanguageSelectDlg &dlg, bool result)
{
    dlg.setStarter([this, result](const QString &program, const QStringList &arguments, const QString &dir) {
        m_starts << Start{program, arguments, dir};
        return result;
    });
}

void TestLanguageSelect::okWithoutChangeAsksNothing()
{
    Tools::languageIndex = 2;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    QVERIFY(dlg.languageButton(2)->isChecked());
    QVERIFY(!dlg.isLanguageChanged());
    dlg.show();
    DialogAnswers::queue(int(QMessageBox::Yes));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.isHidden());
    QVERIFY(DialogAnswers::asked().isEmpty());
    QCOMPARE(DialogAnswers::queuedCount(), 1);
    QVERIFY(m_starts.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("language.dat"))));
}

void TestLanguageSelect::confirmedChoiceIsStoredAndRestarts_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("none chosen, German") << -1 << 3 << "00000003";
    QTest::newRow("English to Spanish") << 0 << 5 << "00000005";
    QTest::newRow("Chinese to English") << 1 << 0 << "00000000";
}

void TestLanguageSelect::confirmedChoiceIsStoredAndRestarts()
{
    QFETCH(int, initial);
    QFETCH(int, picked);
    QFETCH(QString, bytes);
    Tools::languageIndex = initial;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    if (initial < 0) {
        for (int i = 0; i < 6; ++i)
            QVERIFY(!dlg.languageButton(i)->isChecked());
    }
    dlg.show();
    QTest::mouseClick(dlg.languageButton(picked), Qt::LeftButton);
    QVERIFY(dlg.isLanguageChanged());
    DialogAnswers::queue(int(QMessageBox::Yes));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);

    QCOMPARE(DialogAnswers::asked(), QStringList{kQuestion});
    QCOMPARE(Tools::languageIndex, picked);
    QCOMPARE(xxd(), bytes);
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(m_starts[0].program, QCoreApplication::applicationFilePath());
    QVERIFY(m_starts[0].arguments.isEmpty());
    QCOMPARE(m_starts[0].workingDirectory, m_dir->path());
    QVERIFY(dlg.isHidden());
}

void TestLanguageSelect::refusedQuestionWritesNothing()
{
    Tools::languageIndex = 0;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    dlg.show();
    QTest::mouseClick(dlg.languageButton(4), Qt::LeftButton);
    DialogAnswers::queue(int(QMessageBox::No));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(), QStringList{kQuestion});
    QCOMPARE(Tools::languageIndex, 0);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("language.dat"))));
    QVERIFY(m_starts.isEmpty());
    // The choice stays in the buttons only.
    QVERIFY(dlg.languageButton(4)->isChecked());
}

void TestLanguageSelect::backToCurrentLanguageStillRestarts()
{
    Tools::languageIndex = 1;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    dlg.show();
    QTest::mouseClick(dlg.languageButton(3), Qt::LeftButton);
    QTest::mouseClick(dlg.languageButton(1), Qt::LeftButton);
    DialogAnswers::queue(int(QMessageBox::Yes));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(), QStringList{kQuestion});
    QCOMPARE(xxd(), QStringLiteral("00000001"));
    QCOMPARE(m_starts.size(), 1);
}

void TestLanguageSelect::cancelledChangeStillAsksAfterReopening()
{
    Tools::languageIndex = 0;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    dlg.show();
    QTest::mouseClick(dlg.languageButton(2), Qt::LeftButton);
    QTest::mouseClick(dlg.cancelButtonWidget(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(m_starts.isEmpty());

    // Reopening re-checks the current language, which is a toggle again.
    dlg.checkCurrentLanguage();
    dlg.show();
    QVERIFY(dlg.languageButton(0)->isChecked());
    QVERIFY(dlg.isLanguageChanged());
    DialogAnswers::queue(int(QMessageBox::Yes));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(), QStringList{kQuestion});
    QCOMPARE(xxd(), QStringLiteral("00000000"));
    QCOMPARE(m_starts.size(), 1);
}

void TestLanguageSelect::unknownLanguageReopensWithNoChoice_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("unreadable language.dat") << -1;
    QTest::newRow("index past the list") << 7;
}

// An index that names no language checks no language, also after a
// cancelled choice: Ok then leaves the language as it is.
void TestLanguageSelect::unknownLanguageReopensWithNoChoice()
{
    QFETCH(int, language);
    Tools::languageIndex = language;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    dlg.checkCurrentLanguage();
    dlg.show();
    QTest::mouseClick(dlg.languageButton(2), Qt::LeftButton);
    QTest::mouseClick(dlg.cancelButtonWidget(), Qt::LeftButton);

    dlg.checkCurrentLanguage();
    dlg.show();
    for (int i = 0; i < 6; ++i)
        QVERIFY2(!dlg.languageButton(i)->isChecked(), qPrintable(QString::number(i)));
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QVERIFY(DialogAnswers::asked().isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("language.dat"))));
    QVERIFY(m_starts.isEmpty());
}

void TestLanguageSelect::unwritableFileWarnsAndStays()
{
    // A directory in the file's place: nothing can replace it.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("language.dat")));
    Tools::languageIndex = 0;
    LanguageSelectDlg dlg;
    attachStarter(dlg);
    QWidget other;
    other.show();
    dlg.show();
    QTest::mouseClick(dlg.languageButton(3), Qt::LeftButton);
    DialogAnswers::queue(int(QMessageBox::Yes));
    DialogAnswers::queue(true);
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(),
             (QStringList{kQuestion, QStringLiteral("The language choice could not be saved.")}));
    QVERIFY(m_starts.isEmpty());
    QCOMPARE(Tools::languageIndex, 0);
    QVERIFY(other.isVisible());
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("language.dat"))).isDir());
    QVERIFY(!saveLanguageIndex());
}

void TestLanguageSelect::failedRestartWarns()
{
    Tools::languageIndex = 0;
    LanguageSelectDlg dlg;
    attachStarter(dlg, false);
    dlg.show();
    QTest::mouseClick(dlg.languageButton(5), Qt::LeftButton);
    DialogAnswers::queue(int(QMessageBox::Yes));
    DialogAnswers::queue(true);
    QTest::mouseClick(dlg.okButtonWidget(), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(), (QStringList{kQuestion, QStringLiteral("Failed to Restart")}));
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(xxd(), QStringLiteral("00000005"));
}

QTEST_MAIN(TestLanguageSelect)
#include "tst_language_select.moc"
