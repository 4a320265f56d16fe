#include "printing/page/NavButton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

namespace {
const char* const kOpenEye = ":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg";
const char* const kClosedEye = ":/CardPrint/Edit/Images/CardPrint_Print_CloseEye.svg";
} // namespace

NavButton::NavButton(const QString& text, const QString& iconPath, QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    // The label draws the name; the button keeps it as its text, which is
    // where the layer id is read back from.
    setText(text);
    setStyleSheet(QStringLiteral("QToolButton{background:#F8F8F8;color:transparent;border:none;}"
                                 "QToolButton:hover,QToolButton:pressed,QToolButton:checked{background:#DFF4E9;}"));
    setFixedSize(LenConverter::iniRemToPxSz(137, 27));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_eye = new QPushButton(this);
    m_eye->setFixedSize(LenConverter::iniRemToPxSz(15, 12));
    m_eye->setIconSize(LenConverter::iniRemToPxSz(12, 9));
    m_eye->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    m_eye->setIcon(QIcon(iconPath));
    m_label = new QLabel(text, this);
    m_label->setFixedHeight(LenConverter::iniRemToPx(27));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    applyFontHinting(m_label);
    applyLabelStyle(m_label, 14, QStringLiteral("#909090"));
    layout->addSpacing(LenConverter::iniRemToPx(10));
    layout->addWidget(m_eye);
    layout->addSpacing(LenConverter::iniRemToPx(10));
    layout->addWidget(m_label);
    connect(m_eye, &QPushButton::clicked, this, &NavButton::toggleEye);
}

void NavButton::setEyeIcon(const QString& path)
{
    m_eye->setIcon(QIcon(path));
}

void NavButton::clickEyeSilently()
{
    m_blockSignal = true;
    m_eye->click();
}

int NavButton::layerIdOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return -1;
    return parts.at(1).toInt(nullptr, 10);
}

int NavButton::layerId() const
{
    return layerIdOf(text());
}

void NavButton::toggleEye()
{
    if (m_eyeOpen) {
        setEyeIcon(QString::fromLatin1(kClosedEye));
        m_eyeOpen = false;
    } else {
        setEyeIcon(QString::fromLatin1(kOpenEye));
        m_eyeOpen = true;
    }
    const bool block = m_blockSignal;
    m_blockSignal = false;
    emit onclickedEyeRequest(layerId(), m_eyeOpen, block);
}
