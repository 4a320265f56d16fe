#include "printing/LanscapeBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/face/Overlayer.h"

namespace {
const char* const kOpenEye = ":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg";
const char* const kClosedEye = ":/CardPrint/Edit/Images/CardPrint_Print_CloseEye.svg";
} // namespace

LanscapeBar::LanscapeBar(bool isFront, QWidget* parent) : LanscapeBar(isFront, true, parent) {}

LanscapeBar::LanscapeBar(bool isFront, bool vertical, QWidget* parent)
    : LayerNavigationBar(parent), m_isFront(isFront)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 0, 1);
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("mainWidget"));
    outer->addWidget(main);
    if (vertical)
        m_buttonLayout = new QVBoxLayout(main);
    else
        m_buttonLayout = new QHBoxLayout(main);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(0);
    m_title = new QLabel(isFront ? tr("Front preview") : tr("Back preview"));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_buttonLayout->addWidget(m_title);
}

int LanscapeBar::layerIdOfText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('_'));
    return parts.size() < 2 ? -1 : parts.at(1).toInt();
}

void LanscapeBar::addButton(const QString& text, const QString& name)
{
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* eye = new QToolButton(row);
    eye->setIcon(QIcon(QString::fromLatin1(kOpenEye)));
    auto* nav = new QToolButton(row);
    nav->setCheckable(true);
    nav->setText(text);
    nav->setObjectName(name);
    rowLayout->addWidget(eye);
    rowLayout->addWidget(nav, 1);
    const int index = m_eyes.size();
    m_group->addButton(nav, index);
    m_eyes.append(eye);
    m_eyeOpen.append(true);
    connect(eye, &QToolButton::clicked, this, [this, index] { toggleEye(index, false); });
    m_buttonLayout->addWidget(row);
}

void LanscapeBar::buildLayerButtons(const QList<QPair<int, int>>& layers)
{
    // Built once per bar; a second call starts afresh.
    if (m_group) {
        for (QAbstractButton* b : m_group->buttons())
            delete b->parentWidget();
        delete m_group;
        m_eyes.clear();
        m_eyeOpen.clear();
    }
    m_group = new QButtonGroup(this);
    addButton(tr("Content"), tr("Content"));
    m_group->button(0)->setChecked(true);
    for (const auto& layer : layers) {
        const QString letter = layerLetterOfType(layer.second);
        addButton(letter + QLatin1Char('_') + QString::number(layer.first), letter);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &LanscapeBar::onChangedNavButton);
}

int LanscapeBar::buttonCount() const
{
    return m_group ? m_group->buttons().size() : 0;
}

QToolButton* LanscapeBar::button(int index) const
{
    return m_group ? qobject_cast<QToolButton*>(m_group->button(index)) : nullptr;
}

QToolButton* LanscapeBar::eyeButton(int index) const
{
    return index >= 0 && index < m_eyes.size() ? m_eyes.at(index) : nullptr;
}

void LanscapeBar::onChangedNavButton(int index)
{
    QAbstractButton* checked = m_group ? m_group->checkedButton() : nullptr;
    if (!checked)
        return;
    const int i = m_group->id(checked);
    emit onClickedLayerRequest(m_isFront, layerIdOfText(checked->text()), m_eyeOpen.value(i, true), index);
}

void LanscapeBar::toggleEye(int index, bool isBlockSignal)
{
    if (index < 0 || index >= m_eyeOpen.size())
        return;
    const bool open = !m_eyeOpen.at(index);
    m_eyeOpen[index] = open;
    m_eyes.at(index)->setIcon(QIcon(QString::fromLatin1(open ? kOpenEye : kClosedEye)));
    emit onClickedEyeRequest(m_isFront, layerIdOfText(m_group->button(index)->text()), open, isBlockSignal);
}

void LanscapeBar::selectLayerButton(const QString& layer)
{
    if (!m_group)
        return;
    for (QAbstractButton* b : m_group->buttons()) {
        if (b->objectName() == layer) {
            const bool blocked = m_group->blockSignals(true);
            b->click();
            m_group->blockSignals(blocked);
            return;
        }
    }
}

void LanscapeBar::clickCurrentButton()
{
    if (QAbstractButton* checked = m_group ? m_group->checkedButton() : nullptr)
        toggleEye(m_group->id(checked), true);
}
