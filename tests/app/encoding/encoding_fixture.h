// Shared by the encoding tests: each test program has an application
// directory of its own (its build folder), into which it lays the libraries
// the program loads from "library/": the test libVTPQ5x.so with its
// simulated USB printer beside the shipped library files, and the simulated
// in-printer reader.
#pragma once

#include "GuiPrinterLibrary.h"
#include "OwnNetns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace encodingtest {

inline QString libraryDir(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/library/") + name;
}

inline bool copyOver(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// The shipped files of library/PQ5X with the test library in place of the
// shipped one. Call before anything loads the printer library.
inline bool layPrinterLibrary()
{
    const QString shipped = qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/library/PQ5X");
    const QString target = libraryDir(QStringLiteral("PQ5X"));
    QDir().mkpath(target);
    const QStringList files = QDir(shipped).entryList(QDir::Files);
    if (files.isEmpty())
        return false;
    for (const QString& f : files) {
        if (!copyOver(shipped + QLatin1Char('/') + f, target + QLatin1Char('/') + f))
            return false;
    }
    return copyOver(QStringLiteral(PQ5X_GUI_SIM_LIBRARY), target + QStringLiteral("/libVTPQ5x.so"));
}

// The simulated printer inside the laid test library (loads it when needed).
inline const VTPQ5xSimControl* printerSim()
{
    QLibrary lib(libraryDir(QStringLiteral("PQ5X")) + QStringLiteral("/libVTPQ5x"));
    auto fn = reinterpret_cast<VTPQ5xSimControlFn>(lib.resolve("VTPQ5xSim_Control"));
    return fn ? fn() : nullptr;
}

// The dcrf32 simulation the printer library loaded from beside itself.
struct Dcrf32Sim
{
    explicit Dcrf32Sim(const QString& path)
        : lib(path)
    {
        setup = reinterpret_cast<int (*)(const char*)>(lib.resolve("dcsim_setup"));
        calls = reinterpret_cast<int (*)(const char*)>(lib.resolve("dcsim_calls"));
    }
    QLibrary lib;
    int (*setup)(const char*) = nullptr;
    int (*calls)(const char*) = nullptr;
};

// Collects the program's log lines (every thread) while it lives.
class LogCapture
{
public:
    // Install after QTest has set up its own handler (in initTestCase).
    void install() { s_self = this; s_previous = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture()
    {
        if (s_self == this) {
            qInstallMessageHandler(s_previous);
            s_self = nullptr;
        }
    }
    QStringList lines() const { QMutexLocker l(&m_lock); return m_lines; }
    void clear() { QMutexLocker l(&m_lock); m_lines.clear(); }
    bool contains(const QString& text) const
    {
        for (const QString& line : lines())
            if (line.contains(text))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
    {
        if (s_self) {
            QMutexLocker l(&s_self->m_lock);
            s_self->m_lines << msg;
        }
        if (s_previous)
            s_previous(type, context, msg);
    }
    mutable QMutex m_lock;
    QStringList m_lines;
    static inline LogCapture* s_self = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace encodingtest
