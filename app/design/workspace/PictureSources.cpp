/*
 * Supplies the default file chooser and message boxes, and leaves the device members empty.
 */
#include "design/workspace/PictureSources.h"

#include <QFileDialog>

#include "common/dialogs/MessageDialogs.h"

PictureSources PictureSources::standard()
{
    PictureSources s;
    s.chooseFile = [](QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    };
    s.linkMessage = [](const QString& headline, const QString& text, const QStringList& links, const QSize& size) {
        // value() gives an empty string for a missing entry, so a list with one text and address
        // leaves t2 and u2 empty.
        const QString t1 = links.value(0), u1 = links.value(1), t2 = links.value(2), u2 = links.value(3);
        showLinkMessageDialog(headline, text, t1, u1, t2, u2, Tips, size);
    };
    s.message = [](const QString& headline, const QString& text, const QSize& size) {
        // The headline picks the box type: exactly "Warning" gives a warning, other text a tip.
        showMessageDialog(headline, text, headline == QLatin1String("Warning") ? Warning : Tips, false, size);
    };
    return s;
}
