#include "binding/sections/RowHeight.h"

#include <QComboBox>

// Looks an entry up by its text: ratio 3 searches for "3X".
void selectRowHeight(QComboBox* box, int ratio)
{
    const int index = box->findText(QString("%1X").arg(ratio));
    if (index >= 0)
        box->setCurrentIndex(index);
}
