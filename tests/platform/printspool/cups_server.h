/*
 * Runs a private cupsd for the print tests and wraps the command line tools used to fill and
 * question it. start() builds a directory tree, writes the configuration, launches the daemon and
 * points CUPS_SERVER at its socket; addQueue, idle and jobAttributes work only after that.
 * CUPS_SERVER is set in the test's own environment, so libcups in this process and the tools
 * started by run() reach the same scheduler. The destructor stops the daemon before the directory
 * is removed.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// A scheduler of the test's own: configuration, spool and socket in a
// temporary directory, no network listener, stopped with the test. Its
// queues write what they are sent into files of the test (a PDF from the
// program's printer), so tests read real job output.
struct CupsServer
{
    // Declared before cupsd so that it is destroyed after it. The path is kept short because a
    // Unix socket address has room for only about a hundred characters, and the socket lies below
    // this directory.
    QTemporaryDir dir{QStringLiteral("/tmp/pqcups-XXXXXX")};
    QProcess cupsd;

    // Runs a program to its end and returns standard output and standard error as one text, so
    // error messages can be compared too. If the program does not start or takes longer than a
    // minute the result is a null string and exitCode is left untouched, so a caller should preset
    // it to a value that fails its check.
    static QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(60000))
            return QString();
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromUtf8(p.readAll());
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString socket() const { return path(QStringLiteral("run/cups.sock")); }

    // Returns an empty string once the scheduler answers, otherwise a message saying what went
    // wrong. QTemporaryDir creates its directory for the owner alone, so the modes are widened
    // before the daemon starts and drops to user lp for its jobs.
    QString start()
    {
        for (const char* sub : {"conf", "spool", "cache", "run", "tmp", "log", "out", "bin/backend"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        // The scheduler's own programs, and the "pdfout" backend: a queue on
        // pdfout:<file> writes each job's document into that file whole.
        for (const char* sub : {"filter", "cgi-bin", "daemon", "notifier", "monitor"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub), path(QStringLiteral("bin/") + QLatin1String(sub)));
        // Backends are linked one by one because bin/backend has to be a real directory here: were
        // it a link like its neighbours, pdfout would be written into the system's own backend
        // directory.
        for (const char* scheme : {"ipp", "http", "https", "ipps"})
            QFile::link(QStringLiteral("/usr/lib/cups/backend/") + QLatin1String(scheme),
                        path(QStringLiteral("bin/backend/") + QLatin1String(scheme)));
        {
            QFile backend(path(QStringLiteral("bin/backend/pdfout")));
            if (!backend.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write the backend");
            // Called without arguments, a backend lists its devices. For a job the sixth argument,
            // if present, names the document, otherwise it comes on standard input. The text goes
            // to a .part file that is renamed at the end, so a test waiting for pdfout:/x/a.pdf
            // sees /x/a.pdf only when it is complete.
            backend.write("#!/bin/sh\n"
                          "if [ $# -eq 0 ]; then echo 'file pdfout \"Unknown\" \"PDF file\"'; exit 0; fi\n"
                          "out=\"${DEVICE_URI#pdfout:}\"\n"
                          "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
                          "mv \"$out.part\" \"$out\"\n");
            backend.close();
            // The hex digits stand for owner, user, group and others, so 0x7755 is mode 0755. A
            // backend that others may execute is run by CUPS as the job user and not as root,
            // which is why the out directory is opened to all further down.
            QFile::setPermissions(backend.fileName(), QFileDevice::Permissions(0x7755));
        }
        // The filters run as lp: the spool tree must be reachable.
        for (const QString& d : {dir.path(), path(QStringLiteral("spool")), path(QStringLiteral("tmp")),
                                 path(QStringLiteral("run")), path(QStringLiteral("cache")), path(QStringLiteral("conf")),
                                 path(QStringLiteral("log")), path(QStringLiteral("bin")),
                                 path(QStringLiteral("bin/backend"))})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
        // The queues' output files are written by the scheduler's job user.
        QFile::setPermissions(path(QStringLiteral("out")), QFileDevice::Permissions(0x7777));
        QFile conf(path(QStringLiteral("conf/cupsd.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cupsd.conf");
        // Listen with a path opens a Unix socket, and no port is named. PreserveJobHistory keeps
        // finished jobs on record, which jobAttributes relies on when asked for "all".
        conf.write(QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                                  "PreserveJobHistory Yes\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                       .arg(socket())
                       .toUtf8());
        // Closing flushes the buffered text, so the daemon finds the whole file when it starts.
        conf.close();
        QFile files(path(QStringLiteral("conf/cups-files.conf")));
        if (!files.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cups-files.conf");
        // A single arg() call fills every %1. Only the data files come from the system; programs
        // are looked up through ServerBin in the tree built above.
        files.write(QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/run\n"
                                   "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                   "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n")
                        .arg(dir.path())
                        .toUtf8());
        files.close();
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // With -f the daemon stays in the foreground as a direct child. If it detached itself,
        // QProcess would report it as finished, and neither the wait below nor the destructor
        // could follow it.
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                     QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
        if (!cupsd.waitForStarted(30000))
            return QStringLiteral("cupsd did not start");
        // Has to be set before the first lpstat, which would otherwise ask the machine's regular
        // scheduler.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        // The wait also ends when the daemon has exited, so a broken configuration is reported at
        // once instead of after a minute. A scheduler that is down answers "is not running", which
        // does not contain "is running".
        const bool up = QTest::qWaitFor([this] {
            return cupsd.state() != QProcess::Running
                || run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running"));
        }, 60000);
        // A true result may just mean that the daemon died, so its state is looked at again and
        // its own output becomes the message.
        if (!up || cupsd.state() != QProcess::Running)
            return QStringLiteral("cupsd: ") + QString::fromUtf8(cupsd.readAll());
        return QString();
    }

    ~CupsServer()
    {
        if (cupsd.state() == QProcess::NotRunning)
            return;
        // Asks first, then kills after 30 seconds. The daemon must be gone before the members are
        // destroyed, as it still writes logs and spool files in the directory.
        cupsd.terminate();
        if (!cupsd.waitForFinished(30000)) {
            cupsd.kill();
            cupsd.waitForFinished(10000);
        }
    }

    // What a queue's driver says of colour: a raw queue says nothing.
    enum Driver { Raw, Colour, GreyOnly };

    // A queue on the device URI; a colour or grey-only queue has a PPD that
    // says so and passes PDF through unfiltered, as a raw queue does. Empty
    // when made.
    QString addQueue(const QString& name, const QString& uri, Driver driver = Raw)
    {
        // The -E has to follow -p: there it enables the queue and lets it accept jobs, while in
        // front it would ask for encryption.
        QStringList args{QStringLiteral("-p"), name, QStringLiteral("-v"), uri, QStringLiteral("-E")};
        if (driver != Raw) {
            // These two lines are all that differs between the colour and the grey-only PPD.
            const QByteArray device = driver == Colour ? "*ColorDevice: True\n*DefaultColorSpace: RGB\n"
                                                       : "*ColorDevice: False\n*DefaultColorSpace: Gray\n";
            const QString ppd = path(name + QStringLiteral(".ppd"));
            QFile file(ppd);
            if (!file.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write the PPD");
            // The cupsFilter line takes PDF at no cost and with "-" for no program, so the
            // document arrives as it was sent. The one page size is 153 by 243 points, which at 72
            // to the inch is 2.125 by 3.375 inches.
            file.write("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                       "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"CARD.PPD\"\n"
                       "*Manufacturer: \"Test\"\n*Product: \"(Card)\"\n*ModelName: \"Test Card Colour\"\n"
                       "*ShortNickName: \"Test Card Colour\"\n*NickName: \"Test Card Colour\"\n"
                       "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n" + device
                       + "*FileSystem: False\n*Throughput: \"1\"\n*TTRasterizer: Type42\n"
                       "*cupsFilter: \"application/pdf 0 -\"\n"
                       "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
                       "*DefaultPageSize: CR80\n*PageSize CR80/CR80: \"<</PageSize[153 243]>>setpagedevice\"\n"
                       "*CloseUI: *PageSize\n"
                       "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                       "*DefaultPageRegion: CR80\n*PageRegion CR80/CR80: \"<</PageSize[153 243]>>setpagedevice\"\n"
                       "*CloseUI: *PageRegion\n"
                       "*DefaultImageableArea: CR80\n*ImageableArea CR80/CR80: \"0 0 153 243\"\n"
                       "*DefaultPaperDimension: CR80\n*PaperDimension CR80/CR80: \"153 243\"\n");
            // lpadmin reads the file by name, so it must be complete before the call.
            file.close();
            args << QStringLiteral("-P") << ppd;
        }
        int code = -1;
        const QString out = run(QStringLiteral("lpadmin"), args, &code);
        return code == 0 ? QString() : out;
    }

    // Whether the queue has no job left to do.
    bool idle(const QString& queue) const
    {
        return run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().isEmpty();
    }

    // The attributes of a queue's jobs (which: "not-completed" or "all"),
    // as the scheduler reports them; names is what ipptool shows.
    QString jobAttributes(const QString& queue, const QStringList& names,
                          const QString& which = QStringLiteral("not-completed")) const
    {
        QFile test(path(QStringLiteral("jobs.test")));
        if (test.open(QIODevice::WriteOnly)) {
            // IPP wants the charset and the natural language first and in this order. ipptool
            // replaces $uri with the address given on its command line.
            QByteArray text = "{\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
                              " ATTR charset attributes-charset utf-8\n ATTR naturalLanguage attributes-natural-language en\n"
                              " ATTR uri printer-uri $uri\n ATTR name requesting-user-name root\n"
                              " ATTR keyword which-jobs " + which.toUtf8() + "\n ATTR keyword requested-attributes all\n"
                              " STATUS successful-ok\n";
            for (const QString& name : names)
                text += " DISPLAY " + name.toUtf8() + "\n";
            text += "}\n";
            test.write(text);
            test.close();
        }
        // The slashes of the socket path are escaped so that it can stand as the host:
        // /tmp/a/run/cups.sock becomes %2Ftmp%2Fa%2Frun%2Fcups.sock.
        QString encoded = socket();
        encoded.replace(QLatin1Char('/'), QStringLiteral("%2F"));
        // Both values go into one arg() call on purpose. With two calls in a row, the second would
        // take the %2 of each %2F in the escaped path for its own place marker.
        return run(QStringLiteral("ipptool"), {QStringLiteral("-tv"), QStringLiteral("ipp://%1/printers/%2").arg(encoded, queue),
                                               path(QStringLiteral("jobs.test"))});
    }
};
