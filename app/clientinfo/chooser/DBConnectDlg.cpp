#include "clientinfo/chooser/DBConnectDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"

DBConnectDlg::DBConnectDlg(QWidget* parent)
    : QDialog(parent)
    , m_setDatabaseBtn(createAccentButton(130, 35, 14, tr("Set Database")))
{
    m_setDatabaseBtn->setObjectName(QStringLiteral("setDatabaseButton"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_setDatabaseBtn);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    connect(m_setDatabaseBtn, &QPushButton::clicked, this, &DBConnectDlg::on_m_setDatabaseBtnClicked);
}

void DBConnectDlg::on_m_setDatabaseBtnClicked() { emit setdatabaseRequested(); }
