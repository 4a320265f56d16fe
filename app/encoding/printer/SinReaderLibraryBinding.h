#pragma once

#include <QString>

class QLibrary;

// The in-printer contactless reader's outside library, loaded once from
// "library/SINCardReaderInternal/" in the application directory.
class SinReaderLibraryBinding
{
public:
    using DeviceFn = int (*)(char* buffer);
    using SendApduFn = int (*)(const char* command, char* response, char* buffer);

    static SinReaderLibraryBinding* instance();
    explicit SinReaderLibraryBinding(const QString& basePath);
    ~SinReaderLibraryBinding();
    SinReaderLibraryBinding(const SinReaderLibraryBinding&) = delete;
    SinReaderLibraryBinding& operator=(const SinReaderLibraryBinding&) = delete;

    DeviceFn fnDeviceOpen = nullptr;
    DeviceFn fnDeviceClose = nullptr;
    SendApduFn fnSendAPDU_NotContact = nullptr;
    // The library loaded and all three names resolved.
    bool loaded = false;

private:
    QLibrary* library = nullptr;
};
