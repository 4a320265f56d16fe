#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class SqlConnectDialog;

// Small builders shared by the connection settings pages.
namespace SettingsPageKit
{
QLabel *caption(const QString &text);
QLabel *fieldLabel(const QString &text);
QLineEdit *lineEdit(bool password = false);
QPushButton *browseButton();
// The wizard in use; the pages write only while one exists.
SqlConnectDialog *wizard();
} // namespace SettingsPageKit
