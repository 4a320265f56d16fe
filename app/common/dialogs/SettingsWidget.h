#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QWidget>

class LanguageSelectDlg;
class QLayout;
class SettingsButton;

// The "Settings" page: a row of large tiles, "Language" opening the
// language dialog and "Update" the update dialog.
class SettingsWidget : public QWidget
{
    Q_OBJECT
public:
    // tileLayout: the layout the tiles flow in, made by the caller above
    // (the flow layout lives above this floor); a row when none is given.
    explicit SettingsWidget(QWidget *parent = nullptr, QLayout *tileLayout = nullptr);
    ~SettingsWidget() override;

    void showUpdateAvailable();

    SettingsButton *languageButton() const { return languageTile; }
    SettingsButton *updateButton() const { return updateTile; }
    LanguageSelectDlg *languageSelectDialog() const { return languageDialog; }
    // What the update check sends; the application identity lives above.
    void setProductIdentifier(const QString &identifier) { productIdentifier = identifier; }

signals:
    // Declared for the controller to connect; the page never emits it.
    void signalType(MENU_SIGNAL_TYPE type);

public slots:
    void onClickedLanguage();
    void onClickedUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingsButton *languageTile = nullptr;
    SettingsButton *updateTile = nullptr;
    LanguageSelectDlg *languageDialog = nullptr;
    QString productIdentifier;
};
