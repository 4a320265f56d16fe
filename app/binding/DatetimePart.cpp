#include "binding/DatetimePart.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

#include "binding/BarcodeTables.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

DatetimePart::DatetimePart(bool expanded) : AbstractPart(tr("Date Time"), 12, expanded, nullptr, 1)
{
    auto* label = new PavoLabel(tr("Date Time Format"), 0);
    label->setRemSize(23, 2.17);
    formatCombo = new PavoComboBox(1);
    formatCombo->setRemSize(22, 2.17);
    formatCombo->addItems(BarcodeTables::dateFormats());
    addWidget(label);
    addWidget(formatCombo);
}

void DatetimePart::syncFormat(const QString& format)
{
    const QSignalBlocker blocker(formatCombo);
    const int index = formatCombo->findText(format);
    if (index >= 0)
        formatCombo->setCurrentIndex(index);
}
