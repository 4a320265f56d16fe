#pragma once

#include <QString>

// The questions a face asks the user while it exports or saves pictures.
// The default answers with the real dialogs; a caller above (or a test)
// can hand the face its own answers.
class FacePrompts
{
public:
    virtual ~FacePrompts() = default;

    // The export resolution in dpi, starting at printerDpi; false when the
    // user cancels.
    virtual bool chooseResolution(int printerDpi, int* dpi);
    // A file name to save under, empty when cancelled.
    virtual QString saveFileName(const QString& caption, const QString& dir, const QString& filter);
};
