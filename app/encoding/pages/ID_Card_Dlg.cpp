#include "encoding/pages/ID_Card_Dlg.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "encoding/EncodingMessages.h"
#include "pavo/LenConverter.h"

namespace {

enum Field
{
    Name,
    Gender,
    Nation,
    Birth,
    Address,
    Id,
    Depart,
    Expires
};

int px(double rem)
{
    return LenConverter::iniRemToPx(rem);
}

// Label widths: 70, 110 in German, with the wider labels some languages need.
double labelWidth(int field)
{
    const int language = Tools::languageIndex;
    double width = language == 3 ? 110 : 70;
    if (language == 4 && (field == Nation || field == Birth))
        width = 140;
    if (language == 5 && (field == Nation || field == Birth))
        width = 110;
    if (language == 5 && (field == Depart || field == Address))
        width = 130;
    if ((language == 4 || language == 5) && (field == Id || field == Expires))
        width = 130;
    return width;
}

} // namespace

ID_Card_Dlg::ID_Card_Dlg(QWidget *parent) : QDialog(parent), m_reader(new Card_Encoder_DeCard(this))
{
    const QString captions[8] = {tr("Name"),    tr("Gender"), tr("Nation"), tr("Birth"),
                                 tr("Address"), tr("ID"),     tr("Depart"), tr("Expires")};
    QHBoxLayout *rows[8];
    for (int i = 0; i < 8; ++i) {
        m_labels[i] = new QLabel(captions[i]);
        m_labels[i]->setStyleSheet(
            QStringLiteral("QLabel{font-size:%1px;color:#595959;}").arg(LenConverter::iniRemToStrPx(16)));
        applyFontHinting(m_labels[i]);
        m_labels[i]->setFixedWidth(px(labelWidth(i)));
        m_edits[i] = new QLineEdit;
        m_edits[i]->setReadOnly(true);
        m_edits[i]->setFixedSize(LenConverter::iniRemToPxSz(214, 35));
        rows[i] = new QHBoxLayout;
        if (i != Name && i != Gender)
            rows[i]->setSpacing(px(10));
        rows[i]->addWidget(m_labels[i]);
        rows[i]->addWidget(m_edits[i]);
        rows[i]->addStretch();
    }

    m_photo = new QLabel;
    m_photo->setFixedSize(LenConverter::iniRemToPxSz(151, 149));
    m_photo->setScaledContents(true);
    m_photo->setStyleSheet(
        QStringLiteral("QLabel{  border: 1px solid #dfdfdf; border-radius: 4px; padding: 2px;}"));
    m_photo->setPixmap(QPixmap(QStringLiteral(":/CardEncode/Images/profileBmp.png")).scaled(m_photo->size()));

    auto *main = new QVBoxLayout(this);
    auto *upper = new QHBoxLayout;
    upper->setSpacing(0);
    upper->addWidget(m_photo);
    upper->addSpacing(px(30));
    auto *col1 = new QVBoxLayout;
    col1->addLayout(rows[Name]);
    col1->addLayout(rows[Gender]);
    auto *col2 = new QVBoxLayout;
    col2->addLayout(rows[Birth]);
    col2->addLayout(rows[Nation]);
    upper->addLayout(col1);
    upper->addLayout(col2);
    main->addLayout(upper);

    auto *lower = new QHBoxLayout;
    auto *col3 = new QVBoxLayout;
    col3->addLayout(rows[Address]);
    col3->addSpacing(px(30));
    col3->addLayout(rows[Depart]);
    auto *col4 = new QVBoxLayout;
    col4->addLayout(rows[Id]);
    col4->addSpacing(px(30));
    col4->addLayout(rows[Expires]);
    lower->addLayout(col3);
    lower->addLayout(col4);
    main->addLayout(lower);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_readBtn =
        createColouredButton(90, 30, 14, tr("Read"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                             QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    buttons->addWidget(m_readBtn);
    main->addLayout(buttons);
    connect(m_readBtn, &QPushButton::clicked, this, &ID_Card_Dlg::onClickedRead);
}

void ID_Card_Dlg::onClickedRead()
{
    if (!m_reader->findIdCard()) {
        showStandardWarning(this, tr("Warning"), tr("No Available ID Card!"));
        return;
    }
    if (!m_reader->readIdCard(m_info)) {
        showStandardWarning(this, tr("Warning"), tr("Cannot Read ID Card"));
        return;
    }
    showIdCardInfo();
}

void ID_Card_Dlg::showIdCardInfo()
{
    const QString texts[8] = {m_info.name,    m_info.gender,   m_info.nation,     m_info.birthDate,
                              m_info.address, m_info.idNumber, m_info.department, m_info.validity};
    for (int i = 0; i < 8; ++i)
        m_edits[i]->setText(texts[i]);
    // An undecodable photo leaves the last one shown.
    QImage photo;
    if (photo.loadFromData(m_info.photo))
        m_photo->setPixmap(QPixmap::fromImage(photo).scaled(m_photo->size()));
}

void ID_Card_Dlg::showEvent(QShowEvent *event)
{
    m_reader->openReader(100, 0);
    QDialog::showEvent(event);
}

void ID_Card_Dlg::hideEvent(QHideEvent *event)
{
    m_reader->closeReader();
    QDialog::hideEvent(event);
}
