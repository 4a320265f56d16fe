/*
 * Builds the panel that edits one picture and keeps widgets and picture in step. setObj leads to
 * syncFromObj, which copies the picture's state into the widgets with their signals blocked, so
 * that loading does not count as an edit. A user action then runs a handler that either pushes a
 * command with the old and new state or, for gradient colours, folder and digits, writes straight
 * to the picture. applyGradientRows and applySourceRows show the rows that fit the two combos and
 * set the height. The constructor, syncFromObj and onGradientParamChanged share one fixed order of
 * the boxes in m_boxes.
 */
#include "properties/PicturePart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/dialogs/FileDialogs.h"
#include "design/commands/ImageCommand.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixpicture.h"

namespace {

// Expanded heights by combo index: none, linear, radial, conical. The 10 for the rule rows is
// added elsewhere, so a row added to one gradient block needs a new number here.
const double kGradientHeights[] = {23, 35, 43, 40};
// Combo index to the stored QGradient type, and back.
const int kTypeOfIndex[] = {3, 0, 1, 2};

PavoButton* wideButton(const QString& text)
{
    auto* b = new PavoButton(text, 2);
    b->setRemSize(18, 2.17);
    return b;
}

PavoDoubleSpinbox* geometrySpin()
{
    auto* box = new PavoDoubleSpinbox(0, 1, 0.1);
    box->setRemSize(8.17, 2.17);
    return box;
}

// The fixed width equals that of geometrySpin, so a caption is as wide as the box above it.
PavoLabel* blockLabel(const QString& text, bool fixedWidth = true)
{
    auto* label = new PavoLabel(text, 1);
    label->setAlignment(Qt::AlignCenter);
    if (fixedWidth)
        label->setRemWidth(8.17);
    return label;
}

PavoLabel* rowLabel(const QString& text)
{
    auto* label = new PavoLabel(text, 0);
    label->setRemWidth(8.17);
    return label;
}

// A layout cannot be hidden, so rows that come and go are put into a widget that can. setLayout
// hands the layout and its widgets to w; w itself has no parent until the caller adds it to the
// panel.
QWidget* wrap(QLayout* layout)
{
    auto* w = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    w->setLayout(layout);
    return w;
}

// The widgets get no parent here, only once the row ends up in a layout that is set on a widget.
// The stretch keeps them together at the start of the row.
QHBoxLayout* hrow(std::initializer_list<QWidget*> widgets, Qt::Alignment alignment = Qt::Alignment())
{
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        h->addWidget(w);
    h->addStretch();
    if (alignment)
        h->setAlignment(alignment);
    return h;
}

// Four rows: two boxes, their captions, two boxes, their captions.
QWidget* pairBlock(const QList<PavoDoubleSpinbox*>& boxes, const QStringList& captions, bool fixedWidth = true)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < boxes.size(); ++i) {
        // Each pair of boxes takes two grid rows: for i = 3 the box goes to row 2, column 1, and
        // its caption to row 3 below it. captions needs an entry for each box, as at() accepts no
        // index past the end.
        grid->addWidget(boxes.at(i), (i / 2) * 2, i % 2);
        grid->addWidget(blockLabel(captions.at(i), fixedWidth), (i / 2) * 2 + 1, i % 2);
    }
    return wrap(grid);
}

} // namespace

double PicturePart::gradientHeight(int index)
{
    // An index outside 0 to 3, such as the -1 of a combo with nothing selected, gets the height
    // for no gradient, 23.
    return index >= 0 && index < 4 ? kGradientHeights[index] : kGradientHeights[0];
}

PicturePart::PicturePart(bool expanded)
    : AbstractPart(tr("Image"), 38, expanded, nullptr, 1)
    , m_keepRatio(wideButton(tr("Keep Aspect Ratio")))
    , m_gray(wideButton(tr("Gray Scale")))
    , m_flip(new PavoButtonGroup(1, 1.17, QSizeF(8.8, 2.17), 1, 0))
    , m_crop(wideButton(tr("Crop Picture")))
    , m_pathBox(new PavoCheckBox(tr("Record with file path")))
    , m_gradientCombo(new PavoComboBox(0))
    , m_gradientBar(new PavoGradientBar(19.5, 2.17))
    , m_angle(new PavoSpinbox(0, 359, 1))
    , m_sourceCombo(new PavoComboBox(0))
    , m_folderEdit(new PavoLineEdit(QString(), Qt::AlignCenter, 0))
    , m_browse(new PavoButton(tr("Browse"), 0))
    , m_digitsLabel(new PavoLabel(tr("Digits"), 0))
    , m_digits(new PavoSpinbox(-9999, 9999, 1))
{
    // The boxes must exist before the blocks below pick them by position: 0 to 3 are the linear
    // start and end, 4 to 7 the radial centre and focus, 8 and 9 the two radii, 10 and 11 the
    // conical centre.
    for (int i = 0; i < 12; ++i)
        m_boxes.append(geometrySpin());

    m_flip->setIsUncheckable(true);
    // The order fixes the indices: button 0 is the vertical flip and button 1 the horizontal one,
    // here and in syncFromObj.
    m_flip->addTextButton(tr("Flip Ver."), 9);
    m_flip->addTextButton(tr("Flip Hor."), 9);
    // Cropping is an action without a state, while the handlers of the other buttons in this block
    // read whether they are checked.
    m_crop->setCheckable(false);
    auto* image = new QVBoxLayout;
    image->setAlignment(Qt::AlignHCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{m_keepRatio, m_gray, m_flip, m_crop, m_pathBox})
        image->addWidget(w, 0, Qt::AlignHCenter);
    addLayout(image);
    addSeparator();

    auto* gradient = new QVBoxLayout;
    // An item's position is its meaning for kTypeOfIndex, kGradientHeights, applyGradientRows and
    // syncFromObj, so a new order here needs the same order there.
    m_gradientCombo->addItems({tr("No Gradient"), tr("Linear Gradient"), tr("Radial Gradient"),
                               tr("Conical Gradient")});
    gradient->addLayout(hrow({rowLabel(tr("Gradient")), m_gradientCombo}));
    m_colourRow = wrap(hrow({new PavoLabel(tr("Color"), 0), m_gradientBar}));
    gradient->addWidget(m_colourRow);
    m_linearBlock = pairBlock(m_boxes.mid(0, 4), {tr("Start X"), tr("Start Y"), tr("End X"), tr("End Y")});
    gradient->addWidget(m_linearBlock);
    m_centerRadiusRow = wrap(hrow({rowLabel(tr("Center radius")), m_boxes.at(8)}, Qt::AlignLeft | Qt::AlignVCenter));
    gradient->addWidget(m_centerRadiusRow);
    m_focalRadiusRow = wrap(hrow({rowLabel(tr("Focal radius")), m_boxes.at(9)}, Qt::AlignLeft | Qt::AlignVCenter));
    gradient->addWidget(m_focalRadiusRow);
    m_radialBlock = pairBlock(m_boxes.mid(4, 4), {tr("Center X"), tr("Center Y"), tr("Focal X"), tr("Focal Y")});
    gradient->addWidget(m_radialBlock);
    m_angle->setSuffix(QStringLiteral(" °"));
    m_angle->setRemSize(8.17, 2.17);
    m_angleRow = wrap(hrow({rowLabel(tr("Angle: ")), m_angle}, Qt::AlignLeft | Qt::AlignVCenter));
    gradient->addWidget(m_angleRow);
    m_conicalBlock = pairBlock(m_boxes.mid(10, 2), {tr("Center X"), tr("Center Y")}, false);
    gradient->addWidget(m_conicalBlock);
    addLayout(gradient);

    // Index 0 is PICTURE_SOURCE_DATABASE, 1 PICTURE_SOURCE_FILE_RULE and 2
    // PICTURE_SOURCE_TABLE_FIELD, in applySourceRows and syncFromObj alike.
    m_sourceCombo->addItems({tr("Database field"), tr("Digital search"), tr("Keyword search")});
    m_sourceRow = wrap(hrow({rowLabel(tr("Source")), m_sourceCombo}));
    addWidget(m_sourceRow);
    auto* rules = new QVBoxLayout;
    m_folderEdit->setPlaceholderText(tr("Please select an folder"));
    m_folderEdit->setRemSize(16.5, 2.17);
    m_browse->setRemSize(6, 2.17);
    rules->addLayout(hrow({m_folderEdit, m_browse}));
    m_digits->setRemSize(16.5, 2.17);
    rules->addLayout(hrow({m_digitsLabel, m_digits}));
    // This row is a plain layout, so its label and its box are hidden one by one; applySourceRows
    // shows them for index 1.
    m_digitsLabel->hide();
    m_digits->hide();
    rules->addSpacing(20);
    auto* note = new PavoLabel(tr("Note: select search in database"), 0);
    note->setTextColor(QStringLiteral("#909090"));
    rules->addWidget(note);
    m_ruleRows = wrap(rules);
    m_ruleRows->hide();
    addWidget(m_ruleRows);

    // The connections come last because addItems above already changes the current index from -1
    // to 0. A connected handler would then have used row pointers that were not set yet.
    connect(m_keepRatio, &QPushButton::clicked, this, &PicturePart::onClickedKeepAspectRatio);
    connect(m_gray, &QPushButton::clicked, this, &PicturePart::onClickedGrayscale);
    connect(m_flip->button(0), &QPushButton::clicked, this, &PicturePart::onClickedFlipVer);
    connect(m_flip->button(1), &QPushButton::clicked, this, &PicturePart::onClickedFlipHor);
    connect(m_crop, &QPushButton::clicked, this, &PicturePart::onClickedCropPicture);
    connect(m_pathBox, &QCheckBox::clicked, this, &PicturePart::onClickedImgFromPath);
    connect(m_gradientCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PicturePart::onClickedGradientTypeChanged);
    connect(m_gradientBar, &PavoGradientBar::colorPopupRequest, this,
            [this](QPoint pos, QColor color) { emit gradientColorPopupRequest(m_gradientBar, pos, color); });
    connect(m_gradientBar, &PavoGradientBar::selectedStartColor, this, &PicturePart::onSelectedGradientStartColor);
    connect(m_gradientBar, &PavoGradientBar::selectedEndColor, this, &PicturePart::onSelectedGradientEndColor);
    for (PavoDoubleSpinbox* box : m_boxes)
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &PicturePart::onGradientParamChanged);
    connect(m_angle, QOverload<int>::of(&QSpinBox::valueChanged), this, &PicturePart::onGradientParamChanged);
    connect(m_sourceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PicturePart::onDbImageSourceChanged);
    // textChanged follows each keystroke and also setText, so the folder is stored while it is
    // typed. editingFinished waits for Return or the loss of focus, so the digits are stored once
    // the entry is done.
    connect(m_folderEdit, &QLineEdit::textChanged, this, &PicturePart::onChangedPathEdit);
    connect(m_digits, &QSpinBox::editingFinished, this, &PicturePart::onChangedDigits);
    connect(m_browse, &QPushButton::clicked, this, &PicturePart::onClickedBrowseFolderPath);
}

QList<QWidget*> PicturePart::geometryBoxes() const
{
    QList<QWidget*> all;
    for (PavoDoubleSpinbox* b : m_boxes)
        all.append(b);
    all.append(m_angle);
    return all;
}

ScenixPicture* PicturePart::picture() const
{
    // Gives null when no object is set or when it is not a ScenixPicture; the handlers rely on
    // that to leave the object untouched.
    return qobject_cast<ScenixPicture*>(obj);
}

void PicturePart::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    // Without an object the widgets keep what they showed last.
    if (obj)
        syncFromObj();
}

void PicturePart::onDbConnectionChanged(bool isConnected)
{
    // Only the flag changes here; m_pathBox follows it at the next syncFromObj.
    dbConnected = isConnected;
}

bool PicturePart::usesRule() const
{
    // syncFromObj sets the source combo for other kinds of picture too, so its index counts only
    // together with the database shape.
    const ScenixPicture* p = picture();
    const int index = m_sourceCombo->currentIndex();
    return p && p->objShape() == SHAPE_DATABASE_PICTURE && (index == 1 || index == 2);
}

void PicturePart::applyGradientRows(int index)
{
    if (index < 0 || index > 3)
        return;
    m_colourRow->setVisible(index != 0);
    m_linearBlock->setVisible(index == 1);
    m_centerRadiusRow->setVisible(index == 2);
    m_focalRadiusRow->setVisible(index == 2);
    m_radialBlock->setVisible(index == 2);
    m_angleRow->setVisible(index == 3);
    m_conicalBlock->setVisible(index == 3);
    // A radial gradient with a rule source gives 43 + 10 = 53. applySourceRows adds the same 10;
    // if the two differed, the height would depend on which method ran last.
    updateExpandedHeight(gradientHeight(index) + (usesRule() ? 10 : 0));
}

// blockSignals keeps no count, so one call with false releases the widgets however often they were
// blocked. A new widget whose change signal runs a handler belongs in this list, or loading a
// picture would act like an edit.
void PicturePart::blockInputs(bool block)
{
    QList<QObject*> all{m_keepRatio, m_gray, m_flip, m_flip->button(0), m_flip->button(1), m_pathBox,
                        m_gradientCombo, m_gradientBar, m_angle, m_sourceCombo, m_folderEdit, m_digits};
    for (PavoDoubleSpinbox* b : m_boxes)
        all.append(b);
    for (QObject* o : all)
        o->blockSignals(block);
}

// Lays out the rows for the current source index and returns the source code that belongs to it.
// It first sets up the rule state, with the rule rows shown, the digits hidden and the path box
// locked, and then each case changes what differs.
int PicturePart::applySourceRows()
{
    const double base = gradientHeight(m_gradientCombo->currentIndex());
    m_ruleRows->show();
    m_digitsLabel->hide();
    m_digits->hide();
    m_pathBox->setEnabled(false);
    switch (m_sourceCombo->currentIndex()) {
    case 1:
        updateExpandedHeight(base + 10);
        m_digitsLabel->show();
        m_digits->show();
        // A rule source keeps the path box checked and locked. setChecked does not emit clicked,
        // so onClickedImgFromPath does not run and no command is pushed from here.
        m_pathBox->setChecked(true);
        return PICTURE_SOURCE_FILE_RULE;
    case 2:
        updateExpandedHeight(base + 10);
        m_pathBox->setChecked(true);
        return PICTURE_SOURCE_TABLE_FIELD;
    // An index other than 1 or 2, -1 included, counts as the database field.
    default:
        updateExpandedHeight(base);
        m_pathBox->setEnabled(true);
        m_ruleRows->hide();
        return PICTURE_SOURCE_DATABASE;
    }
}

void PicturePart::syncFromObj()
{
    ScenixPicture* p = picture();
    if (!p)
        return;
    // Without the block the first setValue below would run onGradientParamChanged, which takes all
    // boxes at once and would mix the previous picture's numbers into this one.
    blockInputs(true);
    m_keepRatio->setChecked(p->isKeepRatio());
    m_flip->setChecked(0, p->isFlipVertical());
    m_flip->setChecked(1, p->isFlipHorizontal());
    m_gray->setChecked(p->isGray());
    m_pathBox->setChecked(p->isReadImgPath());

    const bool database = p->objShape() == SHAPE_DATABASE_PICTURE;
    const int source = p->pictureScourceType();
    // The source index must be in place before applyGradientRows below, which reads it through
    // usesRule to work out the height.
    if (source == PICTURE_SOURCE_FILE_RULE)
        m_sourceCombo->setCurrentIndex(1);
    else if (source == PICTURE_SOURCE_TABLE_FIELD)
        m_sourceCombo->setCurrentIndex(2);
    else if (source == PICTURE_SOURCE_DATABASE)
        m_sourceCombo->setCurrentIndex(0);

    // This is the way back from kTypeOfIndex: type 3 is index 0, and types 0 to 2 are one index
    // higher, so radial, type 1, is index 2.
    switch (int(p->gradientPrcssType())) {
    case 3:
        m_gradientCombo->setCurrentIndex(0);
        break;
    case 0:
        m_gradientCombo->setCurrentIndex(1);
        break;
    case 1:
        m_gradientCombo->setCurrentIndex(2);
        break;
    case 2:
        m_gradientCombo->setCurrentIndex(3);
        break;
    default:
        break;
    }
    applyGradientRows(m_gradientCombo->currentIndex());
    m_gradientBar->setStartColor(p->gradientPrcssStartColor());
    m_gradientBar->setEndColor(p->gradientPrcssEndColor());
    // The two stops go to the ends on each load; only the colours come from the picture.
    m_gradientBar->setStartValue(0);
    m_gradientBar->setEndValue(100);
    m_gradientBar->setEnabled(!p->isGrayscaleMode());

    const _PictureGradientParameters g = p->gradientPrcssParam();
    // The order must match m_boxes and the fields array in onGradientParamChanged, or a value
    // would be shown in one box and saved from another.
    const double values[] = {g.linearGradientStartX, g.linearGradientStartY, g.linearGradientEndX,
                             g.linearGradientEndY, g.radialGradientCenterX, g.radialGradientCenterY,
                             g.radialGradientFocalX, g.radialGradientFocalY, g.radialCenterRadius,
                             g.radialFocalRadius, g.conicalGradientCenterX, g.conicalGradientCenterY};
    for (int i = 0; i < 12; ++i)
        m_boxes.at(i)->setValue(values[i]);
    // The box holds whole degrees, and the cast drops the fraction: 45.9 shows as 45.
    m_angle->setValue(int(g.conicalGradientAngle));

    m_sourceRow->setVisible(database);
    // This comes before applySourceRows, which hides the rule rows again when the source is the
    // database field.
    m_ruleRows->setVisible(database);
    if (database && (source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
                     || source == PICTURE_SOURCE_TABLE_FIELD))
        applySourceRows();
    if (database && dbConnected) {
        m_pathBox->show();
        // Sent after applySourceRows, which may just have checked the box. Only the widgets are
        // blocked, so this signal of the part itself still goes out.
        emit pathCheckChanged(m_pathBox->isChecked());
    } else {
        m_pathBox->hide();
    }
    m_folderEdit->setText(p->pictureRuleFolderPath());
    // The blocked setText does not reach onChangedPathEdit, so the tool tip is set by hand.
    m_folderEdit->setToolTip(p->pictureRuleFolderPath());
    // The digits are kept as text; text that is not a number gives 0.
    m_digits->setValue(p->pictureRuleNumDigits().toInt());
    blockInputs(false);
}

void PicturePart::onClickedKeepAspectRatio()
{
    // The button has already switched when clicked arrives, so it holds the new value while the
    // picture still gives the old one. Nothing is set here; both values go into the command. The
    // grey scale and flip handlers work the same way.
    if (ScenixPicture* p = picture())
        push(new ImageRatioCommand(p, p->isKeepRatio(), m_keepRatio->isChecked()));
}

void PicturePart::onClickedGrayscale()
{
    if (ScenixPicture* p = picture())
        push(new ImageGrayCommand(p, p->isGray(), m_gray->isChecked()));
}

void PicturePart::onClickedFlipVer()
{
    if (ScenixPicture* p = picture())
        push(new ImageVerticalCommand(p, p->isFlipVertical(), m_flip->button(0)->isChecked()));
}

void PicturePart::onClickedFlipHor()
{
    if (ScenixPicture* p = picture())
        push(new ImageHorizontalCommand(p, p->isFlipHorizontal(), m_flip->button(1)->isChecked()));
}

void PicturePart::onClickedImgFromPath()
{
    ScenixPicture* p = picture();
    if (!p)
        return;
    const bool checked = m_pathBox->isChecked();
    push(new ImageFromPathCommand(p, p->isReadImgPath(), checked));
    emit pathCheckChanged(checked);
}

void PicturePart::onClickedCropPicture()
{
    ScenixPicture* p = picture();
    if (!p || !m_cropRunner)
        return;
    // The shape the picture shows, also when dragged past its opposite side:
    // the crop's proportion has no negative side.
    const QRectF r = p->boundingRect();
    QImage cropped;
    // The runner gets the shown size in whole numbers, so 120.4 by 79.6 becomes 120 by 80. It
    // fills cropped and returns true; on false nothing is pushed and the picture stays as it is.
    if (!m_cropRunner(p->pictureImage(), QSize(qRound(r.width()), qRound(r.height())), &cropped))
        return;
    push(new ImageCropCommand(p, p->pictureImage(), cropped));
}

void PicturePart::onClickedGradientTypeChanged()
{
    const int index = m_gradientCombo->currentIndex();
    // The rows follow the combo even without a picture; only the steps after the check need one.
    applyGradientRows(index);
    ScenixPicture* p = picture();
    if (!p || index < 0 || index > 3)
        return;
    // The old parameters are read before the setter and the new ones after it, so the order of
    // these three lines gives the command its two states. Index 2 sets type 1, the radial
    // gradient.
    const _PictureGradientParameters old = p->gradientPrcssParam();
    p->setGradientPrcssType(QGradient::Type(kTypeOfIndex[index]));
    push(new ImageGradientPrcssParam(p, old, p->gradientPrcssParam()));
}

void PicturePart::onGradientParamChanged()
{
    ScenixPicture* p = picture();
    if (!p)
        return;
    const _PictureGradientParameters old = p->gradientPrcssParam();
    // Starting from a copy of the old parameters keeps whatever has no box. All thirteen values
    // are written, whichever box changed, which works because syncFromObj has filled every box.
    _PictureGradientParameters g = old;
    double* fields[] = {&g.linearGradientStartX, &g.linearGradientStartY, &g.linearGradientEndX,
                        &g.linearGradientEndY, &g.radialGradientCenterX, &g.radialGradientCenterY,
                        &g.radialGradientFocalX, &g.radialGradientFocalY, &g.radialCenterRadius,
                        &g.radialFocalRadius, &g.conicalGradientCenterX, &g.conicalGradientCenterY};
    for (int i = 0; i < 12; ++i)
        *fields[i] = m_boxes.at(i)->value();
    g.conicalGradientAngle = double(m_angle->value());
    push(new ImageGradientPrcssParam(p, old, g));
}

void PicturePart::onDbImageSourceChanged()
{
    ScenixPicture* p = picture();
    if (!p)
        return;
    const int source = p->pictureScourceType();
    if (source != PICTURE_SOURCE_DATABASE && source != PICTURE_SOURCE_FILE_RULE
        && source != PICTURE_SOURCE_TABLE_FIELD)
        return;
    // Going from index 0 to 1 without a gradient makes the part 23 + 10 = 33 high and returns
    // PICTURE_SOURCE_FILE_RULE as the command's new value.
    const int fresh = applySourceRows();
    push(new DbImageSource(p, source, fresh));
}

void PicturePart::onClickedBrowseFolderPath()
{
    const QString folder =
        directoryDialog(this, tr("Select Image"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty())
        return;
    // A changed text also runs onChangedPathEdit through textChanged, and that brings the tool tip
    // up to date.
    m_folderEdit->setText(folder);
    if (ScenixPicture* p = picture())
        p->setPictureRuleFolderPath(m_folderEdit->text());
}

void PicturePart::onChangedPathEdit()
{
    m_folderEdit->setToolTip(m_folderEdit->text());
    if (ScenixPicture* p = picture())
        p->setPictureRuleFolderPath(m_folderEdit->text());
}

void PicturePart::onChangedDigits()
{
    if (ScenixPicture* p = picture())
        p->setPictureRuleNumDigits(m_digits->text());
}

void PicturePart::onSelectedGradientStartColor(QColor color)
{
    if (ScenixPicture* p = picture()) {
        // No command is pushed for a gradient colour, unlike for the type and the geometry: the
        // setter and then updatePictureDisplayRect are called right here, and likewise for the end
        // colour.
        p->setGradientPrcssStartColor(color);
        p->updatePictureDisplayRect();
    }
}

void PicturePart::onSelectedGradientEndColor(QColor color)
{
    if (ScenixPicture* p = picture()) {
        p->setGradientPrcssEndColor(color);
        p->updatePictureDisplayRect();
    }
}
