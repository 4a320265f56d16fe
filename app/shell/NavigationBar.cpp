#include "shell/NavigationBar.h"

#include "shell/AppEnvironment.h"
#include "shell/DragListItem.h"
#include "shell/NavigationButton.h"
#include "shell/NavigationListWidget.h"

#include "common/settings/ConfigSettings.h"
#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
struct Page
{
    const char *key;
    const char *text;
    const char *icon;
};

const Page kPages[] = {
    {"Print_Card", QT_TRANSLATE_NOOP("NavigationBar", "Print Card"), ":/navigationBar/Images/Nav_Print.svg"},
    {"Create_Card", QT_TRANSLATE_NOOP("NavigationBar", "Create Card"), ":/navigationBar/Images/Nav_Manage.svg"},
    {"Database", QT_TRANSLATE_NOOP("NavigationBar", "Database"), ":/navigationBar/Images/Nav_Database.svg"},
    {"Settings", QT_TRANSLATE_NOOP("NavigationBar", "Settings"), ":/navigationBar/Images/Nav_settings.svg"},
    {"Help", QT_TRANSLATE_NOOP("NavigationBar", "Help"), ":/navigationBar/Images/Nav_Help.svg"},
};

const Page *pageOf(const QString &key)
{
    for (const Page &p : kPages) {
        if (key == QLatin1String(p.key))
            return &p;
    }
    return nullptr;
}

double expandedWidthRem()
{
    switch (AppEnvironment::languageIndex()) {
    case 3: return 170;
    case 4:
    case 5: return 190;
    default: return 150;
    }
}
} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    initHeader();
    initNavigationList();
    m_mainLayout->addStretch(1);
}

QStringList NavigationBar::defaultOrder()
{
    QStringList keys;
    for (const Page &p : kPages)
        keys << QString::fromLatin1(p.key);
    return keys;
}

void NavigationBar::initHeader()
{
    setStyleSheet(QStringLiteral("NavigationBar{background-color: #227547; border: none;}"));
    m_mainLayout->addSpacing(LenConverter::iniRemToPx(15));

    m_logoBox = new QWidget;
    m_logoBox->setFixedSize(LenConverter::iniRemToPxSz(77, 46));
    auto *logoLayout = new QVBoxLayout(m_logoBox);
    logoLayout->setSpacing(0);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->setAlignment(Qt::AlignHCenter);
    m_logo = new QLabel;
    m_logo->setFixedSize(LenConverter::iniRemToPxSz(77, 46));
    m_logo->setScaledContents(true);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/navigationBar/Images/Nav_logo.png"))
                          .scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logoLayout->addWidget(m_logo);
    m_mainLayout->addWidget(m_logoBox);
    m_mainLayout->addStretch(0);
    m_mainLayout->setAlignment(m_logoBox, Qt::AlignHCenter);

    m_mainLayout->addSpacing(LenConverter::iniRemToPx(15));
    m_title = new QLabel(tr("Plaquette"));
    applyFontHinting(m_title);
    applyLabelStyle(m_title, 16, QStringLiteral("#FFFFFF"));
    m_mainLayout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_mainLayout->addSpacing(LenConverter::iniRemToPx(24));

    m_buttonRow = new QHBoxLayout;
    m_button = new NavigationButton(QString(), QStringLiteral(":/navigationBar/Images/Nav_Scale.svg"));
    m_buttonRow->addWidget(m_button);

    m_animation = new QPropertyAnimation(this, "m_expandWidth", this);
    m_animation->setDuration(300);
    m_animation->setEasingCurve(QEasingCurve::Linear);

    setExpandWidth(LenConverter::iniRemToPx(expandedWidthRem()));
    m_collapsedWidth = LenConverter::iniRemToPx(60);
    m_expandedWidth = m_expandWidth;

    connect(m_button, &QToolButton::clicked, this, &NavigationBar::toggleExpanded);
    connect(m_animation, &QPropertyAnimation::finished, this, &NavigationBar::animationFinished);
}

void NavigationBar::initNavigationList()
{
    m_list = new NavigationListWidget;
    if (programSettings.navList.size() < 5)
        programSettings.navList = defaultOrder();
    expand();
    m_mainLayout->addWidget(m_list, 0, Qt::AlignHCenter);
    m_mainLayout->addStretch(10);
    m_mainLayout->addLayout(m_buttonRow);
    m_mainLayout->setAlignment(m_buttonRow, Qt::AlignHCenter);
    connect(m_list, &QListWidget::currentItemChanged, this, &NavigationBar::onChangeNavigationListWidget);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int) { m_currentRow = m_list->currentIndex().row(); });
}

void NavigationBar::setLogo(double labelWidth, double labelHeight, double boxWidth, const QString &picture)
{
    m_logo->setFixedSize(LenConverter::iniRemToPxSz(labelWidth, labelHeight));
    m_logoBox->setFixedWidth(LenConverter::iniRemToPx(boxWidth));
    m_logo->setPixmap(QPixmap(picture).scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void NavigationBar::clearNavigationList()
{
    const bool wasBlocked = m_list->blockSignals(true);
    for (int i = m_list->count() - 1; i >= 0; --i)
        delete m_list->takeItem(i);
    m_list->blockSignals(wasBlocked);
}

void NavigationBar::fillList(bool expanded)
{
    if (expanded) {
        setLogo(77, 46, 77, QStringLiteral(":/navigationBar/Images/Nav_logo.png"));
        m_title->setText(tr("Plaquette"));
    } else {
        setLogo(50, 29, 60, QStringLiteral(":/navigationBar/Images/Nav_UnExpand_Logo.png"));
        m_title->setText(QString());
    }
    clearNavigationList();
    const QStringList order = programSettings.navList;
    for (const QString &key : order) {
        const Page *page = pageOf(key);
        if (!page)
            continue;
        const QString text = tr(page->text);
        const QString icon = QString::fromLatin1(page->icon);
        if (expanded)
            m_list->addNavigationItem(text, icon, key, QString(), false);
        else
            m_list->addNavigationItem(QString(), icon, key, text, true);
    }
    if (QListWidgetItem *item = m_list->item(m_currentRow)) {
        m_list->setCurrentItem(item);
        if (QWidget *row = m_list->itemWidget(item))
            m_currentKey = row->objectName();
    }
}

void NavigationBar::expand()
{
    m_expanded = true;
    fillList(true);
    m_animation->setDirection(QAbstractAnimation::Forward);
    m_animation->setStartValue(m_collapsedWidth);
    m_animation->setEndValue(m_expandedWidth);
    emit animationStarted();
    m_animation->start();
}

void NavigationBar::collapse()
{
    m_expanded = false;
    fillList(false);
    m_animation->setDirection(QAbstractAnimation::Backward);
    m_animation->setStartValue(m_collapsedWidth);
    m_animation->setEndValue(m_expandedWidth);
    emit animationStarted();
    m_animation->start();
}

void NavigationBar::toggleExpanded()
{
    if (m_expanded)
        collapse();
    else
        expand();
}

void NavigationBar::setExpandWidth(double width)
{
    m_expandWidth = width;
    setFixedWidth(int(width));
    emit expandWidthChanged();
}

void NavigationBar::onChangeNavigationListWidget(QListWidgetItem *current, QListWidgetItem *)
{
    QWidget *row = current ? m_list->itemWidget(current) : nullptr;
    if (!row)
        return;
    m_previousKey = m_currentKey;
    m_currentKey = row->objectName();
    emit navigationTextChanged(m_currentKey);
}

void NavigationBar::setCurrentNavigation(const QString &key)
{
    const bool wasBlocked = blockSignals(true);
    m_previousKey = m_currentKey;
    for (int i = 0; i < m_list->count(); ++i) {
        QWidget *row = m_list->itemWidget(m_list->item(i));
        if (row && row->objectName() == key)
            m_list->setCurrentRow(i);
    }
    blockSignals(wasBlocked);
}

void NavigationBar::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
