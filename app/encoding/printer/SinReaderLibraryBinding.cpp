#include "encoding/printer/SinReaderLibraryBinding.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

template <typename F>
bool resolveInto(QLibrary* library, const char* name, F& slot)
{
    slot = reinterpret_cast<F>(library->resolve(name));
    if (!slot)
        qWarning().noquote() << QString::fromLatin1(name) + QStringLiteral(" resolve err.");
    return slot != nullptr;
}

} // namespace

SinReaderLibraryBinding* SinReaderLibraryBinding::instance()
{
    static QMutex creation;
    static SinReaderLibraryBinding* binding = nullptr;
    QMutexLocker lock(&creation);
    if (!binding)
        binding = new SinReaderLibraryBinding(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/library/SINCardReaderInternal/SINCardReaderInternal_VT"));
    return binding;
}

SinReaderLibraryBinding::SinReaderLibraryBinding(const QString& basePath)
{
    library = new QLibrary(basePath);
    if (!library->load()) {
        qWarning().noquote() << QStringLiteral("SINCardReaderInternal_VT load failed: ") + library->errorString();
        return;
    }
    loaded = resolveInto(library, "fnDeviceOpen", fnDeviceOpen) && resolveInto(library, "fnDeviceClose", fnDeviceClose)
        && resolveInto(library, "fnSendAPDU_NotContact", fnSendAPDU_NotContact);
}

SinReaderLibraryBinding::~SinReaderLibraryBinding()
{
    // Never unloaded while the program runs.
    delete library;
}
