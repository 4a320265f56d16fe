#include "encoding/pages/CpuCardLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

namespace CpuCardLayout {

QLineEdit* addFieldRow(QVBoxLayout* rows, const QString& label)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(LenConverter::iniRemToPx(20));
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("QLabel{font-size:%1px;color:#595959;}").arg(LenConverter::iniRemToStrPx(16)));
    applyFontHinting(caption);
    caption->setFixedWidth(LenConverter::iniRemToPx(100));
    auto* edit = new QLineEdit;
    edit->setFixedSize(LenConverter::iniRemToPxSz(400, 35));
    row->addWidget(caption);
    row->addWidget(edit);
    row->addStretch();
    rows->addLayout(row);
    return edit;
}

void addButtonRow(QVBoxLayout* main, QPushButton* (&buttons)[4], const QString (&texts)[4])
{
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        buttons[i] = createAccentButton(130, 30, 14, texts[i]);
        row->addWidget(buttons[i]);
    }
    row->addStretch(2);
    main->addLayout(row);
}

QVBoxLayout* mainLayout(QWidget* page)
{
    auto* main = new QVBoxLayout(page);
    main->addStretch(2);
    main->setContentsMargins(LenConverter::iniRemToPx(130), 0, 0, 0);
    return main;
}

} // namespace CpuCardLayout
