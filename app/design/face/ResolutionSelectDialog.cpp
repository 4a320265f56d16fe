/*
 * Asks for a resolution through three radio buttons and one spin box. The spin box holds the
 * result in every case: a button's id decides whether its value is filled in and locked or left to
 * the user, and resolution() reads it back. The dialog closes with 1 for Ok and 0 for Cancel, so a
 * caller can tell whether the value was accepted.
 */
#include "design/face/ResolutionSelectDialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

ResolutionSelectDialog::ResolutionSelectDialog(int printerDpi, QWidget* parent)
    : BaseInteractDlg(QSize(300, 300), parent), m_printerDpi(printerDpi)
{
    QWidget* center = centerWidget();
    const int u = LenConverter::iniRemToPx(20.0);
    auto* column = new QVBoxLayout(center);
    column->setContentsMargins(2 * u, u, u, 0);
    column->setSpacing(u / 2);

    column->addWidget(new QLabel(tr("Resolution"), center));
    column->addSpacing(u / 2);

    m_choices = new QButtonGroup(this);
    // The position in this list becomes the button id that updateResolutionValue switches on, so
    // the order here and the cases there must change together.
    const QStringList names = {tr("Printer"), tr("Screen"), tr("Define")};
    for (int id = 0; id < names.size(); ++id) {
        auto* radio = new PavoRadioButton(names.at(id), center);
        m_choices->addButton(radio, id);
        column->addWidget(radio);
    }

    auto* row = new QHBoxLayout;
    m_spinBox = new PavoSpinbox(72, 1200, 1, center);
    m_spinBox->setSuffix(tr(" dpi"));
    m_spinBox->setFixedWidth(LenConverter::remToPx(8.17));
    row->addWidget(m_spinBox);
    auto* range = new QLabel(tr("Range: 72~1200 dpi"), center);
    range->setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: %2;}")
                             .arg(LenConverter::iniRemToPx(12))
                             .arg(QStringLiteral("#8C8C8C")));
    row->addWidget(range);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                           QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    QPushButton* cancel = createAccentButton(90, 30, 14, tr("Cancel"));
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    column->addSpacing(u);

    connect(m_choices, &QButtonGroup::idClicked, this, &ResolutionSelectDialog::updateResolutionValue);
    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });

    // The click comes after the connections, so it checks the first button and also runs the slot;
    // the direct call then sets the same state again.
    m_choices->button(0)->click();
    updateResolutionValue(0);
}

int ResolutionSelectDialog::resolution() const
{
    return m_spinBox->value();
}

// Choosing id 2 only unlocks the box and keeps the value it had. After the screen choice on a 96
// dpi display, for example, the user starts editing from 96.
void ResolutionSelectDialog::updateResolutionValue(int id)
{
    switch (id) {
    case 0:
        m_spinBox->setEnabled(false);
        m_spinBox->setValue(m_printerDpi);
        break;
    case 1:
        m_spinBox->setEnabled(false);
        m_spinBox->setValue(logicalDpiX());
        break;
    case 2:
        m_spinBox->setEnabled(true);
        break;
    default:
        break;
    }
}
