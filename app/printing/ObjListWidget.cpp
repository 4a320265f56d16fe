/*
 * Shows the objects of a card's two faces in twin panels and reports choices of layer, object and
 * eye by signals. The helpers take a Side, so front and back share one implementation and differ
 * in the signals they emit. The entry text, such as "P_3", ties the parts together: it is the
 * combo entry, the object name of the eye and the source of the layer id. A choice in a combo runs
 * through onLayerChanged, which shows the matching eye and emits three signals; the object ids
 * come in from outside through fill.
 */
#include "printing/ObjListWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "design/face/Overlayer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoExpandable.h"

namespace {
const char* const kOpenEye = ":/CardPrint/Edit/Images/CardPrint_Print_OpenEye.svg";
const char* const kClosedEye = ":/CardPrint/Edit/Images/CardPrint_Print_CloseEye.svg";
const char* const kActive = "#08A274";

// The selector uses the object name, so the name must be set before this call; buildSide does
// that. It keeps the border to the panel itself and off the widgets inside.
void applyPanelBorderStyle(QWidget* widget, const QString& colour)
{
    widget->setStyleSheet(QStringLiteral("QWidget#%1{border: 1px solid %2;}").arg(widget->objectName(), colour));
}

void applyEyeButtonStyle(QPushButton* button, const QString& colour)
{
    // Appends to the sheet the button already has; among equal selectors the later rule wins, so
    // the newest colour shows.
    button->setStyleSheet(button->styleSheet() +
                          QStringLiteral("QPushButton{background: #FFFFFF; border: none;border-bottom:1px solid %1;"
                                         "padding-top:%2;margin-top:%3;}QPushButton:hover{ background:#dff4e9;}"
                                         "QPushButton:pressed{ background: #1d643c;}QPushButton:checked{ background: "
                                         "#ceede4;}QPushButton:disabled{ color:#a5a5a5;}")
                              .arg(colour, LenConverter::iniRemToStrPx(52), LenConverter::iniRemToStrPx(-53)));
}

// Replaces the whole sheet of the combo, so it can be called again on every change of the active
// side.
void applyLayerComboStyle(QComboBox* combo, const QString& background, const QString& underline, const QString& text)
{
    combo->setStyleSheet(
        QStringLiteral("QComboBox{color:%3;font-size:%4;border:none;border-bottom:1px solid %2;border-radius:0;"
                       "padding:0.1em;selection-background-color:#13b585;background:%1;}"
                       "QComboBox:editable,QComboBox:!editable,QComboBox:on{background:%1;}"
                       "QComboBox:disabled{color:#e0e0e0;border-color:#bfbfbf;}"
                       "QComboBox:hover{border-color:#08a274;}"
                       "QComboBox::drop-down{width:1.57em;background:#ffffff;border-left:1px solid #d3d3d3;}"
                       "QComboBox::drop-down:disabled{background:#fafafa;}"
                       "QComboBox::drop-down:hover{border-left-color:#13b585;}"
                       "QComboBox::down-arrow{width:0.7em;image:url(:/SpinboxArrow/images/arrow_down.svg);}"
                       "QComboBox::down-arrow:on,QComboBox::down-arrow:disabled{"
                       "image:url(:/SpinboxArrow/images/arrow_down_disabled.svg);}"
                       "QComboBox QAbstractItemView::item{min-height:25px;min-width:30px;}")
            .arg(background, underline, text, LenConverter::iniRemToStrPx(14)));
}
} // namespace

ObjListWidget::ObjListWidget(const QString& title, const QString& key, QWidget* parent)
    : ObjectListPanel(parent), m_title(title), m_key(key)
{
    // Must be set before buildSide, which reads it for the panel name and the margin, and before
    // makeEye's click handler chooses a signal by it.
    m_front.isFront = true;
    m_back.isFront = false;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* expandable = new PavoExpandable(title, 23, true, this, 0);
    outer->addWidget(expandable);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    auto* labels = new QHBoxLayout;
    m_front.label = new QLabel(tr("Front"));
    m_back.label = new QLabel(tr("back"));
    for (QLabel* l : {m_front.label, m_back.label}) {
        l->setFixedHeight(LenConverter::iniRemToPx(20));
        labels->addWidget(l);
    }
    content->addLayout(labels);
    auto* panels = new QHBoxLayout;
    panels->addWidget(buildSide(m_front), 0, Qt::AlignCenter);
    panels->addWidget(buildSide(m_back), 0, Qt::AlignCenter);
    content->addLayout(panels);
    expandable->addLayout(content);

    // Needs both sides built, as it styles their labels, panels, combos and content eyes.
    drawActive(true);
    // Comes after drawActive and adds a green rule over the grey one, so the back content eye
    // starts with a green underline until drawActive next runs.
    applyEyeButtonStyle(m_back.contentEye, QString::fromLatin1(kActive));

    // Connected last: adding "Content" to the empty combos in buildSide already changed their
    // current text, and that must not be reported as a choice.
    connect(m_front.combo, &QComboBox::currentTextChanged, this, &ObjListWidget::onchangedFrontLayer);
    connect(m_back.combo, &QComboBox::currentTextChanged, this, &ObjListWidget::onchangedBackLayer);
    connect(m_front.list, &QListWidget::currentTextChanged, this,
            [this](const QString& id) { onItemChanged(m_front, id); });
    connect(m_back.list, &QListWidget::currentTextChanged, this,
            [this](const QString& id) { onItemChanged(m_back, id); });
}

// Fills the widget pointers of the side and returns its panel for the caller to place. Until this
// has run the pointers are null.
QWidget* ObjListWidget::buildSide(Side& side)
{
    side.panel = new QWidget;
    side.panel->setObjectName(side.isFront ? QStringLiteral("FrontWidget") : QStringLiteral("BackWidget"));
    side.panel->setFixedSize(LenConverter::iniRemToPxSz(144, 210));
    auto* layout = new QVBoxLayout(side.panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, side.isFront ? 0 : LenConverter::iniRemToPx(5));
    side.eyes = new QStackedWidget;
    side.eyes->setFixedHeight(LenConverter::iniRemToPx(24));
    side.combo = new QComboBox;
    side.combo->setFixedSize(LenConverter::iniRemToPxSz(103, 24));
    side.combo->setView(new QListView);
    side.combo->addItem(tr("Content"));
    header->addWidget(side.eyes);
    header->addWidget(side.combo);
    header->addStretch();
    layout->addLayout(header);
    side.list = new QListWidget;
    QFont font = side.list->font();
    font.setPixelSize(LenConverter::iniRemToPx(12));
    font.setHintingPreference(QFont::PreferNoHinting);
    side.list->setFont(font);
    applyListWidgetStyle(side.list, QStringLiteral("0"), 16);
    applyVerticalScrollBarStyle(side.list->verticalScrollBar());
    applyHorizontalScrollBarStyle(side.list->horizontalScrollBar());
    layout->addWidget(side.list);
    // The content eye becomes page 0 of the stack, just as "Content" is entry 0 of the combo.
    // setLayers keeps both in the same order.
    side.contentEye = makeEye(side, tr("Content"));
    return side.panel;
}

// Makes the eye of one entry, open at first, and adds it to the stack, which takes ownership. The
// name must equal the combo entry, since showEye and onLayerChanged look the eye up by it.
QPushButton* ObjListWidget::makeEye(Side& side, const QString& name)
{
    auto* eye = new QPushButton;
    eye->setCheckable(true);
    eye->setChecked(true);
    eye->setFixedSize(LenConverter::iniRemToPxSz(39, 24));
    eye->setObjectName(name);
    eye->setIcon(QIcon(QString::fromLatin1(kOpenEye)));
    side.eyes->addWidget(eye);
    // Points at a member of this widget, so the lambda can keep it beyond this call.
    Side* s = &side;
    // Uses clicked rather than toggled, so a state set by code, as in toggleEye, sends no signal.
    connect(eye, &QPushButton::clicked, this, [this, s, eye] {
        updateEyeIcon(eye);
        if (s->isFront)
            emit onChangedFrontObjListEyeVisiable();
        else
            emit onChangedBackObjListEyeVisiable();
    });
    return eye;
}

int ObjListWidget::layerIdOfEntry(const QString& entry)
{
    // "P_3" gives 3 and "Content" gives -1. A second part that is not a number gives 0, because
    // toInt fails to 0.
    const QStringList parts = entry.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    return parts.size() >= 2 ? parts.at(1).toInt(nullptr, 10) : -1;
}

// Adds every layer to both faces and removes nothing, so a further call would append its entries
// after the existing ones. The current entry stays "Content", so no layer change is reported.
void ObjListWidget::setLayers(const QList<QPair<int, int>>& layers)
{
    m_layers = layers;
    for (const auto& layer : layers) {
        const QString entry = layerLetterOfType(layer.second) + QLatin1Char('_') + QString::number(layer.first);
        for (Side* side : {&m_front, &m_back}) {
            side->combo->addItem(entry);
            makeEye(*side, entry);
        }
    }
}

void ObjListWidget::fill(Side& side, const QStringList& ids)
{
    // Replacing the rows can drop the current one; blocked, the list reports nothing, and a refill
    // is not taken for a choice by the operator.
    const QSignalBlocker block(side.list);
    side.list->clear();
    side.list->addItems(ids);
}

QStringList ObjListWidget::items(const Side& side)
{
    QStringList ids;
    for (int i = 0; i < side.list->count(); ++i)
        ids << side.list->item(i)->text();
    return ids;
}

int ObjListWidget::currentRow(bool isFront) const
{
    return (isFront ? m_front : m_back).list->currentRow();
}

QString ObjListWidget::currentLayer(bool isFront) const
{
    return (isFront ? m_front : m_back).combo->currentText();
}

void ObjListWidget::selectObject(bool isFront, const QString& id)
{
    QListWidget* list = (isFront ? m_front : m_back).list;
    // Dropping the current row first makes the next step a change even if the id was already
    // chosen, so the select signal goes out again. The empty text this sends is ignored by
    // onItemChanged. An unknown id leaves no row chosen.
    list->setCurrentRow(-1);
    const QList<QListWidgetItem*> found = list->findItems(id, Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

// Emits no select signal and leaves the active side as it is, because onItemChanged returns on the
// empty text.
void ObjListWidget::clearSelection(bool isFront)
{
    (isFront ? m_front : m_back).list->setCurrentRow(-1);
}

// Reports the chosen id first and then marks its side as active.
void ObjListWidget::onItemChanged(Side& side, const QString& textId)
{
    if (textId.isEmpty())
        return;
    if (side.isFront)
        emit selectFrontItem(textId);
    else
        emit selectBackItem(textId);
    drawActive(side.isFront);
}

// Colours one side green and the other grey, and remembers which is active. Of the eyes, the
// content eyes alone follow the active side; updateEyeIcon colours an eye by its own checked
// state.
void ObjListWidget::drawActive(bool frontActive)
{
    m_frontActive = frontActive;
    const auto draw = [](Side& side, bool active) {
        applyLabelStyle(side.label, 14, active ? QString::fromLatin1(kActive) : QStringLiteral("#909090"));
        applyPanelBorderStyle(side.panel, active ? QString::fromLatin1(kActive) : QStringLiteral("#D3D3D3"));
        if (active)
            applyLayerComboStyle(side.combo, QStringLiteral("#DFF4E9"), QString::fromLatin1(kActive),
                                 QString::fromLatin1(kActive));
        else
            applyLayerComboStyle(side.combo, QStringLiteral("#EAEAEA"), QStringLiteral("#D3D3D3"),
                                 QStringLiteral("#909090"));
        // applyEyeButtonStyle appends, so the old sheet is emptied first; otherwise it would grow
        // with every change of side.
        side.contentEye->setStyleSheet(QString());
        applyEyeButtonStyle(side.contentEye, active ? QString::fromLatin1(kActive) : QStringLiteral("#D3D3D3"));
    };
    draw(m_front, frontActive);
    draw(m_back, !frontActive);
}

// Brings the eye with this name to the front; when none has it, the present page stays.
void ObjListWidget::showEye(Side& side, const QString& name)
{
    for (int i = 0; i < side.eyes->count(); ++i) {
        if (side.eyes->widget(i)->objectName() == name) {
            side.eyes->setCurrentIndex(i);
            return;
        }
    }
}

void ObjListWidget::onchangedFrontLayer(QString layer)
{
    onLayerChanged(m_front, layer);
}

void ObjListWidget::onchangedBackLayer(QString layer)
{
    onLayerChanged(m_back, layer);
}

// For "P_3" the id is 3, its eye comes to the front and isActivating tells whether that eye is
// open. The signals then go out in a fixed order: scene, preview bar, object list.
void ObjListWidget::onLayerChanged(Side& side, const QString& layer)
{
    const QStringList parts = layer.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    int layerId = parts.size() >= 2 ? parts.at(1).toInt(nullptr, 10) : -1;
    // The whole entry goes out as the name, so that a preview bar with two
    // layers of one letter checks the right button.
    const QString layerName = layer;
    showEye(side, layer);
    // Holds the content at -1 even if its translated text contains an underscore.
    if (layer == tr("Content"))
        layerId = -1;
    // Stays true when no eye bears the name, so such a layer is reported as visible.
    bool isActivating = true;
    for (int i = 0; i < side.eyes->count(); ++i) {
        if (side.eyes->widget(i)->objectName() == layer) {
            // The cast relies on makeEye being what fills the stack, with push buttons.
            isActivating = static_cast<QPushButton*>(side.eyes->widget(i))->isChecked();
            break;
        }
    }
    if (side.isFront) {
        emit showFrontScenceByLayerId(layerId);
        emit showFrontNavLayer(layerId, layerName, isActivating);
        emit onChangedFrontObjList(layerId);
    } else {
        emit showBackSceneByLayerId(layerId);
        emit showBackNavLayer(layerId, layerName, isActivating);
        emit onChangedBackObjList(layerId);
    }
}

void ObjListWidget::setCurrentLayer(bool isFront, const QString& layer)
{
    (isFront ? m_front : m_back).combo->setCurrentText(layer);
}

// Follows a choice made elsewhere. With the combos blocked, onLayerChanged does not run, so
// neither the scene nor the preview bar is told again; the eye must be shown by hand, and the list
// signal alone goes out, even if the entry was already current.
void ObjListWidget::setCurrentText(bool isFront, QString text)
{
    const int layerId = layerIdOfEntry(text);
    const QSignalBlocker blockFront(m_front.combo);
    const QSignalBlocker blockBack(m_back.combo);
    Side& side = isFront ? m_front : m_back;
    side.combo->setCurrentText(text);
    showEye(side, text);
    if (isFront)
        emit onChangedFrontObjList(layerId);
    else
        emit onChangedBackObjList(layerId);
}

// The index is that of the combo entry: 0 is the content, 1 the first layer. An index outside the
// stack is ignored. Nothing is emitted; the icon is redrawn here because the click handler does
// not run.
void ObjListWidget::toggleEye(Side& side, int index)
{
    auto* eye = qobject_cast<QPushButton*>(side.eyes->widget(index));
    if (!eye)
        return;
    const QSignalBlocker block(eye);
    eye->setChecked(!eye->isChecked());
    updateEyeIcon(eye);
}

void ObjListWidget::updateEyeIcon(QPushButton* eye)
{
    // Reads the checked state, so call it after that state has changed.
    eye->setIcon(QIcon(QString::fromLatin1(eye->isChecked() ? kOpenEye : kClosedEye)));
    applyEyeButtonStyle(eye, eye->isChecked() ? QString::fromLatin1(kActive) : QStringLiteral("#D3D3D3"));
}
