#pragma once

#include <QString>
#include <QStringList>

#include "common/dialogs/BaseInteractDlg.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// Where the open card takes its records from: the local database, one of
// the external connections already open, or a new external connection.
// exec gives 1 when a choice was confirmed.
class DatabaseConnectDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    enum Choice { LocalDatabase = 0, ConnectedDatabase = 1, NewDatabase = 2 };

    explicit DatabaseConnectDialog(QWidget* parent = nullptr);

    void setConnectionNames(const QStringList& names);
    int choice() const { return m_choice; }
    QString selectedConnectionName() const { return m_name; }

    QPushButton* localTab() const { return m_localTab; }
    QPushButton* externalTab() const { return m_externalTab; }
    QPushButton* localConnectButton() const { return m_localConnect; }
    QRadioButton* connectedRadio() const { return m_connected; }
    QRadioButton* newRadio() const { return m_new; }
    QComboBox* connectionCombo() const { return m_combo; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QStackedWidget* views() const { return m_views; }

public Q_SLOTS:
    void onchangedExternalDbName(const QString& text);

private:
    void showLocal();
    void showExternal();

    int m_choice = 0;
    QString m_name;
    QPushButton* m_localTab;
    QPushButton* m_externalTab;
    QButtonGroup* m_tabs;
    QStackedWidget* m_views;
    QPushButton* m_localConnect;
    QRadioButton* m_connected;
    QRadioButton* m_new;
    QComboBox* m_combo;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
