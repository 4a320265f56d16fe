/*
 * Builds a dialog around a tablet drawing area and hands out its canvas as the signature. The
 * buttons and the check box act directly on the tablet or close the dialog; the caller reads
 * pixmap() after exec() while the dialog still exists.
 */
#include "properties/sources/SignatureDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/UIFormat.h"
#include "pavo/LenConverter.h"
#include "properties/sources/TabletWidget.h"

namespace {
// Gives the three buttons the same look and size; the parent owns the returned button.
QPushButton* comboStyleButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    UIFormat::applyBorderImageButtonStyle(button, QStringLiteral(":/comboBox/Images/combBoxNormal.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxHover.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxPressed.png"), 1, 3);
    button->setFixedSize(LenConverter::iniRemToPxSz(100, 24));
    return button;
}
} // namespace

SignatureDlg::SignatureDlg(int itemWidth, int itemHeight)
    : QDialog(nullptr), m_itemWidth(itemWidth), m_itemHeight(itemHeight)
{
    // The class name as selector keeps the background image off the child widgets.
    setStyleSheet(QStringLiteral("SignatureDlg{border-image: url(:/welcome/Images/widget_background.png);}"));
    setWindowTitle(tr("Signature Capture"));
    // Created before the connections below, which need it as receiver.
    m_tablet = new TabletWidget(this, itemWidth, itemHeight);
    m_clearButton = comboStyleButton(tr("Clear"), this);
    m_pressureCheck = new QCheckBox(tr("Pen Pressure"), this);
    // Set before stateChanged is connected, so this does not reach the tablet; only later changes
    // do.
    m_pressureCheck->setChecked(true);
    UIFormat::applyCheckBoxStyle(m_pressureCheck, 20);
    m_confirmButton = comboStyleButton(tr("Confirm"), this);
    // Lets the Enter key confirm.
    m_confirmButton->setDefault(true);
    m_cancelButton = comboStyleButton(tr("Cancel"), this);

    auto* main = new QVBoxLayout(this);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_clearButton);
    topRow->addWidget(m_pressureCheck);
    main->addLayout(topRow);
    main->addWidget(m_tablet);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_confirmButton);
    bottomRow->addWidget(m_cancelButton);
    main->addLayout(bottomRow);

    connect(m_clearButton, &QPushButton::clicked, m_tablet, &TabletWidget::clear);
    connect(m_pressureCheck, &QCheckBox::stateChanged, this,
            [this](int state) { m_tablet->setPressureEnabled(state == Qt::Checked); });
    connect(m_confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns the canvas whether or not the dialog was accepted, so the caller has to check the result
// of exec() first. Parts without strokes are transparent, as TabletWidget::clear() leaves them.
QPixmap SignatureDlg::pixmap() const { return m_tablet->canvas(); }
