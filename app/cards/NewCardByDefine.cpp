/*
 * Lets the user choose a card's size, orientation and overlayers, with a name when the card is
 * new. The two size boxes show the card as it is turned, while presets and cardSizeMm() put the
 * long side first; m_isLandscape decides how values are turned between them. Clicking a preset
 * fills the boxes with signals blocked, and editing a box goes the other way through
 * updateCardType(), which picks preset and orientation. OK and a double-clicked preset both end in
 * onCardDoubleClicked(), which sends the result by signal before it closes the dialog.
 */
#include "cards/NewCardByDefine.h"

#include "cards/CardPagesResources.h"
#include "cards/CardRadioButton.h"
#include "cards/FlowLayout.h"
#include "cards/OrientToolButton.h"
#include "cards/OverlayerDialog.h"

#include "common/style/StyleSheets.h"
#include "design/face/Overlayer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoLabel.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
// Also the last part of the image names and, from index 1 on, the name shown in the form. Index i
// takes entry i - 1 of the two tables below; index 0 has no entry there.
const char *const presetNames[NewCardByDefine::presetCount] = {"Define", "CR79", "CR80",    "CR90",   "CR100",
                                                               "ID2",    "ID3",  "IDn",     "VTRCR80", "CR80_Extra"};
// Long and short sides of presets 1 to 9.
const double longSides[9] = {83.9, 85.6, 92, 98.5, 105, 125, 135, 86.6, 89.41};
const double shortSides[9] = {51, 53.98, 60, 67, 74, 88, 105, 55, 56.03};
// Differs from preset 2 by 0.01 on either side, so sameSize() tells the two apart.
const QSizeF defineSize(85.61, 53.99);
constexpr int checkedAtStart = 9;

QString formStyle()
{
    return QStringLiteral("QLabel{font-size: ") + LenConverter::iniRemToStrPx(14) +
           QStringLiteral("px;color:#595959 ;}");
}
} // namespace

// Gives the long side as the width: index 3 is 92 by 60. Index 0 and anything outside 1 to 9 gives
// defineSize.
QSizeF NewCardByDefine::presetSize(int index)
{
    if (index < 1 || index > 9)
        return defineSize;
    return QSizeF(longSides[index - 1], shortSides[index - 1]);
}

// qFuzzyCompare() allows a relative difference of about 1 in 10^12: rounding noise passes, but
// 85.6 and 85.61 stay different.
bool NewCardByDefine::sameSize(const QSizeF &a, const QSizeF &b)
{
    return qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

NewCardByDefine::NewCardByDefine(const bool &isLandscape, const bool &isNewCard, QWidget *parent)
    : BaseInteractDlg(QSize(923, 586), parent), m_isLandscape(isLandscape), m_isNewCard(isNewCard)
{
    initCardPagesResources();
    auto *main = new QHBoxLayout(centerWidget());
    main->setContentsMargins(0, 0, 0, 0);

    // Left column: the presets.
    auto *left = new QVBoxLayout;
    left->addSpacing(LenConverter::iniRemToPx(20));
    auto *selection = new QLabel(tr("Card Selection"));
    applyFontHinting(selection);
    selection->setStyleSheet(QStringLiteral("QLabel{margin-left:40px;font-size: ") +
                             LenConverter::iniRemToStrPx(14) + QStringLiteral("px;color:#595959 ;}"));
    left->addWidget(selection);
    m_presetArea = new QWidget;
    m_flowLayout = new FlowLayout(QMargins(LenConverter::iniRemToPx(45), LenConverter::iniRemToPx(10),
                                           LenConverter::iniRemToPx(54), -1),
                                  LenConverter::iniRemToPx(20), LenConverter::iniRemToPx(20), m_presetArea);
    m_flowLayout->setGeometry(QRect(0, 0, LenConverter::iniRemToPx(800), LenConverter::iniRemToPx(600)));
    m_presetArea->setMinimumSize(LenConverter::iniRemToPxSz(560, 120));
    // Needs m_presetArea and m_flowLayout. The starting preset is checked by setChecked(), which
    // emits no clicked(), so nothing touches the size boxes before they exist.
    createPresetButtons();
    left->addWidget(m_presetArea);
    left->addStretch();
    main->addLayout(left);

    // Right: the form.
    auto *form = new QWidget;
    form->setStyleSheet(QStringLiteral("QWidget{background-color:#f4f4f4;}"));
    auto *rows = new QVBoxLayout(form);
    rows->setSpacing(LenConverter::iniRemToPx(20));

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(formLabel(tr("Card Type:")));
    m_presetName = new QLabel;
    m_presetName->setStyleSheet(formStyle());
    applyFontHinting(m_presetName);
    typeRow->addWidget(m_presetName);
    rows->addLayout(typeRow);

    auto *orientRow = new QHBoxLayout;
    orientRow->setSpacing(0);
    orientRow->addWidget(formLabel(tr("Card Oriention:")));
    orientRow->addSpacing(LenConverter::iniRemToPx(20));
    m_landscapeButton = new OrientToolButton(tr("Land."), true);
    m_portraitButton = new OrientToolButton(tr("Port."), false);
    // The ids are the orientation values, so onCardDoubleClicked() can send checkedId() out as
    // ORIENT_TYPE.
    m_orientGroup = new QButtonGroup(this);
    m_orientGroup->addButton(m_landscapeButton, ORIENT_LANDSCAPE);
    m_orientGroup->addButton(m_portraitButton, ORIENT_PORTRAIT);
    (m_isLandscape ? m_landscapeButton : m_portraitButton)->toggle();
    orientRow->addWidget(m_landscapeButton);
    orientRow->addWidget(m_portraitButton);
    orientRow->addStretch();
    rows->addLayout(orientRow);

    // Without a new card no name field is made, which is why setCardName() and cardName() test
    // m_nameEdit.
    if (m_isNewCard) {
        auto *nameRow = new QHBoxLayout;
        nameRow->addWidget(formLabel(tr("Card Name:")));
        m_nameEdit = new QLineEdit;
        m_nameEdit->setFixedSize(LenConverter::iniRemToPxSz(207, 28));
        applyFontHinting(m_nameEdit);
        nameRow->addWidget(m_nameEdit);
        nameRow->addSpacing(LenConverter::iniRemToPx(20));
        rows->addLayout(nameRow);
    }

    const auto sizeRow = [&](const QString &label, double maximum) {
        auto *row = new QHBoxLayout;
        row->addWidget(formLabel(label));
        auto *box = new QDoubleSpinBox;
        applyDoubleSpinBoxStyle(box);
        applyFontHinting(box);
        box->setSuffix(QStringLiteral("   mm"));
        box->setFixedSize(LenConverter::iniRemToPxSz(207, 28));
        box->setMinimum(0.99);
        box->setMaximum(maximum);
        row->addWidget(box);
        row->addSpacing(LenConverter::iniRemToPx(20));
        rows->addLayout(row);
        return box;
    };
    // The longest preset side, 135, fits in both ranges, so no preset is clamped in either
    // orientation.
    m_widthBox = sizeRow(tr("Width:"), 148);
    m_heightBox = sizeRow(tr("Height:"), 210);

    auto *layerRow = new QHBoxLayout;
    layerRow->addWidget(formLabel(tr("Overlayers:")));
    m_overlayerSummary = new PavoLabel(QString(), 1);
    m_overlayerSummary->setColor(QStringLiteral("#595959"));
    m_overlayerSummary->setFontRemSz(1);
    m_overlayerSummary->setRemWidth(10);
    layerRow->addWidget(m_overlayerSummary);
    m_setupButton = new PavoButton(tr("Setup"), 1);
    m_setupButton->setFontRemSz(1);
    m_setupButton->setRemSize(8, 2.1);
    layerRow->addWidget(m_setupButton);
    layerRow->addSpacing(LenConverter::iniRemToPx(20));
    rows->addLayout(layerRow);
    rows->addStretch();

    auto *buttons = new QHBoxLayout;
    m_okButton = createColouredButton(90, 30, 14, tr("OK"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                      QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
    m_cancelButton = createAccentButton(90, 30, 14, tr("Cancel"));
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    buttons->addSpacing(LenConverter::iniRemToPx(20));
    rows->addLayout(buttons);
    rows->setAlignment(buttons, Qt::AlignRight);
    rows->addSpacing(LenConverter::iniRemToPx(20));
    main->addWidget(form);

    // Fills the name and the sizes from the preset checked at the start. It needs the boxes and
    // m_presetName, so it comes after the form is built.
    onClickSelectedCard();

    connect(m_widthBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &NewCardByDefine::updateCardType);
    connect(m_heightBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &NewCardByDefine::updateCardType);
    connect(m_portraitButton, &QToolButton::clicked, this, &NewCardByDefine::onClickedPortrait);
    connect(m_landscapeButton, &QToolButton::clicked, this, &NewCardByDefine::onClickedLandscape);
    connect(m_okButton, &QPushButton::clicked, this, &NewCardByDefine::onClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &NewCardByDefine::close);
    connect(m_setupButton, &QPushButton::clicked, this, &NewCardByDefine::onClickedOverLayerSetup);
}

NewCardByDefine::~NewCardByDefine() = default;

QLabel *NewCardByDefine::formLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFixedWidth(LenConverter::iniRemToPx(120));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(formStyle());
    applyFontHinting(label);
    return label;
}

void NewCardByDefine::createPresetButtons()
{
    const QString dir = QStringLiteral(":/CardManagement/NewCard/Images/Card_");
    for (int i = 0; i < presetCount; ++i) {
        const QString name = QString::fromLatin1(presetNames[i]);
        auto *button = new CardRadioButton(m_presetArea);
        // onClickSelectedCard() shows the object name in the form, so the first one is translated;
        // the image path below keeps the plain name.
        button->setObjectName(i == 0 ? tr("Define") : name);
        const QString image = dir + name;
        button->setStyleSheet(
            QStringLiteral("QRadioButton::indicator{width: %1px;height: %2px;border-image: url(%3.svg);}"
                           "QRadioButton::indicator:unchecked:hover{border-image: url(%3_Over.svg);}"
                           "QRadioButton::indicator:checked:hover{border-image: url(%3_Over.svg);}"
                           "QRadioButton::indicator:checked{border-image: url(%3_Press.svg);}"
                           "QRadioButton::indicator:pressed{border-image: url(%3_Press.svg);}")
                .arg(LenConverter::iniRemToStrPx(121), LenConverter::iniRemToStrPx(98), image));
        if (i == checkedAtStart)
            button->setChecked(true);
        m_flowLayout->addWidget(button);
        // The position in m_presets is the index that presetSize() takes.
        m_presets.append(button);
        if (i != 0)
            connect(button, &CardRadioButton::cardDoubleClicked, this, &NewCardByDefine::onCardDoubleClicked);
        connect(button, &QAbstractButton::clicked, this, [this](bool) { onClickSelectedCard(); });
    }
}

int NewCardByDefine::checkedPreset() const
{
    for (int i = 0; i < m_presets.size(); ++i)
        if (m_presets.at(i)->isChecked())
            return i;
    return -1;
}

// Sets both values without running updateCardType(), which would otherwise see the new width
// beside the old height and pick a preset and an orientation from that pair.
void NewCardByDefine::setSizeBlocked(double width, double height)
{
    const QSignalBlocker w(m_widthBox);
    const QSignalBlocker h(m_heightBox);
    m_widthBox->setValue(width);
    m_heightBox->setValue(height);
}

void NewCardByDefine::applyPreset(int index)
{
    const QSizeF size = presetSize(index);
    if (m_isLandscape)
        setSizeBlocked(size.width(), size.height());
    else
        setSizeBlocked(size.height(), size.width());
}

void NewCardByDefine::onClickSelectedCard()
{
    for (int i = 0; i < m_presets.size(); ++i) {
        if (!m_presets.at(i)->isChecked())
            continue;
        applyPreset(i);
        m_presetName->setText(m_presets.at(i)->objectName());
        return;
    }
}

// Follows an edited size: one from the table checks its preset, another checks Define, and the
// longer side sets the orientation. From 85.6 by 53.98, raising the height to 90 gives Define and
// portrait.
void NewCardByDefine::updateCardType()
{
    const double w = m_widthBox->value();
    const double h = m_heightBox->value();
    // The sides under the orientation as it was before this change.
    const QSizeF typed = m_isLandscape ? QSizeF(w, h) : QSizeF(h, w);
    int index = 0;
    for (int i = 1; i <= 9; ++i)
        if (sameSize(typed, presetSize(i))) {
            index = i;
            break;
        }
    CardRadioButton *button = m_presets.at(index);
    {
        // With the signals blocked, click() changes the check mark but does not reach
        // onClickSelectedCard(), which would overwrite the typed values with the preset's. The
        // name is therefore set here.
        const QSignalBlocker blocker(button);
        button->click();
        button->setChecked(true);
        m_presetName->setText(button->objectName());
    }
    const QSignalBlocker land(m_landscapeButton);
    const QSignalBlocker port(m_portraitButton);
    // A square counts as landscape. The blocked clicks do not run onClickedLandscape() or
    // onClickedPortrait(), so the flag is set by hand.
    if (w >= h) {
        m_landscapeButton->click();
        m_isLandscape = true;
    } else {
        m_portraitButton->click();
        m_isLandscape = false;
    }
}

// Swaps the values only when the height is the larger, so a second click changes nothing; 53.98 by
// 85.6 becomes 85.6 by 53.98. The swap is blocked, so the checked preset stays.
void NewCardByDefine::onClickedLandscape()
{
    m_isLandscape = true;
    const double w = m_widthBox->value();
    const double h = m_heightBox->value();
    if (h > w)
        setSizeBlocked(h, w);
}

void NewCardByDefine::onClickedPortrait()
{
    m_isLandscape = false;
    const double w = m_widthBox->value();
    const double h = m_heightBox->value();
    if (w > h)
        setSizeBlocked(h, w);
}

// Expects the long side as the width, as presetSize() gives it. Returns 0, Define, when nothing
// matches.
int NewCardByDefine::findIndxBySize(const QSizeF &size)
{
    for (int i = 1; i <= 9; ++i)
        if (sameSize(size, presetSize(i)))
            return i;
    // The table has 53.98 for this preset's short side, and sameSize() is too strict to take 54
    // for it.
    if (sameSize(size, QSizeF(85.6, 54)))
        return 2;
    return 0;
}

// Takes the size in the form cardSizeMm() returns it, so in portrait the width goes to the height
// box.
void NewCardByDefine::setCardSize(const QSizeF &size)
{
    // A copy, because updateCardType() may change m_isLandscape while the values below are set;
    // the last line clicks the button of the orientation held at the start.
    const bool landscape = m_isLandscape;
    const double a = landscape ? size.width() : size.height();
    const double b = landscape ? size.height() : size.width();
    const int index = findIndxBySize(QSizeF(a, b));
    if (index < presetCount)
        m_presets.at(index)->click();
    // The signals are not blocked here: updateCardType() runs after each value that changes, so it
    // can see the new height beside the old width before it sees the full pair.
    m_heightBox->setValue(b);
    m_widthBox->setValue(a);
    (landscape ? m_landscapeButton : m_portraitButton)->click();
}

// The reverse of setCardSize(): a portrait card of 53.98 by 85.6 is given as 85.6 by 53.98.
QSizeF NewCardByDefine::cardSizeMm() const
{
    const double w = m_widthBox->value();
    const double h = m_heightBox->value();
    return m_isLandscape ? QSizeF(w, h) : QSizeF(h, w);
}

bool NewCardByDefine::isPortrait() const
{
    return m_portraitButton->isChecked();
}

void NewCardByDefine::setCardName(const QString &name)
{
    if (m_nameEdit)
        m_nameEdit->setText(name);
}

QString NewCardByDefine::cardName() const
{
    return m_nameEdit ? m_nameEdit->text() : QString();
}

void NewCardByDefine::onClickedOk()
{
    onCardDoubleClicked();
}

void NewCardByDefine::onCardDoubleClicked()
{
    // A double-clicked preset accepts like OK, name test included: the
    // card writer would otherwise replace a stored card of that name.
    if (m_isNewCard) {
        // The return value comes from the connected slot; with none connected it is false and the
        // name passes. A taken name leaves the dialog open.
        const bool taken = Q_EMIT checkExistName(cardName());
        if (taken)
            return;
        Q_EMIT onclickedNewOk();
    } else {
        Q_EMIT onclickedChangeOk(cardSizeMm(), ORIENT_TYPE(m_orientGroup->checkedId()));
    }
    // Closing comes after the signals, so directly connected slots can still read cardName() and
    // cardSizeMm() from the open dialog.
    done(1);
}

void NewCardByDefine::onClickedOverLayerSetup()
{
    OverlayerDialog dialog(nullptr);
    dialog.setPickedLayers(m_overlayerEntries);
    if (dialog.exec() != 0)
        setOverlayerSelection(dialog.pickedLayers());
}

// Keeps the selection in three lists of the same order: the types, the texts that are handed back
// to OverlayerDialog, and the pairs as received. A pair of 2 and "K" becomes the text "K_2".
void NewCardByDefine::setOverlayerSelection(const QList<QPair<int, QString>> &layers)
{
    m_overlayerTypes.clear();
    m_overlayerEntries.clear();
    m_overlayerPairs = layers;
    for (const auto &layer : layers) {
        m_overlayerTypes.append(layerTypeOfLetter(layer.second));
        m_overlayerEntries.append(layer.second + QLatin1Char('_') + QString::number(layer.first));
    }
    const QString full = m_overlayerEntries.join(QLatin1Char(','));
    const QFontMetrics metrics{QFont()};
    // The label shows the joined list, cut with an ellipsis where it is too long, and the tool tip
    // holds it in full.
    m_overlayerSummary->setText(metrics.elidedText(full, Qt::ElideRight, LenConverter::iniRemToPx(100)));
    m_overlayerSummary->setToolTip(full);
}

void NewCardByDefine::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
