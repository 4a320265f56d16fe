#include "printing/page/ScaleSlider.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

namespace {
const char* const kSteps[] = {"20%", "40%", "60%", "80%", "100%", "120%", "140%", "160%", "180%"};
constexpr int kStepCount = 9;
} // namespace

ScaleSlider::ScaleSlider(QWidget* parent) : PopupWidget(100, 280, parent)
{
    setArrowBase(40, 50, 60);
    auto* row = new QHBoxLayout;
    const int m = LenConverter::iniRemToPx(10);
    row->setContentsMargins(m, m, m, m);
    addLayout(row);

    m_list = new QListWidget;
    QFont font = m_list->font();
    font.setPixelSize(LenConverter::iniRemToPx(12));
    font.setHintingPreference(QFont::PreferNoHinting);
    m_list->setFont(font);
    applyListWidgetStyle(m_list, QStringLiteral("0"), 16);
    applyVerticalScrollBarStyle(m_list->verticalScrollBar());
    for (const char* step : kSteps)
        m_list->addItem(QString::fromLatin1(step));
    {
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(4);
    }

    m_slider = new QSlider(Qt::Vertical);
    m_slider->setRange(20, 180);
    m_slider->setSingleStep(20);
    m_slider->setValue(100);
    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:vertical{width:3px;background:#C0C0C0;border-radius:1px;}"
        "QSlider::handle:vertical{width:14px;height:14px;margin:0 -6px;border-radius:7px;"
        "border:1px solid #c2c2c2;background:#ffffff;}"
        "QSlider::handle:vertical:hover{background:#f7f7f7;}"
        "QSlider::handle:vertical:pressed{background:#e8e8e8;}"
        "QSlider::add-page:vertical{background:#d0d0d0;}"
        "QSlider::sub-page:vertical{background:#08a274;}"));
    row->addWidget(m_list);
    row->addWidget(m_slider);

    connect(m_list, &QListWidget::currentTextChanged, this, &ScaleSlider::scaleTextChanged);
    connect(m_slider, &QSlider::valueChanged, this, &ScaleSlider::sliderValueChanged);
}

int ScaleSlider::scaleTextToValue(const QString& text)
{
    for (int i = 0; i < kStepCount; ++i) {
        if (text == QLatin1String(kSteps[i]))
            return 200 - 20 * (i + 1);
    }
    return 100;
}

int ScaleSlider::sliderValueToRow(int value)
{
    if (value <= 20 || value > 180)
        return 8;
    // (20,40] -> 7, (40,60] -> 6, ... (160,180] -> 0
    return 8 - (value - 1) / 20;
}

void ScaleSlider::popupAt(const QPoint& globalPos)
{
    showAt(globalPos);
    show();
}

void ScaleSlider::scaleTextChanged(QString text)
{
    {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(scaleTextToValue(text));
    }
    emit onchangedZoomValue(text);
}

void ScaleSlider::sliderValueChanged(int value)
{
    m_list->setCurrentRow(sliderValueToRow(value));
}

void ScaleSlider::setZoomValue(int value)
{
    const QSignalBlocker blockList(m_list);
    const QSignalBlocker blockSlider(m_slider);
    m_slider->setValue(value);
    m_list->setCurrentRow(sliderValueToRow(value));
    const QListWidgetItem* item = m_list->currentItem();
    emit onchangedZoomText(item ? item->text() : QString());
}
