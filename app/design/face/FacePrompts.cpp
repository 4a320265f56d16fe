/*
 * Answers a face's questions with modal dialogs; the dpi output is written only when the
 * resolution dialog closes with 1, and otherwise keeps its value.
 */
#include "design/face/FacePrompts.h"

#include <QFileDialog>

#include "design/face/ResolutionSelectDialog.h"

bool FacePrompts::chooseResolution(int printerDpi, int* dpi)
{
    ResolutionSelectDialog dialog(printerDpi, nullptr);
    if (dialog.exec() != 1)
        return false;
    *dpi = dialog.resolution();
    return true;
}

QString FacePrompts::saveFileName(const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, dir, filter);
}
