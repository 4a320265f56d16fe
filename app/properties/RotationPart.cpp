#include "properties/RotationPart.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

#include "design/face/ObjManage.h"
#include "design/face/RotateShapeCommand.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixprototype.h"

namespace {
const int kPresetAngles[] = {0, 90, 180, 270, 315, 45};
}

int RotationPart::presetAngle(int index)
{
    return index >= 0 && index < 6 ? kPresetAngles[index] : -1;
}

RotationPart::RotationPart(bool expanded)
    : AbstractPart(tr("Rotation"), 17, expanded, nullptr, 1)
    , m_box(new PavoSpinbox(0, 359, 1))
    , m_dial(new PavoDial)
    , m_group(new QButtonGroup(this))
{
    m_box->setSuffix(QStringLiteral("°"));
    m_box->setRemSize(8.58, 2.17);
    m_dial->setRange(0, 359);
    m_dial->setWrapping(true);
    m_dial->setRemSize(6.58, 6.58);
    m_group->setExclusive(true);
    for (const QString& text : {QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"),
                                QStringLiteral("270°"), QStringLiteral("-45°"), QStringLiteral("45°")}) {
        auto* button = new PavoButton(text, 2);
        button->setRemSize(4, 2.17);
        m_group->addButton(button);
        m_presets.append(button);
        connect(button, &QPushButton::clicked, this, &RotationPart::onAngleOptionChanged);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(m_dial, 1, 2, 3, 1, Qt::AlignCenter);
    auto* label = new PavoLabel(tr("Rotation"), 0);
    label->setRemWidth(7);
    grid->addWidget(label, 2, 0, Qt::AlignVCenter);
    grid->addWidget(m_box, 2, 1, Qt::AlignVCenter);
    grid->addItem(new QSpacerItem(0, LenConverter::remToPx(2.17)), 4, 0, 1, 2);
    auto* first = new QHBoxLayout;
    for (int i = 0; i < 4; ++i)
        first->addWidget(m_presets.at(i));
    grid->addLayout(first, 5, 1, 1, 3);
    auto* second = new QHBoxLayout;
    second->addWidget(m_presets.at(4));
    second->addWidget(m_presets.at(5));
    second->addStretch();
    grid->addLayout(second, 6, 1, 1, 3);
    addLayout(grid);

    connect(m_box, QOverload<int>::of(&QSpinBox::valueChanged), this, &RotationPart::updateControlValue);
    connect(m_dial, &QDial::valueChanged, this, &RotationPart::updateControlValue);
}

void RotationPart::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    if (obj)
        syncFromObj();
}

void RotationPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    if (!objs.isEmpty())
        syncFromObj();
}

int RotationPart::checkedPreset() const
{
    for (int i = 0; i < m_presets.size(); ++i)
        if (m_presets.at(i)->isChecked())
            return i;
    return -1;
}

void RotationPart::blockWidgetSignals(bool block)
{
    m_box->blockSignals(block);
    m_dial->blockSignals(block);
    for (PavoButton* b : m_presets)
        b->blockSignals(block);
}

void RotationPart::clearPresets()
{
    // An exclusive group keeps its checked button; let go of it for a moment.
    const bool blocked = m_group->blockSignals(true);
    m_group->setExclusive(false);
    for (PavoButton* b : m_presets)
        b->setChecked(false);
    m_group->setExclusive(true);
    m_group->blockSignals(blocked);
}

void RotationPart::checkPresetOf(int angle)
{
    for (int i = 0; i < 6; ++i)
        if (kPresetAngles[i] == angle)
            m_presets.at(i)->setChecked(true);
}

void RotationPart::updateControlValue()
{
    QObject* from = sender();
    blockWidgetSignals(true);
    if (from == m_box)
        m_dial->setValue(m_box->value());
    else if (from == m_dial)
        m_box->setValue(m_dial->value());
    clearPresets();
    checkPresetOf(m_dial->value());
    applyAngle();
    blockWidgetSignals(false);
}

void RotationPart::onAngleOptionChanged()
{
    const int index = m_presets.indexOf(qobject_cast<PavoButton*>(sender()));
    blockWidgetSignals(true);
    clearPresets();
    if (index >= 0) {
        m_box->setValue(kPresetAngles[index]);
        m_dial->setValue(kPresetAngles[index]);
        m_presets.at(index)->setChecked(true);
    }
    applyAngle();
    blockWidgetSignals(false);
}

void RotationPart::applyAngle()
{
    ObjManage* manage = objManage();
    if (!manage)
        return;
    const int angle = m_dial->value();
    // Both angles are set first: the command records the initial angle.
    if (obj) {
        ScenixPrototype* object = obj;
        object->setObjRotateAngle(angle - object->objIniAngle());
        object->setObjIniAngle(angle);
        manage->pushCommand(new RotateShapeCommand(object, manage, double(object->objRotateAngle())));
        emit object->boundingRectChanged();
    } else if (!objs.isEmpty()) {
        QList<QGraphicsItem*> items;
        QVector<double> steps;
        for (ScenixPrototype* o : objs) {
            const int step = angle - o->objIniAngle();
            o->setObjRotateAngle(step);
            o->setObjIniAngle(angle);
            steps.append(step);
            emit o->boundingRectChanged();
            items.append(o);
        }
        manage->pushCommand(new RotateShapeCommand(items, manage, steps));
    }
}

void RotationPart::syncFromObj()
{
    ScenixPrototype* ref = obj ? obj : (objs.isEmpty() ? nullptr : objs.first());
    if (!ref)
        return;
    blockWidgetSignals(true);
    clearPresets();
    const int angle = ref->objIniAngle();
    bool mixed = false;
    for (ScenixPrototype* o : objs)
        mixed = mixed || o->objIniAngle() != angle;
    m_box->setValue(angle);
    m_dial->setValue(angle);
    if (mixed)
        m_presets.first()->setChecked(true);
    else
        checkPresetOf(angle);
    blockWidgetSignals(false);
}
