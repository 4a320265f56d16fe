/*
 * Builds the strip of layer buttons for one print face and turns what happens on it into signals
 * carrying the face, the layer id and the eye state. setLayerList makes the button group; until it
 * has run, the count is 0, lookups give null and selections do nothing. A click on a button
 * reaches onChangedNavButton through the group, while an eye request goes from the button to
 * setEyeIsVisiable. selectNavButton works the other way: it checks a button for a caller with the
 * group silenced.
 */
#include "printing/LanscapeBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "design/face/Overlayer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoScrollArea.h"
#include "printing/page/NavButton.h"

namespace {
const char* const kOpenEye = ":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg";
} // namespace

LanscapeBar::LanscapeBar(bool isFront, QWidget* parent) : LanscapeBar(isFront, true, parent) {}

// The vertical flag picks the direction of the button layout, which dimension is fixed and which
// style applies. The public constructor passes true; a subclass can pass false to get a strip.
LanscapeBar::LanscapeBar(bool isFront, bool vertical, QWidget* parent)
    : LayerNavigationBar(parent), m_isFront(isFront)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 0, 1);
    auto* scroll = new PavoScrollArea(QStringLiteral("0"), QStringLiteral("#d3d3d3"), QStringLiteral("#ffffff"));
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    if (!vertical)
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("mainWidget"));
    main->setStyleSheet(QStringLiteral("QWidget#mainWidget{background-color: #F8F8F8;}"));
    scroll->setWidget(main);
    if (vertical)
        m_buttonLayout = new QVBoxLayout(main);
    else
        m_buttonLayout = new QHBoxLayout(main);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(0);

    m_title = new QLabel(isFront ? tr("Front preview") : tr("Back preview"));
    m_title->setWordWrap(true);
    applyFontHinting(m_title);
    applyLabelStyle(m_title, 16, QStringLiteral("#08A274"));
    if (vertical) {
        setFixedWidth(LenConverter::iniRemToPx(137));
        // The class name as selector keeps this border off the child widgets. A QWidget subclass
        // draws it through paintEvent below.
        setStyleSheet(QStringLiteral("LanscapeBar{background:#F8F8F8;border:1px solid #D7D7D7;border-right:none;}"));
        // Unsigned on purpose: no language file (-1) gets the long titles'
        // height as German, French and Spanish do.
        if (static_cast<unsigned>(Tools::languageIndex) > 2u)
            m_title->setFixedHeight(LenConverter::iniRemToPx(45));
        m_buttonLayout->addSpacing(LenConverter::iniRemToPx(15));
        m_buttonLayout->addWidget(m_title, 0, Qt::AlignCenter);
        m_buttonLayout->addSpacing(LenConverter::iniRemToPx(20));
    } else {
        setFixedHeight(LenConverter::iniRemToPx(61));
        setStyleSheet(QStringLiteral(
            "PortraitBar{background-image:linear-gradient(-268deg, #F6F6F6 11%, rgba(255,255,255,0.28) 90%);"
            "background:#ffffff;border:1px solid #D7D7D7;border-bottom:none;}"));
        m_buttonLayout->addSpacing(LenConverter::iniRemToPx(10));
        m_buttonLayout->addWidget(m_title, 0, Qt::AlignCenter);
        m_buttonLayout->addSpacing(LenConverter::iniRemToPx(10));
    }
}

int LanscapeBar::layerIdOfText(const QString& text)
{
    return NavButton::layerIdOf(text);
}

// The layout gives the button its parent; the group merely maps the id to it and does not own it.
void LanscapeBar::addButton(NavButton* button, int id)
{
    m_buttonLayout->addWidget(button);
    m_group->addButton(button, id);
    connect(button, &NavButton::onclickedEyeRequest, this, &LanscapeBar::setEyeIsVisiable);
}

void LanscapeBar::setLayerList(const QList<QPair<int, int>>& layers)
{
    // Called once per bar; a second call starts afresh.
    if (m_group) {
        // Deleting the group would leave its buttons alive, so they go first. buttons() returns a
        // copy of the list, so the loop is not disturbed when a deleted button leaves the group.
        for (QAbstractButton* b : m_group->buttons())
            delete b;
        delete m_group;
        // With the buttons gone, the stretch of the former call is the last item. Left in place,
        // it would push the new buttons away from the title. takeAt hands the item over, hence the
        // delete.
        if (QLayoutItem* last = m_buttonLayout->itemAt(m_buttonLayout->count() - 1); last && last->spacerItem())
            delete m_buttonLayout->takeAt(m_buttonLayout->count() - 1);
    }
    m_group = new QButtonGroup(this);
    const QString content = tr("Content");
    m_contentButton = new NavButton(content, QString::fromLatin1(kOpenEye));
    m_contentButton->toggle();
    m_contentButton->setObjectName(content);
    addButton(m_contentButton, 0);
    for (int i = 0; i < layers.size(); ++i) {
        // A pair holds the layer id first and the type second: id 3 with a type of letter P gives
        // "P_3". The group id is the position plus one, because 0 belongs to the content button.
        const QString label =
            layerLetterOfType(layers.at(i).second) + QLatin1Char('_') + QString::number(layers.at(i).first);
        auto* b = new NavButton(label, QString::fromLatin1(kOpenEye));
        // Named by the whole label: two layers of one letter stay apart.
        b->setObjectName(label);
        addButton(b, i + 1);
    }
    m_buttonLayout->addStretch();
    connect(m_group, &QButtonGroup::idClicked, this, &LanscapeBar::onChangedNavButton);
}

int LanscapeBar::buttonCount() const
{
    return m_group ? m_group->buttons().size() : 0;
}

// The index is the group id, so 0 is the content button and 1 the first layer; an unknown id gives
// null.
NavButton* LanscapeBar::button(int index) const
{
    return m_group ? qobject_cast<NavButton*>(m_group->button(index)) : nullptr;
}

QPushButton* LanscapeBar::eyeButton(int index) const
{
    NavButton* b = button(index);
    return b ? b->eyeButton() : nullptr;
}

void LanscapeBar::onChangedNavButton(int indx)
{
    auto* checked = m_group ? qobject_cast<NavButton*>(m_group->checkedButton()) : nullptr;
    if (!checked)
        return;
    emit onClickedLayerRequest(m_isFront, checked->layerId(), checked->isEyeOpen(), indx);
}

void LanscapeBar::setEyeIsVisiable(int layerId, bool isVisible, bool isBlockSignal)
{
    emit onClickedEyeRequest(m_isFront, layerId, isVisible, isBlockSignal);
}

void LanscapeBar::selectNavButton(const QString& name)
{
    if (!m_group)
        return;
    const QList<QAbstractButton*> buttons = m_group->buttons();
    QAbstractButton* match = nullptr;
    for (QAbstractButton* b : buttons) {
        if (b->objectName() == name) {
            match = b;
            break;
        }
    }
    // Second pass for a bare letter: with "T_1", "P_3" and "P_5", the name "P" picks "P_3". A full
    // label such as "P_9" that is not there matches nothing here, and the checked button stays.
    if (!match) {
        for (QAbstractButton* b : buttons) {
            if (b->objectName().section(QLatin1Char('_'), 0, 0) == name && b->objectName().contains(QLatin1Char('_'))) {
                match = b;
                break;
            }
        }
    }
    if (!match)
        return;
    // click() moves the check within the group, but the blocked group sends no idClicked, so
    // onChangedNavButton does not answer a selection made by code. The former blocking state is
    // put back, not simply cleared.
    const bool blocked = m_group->blockSignals(true);
    match->click();
    m_group->blockSignals(blocked);
}

void LanscapeBar::toggleCheckedEye()
{
    if (auto* checked = m_group ? qobject_cast<NavButton*>(m_group->checkedButton()) : nullptr)
        checked->clickEyeSilently();
}

void LanscapeBar::paintEvent(QPaintEvent*)
{
    // Without this, a plain QWidget subclass would show neither the background nor the border of
    // its style sheet.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
