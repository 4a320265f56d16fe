#include "clientinfo/chooser/DBConnectDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"

DBConnectDlg::DBConnectDlg(QWidget* parent)
    : QDialog(parent)
    , m_setDatabaseBtn(createAccentButton(95, 35, 14, tr("Set Database")))
{
    m_setDatabaseBtn->setObjectName(QStringLiteral("setDatabaseButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_setDatabaseBtn, 0, Qt::AlignCenter);
    connect(m_setDatabaseBtn, &QPushButton::clicked, this, &DBConnectDlg::on_m_setDatabaseBtnClicked);
}

void DBConnectDlg::on_m_setDatabaseBtnClicked() { emit setdatabaseRequested(); }
