#pragma once

// Collects Qt's "Could not parse" style-sheet warnings, so a test can fail
// when any sheet its widgets were given does not parse. Install once per
// test program; check (and reset) after each test function.

#include <QStringList>
#include <QtGlobal>

class StyleParseGuard
{
public:
    static void install()
    {
        previous() = qInstallMessageHandler(&StyleParseGuard::handle);
    }
    // The warnings since the last call.
    static QStringList take()
    {
        const QStringList taken = failures();
        failures().clear();
        return taken;
    }

private:
    static QStringList &failures()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("Could not parse")))
            failures() << message;
        if (previous())
            previous()(type, context, message);
    }
};
