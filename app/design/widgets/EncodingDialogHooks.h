#pragma once

#include <functional>

class QObject;
class UHFRFIDDialog;

// What the work spaces need of the encoding page's UHF RFID dialog, which
// sits above this floor: the encoding page hands the connection in here.
// Left empty, a work space simply hears nothing of the dialog.
struct EncodingDialogHooks
{
    // Runs the slot each time the dialog closes, while context lives.
    std::function<void(UHFRFIDDialog* dialog, QObject* context, std::function<void()> slot)> onDialogClosed;

    static void install(const EncodingDialogHooks& hooks);
    static const EncodingDialogHooks& installed();
};
