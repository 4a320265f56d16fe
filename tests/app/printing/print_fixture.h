#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "common/tools/Tools.h"
#include "design/document/MagneticEntity.h"
#include "encoding/printer/PrinterJobServices.h"
#include "printing/PrintClock.h"
#include "printspool/Spooler.h"
#include "winsys/registry.h"

// A spooler of named printers; names in `unopenable` cannot be opened,
// those in `noRecord` give no settings.
struct FakeSpooler : printspool::Spooler
{
    QStringList names;
    QStringList unopenable;
    QStringList noRecord;
    QString defaultName;
    int copies = 1;
    int dpi = 0;
    int opens = 0;

    QStringList printerNames() override { return names; }
    QString defaultPrinterName() override { return defaultName; }
    bool open(const QString& name, QString* error) override
    {
        ++opens;
        if (!names.contains(name) || unopenable.contains(name)) {
            *error = QStringLiteral("cannot open %1").arg(name);
            return false;
        }
        return true;
    }
    bool settings(const QString& name, printspool::DevMode* mode) override
    {
        if (noRecord.contains(name))
            return false;
        *mode = printspool::DevMode();
        mode->dmCopies = qint16(copies);
        mode->dmFields = printspool::DevMode::FieldCopies;
        return true;
    }
    int resolution(const QString&) override { return dpi; }
    int queuedJobCount(const QString&) override { return 0; }
};

// A sheet that records what it was shown and answers with its own edit; a
// colour mode given is what its colour box writes.
struct FakeSheet : printspool::OptionsSheet
{
    bool accept = true;
    int setCopies = 5;
    QString setColourMode;
    QList<int> shownCopies;
    QList<printspool::ColourSupport> shownColour;
    QList<QWidget*> owners;
    bool exec(QWidget* owner, const QString&, printspool::ColourSupport colour, printspool::DevMode* mode) override
    {
        owners << owner;
        shownCopies << mode->dmCopies;
        shownColour << colour;
        mode->dmCopies = qint16(setCopies);
        if (!setColourMode.isEmpty())
            mode->options.insert(QStringLiteral("print-color-mode"), setColourMode);
        return accept;
    }
};

// Waits recorded, none made; a hook may act at a given wait.
struct FakeClock : PrintClock
{
    QList<int> sleeps;
    std::function<void(int index, int ms)> onSleep;
    void sleep(int ms) override
    {
        sleeps << ms;
        if (onSleep)
            onSleep(sleeps.size() - 1, ms);
    }
};

// The printer's services answered at once, scripted per call.
struct FakeServices : PrinterJobServices
{
    QList<MagneticEntity> writes;
    QStringList magneticErrors;   // per write, empty: success
    QList<int> writtenBeforeError; // writes (from 0) whose stripe was written before their error
    QStringList releaseErrors;    // per release, empty: success
    QStringList uidAnswers;       // per read: "!text" fails with text, else the UID
    int ejects = 0;
    QString ejectError;
    bool portFound = true;
    QList<int> queueCounts;       // per poll; 0 once used up
    int queuePolls = 0;
    int releases = 0;
    std::function<void(int write)> duringWrite; // while write (from 0) runs

    QString releaseMagneticPrinter() override { return releaseErrors.value(releases++); }
    QString releaseSdkPrinter() override { ++releases; return QString(); }
    void writeAndPrintMagneticCard(MagneticEntity* entity) override
    {
        if (duringWrite)
            duringWrite(writes.size());
        entity->errorText = magneticErrors.value(writes.size());
        entity->written = entity->errorText.isEmpty() || writtenBeforeError.contains(writes.size());
        writes << *entity;
        emit writeAndPrintMagneticCardCompleted();
    }
    void readNonContactUID(PrinterJobRequest* request, QString* uid) override
    {
        const QString answer = uidAnswers.isEmpty() ? QStringLiteral("!no card") : uidAnswers.takeFirst();
        if (answer.startsWith(QLatin1Char('!')))
            request->errorText = answer.mid(1);
        else
            *uid = answer;
        emit readNonContactUIDCompleted();
    }
    void outCard(PrinterJobRequest* request) override
    {
        ++ejects;
        request->errorText = ejectError;
        emit outCardCompleted();
    }
    bool resolvePort(const QString&, QString* port) override
    {
        *port = QStringLiteral("USB001");
        return portFound;
    }
    int printerQueueJobCount(const QString&) override
    {
        return queueCounts.value(queuePolls++, 0);
    }
};

// Temporary directory, registry files and overlay directory of one test.
struct PrintEnvironment
{
    QTemporaryDir dir;
    QByteArray savedTmp = qgetenv("TMPDIR");
    QString savedOverlay = Tools::overlayDirectory;
    QString savedAppDir = Tools::applicationDirectory;
    bool savedAdmin = Tools::runningAsAdministrator;

    PrintEnvironment()
    {
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        winsys::RegistryStore::setBaseDirectory(dir.filePath(QStringLiteral("registry")));
        Tools::overlayDirectory = QDir::tempPath() + QStringLiteral("/Plaquette/Overlayers/");
        Tools::applicationDirectory = dir.path();
    }
    ~PrintEnvironment()
    {
        winsys::RegistryStore::setBaseDirectory(QString());
        Tools::overlayDirectory = savedOverlay;
        Tools::applicationDirectory = savedAppDir;
        Tools::runningAsAdministrator = savedAdmin;
        if (savedTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTmp);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// Runs a program; its standard output, or a null text when it failed.
inline QString runTool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QString();
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The decoded symbols of one PDF page, joined by ";" (zbarimg).
inline QString pdfPageCodes(const QString& pdf, int page, const QString& dir)
{
    const QString prefix = dir + QStringLiteral("/codes%1").arg(page);
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                         QStringLiteral("-png"), pdf, prefix});
    const QString out = runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"),
                                                            prefix + QStringLiteral(".png")});
    QStringList codes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    codes.sort();
    return codes.join(QLatin1Char(';'));
}

// Pages of a PDF, as pdfinfo counts them; 0 when it cannot be read.
inline int pdfPageCount(const QString& pdf)
{
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}
