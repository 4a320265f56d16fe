// The program's start-up keeps debug lines off stderr; warnings still go out.
#include <QLoggingCategory>
#include <QtTest>

#include "shell/StartUp.h"

Q_LOGGING_CATEGORY(lcWalkTest, "plaquette.walk")

namespace {
// Kept at namespace scope because a Qt message handler is a plain function and can hold no state
// of its own.
QStringList g_seen;
void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The number is the QtMsgType, and QtWarningMsg is 1, so qWarning("a real warning") gives "1 a
    // real warning".
    g_seen << QString::number(int(type)) + QLatin1Char(' ') + text;
}
} // namespace

class TstQuietOutput : public QObject
{
    Q_OBJECT

private slots:
    void debugLinesOffWarningsOn()
    {
        installLogRules();
        QtMessageHandler previous = qInstallMessageHandler(collect);
        qDebug() << "maxRecord2:" << 3 << "m_vernier2:" << 1;
        qCDebug(lcWalkTest) << "size1/2/3:";
        qWarning("a real warning");
        qCWarning(lcWalkTest) << "a category's warning";
        // Put back before the checks, so that nothing logged from here on is added to g_seen.
        qInstallMessageHandler(previous);
        QCOMPARE(g_seen, (QStringList{QStringLiteral("1 a real warning"), QStringLiteral("1 a category's warning")}));
        QVERIFY(!QLoggingCategory::defaultCategory()->isDebugEnabled());
        QVERIFY(QLoggingCategory::defaultCategory()->isWarningEnabled());
    }
};

QTEST_MAIN(TstQuietOutput)
#include "tst_quiet_output.moc"
