#include "properties/TypographyPart.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/tools/Tools.h"
#include "design/commands/AlignmentCommand.h"
#include "design/commands/FontCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoButtonGroup.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixtext.h"

const int TypographyPart::alignmentCodes[9] = {33, 36, 34, 129, 132, 130, 65, 68, 66};

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void registerTypographyPictures()
{
    // Explicit, so a static link of this code keeps the pictures too.
    Q_INIT_RESOURCE(TypographyPart);
}

namespace {

constexpr int kLeftVCenter = 129;

PavoLabel* rowLabel(const QString& text, double width = -1)
{
    auto* label = new PavoLabel(text, 0);
    if (width > 0)
        label->setRemWidth(width);
    return label;
}

PavoLabel* caption(const QString& text)
{
    auto* label = new PavoLabel(text, 1);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

TypographyPart::TypographyPart(bool expanded)
    : AbstractPart(tr("Font"), 43, expanded, nullptr, 1)
    , m_fontFamily(new PavoFontFamilyComboBox)
    , m_colorButton(new PavoColorButton(QColor(QStringLiteral("#108ee9"))))
    , m_colorLabel(caption(tr("color")))
    , m_colorBox(new PavoComboBox(0))
    , m_colorBoxLabel(caption(tr("color")))
    , m_size(new PavoDoubleSpinbox(1, 9999, 0.1))
    , m_styleGroup(new PavoButtonGroup(1, 1.0, QSizeF(3.75, 2.17), 1, 0))
    , m_spacingType(new PavoComboBox(0))
    , m_spacing(new PavoDoubleSpinbox(-9999, 9999, 0.1))
    , m_spacingLabel(new PavoLabel(tr("char. spacing(%)"), 1))
    , m_wordSpacing(new PavoLineEdit(QString(), Qt::AlignCenter, 4))
    , m_stretch(new PavoLineEdit(QString(), Qt::AlignCenter, 1))
    , m_singleLineGroup(new PavoButtonGroup(1, 1.17, QSizeF(9, 2.17), 1, 0))
    , m_multiLineGroup(new PavoButtonGroup(1, 1.17, QSizeF(9, 2.17), 1, 0))
    , m_alignmentLabel(rowLabel(tr("Alignment")))
    , m_alignmentGroup(new QButtonGroup(this))
    , m_capitalization(new PavoComboBox(0))
    , m_outputType(new PavoComboBox(0))
{
    static const bool pictures = (registerTypographyPictures(), true);
    Q_UNUSED(pictures)
    buildFontGroup();
    buildStyleGroup();
    buildFormatGroup();

    connect(m_colorButton, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(m_colorButton, pos, color); });
    connect(m_fontFamily, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TypographyPart::onFontFamilyChanged);
    connect(m_colorButton, &PavoColorButton::colorChanged, this, &TypographyPart::onFontColorChanged);
    connect(m_colorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TypographyPart::onFontColorBoxChanged);
    connect(m_size, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TypographyPart::onFontSzChanged);
    connect(m_bold, &QAbstractButton::clicked, this, &TypographyPart::onClickedBold);
    connect(m_italic, &QAbstractButton::clicked, this, &TypographyPart::onClickedItalic);
    connect(m_underline, &QAbstractButton::clicked, this, &TypographyPart::onClickedUnderline);
    connect(m_strikeOut, &QAbstractButton::clicked, this, &TypographyPart::onClickedStrikeline);
    connect(m_overline, &QAbstractButton::clicked, this, &TypographyPart::onClickedUpperline);
    connect(m_singleLine, &QAbstractButton::clicked, this, &TypographyPart::onSingleLineClicked);
    connect(m_keepAspect, &QAbstractButton::clicked, this, &TypographyPart::onKeepAspectRatioClicked);
    connect(m_multiLine, &QAbstractButton::clicked, this, &TypographyPart::onMultiLineClicked);
    connect(m_wordWrap, &QAbstractButton::clicked, this, &TypographyPart::onWordWrapOptionClicked);
    connect(m_alignmentGroup, &QButtonGroup::idClicked, this, &TypographyPart::onTextAlignmentChanged);
    connect(m_spacingType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TypographyPart::onCharacterSpacingTypeChanged);
    connect(m_spacing, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TypographyPart::onCharacterSpacingtChanged);
    connect(m_wordSpacing, &QLineEdit::textChanged, this, &TypographyPart::onWordSpacingChanged);
    connect(m_stretch, &QLineEdit::textChanged, this, &TypographyPart::onStretchChanged);
    connect(m_capitalization, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TypographyPart::onCapitalizationChanged);
    connect(m_outputType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TypographyPart::onOutputTypeChanged);
}

void TypographyPart::buildFontGroup()
{
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    // 3 is German: the wider caption.
    grid->addWidget(rowLabel(tr("Font Fmly"), Tools::languageIndex == 3 ? 8 : 7), 0, 0);
    m_fontFamily->setRemSize(17.67, 2.17);
    grid->addWidget(m_fontFamily, 0, 1, 1, 3);
    m_colorButton->setRemSize(6.08, 2.17);
    grid->addWidget(m_colorButton, 1, 1);
    grid->addWidget(m_colorLabel, 2, 1, Qt::AlignCenter);
    m_size->setDecimals(1);
    m_size->setRemSize(6.08, 2.17);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(caption(tr("font size(pt)")), 2, 2, Qt::AlignCenter);
    m_colorBox->addItems({tr("Black"), tr("White")});
    m_colorBox->setRemSize(6.08, 2.17);
    grid->addWidget(m_colorBox, 1, 3);
    grid->addWidget(m_colorBoxLabel, 2, 3, Qt::AlignCenter);
    addLayout(grid);
}

void TypographyPart::buildStyleGroup()
{
    m_styleGroup->setIsUncheckable(true);
    PavoButton** style[] = {&m_bold, &m_italic, &m_underline, &m_strikeOut, &m_overline};
    const char* icons[] = {"bold", "italic", "underline", "strikeline", "upperline"};
    for (int i = 0; i < 5; ++i) {
        *style[i] = m_styleGroup->addIconButton(
            QStringLiteral(":/FontStyle/images/%1.svg").arg(QLatin1String(icons[i])));
        (*style[i])->setIconSize(QSize(10, 10));
    }

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    grid->addWidget(rowLabel(tr("Style"), 6), 0, 0);
    grid->addWidget(m_styleGroup, 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(rowLabel(tr("Spacing"), 6), 1, 0);

    m_spacingType->addItems({tr("Percentage"), tr("Absolute")});
    m_spacingType->setRemSize(4, 2.17);
    m_spacing->setRemSize(6, 2.17);
    auto* spacingRow = new QHBoxLayout;
    spacingRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    spacingRow->addWidget(m_spacingType);
    spacingRow->addSpacing(10);
    spacingRow->addWidget(m_spacing);
    grid->addLayout(spacingRow, 1, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(m_spacingLabel, 2, 1, 1, 3, Qt::AlignRight);

    m_wordSpacing->setRemSize(5.67, 2.17);
    grid->addWidget(m_wordSpacing, 4, 1, Qt::AlignCenter);
    grid->addWidget(caption(tr("word spacing(mm)")), 5, 1, Qt::AlignCenter);
    m_stretch->setRemSize(5.67, 2.17);
    grid->addWidget(m_stretch, 4, 2, 1, 3, Qt::AlignCenter);
    grid->addWidget(caption(tr("stretch")), 5, 2, 1, 3, Qt::AlignCenter);
    addLayout(grid);
}

void TypographyPart::buildFormatGroup()
{
    m_singleLine = m_singleLineGroup->addTextButton(tr("Single Line"));
    m_keepAspect = m_singleLineGroup->addTextButton(tr("Keep Aspect"));
    m_keepAspect->setCheckable(false);
    m_multiLine = m_multiLineGroup->addTextButton(tr("Multi-line"));
    m_wordWrap = m_multiLineGroup->addTextButton(tr("Word wrap"));

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    grid->addWidget(rowLabel(tr("Format"), 6), 0, 0);
    grid->addWidget(m_singleLineGroup, 0, 1);
    grid->addWidget(m_multiLineGroup, 1, 1);
    grid->addWidget(m_alignmentLabel, 2, 0);

    m_alignmentGroup->setExclusive(true);
    const int spacing = LenConverter::remToPx(0.58);
    auto* rows = new QVBoxLayout;
    rows->setAlignment(Qt::AlignLeft);
    rows->setSpacing(spacing);
    for (int r = 0; r < 3; ++r) {
        auto* row = new QHBoxLayout;
        row->setAlignment(Qt::AlignCenter);
        row->setSpacing(spacing);
        for (int c = 0; c < 3; ++c) {
            PavoButton* b = makeAlignmentButton(alignmentCodes[r * 3 + c]);
            m_alignmentButtons << b;
            m_alignmentGroup->addButton(b);
            row->addWidget(b);
        }
        rows->addLayout(row);
    }
    grid->addLayout(rows, 2, 1, 3, 1, Qt::AlignLeft);

    grid->addWidget(rowLabel(tr("Cap.")), 5, 0);
    m_capitalization->addItems(
        {tr("Non"), tr("Uppercase"), tr("Lowercase"), tr("SmallCaps"), tr("Capitalize Word")});
    m_capitalization->setRemSize(15.33, 2.17);
    grid->addWidget(m_capitalization, 5, 1);
    grid->addWidget(rowLabel(tr("Output")), 6, 0);
    m_outputType->addItems({tr("Original output"), tr("Pinyin output")});
    m_outputType->setRemSize(15.33, 2.17);
    grid->addWidget(m_outputType, 6, 1);
    addLayout(grid);
}

PavoButton* TypographyPart::makeAlignmentButton(int code)
{
    const QString vertical = (code & Qt::AlignTop) ? QStringLiteral("top")
                             : (code & Qt::AlignBottom) ? QStringLiteral("bottom")
                                                        : QStringLiteral("vcenter");
    const QString horizontal = (code & Qt::AlignLeft) ? QStringLiteral("left")
                               : (code & Qt::AlignRight) ? QStringLiteral("right")
                                                         : QStringLiteral("hcenter");
    const QString name = QStringLiteral(":/textAlign/Images/align_") + vertical + QLatin1Char('_') + horizontal;
    auto* button = new PavoButton(QString(), 0);
    button->setCheckable(true);
    button->setRemSize(2.5, 2.5);
    button->setStyleSheet(QStringLiteral("PavoButton,PavoButton:unchecked{border-image: url(") + name
                          + QStringLiteral("_unchecked.svg);}PavoButton:checked{border-image: url(") + name
                          + QStringLiteral("_checked.svg);}"));
    return button;
}

PavoButton* TypographyPart::alignmentButton(int code) const
{
    for (int i = 0; i < 9; ++i) {
        if (alignmentCodes[i] == code)
            return m_alignmentButtons.at(i);
    }
    return nullptr;
}

void TypographyPart::followSizeOf(ScenixPrototype* object)
{
    // A single-line text refits its size when resized; the panel follows.
    if (auto* t = qobject_cast<ScenixText*>(object))
        m_sizeConnection = connect(t, &ScenixText::fontPtSzChanged, this, &TypographyPart::syncFromObj);
}

void TypographyPart::setObj(ScenixPrototype* object)
{
    // By handle: the previous target may be gone already.
    disconnect(m_sizeConnection);
    AbstractPart::setObj(object);
    m_text = qobject_cast<ScenixText*>(object);
    if (m_text) {
        followSizeOf(m_text);
        syncFromObj();
    }
}

void TypographyPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    disconnect(m_sizeConnection);
    AbstractPart::setObjs(objects);
    m_text = nullptr;
    if (!objs.isEmpty() && qobject_cast<ScenixText*>(objs.first())) {
        followSizeOf(objs.first());
        syncFromObj();
    }
}

QVector<ScenixText*> TypographyPart::textTargets() const
{
    QVector<ScenixText*> texts;
    texts.reserve(objs.size());
    for (ScenixPrototype* o : objs) {
        if (auto* t = qobject_cast<ScenixText*>(o))
            texts << t;
    }
    return texts;
}

template <typename Command, typename Value, typename Get>
void TypographyPart::pushChange(Get get, const Value& newValue)
{
    if (m_text) {
        push(new Command(m_text, get(m_text), newValue));
        return;
    }
    const QVector<ScenixText*> texts = textTargets();
    if (texts.isEmpty())
        return;
    QVector<Value> olds;
    olds.reserve(texts.size());
    for (ScenixText* t : texts)
        olds << get(t);
    push(new Command(texts, olds, newValue));
}

void TypographyPart::blockEditors(bool block)
{
    for (QObject* o : std::initializer_list<QObject*>{
             m_fontFamily, m_colorButton, m_colorBox, m_size, m_bold, m_italic, m_underline, m_strikeOut,
             m_overline, m_styleGroup, m_spacingType, m_spacing, m_wordSpacing, m_stretch, m_singleLineGroup,
             m_singleLine, m_keepAspect, m_multiLineGroup, m_multiLine, m_wordWrap, m_alignmentGroup,
             m_capitalization, m_outputType})
        o->blockSignals(block);
    for (PavoButton* b : qAsConst(m_alignmentButtons))
        b->blockSignals(block);
}

void TypographyPart::setAlignmentVisible(bool visible)
{
    m_alignmentLabel->setVisible(visible);
    for (PavoButton* b : qAsConst(m_alignmentButtons))
        b->setVisible(visible);
}

void TypographyPart::clearAlignmentButtons()
{
    // An exclusive group keeps one button checked; lift it to clear all.
    m_alignmentGroup->setExclusive(false);
    for (PavoButton* b : qAsConst(m_alignmentButtons))
        b->setChecked(false);
    m_alignmentGroup->setExclusive(true);
}

void TypographyPart::showFormat(bool paragraph)
{
    m_singleLine->setChecked(!paragraph);
    m_multiLine->setChecked(paragraph);
    m_keepAspect->setEnabled(!paragraph);
    m_wordWrap->setEnabled(paragraph);
    if (!paragraph)
        m_wordWrap->setChecked(false);
    setAlignmentVisible(paragraph);
}

void TypographyPart::syncFromObj()
{
    ScenixText* t = !objs.isEmpty() ? qobject_cast<ScenixText*>(objs.first()) : m_text;
    if (!t)
        return;
    blockEditors(true);
    m_fontFamily->setCurrentText(t->fontFamily());
    const QColor color = QColor::fromRgba(t->fontColor());
    m_colorButton->setCurrentColor(color);
    const bool gray = t->isGrayscaleMode();
    m_colorButton->setVisible(!gray);
    m_colorLabel->setVisible(!gray);
    m_colorBox->setVisible(gray);
    m_colorBoxLabel->setVisible(gray);
    m_colorBox->setCurrentIndex(color.name() == QLatin1String("#000000") ? 0 : 1);
    m_size->setValue(t->fontPtSz());
    m_bold->setChecked(t->isBold());
    m_italic->setChecked(t->isItalic());
    m_underline->setChecked(t->isUnderline());
    m_strikeOut->setChecked(t->isStrikeOut());
    m_overline->setChecked(t->isOverline());
    m_spacingType->setCurrentIndex(int(t->fontSpacingType()));
    m_spacingLabel->setText(m_spacingType->currentIndex() != 0 ? tr("char. spacing(mm)") : tr("char. spacing(%)"));
    m_spacing->setValue(t->fontSpacing());
    m_wordSpacing->setContent(t->fontWordSpacing());
    m_stretch->setContent(t->fontStretch());

    m_singleLine->setChecked(false);
    m_multiLine->setChecked(false);
    m_wordWrap->setChecked(false);
    if (t->fontFormatType() == 0) {
        showFormat(false);
    } else if (t->fontFormatType() == 1) {
        showFormat(true);
        m_wordWrap->setChecked(t->isWordwrap());
        clearAlignmentButtons();
        if (PavoButton* b = alignmentButton(t->objAlignment()))
            b->setChecked(true);
    }
    const int cap = int(t->fontCapitalize());
    if (cap >= 0 && cap <= 4)
        m_capitalization->setCurrentIndex(cap);
    m_outputType->setCurrentIndex(t->fontOutputType() == 1 ? 1 : 0);
    blockEditors(false);
}

void TypographyPart::onFontFamilyChanged()
{
    pushChange<FontFamilyCommand>([](ScenixText* t) { return t->fontFamily(); }, m_fontFamily->currentText());
}

void TypographyPart::onFontColorChanged(const QColor& color)
{
    pushChange<FontColorCommand>([](ScenixText* t) { return t->fontColor(); }, static_cast<unsigned int>(color.rgb()));
}

void TypographyPart::onFontColorBoxChanged(int index)
{
    const QColor color(index != 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"));
    pushChange<FontColorCommand>([](ScenixText* t) { return t->fontColor(); }, static_cast<unsigned int>(color.rgb()));
}

void TypographyPart::onFontSzChanged()
{
    const double size = m_size->value();
    if (m_text) {
        push(new FontSizeCommand(m_text, objManage(), m_text->fontPtSz(), size));
        return;
    }
    const QVector<ScenixText*> texts = textTargets();
    if (texts.isEmpty())
        return;
    QVector<double> olds;
    for (ScenixText* t : texts)
        olds << t->fontPtSz();
    push(new FontSizeCommand(texts, objManage(), olds, size));
}

void TypographyPart::onClickedBold()
{
    pushChange<FontBoldCommand>([](ScenixText* t) { return t->isBold(); }, m_bold->isChecked());
}

void TypographyPart::onClickedItalic()
{
    pushChange<FontItalicCommand>([](ScenixText* t) { return t->isItalic(); }, m_italic->isChecked());
}

void TypographyPart::onClickedUnderline()
{
    pushChange<FontUnderlineCommand>([](ScenixText* t) { return t->isUnderline(); }, m_underline->isChecked());
}

void TypographyPart::onClickedStrikeline()
{
    pushChange<FontStrikeOutCommand>([](ScenixText* t) { return t->isStrikeOut(); }, m_strikeOut->isChecked());
}

void TypographyPart::onClickedUpperline()
{
    pushChange<FontOverLineCommand>([](ScenixText* t) { return t->isOverline(); }, m_overline->isChecked());
}

void TypographyPart::onSingleLineClicked()
{
    if (!m_singleLine->isChecked()) {
        // The two format buttons act as a pair across their groups.
        m_multiLine->click();
        return;
    }
    m_multiLine->setChecked(false);
    m_keepAspect->setEnabled(true);
    m_wordWrap->setEnabled(false);
    m_wordWrap->setChecked(false);
    setAlignmentVisible(false);
    pushChange<FontFormatType>([](ScenixText* t) { return t->fontFormatType(); }, Text_Format(0));
    syncFromObj();
}

void TypographyPart::onMultiLineClicked()
{
    if (!m_multiLine->isChecked()) {
        m_singleLine->click();
        return;
    }
    m_singleLine->setChecked(false);
    m_keepAspect->setEnabled(false);
    m_wordWrap->setEnabled(true);
    setAlignmentVisible(true);
    if (m_text)
        m_text->resizeToOnChangeTOParagraph();
    pushChange<FontFormatType>([](ScenixText* t) { return t->fontFormatType(); }, Text_Format(1));
    syncFromObj();
}

void TypographyPart::onKeepAspectRatioClicked()
{
    // Not an undo step: the scale goes straight back to 1.
    QVector<ScenixText*> texts = m_text ? QVector<ScenixText*>{m_text} : textTargets();
    for (ScenixText* t : qAsConst(texts)) {
        t->setFontxScale(1.0);
        t->setFontyScale(1.0);
        t->resizeToByLineType();
    }
}

void TypographyPart::onWordWrapOptionClicked()
{
    pushChange<FontWordWrapCommand>([](ScenixText* t) { return t->isWordwrap(); }, m_wordWrap->isChecked());
}

void TypographyPart::onTextAlignmentChanged()
{
    int code = kLeftVCenter;
    for (int i = 0; i < 9; ++i) {
        if (m_alignmentButtons.at(i)->isChecked()) {
            code = alignmentCodes[i];
            break;
        }
    }
    if (m_text) {
        push(new AlignmentCommand(m_text, m_text->objAlignment(), code));
        return;
    }
    if (objs.isEmpty())
        return;
    QVector<int> olds;
    for (ScenixPrototype* o : qAsConst(objs))
        olds << o->objAlignment();
    push(new AlignmentCommand(objs, olds, code));
}

void TypographyPart::onCharacterSpacingTypeChanged()
{
    const QSignalBlocker blocker(m_spacing);
    const bool absolute = m_spacingType->currentIndex() == 1;
    m_spacing->setValue(absolute ? 0 : 100);
    m_spacingLabel->setText(absolute ? tr("char. spacing(mm)") : tr("char. spacing(%)"));
    const QFont::SpacingType type = absolute ? QFont::AbsoluteSpacing : QFont::PercentageSpacing;
    const double spacing = m_spacing->value();
    if (m_text) {
        push(new FontSpacingTypeCommand(m_text, m_text->fontSpacingType(), type, m_text->fontSpacing(), spacing));
        return;
    }
    const QVector<ScenixText*> texts = textTargets();
    if (texts.isEmpty())
        return;
    QVector<int> oldTypes;
    QVector<double> oldSpacings;
    for (ScenixText* t : texts) {
        oldTypes << int(t->fontSpacingType());
        oldSpacings << t->fontSpacing();
    }
    push(new FontSpacingTypeCommand(texts, oldTypes, type, oldSpacings, spacing));
}

void TypographyPart::onCharacterSpacingtChanged()
{
    pushChange<FontSpacingValueCommand>([](ScenixText* t) { return t->fontSpacing(); }, m_spacing->value());
}

void TypographyPart::onWordSpacingChanged()
{
    // Not a number reads as 0 and is pushed all the same.
    pushChange<FontWorkSpacingCommand>([](ScenixText* t) { return t->fontWordSpacing(); },
                                       m_wordSpacing->text().toDouble());
}

void TypographyPart::onStretchChanged()
{
    // Truncated toward zero: 12.9 gives 12, -12.9 gives -12. Beyond the
    // int range the value stops at its ends rather than wrapping.
    const double value = std::trunc(m_stretch->text().toDouble());
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    pushChange<FontStretchCommand>([](ScenixText* t) { return t->fontStretch(); },
                                   static_cast<int>(std::isnan(value) ? 0 : std::min(std::max(value, low), high)));
}

void TypographyPart::onCapitalizationChanged()
{
    pushChange<FontCapCommand>([](ScenixText* t) { return t->fontCapitalize(); },
                               QFont::Capitalization(m_capitalization->currentIndex()));
}

void TypographyPart::onOutputTypeChanged()
{
    ScenixText* single = m_text;
    pushChange<TextOutputTypeCommand>([](ScenixText* t) { return t->fontOutputType(); },
                                      Text_Output_Type(m_outputType->currentIndex()));
    if (single) {
        // Reselecting has the container rebuild its panels for the text.
        single->setSelected(false);
        single->setSelected(true);
    }
}
