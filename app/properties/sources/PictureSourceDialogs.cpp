/*
 * Fills five callbacks of a picture source set with functions that query devices or run modal
 * dialogs. Each dialog lives for one call, and the caller's image is written only after it was
 * accepted.
 */
#include "properties/sources/PictureSourceDialogs.h"

#include "common/tools/Tools.h"
#include "properties/sources/CameraDialog.h"
#include "properties/sources/FrameSource.h"
#include "properties/sources/SignatureDlg.h"
#include "properties/sources/TopazSignatureDlg.h"

PictureSources PictureSourceDialogs::withDialogs(PictureSources sources, SignaturePadFactory pads)
{
    sources.camera = [](const QSize& size, QImage* image) {
        CameraDialog dialog(size.width(), size.height());
        // This callback reports 0 or 1 as a number, unlike the signature ones, which return bool.
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        *image = dialog.photo();
        return 1;
    };
    sources.hasDigitizer = [] { return Tools::findHidDevice(13); };
    sources.penSignature = [](const QSize& size, QImage* image) {
        SignatureDlg dialog(size.width(), size.height());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *image = dialog.pixmap().toImage();
        return true;
    };
    // The factory is captured by copy, so the callbacks can outlive this call. Each query makes a
    // control and discards it.
    sources.padAvailable = [pads] { return isSigPlusControlAvailable(pads); };
    sources.padSignature = [pads](const QSize& size, QImage* image) {
        // An empty factory passes a null control to the dialog.
        TopazSignatureDlg dialog(size.width(), size.height(), pads ? pads() : nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *image = dialog.image();
        return true;
    };
    return sources;
}
