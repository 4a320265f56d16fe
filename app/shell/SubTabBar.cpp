/*
 * Shows one closable tab per opened table behind a home tab at index 0 and turns tab bar events
 * into signals that carry the tab's text. Close buttons hold the index of their tab, so each
 * removal or move is followed by rebindCloseButtons. The names list runs beside the tabs:
 * addTableTab and removeTableTab change both, and containsTable and tableNames read only the list.
 */
#include "shell/SubTabBar.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QIcon>
#include <QPushButton>
#include <QVariant>

namespace {
// Up to six significant digits without trailing zeros: 230.0 gives "230" and 0.5 gives "0.5".
QString g(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

SubTabBar::SubTabBar(const double &cornerRadius, const double &leftBorderWidth, const double &leftMargin,
                     const double &rightMargin, QWidget *parent)
    : QTabBar(parent)
{
    setFixedHeight(LenConverter::iniRemToPx(30));
    setExpanding(false);
    setMovable(false);
    setElideMode(Qt::ElideMiddle);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setDrawBase(false);
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    applyFontHinting(this);

    const double s = LenConverter::iniRemToPx(14);
    const double w = LenConverter::iniRemToPx(230);
    const double h = LenConverter::iniRemToPx(29);
    // The top margin is the difference of the two converted heights, not a converted 1, so that
    // margin and tab height add up to iniRemToPx(30) despite any rounding.
    const double t = LenConverter::iniRemToPx(30) - LenConverter::iniRemToPx(29);
    const QString b = g(leftBorderWidth);
    setStyleSheet(QStringLiteral("SubTabBar{font-size: ") + g(s)
                  + QStringLiteral("px;background-color: #EEEEEE;border: 1px solid #ececec;}SubTabBar::tab{min-width: ")
                  + g(w) + QStringLiteral("px;max-width: ") + g(w) + QStringLiteral("px;height: ") + g(h)
                  + QStringLiteral("px;margin-top: ") + g(t)
                  + QStringLiteral("px;margin-bottom: 0px;margin-left: ") + g(leftMargin)
                  + QStringLiteral("px; margin-right: ") + g(rightMargin)
                  + QStringLiteral("px;padding-top: 0px; padding-bottom: 0px;padding-left: 0px; padding-right: 0px;"
                                   "border-top-left-radius: ")
                  + g(cornerRadius) + QStringLiteral("px;border-top-right-radius: ") + g(cornerRadius)
                  + QStringLiteral("px;color: #8C8C8C;background-color: #EEEEEE;border: 1px solid #ececec;border-left:")
                  + b
                  + QStringLiteral(" px solid #ececec;}SubTabBar::tab:selected, SubTabBar::tab:hover{border: 1px solid "
                                   "#ececec;border-left:")
                  + b + QStringLiteral(" px solid #ececec;background-color: #FFFFFF;color: #404040;}"
                                       "SubTabBar::tab:!selected{border: 1px solid #dfdfdf;border-left:")
                  + b + QStringLiteral(" px solid #ececec;color: #404040;}"));

    connect(this, &QTabBar::tabMoved, this, &SubTabBar::onTabMoved);
    // QTabBar also emits currentChanged when the first tab goes into an empty bar, so adding the
    // home tab already runs onTabChanged.
    connect(this, &QTabBar::currentChanged, this, &SubTabBar::onTabChanged);
    connect(this, &QTabBar::tabCloseRequested, this, &SubTabBar::onTabCloseRequested);
}

int SubTabBar::addTableTab(const QString &name, const QString &iconPath)
{
    names << name;
    const int index = addTab(name);
    setTabToolTip(index, name);
    setTabData(index, QVariant(name));

    QPushButton *close = createPushButton(20, 20, QString());
    applyImageButtonStyle(close, QStringLiteral(":/common/Images/close_grey.svg"),
                          QStringLiteral(":/common/Images/close.svg"), QStringLiteral(":/common/Images/close.svg"), 0,
                          0);
    setTabButton(index, QTabBar::RightSide, close);
    // The index is captured by value and is right only until tabs shift; rebindCloseButtons then
    // replaces this connection.
    connect(close, &QPushButton::clicked, this, [this, index] { emit tabCloseRequested(index); });

    // Selecting the new tab emits currentChanged at once, so tabClicked goes out before this
    // method returns. The name is already in the list by then, but the icon is not yet set.
    setCurrentIndex(index);
    if (!iconPath.isEmpty())
        setTabIcon(index, QIcon(iconPath));
    return index;
}

void SubTabBar::removeTableTab(const QString &name)
{
    names.removeOne(name);
    // Starts at 1 so that a table with the same text as the home tab can't remove it.
    for (int i = 1; i < count(); ++i) {
        if (tabText(i) == name) {
            removeTab(i);
            break;
        }
    }
    // With tabs 0 to 3, removing tab 1 moves tabs 2 and 3 to 1 and 2 while their buttons still
    // report 2 and 3.
    rebindCloseButtons();
}

void SubTabBar::rebindCloseButtons()
{
    for (int i = 0; i < count(); ++i) {
        auto *button = qobject_cast<QPushButton *>(tabButton(i, QTabBar::RightSide));
        // A tab without a push button on its right side is passed over.
        if (!button)
            continue;
        // Drops the old connection first, or one click would report both the old and the new
        // index.
        disconnect(button, nullptr, this, nullptr);
        connect(button, &QPushButton::clicked, this, [this, i] { emit tabCloseRequested(i); });
    }
}

void SubTabBar::setCurrentTableTab(const QString &name)
{
    for (int i = 1; i < count(); ++i) {
        if (tabText(i) == name) {
            setCurrentIndex(i);
            return;
        }
    }
}

bool SubTabBar::containsTable(const QString &name) const
{
    return names.contains(name, Qt::CaseSensitive);
}

void SubTabBar::showHomeTab()
{
    setCurrentIndex(0);
}

QStringList SubTabBar::tableNames() const
{
    return names;
}

void SubTabBar::onTabChanged(int indx)
{
    // QTabBar reports -1 when no tab is left.
    if (indx < 0)
        return;
    if (indx == 0)
        emit homeTabClicked(tabText(0));
    else
        emit tabClicked(tabText(indx));
}

void SubTabBar::onTabCloseRequested(int indx)
{
    // The tab stays in place here; the receiver gets its text, which is also what removeTableTab
    // searches by.
    emit tabAboutToClose(tabText(indx), false);
}

void SubTabBar::onTabMoved()
{
    rebindCloseButtons();
}
