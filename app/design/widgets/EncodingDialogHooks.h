#pragma once

#include <functional>

class QObject;
class ScenixPicture;
class SqlProtocol;
class UHFRFIDDialog;

// What the work spaces need of the encoding page's UHF RFID dialog, which
// sits above this floor: the encoding page hands the connection in here.
// Left empty, a work space simply hears nothing of the dialog.
struct EncodingDialogHooks
{
    // Runs the slot each time the dialog closes, while context lives.
    std::function<void(UHFRFIDDialog* dialog, QObject* context, std::function<void()> slot)> onDialogClosed;
    // Binds the dialog to the work space's record source and the item (null
    // when the card has none), then shows it; returns once it is closed.
    std::function<void(UHFRFIDDialog* dialog, SqlProtocol* source, bool isLocalDb, ScenixPicture* item)> openForItem;

    static void install(const EncodingDialogHooks& hooks);
    static const EncodingDialogHooks& installed();
};
