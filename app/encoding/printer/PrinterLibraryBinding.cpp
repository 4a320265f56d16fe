#include "encoding/printer/PrinterLibraryBinding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <cstring>

namespace {

template <typename F>
bool resolveInto(QLibrary* library, const char* name, F& slot)
{
    slot = reinterpret_cast<F>(library->resolve(name));
    if (!slot) {
        qWarning().noquote() << QString::fromLatin1(name) + QStringLiteral(" resolve err.");
        return false;
    }
    return true;
}

} // namespace

PrinterLibraryBinding* PrinterLibraryBinding::instance()
{
    static QMutex creation;
    static PrinterLibraryBinding* binding = nullptr;
    QMutexLocker lock(&creation);
    if (!binding)
        binding = new PrinterLibraryBinding(QCoreApplication::applicationDirPath()
                                            + QStringLiteral("/library/PQ5X/libVTPQ5x"));
    return binding;
}

PrinterLibraryBinding::PrinterLibraryBinding(const QString& basePath)
{
    library = new QLibrary(basePath);
    if (!library->load()) {
        qWarning().noquote() << QStringLiteral("libVTPQ5x load failed: ") + library->errorString();
        return;
    }
    // Table order; the first miss stops, the rest stay null.
    QLibrary* l = library;
    const bool all = resolveInto(l, "VTPQ5x_Lib_Init", fnLibInit) && ++m_resolved
        && resolveInto(l, "VTPQ5x_Lib_Clear", fnLibClear) && ++m_resolved
        && resolveInto(l, "VTPQ5x_SetLibLang", fnSetLibLang) && ++m_resolved
        && resolveInto(l, "VTPQ5x_ApiRtnCodeToMsg", fnApiRtnCodeToMsg) && ++m_resolved
        && resolveInto(l, "VTPQ5x_EnumDev", fnEnumDev) && ++m_resolved
        && resolveInto(l, "VTPQ5x_ConnEnumeratedDev", fnConnEnumeratedDev) && ++m_resolved
        && resolveInto(l, "VTPQ5x_DisconnDev", fnDisconnDev) && ++m_resolved
        && resolveInto(l, "VTPQ5x_SetCommTimeout", fnSetCommTimeout) && ++m_resolved
        && resolveInto(l, "VTPQ5x_FeedCard", fnFeedCard) && ++m_resolved
        && resolveInto(l, "VTPQ5x_MoveCard", fnMoveCard) && ++m_resolved
        && resolveInto(l, "VTPQ5x_EjectCard", fnEjectCard) && ++m_resolved
        && resolveInto(l, "VTPQ5x_GetPrtStatus", fnGetPrtStatus) && ++m_resolved
        && resolveInto(l, "VTPQ5x_GetCardPos", fnGetCardPos) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_Mag_Read", fnRwMagRead) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_Mag_Write", fnRwMagWrite) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_Open", fnRwOpen) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_Close", fnRwClose) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_FindCard", fnRwFindCard) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_CPU_Reset", fnRwCpuReset) && ++m_resolved
        && resolveInto(l, "VTPQ5x_RW_CPU_APDU", fnRwCpuApdu) && ++m_resolved;
    Q_UNUSED(all)
}

PrinterLibraryBinding::~PrinterLibraryBinding()
{
    // The library is never unloaded: its threads may outlive this object.
    delete library;
}

QString PrinterLibraryBinding::codeToMessage(int code) const
{
    if (!fnApiRtnCodeToMsg)
        return QStringLiteral("error code %1").arg(code);
    char buffer[1024];
    std::memset(buffer, 0, sizeof buffer);
    int capacity = sizeof buffer;
    fnApiRtnCodeToMsg(static_cast<unsigned int>(code), buffer, &capacity);
    buffer[sizeof buffer - 1] = 0;
    const QString text = QString::fromUtf8(buffer, int(qstrnlen(buffer, sizeof buffer)));
    // A code the library gives no text for (or gives none at all, before it
    // has started) is at least named.
    return text.isEmpty() ? QStringLiteral("error code %1").arg(code) : text;
}

bool PrinterLibraryBinding::connectFirstPrinter()
{
    if (connected)
        return true;
    if (!fnEnumDev || !fnConnEnumeratedDev) {
        qWarning().noquote() << QStringLiteral("enumUsbPrt error: the printer library is not loaded");
        return false;
    }
    char list[1024];
    std::memset(list, 0, sizeof list);
    int capacity = sizeof list;
    int count = 0;
    const int rc = fnEnumDev(1, list, &capacity, &count);
    if (rc != 0) {
        qWarning().noquote() << QStringLiteral("enumUsbPrt error: ") + QString::number(rc)
                + QStringLiteral(" msg: ") + codeToMessage(rc);
        return false;
    }
    if (count == 0) {
        qWarning().noquote() << QStringLiteral("Don't find the printer");
        return false;
    }
    list[sizeof list - 1] = 0;
    const QStringList names = QString::fromLocal8Bit(list, int(qstrnlen(list, sizeof list))).split(QLatin1Char(','));
    const QByteArray first = names.value(0).toUtf8();
    const int crc = fnConnEnumeratedDev(-1, first.constData(), &m_deviceHandle);
    if (crc != 0) {
        qWarning().noquote() << QStringLiteral("connEnumeratedDev error: ") + QString::number(crc)
                + QStringLiteral(" msg: ") + codeToMessage(crc);
        return false;
    }
    connected = true;
    return true;
}
