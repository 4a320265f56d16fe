#pragma once

// Which shown widgets of a scroll area's content stick out sideways: past
// the viewport, or past one of their parents on the way up to it. The
// deepest widgets come first, as they are the ones that push the rest out.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

inline QStringList widgetsOutside(QWidget *content, QWidget *viewport)
{
    QStringList bad;
    QList<QWidget *> all = content->findChildren<QWidget *>();
    all.prepend(content);
    std::reverse(all.begin(), all.end());
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(viewport) || w->width() <= 0)
            continue;
        for (QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
            const int left = w->mapTo(a, QPoint(0, 0)).x();
            if (left < 0 || left + w->width() > a->width()) {
                bad << QStringLiteral("%1 \"%2\" spans %3..%4 in %5 \"%6\" of width %7")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(left)
                           .arg(left + w->width())
                           .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName())
                           .arg(a->width());
                break;
            }
            if (a == viewport)
                break;
        }
    }
    return bad;
}
