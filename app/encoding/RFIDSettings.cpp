#include "encoding/RFIDSettings.h"

#include <QVBoxLayout>

#include "encoding/MagStripeBatchDlg.h"
#include "encoding/MagStripeDlg.h"
#include "encoding/NoContactDlg.h"

RFIDSettings::RFIDSettings(QWidget* parent)
    : EncodingSettingsPanel(parent)
    , m_batchPage(new MagStripeBatchDlg(this))
    , m_magPage(new MagStripeDlg(this))
    , m_uidPage(new NoContactDlg(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_batchPage);
    layout->addWidget(m_magPage);
    layout->addWidget(m_uidPage);
}

void RFIDSettings::prepareEncoding(WorkSpace* workSpace)
{
    m_batchPage->setWorkSpace(workSpace);
    m_batchPage->refreshFromDatabase();
    m_magPage->setWorkSpace(workSpace);
    m_uidPage->setWorkSpace(workSpace);
    m_uidPage->refreshFromDatabase();
}

void RFIDSettings::finishEncoding()
{
    m_magPage->syncTracksToCard();
}
