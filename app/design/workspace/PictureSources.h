#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Where a work space gets picture content from: the file chooser, the pen
// tablet, the signature and fingerprint pads and the camera, and the boxes
// that tell the user a device is missing. The program's dialogs plug in
// here; a member left empty stands for a device that is not attached.
struct PictureSources
{
    // Parent, caption, directory, filter; the chosen file or "".
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)> chooseFile;
    // A digitizer (HID usage page 13) is attached.
    std::function<bool()> hasDigitizer;
    // Pen signature of the size; true with the image when accepted.
    std::function<bool(const QSize&, QImage*)> penSignature;
    // The signature pad's control can be created.
    std::function<bool()> padAvailable;
    std::function<bool(const QSize&, QImage*)> padSignature;
    // False when the fingerprint pad's control cannot be created; else the
    // captured bitmap bytes (empty when nothing was captured).
    std::function<bool(QByteArray*)> fingerprintBytes;
    // 1 with the image when accepted; 0 when cancelled or no camera.
    std::function<int(const QSize&, QImage*)> camera;
    // Headline, text, link texts and addresses (text, url, text, url...), size.
    std::function<void(const QString&, const QString&, const QStringList&, const QSize&)> linkMessage;
    std::function<void(const QString&, const QString&, const QSize&)> message;

    // The file dialog and the program's message boxes; no pads, no camera.
    static PictureSources standard();
};
