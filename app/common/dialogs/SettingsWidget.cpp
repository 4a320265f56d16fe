/*
 * Lays out the two tiles in the caller's layout, or in a plain row without one, and opens a modal
 * dialog for each click. The language dialog is made once with the page and reused, while an
 * update dialog is built anew for each click. That one takes the product identifier as it stands
 * at the click, so setProductIdentifier() must be called before it.
 */
#include "common/dialogs/SettingsWidget.h"

#include "common/dialogs/SettingsButton.h"
#include "pavo/LenConverter.h"

#include "common/dialogs/LanguageSelectDlg.h"
#include "common/dialogs/UpdateDialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void initSettingsPageResources()
{
    Q_INIT_RESOURCE(settingspage);
}

SettingsWidget::SettingsWidget(QWidget *parent, QLayout *tileLayout)
    : QWidget(parent)
{
    // Comes before the tiles, whose constructors load their pictures at once and do not retry a
    // path that was not yet registered.
    initSettingsPageResources();
    setStyleSheet(QStringLiteral("SettingsWidget{background-color: #f8fcfa;}"));

    languageTile = new SettingsButton(QStringLiteral(":/Settings/Images/language.svg"), QSize(52, 47),
                                      tr("Language"), tr("Language Setting"));
    updateTile = new SettingsButton(QStringLiteral(":/Settings/Images/update_disable.svg"), QSize(42, 42),
                                    tr("Update"), tr("Update to lastest version."));

    auto *pageLayout = new QVBoxLayout;
    setLayout(pageLayout);

    QLayout *flow = tileLayout;
    if (!flow)
        flow = new QHBoxLayout;
    // Margins and alignment are set on the caller's layout too, replacing its own.
    flow->setContentsMargins(23, 0, 0, 0);
    flow->setAlignment(Qt::AlignHCenter);

    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("containerWidget"));
    container->setStyleSheet(QStringLiteral("QWidget#containerWidget{background-color: #f8fcfa;border: none;}"));
    // The container now owns the layout, so the caller must neither delete it nor pass one already
    // installed elsewhere.
    container->setLayout(flow);
    flow->addWidget(languageTile);
    flow->addWidget(updateTile);

    pageLayout->addSpacing(LenConverter::iniRemToPx(10));
    pageLayout->addWidget(container, 0);
    pageLayout->addStretch();

    connect(languageTile, &SettingsButton::clicked, this, &SettingsWidget::onClickedLanguage);
    connect(updateTile, &SettingsButton::clicked, this, &SettingsWidget::onClickedUpdate);

    languageDialog = new LanguageSelectDlg(this);
}

SettingsWidget::~SettingsWidget()
{
    delete languageDialog;
}

void SettingsWidget::onClickedLanguage()
{
    // The same dialog object is shown again each time, so its selection is refreshed first.
    languageDialog->checkCurrentLanguage();
    languageDialog->exec();
}

void SettingsWidget::onClickedUpdate()
{
    UpdateDialog dialog(productIdentifier, this);
    dialog.exec();
}

void SettingsWidget::showUpdateAvailable()
{
    updateTile->setIconPath(QStringLiteral(":/Settings/Images/update_enable.svg"));
}

void SettingsWidget::paintEvent(QPaintEvent *event)
{
    // A QWidget subclass does not draw its style sheet background by itself; without this the page
    // colour set in the constructor would not appear.
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
