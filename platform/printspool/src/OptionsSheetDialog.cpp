#include "printspool/Spooler.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace printspool {

bool OptionsSheetDialog::exec(QWidget* owner, const QString& printer, ColourSupport support, DevMode* mode)
{
    if (!mode)
        return false;
    QDialog sheet(owner);
    sheet.setWindowTitle(QDialog::tr("%1 Properties").arg(printer));
    auto* form = new QFormLayout(&sheet);
    auto* copies = new QSpinBox(&sheet);
    copies->setRange(1, 32767);
    copies->setValue(qMax<int>(1, mode->dmCopies));
    form->addRow(QDialog::tr("Copies:"), copies);
    auto* black = new QCheckBox(QDialog::tr("Print black elements on the black panel"), &sheet);
    black->setChecked(mode->blackPanel);
    form->addRow(black);
    const QString colourKey = QStringLiteral("print-color-mode");
    auto* colour = new QCheckBox(QDialog::tr("Print in colour"), &sheet);
    colour->setObjectName(QStringLiteral("colourBox"));
    const bool greyOnly = support == ColourSupport::GreyOnly;
    colour->setChecked(!greyOnly && mode->options.value(colourKey) != QLatin1String("monochrome"));
    colour->setEnabled(!greyOnly);
    form->addRow(colour);
    if (greyOnly) {
        auto* why = new QLabel(QDialog::tr("This printer prints in grey only."), &sheet);
        why->setObjectName(QStringLiteral("colourReason"));
        form->addRow(why);
    }
    if (mode->dmPaperWidth > 0 && mode->dmPaperLength > 0) {
        form->addRow(QDialog::tr("Paper:"), new QLabel(QStringLiteral("%1 x %2 mm")
                                                            .arg(mode->dmPaperWidth / 10.0)
                                                            .arg(mode->dmPaperLength / 10.0),
                                                        &sheet));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    form->addRow(buttons);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    mode->dmCopies = qint16(copies->value());
    mode->blackPanel = black->isChecked();
    mode->options.insert(colourKey, colour->isChecked() ? QStringLiteral("color") : QStringLiteral("monochrome"));
    return true;
}

OptionsSheet* systemOptionsSheet()
{
    static OptionsSheetDialog sheet;
    return &sheet;
}

} // namespace printspool
