#pragma once

// Which shown widgets of a scroll area's content stick out: sideways past
// the viewport, or past one of their parents on the way up to it, either
// way (the viewport itself scrolls up and down). The deepest widgets come
// first, as they are the ones that push the rest out.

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
            const QPoint at = w->mapTo(a, QPoint(0, 0));
            const QString name = QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") +
                                 w->objectName() + QStringLiteral("\" spans ");
            const QString in = QStringLiteral(" in ") + QString::fromLatin1(a->metaObject()->className()) +
                               QStringLiteral(" \"") + a->objectName() + QStringLiteral("\" of ");
            if (at.x() < 0 || at.x() + w->width() > a->width()) {
                bad << name + QStringLiteral("%1..%2").arg(at.x()).arg(at.x() + w->width()) + in +
                           QStringLiteral("width %1").arg(a->width());
                break;
            }
            if (a == viewport)
                break;
            if (at.y() < 0 || at.y() + w->height() > a->height()) {
                bad << name + QStringLiteral("%1..%2 down").arg(at.y()).arg(at.y() + w->height()) + in +
                           QStringLiteral("height %1").arg(a->height());
                break;
            }
        }
    }
    return bad;
}
