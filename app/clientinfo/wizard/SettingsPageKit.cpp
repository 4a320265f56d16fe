#include "clientinfo/wizard/SettingsPageKit.h"

#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/style/UIFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace SettingsPageKit
{
QLabel *caption(const QString &text)
{
    auto *l = new QLabel(text);
    UIFormat::applyCaptionLabelStyle(l);
    return l;
}

QLabel *fieldLabel(const QString &text)
{
    auto *l = new QLabel(text);
    UIFormat::applyLabelFontSize(l, 13);
    return l;
}

QLineEdit *lineEdit(bool password)
{
    auto *e = new QLineEdit;
    UIFormat::applyLineEditStyle(e);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton *browseButton()
{
    auto *b = new QPushButton(QStringLiteral("..."));
    UIFormat::applyBorderImageButtonStyle(b, QStringLiteral(":/comboBox/Images/combBoxNormal.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxHover.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxPressed.png"), 1, 3);
    return b;
}

SqlConnectDialog *wizard() { return SqlConnectDialog::current(); }
} // namespace SettingsPageKit
