#pragma once

// Looks at a window as a user would: every picture it shows is there, no
// label or button is narrower than its text, no field is too low for its
// text. Used by the every-page test and the operator walk.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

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

inline void inspectWidget(QWidget *w, QStringList *problems)
{
    checkStyleSheet(w, problems);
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

// Every widget of the window that the user can see.
inline QStringList inspect(QWidget *window)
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
        inspectWidget(w, &problems);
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
