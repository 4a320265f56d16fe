#include "clientinfo/chooser/DatabaseConnectDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

namespace {
const char* const kSelectLocal = ":/CardManagement/Design/Images/CardDesign_Select_Local.svg";
const char* const kUnselectLocal = ":/CardManagement/Design/Images/CardDesign_UnSelect_Local.svg";
const char* const kSelectExternal = ":/CardManagement/Design/Images/CardDesign_Select_External.svg";
const char* const kUnselectExternal = ":/CardManagement/Design/Images/CardDesign_UnSelect_External.svg";

QPushButton* makeTab(const QString& text, const char* icon, bool checked)
{
    auto* b = new QPushButton(text);
    b->setCheckable(true);
    b->setChecked(checked);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(LenConverter::iniRemToPxSz(21, 21));
    b->setFixedHeight(LenConverter::iniRemToPx(60));
    b->setStyleSheet(QStringLiteral("QPushButton{color:#595959;font-size:%1;background:#F2F2F2;border:none;}"
                                    "QPushButton:checked{color:#08A274;border-bottom:2px solid #08A274;"
                                    "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #FFFFFF,stop:1 #E5E5E5);}")
                         .arg(LenConverter::iniRemToStrPx(14)));
    return b;
}
} // namespace

DatabaseConnectDialog::DatabaseConnectDialog(QWidget* parent) : BaseInteractDlg(520, 344, parent, 32)
{
    auto* layout = new QVBoxLayout(centerWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    m_localTab = makeTab(tr("Local database"), kSelectLocal, true);
    m_externalTab = makeTab(tr("External database"), kUnselectExternal, false);
    m_tabs = new QButtonGroup(this);
    m_tabs->setExclusive(true);
    m_tabs->addButton(m_localTab);
    m_tabs->addButton(m_externalTab);
    tabs->addWidget(m_localTab);
    tabs->addWidget(m_externalTab);
    layout->addLayout(tabs);
    layout->addSpacing(LenConverter::iniRemToPx(30));

    m_views = new QStackedWidget;
    auto* local = new QWidget;
    auto* localLayout = new QVBoxLayout(local);
    m_localConnect = createColouredButton(260, 46, 16, tr("Connect to a local database"), QStringLiteral("#08a174"),
                                          QStringLiteral("#13b585"), QStringLiteral("#138765"),
                                          QStringLiteral("#FFFFFF"), 3);
    if (Tools::languageIndex == 4 || Tools::languageIndex == 5)
        m_localConnect->setFixedWidth(LenConverter::iniRemToPx(320));
    localLayout->addWidget(m_localConnect, 0, Qt::AlignCenter);
    m_views->addWidget(local);

    auto* external = new QWidget;
    auto* ext = new QVBoxLayout(external);
    m_connected = new QRadioButton(tr("Select a connected external database"), external);
    m_connected->setChecked(true);
    ext->addWidget(m_connected);
    auto* comboRow = new QHBoxLayout;
    comboRow->addSpacing(LenConverter::iniRemToPx(20));
    m_combo = new QComboBox;
    m_combo->setView(new QListView);
    applyComboBoxStyle(m_combo, 14, LenConverter::iniRemToStrPx(8));
    m_combo->setFixedSize(LenConverter::iniRemToPxSz(468, 28));
    comboRow->addWidget(m_combo);
    comboRow->addStretch();
    ext->addLayout(comboRow);
    ext->addSpacing(LenConverter::iniRemToPx(20));
    m_new = new QRadioButton(tr("New external database"), external);
    ext->addWidget(m_new);
    ext->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_cancel = createAccentButton(90, 30, 14, tr("Cancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addSpacing(LenConverter::iniRemToPx(10));
    ext->addLayout(buttons);
    ext->addSpacing(LenConverter::iniRemToPx(10));
    m_views->addWidget(external);
    layout->addWidget(m_views);

    connect(m_combo, &QComboBox::currentTextChanged, this, &DatabaseConnectDialog::onchangedExternalDbName);
    connect(m_localTab, &QPushButton::clicked, this, &DatabaseConnectDialog::showLocal);
    connect(m_externalTab, &QPushButton::clicked, this, &DatabaseConnectDialog::showExternal);
    connect(m_localConnect, &QPushButton::clicked, this, [this] {
        m_choice = LocalDatabase;
        done(1);
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_connected->isChecked())
            m_choice = ConnectedDatabase;
        else if (m_new->isChecked())
            m_choice = NewDatabase;
        done(1);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void DatabaseConnectDialog::setConnectionNames(const QStringList& names)
{
    m_combo->clear();
    m_combo->addItems(names);
}

void DatabaseConnectDialog::onchangedExternalDbName(const QString& text)
{
    m_name = text;
}

void DatabaseConnectDialog::showLocal()
{
    m_localTab->setIcon(QIcon(QString::fromLatin1(kSelectLocal)));
    m_externalTab->setIcon(QIcon(QString::fromLatin1(kUnselectExternal)));
    m_views->setCurrentIndex(0);
}

void DatabaseConnectDialog::showExternal()
{
    m_externalTab->setIcon(QIcon(QString::fromLatin1(kSelectExternal)));
    m_localTab->setIcon(QIcon(QString::fromLatin1(kUnselectLocal)));
    m_views->setCurrentIndex(1);
    if (m_combo->count() == 0) {
        m_connected->hide();
        m_combo->hide();
        m_new->click();
    }
}
