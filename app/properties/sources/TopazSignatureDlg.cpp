#include "properties/sources/TopazSignatureDlg.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoLineEdit.h"

TopazSignatureDlg::TopazSignatureDlg(int itemWidth, int itemHeight, std::unique_ptr<SignaturePadControl> control,
                                     QWidget* parent)
    : QDialog(parent), m_itemWidth(itemWidth), m_itemHeight(itemHeight), m_control(std::move(control))
{
    setWindowTitle(tr("Signature Capture"));
    setWindowFlags(Qt::WindowCloseButtonHint);
    setMinimumWidth(itemWidth + LenConverter::iniRemToPx(250));
    setFixedHeight(itemHeight + LenConverter::iniRemToPx(160));

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The pad's own area; the control draws the live signature on the pad.
    auto* padArea = new QWidget(this);
    padArea->setMinimumSize(qMax(0, itemWidth), qMax(0, itemHeight));
    top->addWidget(padArea, 1);
    if (m_control) {
        m_control->setTabletType(6);
        m_control->setTabletState(1);
    }

    auto* column = new QVBoxLayout;
    m_group = new PavoButtonGroup(1, 1.0, QSizeF(-1, -1), 0, 0, nullptr);
    m_startButton = m_group->addTextButton(tr("Start"));
    m_stopButton = m_group->addTextButton(tr("Stop"));
    m_group->setChecked(0, true);
    m_clearButton = createAccentButton(90, 30, 14, tr("Clear"));
    m_penWidthEdit = new PavoLineEdit(QString(), Qt::AlignHCenter, 1, this);
    m_penWidthEdit->setContent(m_penWidth);
    const QSize fixed = LenConverter::iniRemToPxSz(85, 30);
    for (QWidget* w : {static_cast<QWidget*>(m_startButton), static_cast<QWidget*>(m_stopButton),
                       static_cast<QWidget*>(m_clearButton), static_cast<QWidget*>(m_penWidthEdit)})
        w->setFixedSize(fixed);
    column->addWidget(m_startButton);
    column->addWidget(m_stopButton);
    column->addSpacing(LenConverter::iniRemToPx(10));
    column->addWidget(m_clearButton);
    column->addSpacing(LenConverter::iniRemToPx(10));
    column->addWidget(new PavoLabel(tr("pen width:"), 1, this));
    column->addWidget(m_penWidthEdit);
    column->addStretch();
    top->addLayout(column);
    main->addLayout(top);

    main->addSpacing(LenConverter::iniRemToPx(10));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setAlignment(Qt::AlignBottom);
    bottom->addStretch();
    m_cancelButton = createAccentButton(90, 30, 14, tr("Cancel"));
    m_okButton = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#138765"), QStringLiteral("#13b585"),
                                      QStringLiteral("#08a174"), QStringLiteral("#FFFFFF"), 3);
    bottom->addWidget(m_cancelButton);
    bottom->addWidget(m_okButton);
    main->addLayout(bottom);

    connect(m_startButton, &QPushButton::clicked, this, [this] {
        if (m_control)
            m_control->setTabletState(1);
    });
    connect(m_stopButton, &QPushButton::clicked, this, [this] {
        if (m_control)
            m_control->setTabletState(0);
    });
    connect(m_penWidthEdit, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int width = m_penWidthEdit->text().toInt(&ok, 10);
        m_penWidth = ok ? width : 0;
    });
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        if (m_control)
            m_control->clearTablet();
    });
    connect(m_okButton, &QPushButton::clicked, this, &TopazSignatureDlg::onOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TopazSignatureDlg::~TopazSignatureDlg() { delete m_group; }

void TopazSignatureDlg::onOk()
{
    if (!m_control) {
        reject();
        return;
    }
    m_control->setTabletState(0);
    m_control->setImagePenWidth(m_penWidth);
    m_control->bitMapBufferWrite();
    const QByteArray bytes = m_control->getBitmapBufferBytes();
    m_signatureImage.loadFromData(bytes);
    m_control->bitMapBufferClose();
    // Bytes that are no image would wipe the item's picture: keep it.
    if (m_signatureImage.isNull()) {
        qDebug() << "signature pad: the image buffer could not be decoded," << bytes.size() << "bytes";
        reject();
        return;
    }
    accept();
}
