#pragma once

#include "VTPQ5x.h"

#include <QString>

class QLibrary;

// The one owner of the loaded card-printer library. The program does not
// link it: it is loaded on first need from "library/PQ5X/" in the
// application directory, so cards can be designed without it. An entry
// point stays null when the library or the name is missing; callers check
// before they call.
class PrinterLibraryBinding
{
public:
    // The process-wide binding over the application's library.
    static PrinterLibraryBinding* instance();

    // Loads "<basePath>" plus the platform's suffix; the program's binding
    // passes the application directory's library.
    explicit PrinterLibraryBinding(const QString& basePath);
    ~PrinterLibraryBinding();
    PrinterLibraryBinding(const PrinterLibraryBinding&) = delete;
    PrinterLibraryBinding& operator=(const PrinterLibraryBinding&) = delete;

    // The entry points, in the order they are resolved.
    decltype(&::VTPQ5x_Lib_Init) fnLibInit = nullptr;
    decltype(&::VTPQ5x_Lib_Clear) fnLibClear = nullptr;
    decltype(&::VTPQ5x_SetLibLang) fnSetLibLang = nullptr;
    decltype(&::VTPQ5x_ApiRtnCodeToMsg) fnApiRtnCodeToMsg = nullptr;
    decltype(&::VTPQ5x_EnumDev) fnEnumDev = nullptr;
    decltype(&::VTPQ5x_ConnEnumeratedDev) fnConnEnumeratedDev = nullptr;
    decltype(&::VTPQ5x_DisconnDev) fnDisconnDev = nullptr;
    decltype(&::VTPQ5x_SetCommTimeout) fnSetCommTimeout = nullptr;
    decltype(&::VTPQ5x_FeedCard) fnFeedCard = nullptr;
    decltype(&::VTPQ5x_MoveCard) fnMoveCard = nullptr;
    decltype(&::VTPQ5x_EjectCard) fnEjectCard = nullptr;
    decltype(&::VTPQ5x_GetPrtStatus) fnGetPrtStatus = nullptr;
    decltype(&::VTPQ5x_GetCardPos) fnGetCardPos = nullptr;
    decltype(&::VTPQ5x_RW_Mag_Read) fnRwMagRead = nullptr;
    decltype(&::VTPQ5x_RW_Mag_Write) fnRwMagWrite = nullptr;
    decltype(&::VTPQ5x_RW_Open) fnRwOpen = nullptr;
    decltype(&::VTPQ5x_RW_Close) fnRwClose = nullptr;
    decltype(&::VTPQ5x_RW_FindCard) fnRwFindCard = nullptr;
    decltype(&::VTPQ5x_RW_CPU_Reset) fnRwCpuReset = nullptr;
    decltype(&::VTPQ5x_RW_CPU_APDU) fnRwCpuApdu = nullptr;

    bool isLibraryInitialised() const { return libraryInitialised; }
    void setLibraryInitialised(bool on) { libraryInitialised = on; }
    VTPQ5x_HANDLE deviceHandle() const { return m_deviceHandle; }
    void setConnected(bool on) { connected = on; }
    bool isConnected() const { return connected; }

    // The library's text for a result code; "error code N" when it has none.
    QString codeToMessage(int code) const;
    // Makes sure one printer is connected: the first USB printer listed.
    bool connectFirstPrinter();

    // True when every entry point resolved.
    bool isComplete() const { return m_resolved == kEntryCount; }
    static constexpr int kEntryCount = 20;

private:
    bool libraryInitialised = false;
    bool connected = false;
    QLibrary* library = nullptr;
    VTPQ5x_HANDLE m_deviceHandle = 0;
    int m_resolved = 0;
};
