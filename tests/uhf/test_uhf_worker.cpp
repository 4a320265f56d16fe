// What both workers share: type, lock operations, tag count, utilities, exports.
#include "QtPrinters.h"
#include "UhfSim.h"

#include <UHFDirectWorker.h>
#include <UHFEraseWorker.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using uhfsim::hex;
using uhfsim::Kind;
using uhfsim::Position;

TEST(UhfWorker, TypesNamesAndUtilities)
{
    // The parent owns both workers and deletes them at the end of the test, so there is no delete
    // here.
    QObject parent;
    AbstractUHFWorker* direct = new UHFDirectWorker(&parent);
    AbstractUHFWorker* erase = new UHFEraseWorker(&parent);
    // The pointers have the base type, so these names come from the run-time meta object. A worker
    // class without its own Q_OBJECT would report the name of its base.
    EXPECT_STREQ(direct->metaObject()->className(), "UHFDirectWorker");
    EXPECT_STREQ(erase->metaObject()->className(), "UHFEraseWorker");
    EXPECT_STREQ(direct->metaObject()->superClass()->className(), "AbstractUHFWorker");
    EXPECT_NE(qobject_cast<UHFDirectWorker*>(direct), nullptr);
    EXPECT_EQ(qobject_cast<UHFDirectWorker*>(erase), nullptr);
    EXPECT_EQ(direct->parent(), &parent);

    // The erase worker has its type from construction. For the direct worker the value is set
    // first, so that check covers the setter and getter.
    EXPECT_EQ(erase->getUHFPrinterType(), UHF_Erase);
    direct->setUHFPrinterType(UHF_Direct);
    EXPECT_EQ(direct->getUHFPrinterType(), UHF_Direct);
    // A worker that was never opened must still answer: empty strings, a count of 0, and false for
    // clearing the buffer.
    for (AbstractUHFWorker* w : {direct, erase}) {
        EXPECT_EQ(w->getPid(), QString());
        EXPECT_EQ(w->getVid(), QString());
        EXPECT_EQ(w->errMsg(), QString());
        EXPECT_EQ(w->getNumTag(), 0); // never opened
        EXPECT_FALSE(w->clearReaderBuffer());
    }

    // Codes are padded to four lower-case hex digits. 12 becomes 000c, the form in which the lock
    // texts below show a missing reply.
    EXPECT_EQ(AbstractUHFWorker::numToHexStr(11), QStringLiteral("000b"));
    EXPECT_EQ(AbstractUHFWorker::numToHexStr(12), QStringLiteral("000c"));
    EXPECT_EQ(AbstractUHFWorker::numToHexStr(0x0504), QStringLiteral("0504"));
    EXPECT_EQ(AbstractUHFWorker::numToHexStr(0xFFFF), QStringLiteral("ffff"));
}

namespace {

// The port is opened in the constructor with a card already in the read position, so each test
// starts ready to send lock requests.
class Locks : public ::testing::Test
{
protected:
    Locks()
    {
        bench.add(QStringLiteral("P"), &printer);
        printer.position = Position::Read;
        // ASSERT cannot be used in a constructor, so EXPECT records a failed open and the test
        // body still runs.
        EXPECT_TRUE(worker.openDevicePort(QStringLiteral("P")));
    }
    // Closing here comes before the destruction of the members. One test has closed the port
    // itself by then, so a second close must be accepted.
    ~Locks() override { worker.closePort(); }

    uhfsim::Printer printer{Kind::Direct};
    uhfsim::Bench bench;
    UHFDirectWorker worker;
};

using LockFn = bool (AbstractUHFWorker::*)(const QByteArray&, LockType);

} // namespace

TEST_F(Locks, MaskActionAndTexts)
{
    // Each area owns two neighbouring bits of the mask. In the action, the upper bit of the pair
    // locks and the lower one makes the state permanent. For the EPC with mask 0030, lock is 0020,
    // permanent lock is 0030 and permanent unlock is 0010. The actions stand in the order of the
    // LockType values 0 to 3.
    struct Area { LockFn fn; quint16 mask; quint16 actions[4]; const char* name; };
    const Area areas[] = {
        {&AbstractUHFWorker::setKillControl, 0x0300, {0x0000, 0x0200, 0x0300, 0x0100}, "kill"},
        {&AbstractUHFWorker::setAccessControl, 0x00C0, {0x0000, 0x0080, 0x00C0, 0x0040}, "access"},
        {&AbstractUHFWorker::setEpcControl, 0x0030, {0x0000, 0x0020, 0x0030, 0x0010}, "epc"},
        {&AbstractUHFWorker::setTIDControl, 0x000C, {0x0000, 0x0008, 0x000C, 0x0004}, "TID"},
        {&AbstractUHFWorker::setUserControl, 0x0003, {0x0000, 0x0002, 0x0003, 0x0001}, "user"},
    };
    // The same index t selects the lock type, the action and the verb, so these orders must stay
    // in step.
    const char* verbs[] = {"open", "lock", "lock permanently", "unlock permanently"};
    const QByteArray password = hex("0A0B0C0D");
    for (const Area& a : areas) {
        for (int t = 0; t < 4; ++t) {
            printer.module.requests.clear();
            // The forced status makes each combination fail, since a success would leave no text
            // to compare. It is set again for each call because one request uses it up.
            printer.module.forceStatus = 0x0405;
            // The parentheses are needed because the call binds more tightly than the
            // member-pointer operator.
            EXPECT_FALSE((worker.*a.fn)(password, LockType(t)));
            ASSERT_EQ(printer.module.requests.size(), 1);
            // An EPC lock, for example, carries 03E8 00 0A0B0C0D 0030 0020: the time 1000, a zero
            // byte, the password, the mask and the action, high bytes first.
            QByteArray data = hex("03E8 00") + password;
            data.append(char(a.mask >> 8)).append(char(a.mask)).append(char(a.actions[t] >> 8)).append(char(a.actions[t]));
            EXPECT_EQ(printer.module.requests[0].toHex(' '), uhfsim::frame(0x25, data).toHex(' ')) << a.name << t;
            EXPECT_EQ(worker.errMsg(), QStringLiteral("%1 %2 error.the error code is: 0x0405").arg(a.name, verbs[t]));
        }
    }
}

TEST_F(Locks, OutcomesOnTheTag)
{
    const QByteArray zero = hex("00000000");
    // Out-of-range type: nothing sent, code 12 without an operation text.
    printer.module.requests.clear();
    // The type is checked before anything is built for the reader. The failure still gets the
    // NoReply code 12, shown as 000c.
    EXPECT_FALSE(worker.setKillControl(zero, LockType(7)));
    EXPECT_TRUE(printer.module.requests.isEmpty());
    EXPECT_EQ(worker.errMsg(), QStringLiteral("the error code is: 0x000c"));

    // Success leaves the earlier text in place.
    EXPECT_TRUE(worker.setEpcControl(zero, Lock));
    // Locks differ here from the tag operations, which empty the text at their start. After a
    // successful lock the text may belong to an earlier call.
    EXPECT_EQ(worker.errMsg(), QStringLiteral("the error code is: 0x000c"));
    EXPECT_EQ(printer.module.tag.lockBits, 0x0020);

    // A permanent lock cannot be undone; a wrong password is refused by the tag.
    EXPECT_TRUE(worker.setUserControl(zero, PermanentLock));
    // Opening the user area would need its bits to go from 0003 back to 0000, which the simulated
    // tag refuses with 0406. A wrong password gives 0405, so the two causes can be told apart.
    EXPECT_FALSE(worker.setUserControl(zero, Open));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("user open error.the error code is: 0x0406"));
    EXPECT_FALSE(worker.setTIDControl(hex("01010101"), Lock));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("TID lock error.the error code is: 0x0405"));

    // A short password is padded with zero bytes.
    EXPECT_TRUE(worker.setAccessControl(hex("00"), PermanentUnlock));
    // The password starts at index 6, after FF, length, opcode, two time bytes and one zero byte.
    // The single byte 00 must arrive as four.
    EXPECT_EQ(printer.module.requests.last().mid(6, 4), zero);

    // Without an open port the lock fails with code 12.
    worker.closePort();
    EXPECT_FALSE(worker.setEpcControl(zero, Open));
    EXPECT_EQ(worker.errMsg(), QStringLiteral("epc open error.the error code is: 0x000c"));
}

TEST_F(Locks, TagCount)
{
    printer.module.tagsInField = 3;
    EXPECT_EQ(worker.getNumTag(), 3);
    // This is the largest count an int can hold, and it must pass unchanged.
    printer.module.tagsInField = 0x7FFFFFFF;
    EXPECT_EQ(worker.getNumTag(), 0x7FFFFFFF);
    printer.module.tagsInField = -1; // 0xFFFFFFFF does not fit an int
    // A count that does not fit becomes 0 and not a negative number.
    EXPECT_EQ(worker.getNumTag(), 0);
    // The tag count is set to 2 but no card is in place, so the result is 0. A silent module gives
    // 0 too, so a caller cannot tell an empty field from a failure by the count alone.
    printer.position = Position::None;
    printer.module.tagsInField = 2;
    EXPECT_EQ(worker.getNumTag(), 0);
    printer.module.silent = true;
    EXPECT_EQ(worker.getNumTag(), 0);
}

namespace {

// Answers every lookup with its context, so a text shows which class translated it.
class ContextTranslator : public QTranslator
{
public:
    // A busy direct printer, for example, yields "UHFDirectWorker|Printer is busy.", so comparing
    // the text also checks the context used for the lookup.
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QLatin1String(context) + QLatin1Char('|') + QLatin1String(text);
    }
    // A translator without loaded data counts as empty, and installTranslator returns false for an
    // empty one. Without this override the ASSERT on installing it would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// Tag texts belong to the worker that sets them, lock texts to the base.
TEST(UhfWorker, ErrorTextsTranslateInTheSettingClass)
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
    // declared before it and outlive it.
    int argc = 1;
    char name[] = "test_uhf_worker";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ContextTranslator translator;
    // Installing needs an existing application object, so this cannot move above the construction
    // of app.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    uhfsim::Printer directPrinter{Kind::Direct};
    uhfsim::Printer erasePrinter{Kind::Erase};
    uhfsim::Bench bench;
    bench.add(QStringLiteral("D"), &directPrinter);
    bench.add(QStringLiteral("E"), &erasePrinter);
    UHFDirectWorker direct;
    UHFEraseWorker erase;
    ASSERT_TRUE(direct.openDevicePort(QStringLiteral("D")));
    ASSERT_TRUE(erase.openDevicePort(QStringLiteral("E")));

    // The context strings include the separator, so they can be put straight in front of the
    // source text.
    const struct {
        AbstractUHFWorker* worker;
        uhfsim::Printer* printer;
        QString context;
    } cases[] = {
        {&direct, &directPrinter, QStringLiteral("UHFDirectWorker|")},
        {&erase, &erasePrinter, QStringLiteral("UHFEraseWorker|")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context.toStdString());
        // The card must be in place, or the later steps would stop at the missing tag instead of
        // the error each one is after.
        c.printer->position = Position::Read;
        c.printer->busy = true;
        EXPECT_TRUE(c.worker->readEPC(4, 2, false).isEmpty());
        EXPECT_EQ(c.worker->errMsg(), c.context + QStringLiteral("Printer is busy."));
        c.printer->busy = false;
        // Two bytes are refused by the length check, and that text too comes from the context of
        // the concrete worker.
        EXPECT_FALSE(c.worker->setKillPassword(hex("0102")));
        EXPECT_EQ(c.worker->errMsg(), c.context + QStringLiteral("password length should be 4."));

        c.printer->module.forceStatus = 0x0406;
        EXPECT_FALSE(c.worker->writeUser(hex("0102"), 0, false));
        EXPECT_EQ(c.worker->errMsg(), c.context + QStringLiteral("write USER data error. the error code is: 0x0406"));
        // The write before has used up the forced status, so it is set again for the lock.
        c.printer->module.forceStatus = 0x0406;
        EXPECT_FALSE(c.worker->setEpcControl(hex("00000000"), Lock));
        // The lock text is joined from two separately translated parts, which is why the base
        // context appears twice.
        EXPECT_EQ(c.worker->errMsg(),
                  QStringLiteral("AbstractUHFWorker|epc lock error.AbstractUHFWorker|the error code is: 0x0406"));
        c.printer->module.forceStatus = 0;
    }
    direct.closePort();
    erase.closePort();
    // The translator is removed while it and the application still exist.
    QCoreApplication::removeTranslator(&translator);
}

// A printer that has stopped answering is named so, not taken for a busy
// one; nothing reaches the tag.
TEST(UhfWorker, SilentPrinterIsNamedAsNotAnswering)
{
    uhfsim::Printer directPrinter{Kind::Direct};
    uhfsim::Printer erasePrinter{Kind::Erase};
    uhfsim::Bench bench;
    bench.add(QStringLiteral("D"), &directPrinter);
    bench.add(QStringLiteral("E"), &erasePrinter);
    UHFDirectWorker direct;
    UHFEraseWorker erase;
    ASSERT_TRUE(direct.openDevicePort(QStringLiteral("D")));
    ASSERT_TRUE(erase.openDevicePort(QStringLiteral("E")));
    const struct {
        AbstractUHFWorker* worker;
        uhfsim::Printer* printer;
    } cases[] = {{&direct, &directPrinter}, {&erase, &erasePrinter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worker->metaObject()->className());
        c.printer->position = Position::Read;
        // This is a copy taken before the calls, so the tag can be compared with its earlier
        // content afterwards.
        const uhfsim::Tag before = c.printer->module.tag;
        // Message answers become empty and HID reads fail for both printers, whatever their kind,
        // so one loop body can serve both workers.
        c.printer->answerFilter = [](const QByteArray&, const QByteArray&) { return QByteArray(); };
        c.printer->hidReadFails = true;
        // Opening has already sent requests to the module. They are cleared so that the empty list
        // below proves that none of the four operations got as far as the reader.
        c.printer->module.requests.clear();
        EXPECT_TRUE(c.worker->readEPC(4, 2, false).isEmpty());
        EXPECT_EQ(c.worker->errMsg(), QStringLiteral("The printer does not answer."));
        EXPECT_FALSE(c.worker->writeEPC(hex("1234"), 2, true));
        EXPECT_EQ(c.worker->errMsg(), QStringLiteral("The printer does not answer."));
        EXPECT_FALSE(c.worker->writeUser(hex("0102"), 0, false));
        EXPECT_TRUE(c.worker->readTID().isEmpty());
        EXPECT_EQ(c.worker->errMsg(), QStringLiteral("The printer does not answer."));
        EXPECT_TRUE(c.printer->module.requests.isEmpty());
        EXPECT_EQ(c.printer->module.tag.epc, before.epc);
        EXPECT_EQ(c.printer->module.tag.user, before.user);
        // Answering again and busy: busy it is.
        c.printer->answerFilter = nullptr;
        // Both channels answer again before busy is set. This is the counterpart to the silent
        // case: the same call now has to name the other cause.
        c.printer->hidReadFails = false;
        c.printer->busy = true;
        EXPECT_TRUE(c.worker->readEPC(4, 2, false).isEmpty());
        EXPECT_EQ(c.worker->errMsg(), QStringLiteral("Printer is busy."));
        c.printer->busy = false;
    }
    direct.closePort();
    erase.closePort();
}

namespace {

// A Qt message handler is a plain function and cannot capture anything, so this pointer leads it
// to the list of the running test.
QStringList* g_debugLines = nullptr;

void keepDebugLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Lines that arrive while no test is collecting are dropped.
    if (g_debugLines)
        g_debugLines->append(text);
}

} // namespace

// Only the erase worker traces its EPC writes.
TEST(UhfWorker, EraseWorkerTracesEpcWrites)
{
    uhfsim::Printer directPrinter{Kind::Direct};
    uhfsim::Printer erasePrinter{Kind::Erase};
    uhfsim::Bench bench;
    bench.add(QStringLiteral("D"), &directPrinter);
    bench.add(QStringLiteral("E"), &erasePrinter);
    UHFDirectWorker direct;
    UHFEraseWorker erase;
    ASSERT_TRUE(direct.openDevicePort(QStringLiteral("D")));
    ASSERT_TRUE(erase.openDevicePort(QStringLiteral("E")));

    QStringList lines;
    g_debugLines = &lines;
    // The earlier handler is kept so that it can be put back at the end of the test.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    // The list is emptied, one EPC write is made, and the lines containing ":write" are returned.
    // Other debug output during the write thus does not disturb the comparison.
    const auto traces = [&lines](AbstractUHFWorker& w) {
        lines.clear();
        w.writeEPC(hex("A1B2"), 2, false);
        return lines.filter(QStringLiteral(":write"));
    };
    // The first round has no card, so the write fails and the erase worker traces its error text
    // followed by ":writeEPC".
    for (uhfsim::Printer* p : {&directPrinter, &erasePrinter})
        p->position = Position::None;
    EXPECT_EQ(traces(direct), QStringList());
    EXPECT_EQ(traces(erase), QStringList{QStringLiteral("No available tag.:writeEPC")});
    for (uhfsim::Printer* p : {&directPrinter, &erasePrinter})
        p->position = Position::Read;
    EXPECT_EQ(traces(direct), QStringList());
    // On success the trace starts with the written bytes in lower-case hex instead of an error
    // text, and its ending differs as well.
    EXPECT_EQ(traces(erase), QStringList{QStringLiteral("a1b2:writeTagEPC")});
    // The handler is put back before the pointer is cleared and before the local list is
    // destroyed, so no later message can reach a dead list.
    qInstallMessageHandler(previous);
    g_debugLines = nullptr;

    direct.closePort();
    erase.closePort();
}

// The shared tag operations look their texts up under the worker's class name,
// so the translation tools must find every one of them in both contexts.
TEST(UhfWorker, TagTextsAreListedForTranslation)
{
    // The source directory comes from the environment. If the variable is not set the test fails;
    // it is not skipped.
    const char* sourceDir = std::getenv("PLAQUETTE_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr);
    const QString uhfDir = QDir(QString::fromLocal8Bit(sourceDir)).filePath(QStringLiteral("uhf"));
    QFile ops(uhfDir + QStringLiteral("/src/TagOperations.cpp"));
    ASSERT_TRUE(ops.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList looked;
    // This finds string literals without quotes or backslashes inside them, and the look-behind
    // leaves out those that directly follow QStringLiteral and its bracket. The text between the
    // quotes is the first capture.
    const QRegularExpression literal(QStringLiteral("(?<!QStringLiteral\\()\"([^\"\\\\]+)\""));
    for (const QString& line : QString::fromUtf8(ops.readAll()).split(QLatin1Char('\n'))) {
        // Include lines carry quoted names too, which would otherwise be taken for texts to
        // translate.
        if (line.startsWith(QLatin1String("#include")))
            continue;
        for (auto it = literal.globalMatch(line); it.hasNext();)
            looked << it.next().captured(1);
    }
    // With no hits the final loop would have nothing to compare and would pass. The minimum makes
    // the test fail if the pattern no longer fits the source.
    ASSERT_GE(looked.size(), 15);

    // The translation file is written to a temporary directory, which is removed with this object,
    // so the source tree stays unchanged.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("uhf.ts"));
    QProcess lupdate;
    // The tool scans the whole uhf directory and not just the one source file, so entries for the
    // two worker contexts may come from any file there.
    lupdate.start(QStringLiteral("/usr/lib/qt5/bin/lupdate"),
                  {QStringLiteral("-silent"), uhfDir, QStringLiteral("-ts"), ts});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().constData();

    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<QString> listed; // "context|source"
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In a translation file the name of a context stands before its messages, so the last name
        // read belongs to the sources that follow it. Reading through the XML parser also turns
        // entities back into characters, which the comparison with the source text needs.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            listed.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    // The loop also ends on malformed XML, because atEnd is true after an error. Without this
    // check a cut file would look like missing translations.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Both workers run the same shared code but look texts up under their own class names.
    // "Printer is busy.", if found above, must be listed once under each context; an entry for one
    // worker does not help the other.
    for (const QString& text : looked) {
        for (const char* worker : {"UHFDirectWorker", "UHFEraseWorker"})
            EXPECT_TRUE(listed.contains(QLatin1String(worker) + QLatin1Char('|') + text))
                << worker << ": " << text.toStdString();
    }
}
