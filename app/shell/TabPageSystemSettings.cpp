/*
 * Builds a fixed header for the settings page: logo, title and hint side by side in one grid row,
 * with spacing above and below. Only the title label is kept as a member, because titleLabel hands
 * it out.
 */
#include "shell/TabPageSystemSettings.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TabPageSystemSettings::TabPageSystemSettings(QWidget *parent)
    : TabPagePro(parent)
{
    setupUi();
}

void TabPageSystemSettings::setupUi()
{
    setStyleSheet(QStringLiteral("TabPageSystemSettings{border-top:1px solid #E8E8E8;}"));
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(LenConverter::iniRemToPx(30), 0, 0, 0);

    auto *logo = new QLabel;
    logo->setFixedSize(LenConverter::iniRemToPxSz(24, 24));
    // Scales the picture to the fixed label size instead of showing it at its own size.
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/SysSetting/Images/SystemSetting_logo.svg")));

    title = new QLabel(tr("System setting"));
    title->setFixedHeight(LenConverter::iniRemToPx(30));
    applyFontHinting(title);
    // Appended to the label's present style sheet, so that rules already set on it are kept.
    title->setStyleSheet(title->styleSheet() + QStringLiteral("QLabel{color: #404040;font-size: ")
                         + LenConverter::iniRemToStrPx(20) + QStringLiteral("px;}"));

    // The hint line is placed right of the title, so it shows.
    auto *hint = new QLabel(tr("Here you can do some user preferences on the system"));
    hint->setStyleSheet(QStringLiteral("QLabel{color: #8C8C8C;font-size: ") + LenConverter::iniRemToStrPx(14)
                        + QStringLiteral("px;}"));
    applyFontHinting(hint);

    grid->addWidget(logo, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(hint, 0, 2);
    column->addSpacing(LenConverter::iniRemToPx(60));
    // Nesting the grid in the column makes header the parent of the three labels, which were
    // created without one.
    column->addLayout(grid);
    column->addSpacing(LenConverter::iniRemToPx(51));
    addWidget(header);
}
