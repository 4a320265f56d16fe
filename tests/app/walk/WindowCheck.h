#pragma once

// Looks at a window as a user would: every picture it shows is there, no
// label or button is narrower than its text, no field is too low for its
// text. Used by the every-page test and the operator walk.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace walk {

inline QString widgetName(const QWidget *w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow() || !p->parentWidget()) {
            name = QString::fromLatin1(p->metaObject()->className()) + QStringLiteral(" > ") + name;
            break;
        }
    }
    return name;
}

// The width the text needs in the widget's font, longest line of a
// multi-line text; mnemonic ampersands take no room.
inline int textWidth(const QWidget *w, QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Every resource picture a style sheet names.
inline void checkStyleSheet(const QWidget *w, QStringList *problems)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*["']?([^"'\)]+)["']?\s*\))"));
    auto m = url.globalMatch(w->styleSheet());
    while (m.hasNext()) {
        const QString path = m.next().captured(1).trimmed();
        if (path.startsWith(QLatin1Char(':')) && !QFile::exists(path))
            *problems << widgetName(w) + QStringLiteral(": no picture ") + path;
    }
}

// True inside a scroll area's viewport or a widget that scrolls its row of
// children (such as the ribbon): there, reaching outside is scrolling.
inline bool scrolls(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p) || p->property("scrollsChildren").toBool())
            return true;
    }
    return false;
}

inline void checkWidget(QWidget *w, QStringList *problems)
{
    checkStyleSheet(w, problems);
    // A child cut off by its parent's edge is not wholly seen.
    if (QWidget *p = w->parentWidget(); p && !w->isWindow() && !scrolls(w)) {
        const QRect inParent = w->geometry();
        if (!p->rect().adjusted(-1, -1, 1, 1).contains(inParent))
            *problems << widgetName(w) + QStringLiteral(": %1,%2 %3x%4 is cut off by its parent's %5x%6")
                                             .arg(inParent.x())
                                             .arg(inParent.y())
                                             .arg(inParent.width())
                                             .arg(inParent.height())
                                             .arg(p->width())
                                             .arg(p->height());
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->icon().isNull() && (b->iconSize().width() > b->width() + 1 || b->iconSize().height() > b->height() + 1))
            *problems << widgetName(w) + QStringLiteral(": a %1x%2 icon on a %3x%4 button")
                                             .arg(b->iconSize().width())
                                             .arg(b->iconSize().height())
                                             .arg(b->width())
                                             .arg(b->height());
    }
    const int slack = 1;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (!b->icon().isNull() && b->icon().pixmap(QSize(16, 16)).isNull())
            *problems << widgetName(w) + QStringLiteral(": its icon has no picture");
        if (!b->text().isEmpty() && b->width() > 0) {
            int room = b->contentsRect().width();
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
                room -= b->iconSize().width() + 8; // the indicator
            } else if (auto *tb = qobject_cast<QToolButton *>(w)) {
                if (tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tb->icon().isNull())
                    room -= tb->iconSize().width();
            } else if (!b->icon().isNull()) {
                room -= b->iconSize().width();
            }
            const int need = textWidth(w, b->text());
            if (need > room + slack)
                *problems << widgetName(w) + QStringLiteral(": \"%1\" needs %2 px, has %3").arg(b->text()).arg(need).arg(room);
        }
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->pixmap() && l->pixmap()->isNull())
            *problems << widgetName(w) + QStringLiteral(": its picture is missing");
        if (l->movie() && !l->movie()->isValid())
            *problems << widgetName(w) + QStringLiteral(": its animation is missing");
        const QString text = l->text();
        const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!text.isEmpty() && !rich && !l->wordWrap() && l->width() > 0) {
            const int margins = 2 * l->margin() + qMax(0, l->indent());
            const int room = l->contentsRect().width() - margins;
            const int need = textWidth(w, text);
            if (need > room + slack)
                *problems << widgetName(w) + QStringLiteral(": \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room);
        }
    }
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            const int need = textWidth(w, bar->tabText(i));
            if (bar->isTabVisible(i) && bar->tabRect(i).width() < need)
                *problems << widgetName(w) + QStringLiteral(": tab \"%1\" needs %2 px, has %3")
                                                 .arg(bar->tabText(i))
                                                 .arg(need)
                                                 .arg(bar->tabRect(i).width());
        }
    }
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) {
        // A field lower than a line of its text shows nothing readable.
        if (w->height() < w->fontMetrics().height())
            *problems << widgetName(w) + QStringLiteral(": %1 px high for a %2 px line").arg(w->height()).arg(w->fontMetrics().height());
    }
}

// Siblings laid out over each other hide each other's text. Masks and
// overlays that are meant to cover (no layout places them) are left alone.
inline void checkOverlaps(QWidget *parent, QStringList *problems)
{
    QLayout *layout = parent->layout();
    if (!layout || qobject_cast<QStackedLayout *>(layout))
        return;
    QList<QWidget *> placed;
    for (QWidget *c : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isVisible() && !c->isWindow() && layout->indexOf(c) >= 0)
            placed << c;
    }
    // Widgets of nested layouts are direct children too.
    for (QLayout *l : parent->findChildren<QLayout *>()) {
        for (int i = 0; i < l->count(); ++i) {
            QWidget *c = l->itemAt(i)->widget();
            if (c && c->parentWidget() == parent && c->isVisible() && !placed.contains(c))
                placed << c;
        }
    }
    // Only the controls that show text or a picture: containers may share
    // room with a mask or a flowing neighbour on purpose.
    placed.erase(std::remove_if(placed.begin(), placed.end(),
                                [](QWidget *c) {
                                    return !(qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c)
                                             || qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c)
                                             || qobject_cast<QAbstractSpinBox *>(c));
                                }),
                 placed.end());
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = i + 1; j < placed.size(); ++j) {
            const QRect overlap = placed[i]->geometry().intersected(placed[j]->geometry());
            if (overlap.width() > 2 && overlap.height() > 2)
                *problems << widgetName(placed[i]) + QStringLiteral(" and ") + widgetName(placed[j])
                                 + QStringLiteral(" overlap by %1x%2").arg(overlap.width()).arg(overlap.height());
        }
    }
}

// Every widget of the window that the user can see.
inline QStringList problemsOf(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> all{window};
    all += window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisible() || (w != window && w->window() != window))
            continue;
        // Outside its window's area: scrolled away, not seen.
        const QRect onWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!onWindow.intersects(window->rect()))
            continue;
        checkWidget(w, &problems);
        // In the dialogs, laid out by the standard layouts; the pages' tile
        // flows and stacked ribbon rows share room by design.
        if (qobject_cast<QDialog *>(window))
            checkOverlaps(w, &problems);
    }
    problems.removeDuplicates();
    return problems;
}

// The window's picture under <dir>/<name>.png.
inline QString saveShot(QWidget *window, const QString &dir, const QString &name)
{
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    window->grab().save(path);
    return path;
}

} // namespace walk
