#include "printing/BottomToolPagePrint.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"
#include "printing/page/ScaleSlider.h"

namespace {
QPushButton* makeButton(const QString& text)
{
    return createColouredButton(66, 32, 12, text, QStringLiteral("#f8f8f8"), QStringLiteral("#f9f9f9"),
                                QStringLiteral("#f3f3f3"), QStringLiteral("#404040"), 3);
}
} // namespace

BottomToolPagePrint::BottomToolPagePrint(QWidget* parent) : ZoomBarPanel(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(LenConverter::iniRemToPx(20), 0, 0, LenConverter::iniRemToPx(20));
    m_design = makeButton(tr("Design"));
    m_save = makeButton(tr("Save"));
    m_saveAs = makeButton(tr("Save As"));
    m_zoomIn = makeButton(tr("Zoon In"));
    m_zoomText = makeButton(QStringLiteral("100%"));
    m_zoomOut = makeButton(tr("Zoon Out"));
    layout->addWidget(m_design, 1);
    layout->addWidget(m_save, 1);
    layout->addWidget(m_saveAs, 1);
    layout->addStretch();
    layout->addWidget(m_zoomIn, 2);
    layout->addWidget(m_zoomText, 2);
    layout->addWidget(m_zoomOut, 2);
    layout->addSpacing(LenConverter::iniRemToPx(20));

    const int language = Tools::languageIndex;
    if (language == 3) {
        m_saveAs->setFixedWidth(LenConverter::iniRemToPx(86));
    } else if (language == 4 || language == 5) {
        m_saveAs->setFixedWidth(LenConverter::iniRemToPx(100));
        m_zoomIn->setFixedWidth(LenConverter::iniRemToPx(86));
        m_zoomOut->setFixedWidth(LenConverter::iniRemToPx(86));
    }

    m_slider = new ScaleSlider(this);

    const auto send = [this](QPushButton* button, Command code) {
        connect(button, &QPushButton::clicked, this, [this, code] { emit signalType(MENU_SIGNAL_TYPE(code)); });
    };
    send(m_design, Design);
    send(m_save, Save);
    send(m_saveAs, SaveAs);
    send(m_zoomIn, ZoomIn);
    send(m_zoomOut, ZoomOut);
    const int halfWidth = m_zoomText->width() / 2;
    connect(m_zoomText, &QPushButton::clicked, this,
            [this, halfWidth] { m_slider->popupAt(m_zoomText->mapToGlobal(QPoint(halfWidth, 0))); });
    connect(m_slider, &ScaleSlider::onchangedZoomValue, this, &BottomToolPagePrint::onchangedZoomValueRequest);
    connect(m_slider, &ScaleSlider::onchangedZoomText, this, &BottomToolPagePrint::onchanagedZoomText);
}

void BottomToolPagePrint::setSaveButtonVisible(bool visible)
{
    m_save->setVisible(visible);
}

bool BottomToolPagePrint::isSaveButtonVisible() const
{
    return !m_save->isHidden();
}

void BottomToolPagePrint::setZoomSliderValue(int value)
{
    m_zoom = value;
    m_slider->setZoomValue(value);
}

QString BottomToolPagePrint::zoomText() const
{
    return m_zoomText->text();
}

void BottomToolPagePrint::onchangedZoomValueRequest(QString value)
{
    m_zoomText->setText(value);
    emit onchangedZoomValue(value);
}

void BottomToolPagePrint::onchanagedZoomText(QString zoomText)
{
    m_zoomText->setText(zoomText);
}
