/*
 * Paints a translucent cover with an eye button and a face name. The eye is two buttons in a
 * stack, of which one is visible: clicking it brings up the other, updates m_eyeOpen and emits the
 * matching request. The widget hides no content itself, leaving that to whoever receives the
 * signals.
 */
#include "properties/MaskWidget.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "pavo/LenConverter.h"

namespace {
// The name picks the icon set: "Open" leads to Content_Overview_Open_Eye_Normal.svg and its hover
// and press variants.
QPushButton* eyeButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(LenConverter::iniRemToPxSz(25, 25));
    const QString base = QStringLiteral(":/ActionMask/Images/Content_Overview_") + name;
    UIFormat::applyBorderImageButtonStyle(button, base + QStringLiteral("_Eye_Normal.svg"),
                                          base + QStringLiteral("_Eye_Hover.svg"),
                                          base + QStringLiteral("_Eye_Press.svg"), 0, 0);
    return button;
}
} // namespace

MaskWidget::MaskWidget(bool isFront, QWidget* parent) : QWidget(parent), m_isFront(isFront)
{
    setStyleSheet(QStringLiteral("MaskWidget{background-color: rgba(0, 0, 0, 30%);border-radius: 0px;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    m_eyeStack = new QStackedWidget(this);
    m_openEyeButton = eyeButton(QStringLiteral("Open"), m_eyeStack);
    m_closeEyeButton = eyeButton(QStringLiteral("Close"), m_eyeStack);
    m_eyeStack->addWidget(m_openEyeButton);
    m_eyeStack->addWidget(m_closeEyeButton);
    m_eyeStack->setCurrentWidget(m_openEyeButton);
    // Pinned to the button size so that the stack does not grow with the layout and swapping eyes
    // moves nothing.
    m_eyeStack->setFixedSize(m_openEyeButton->size());
    layout->addWidget(m_eyeStack, 0, Qt::AlignCenter);
    auto* label = new QLabel(isFront ? tr("Front") : tr("Back"), this);
    applyFontHinting(label);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{border: none;color: #FFFFFF;margin: 0.1em;font-size: %1px;"
                                        "background: transparent;}")
                             .arg(LenConverter::iniRemToStrPx(16)));
    layout->addWidget(label, 0, Qt::AlignVCenter);
    connect(m_openEyeButton, &QPushButton::clicked, this, &MaskWidget::onClickedOpenEye);
    connect(m_closeEyeButton, &QPushButton::clicked, this, &MaskWidget::onClickedCloseEey);
}

// A click on the open eye closes it. The state changes before the signal goes out, so a receiver
// calling isEyeOpen gets the new value.
void MaskWidget::onClickedOpenEye()
{
    m_eyeStack->setCurrentWidget(m_closeEyeButton);
    m_eyeOpen = false;
    emit onCloseContentRequested();
}

void MaskWidget::onClickedCloseEey()
{
    m_eyeStack->setCurrentWidget(m_openEyeButton);
    m_eyeOpen = true;
    emit onOpenContentRequested();
}

// A direct QWidget subclass does not draw its style sheet background by itself. Without this call
// the translucent colour set in the constructor would not appear.
void MaskWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
