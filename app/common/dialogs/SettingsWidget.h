#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QWidget>

class QDialog;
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
    QDialog *languageSelectDialog() const { return languageDialog; }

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
    QDialog *languageDialog = nullptr;
};
