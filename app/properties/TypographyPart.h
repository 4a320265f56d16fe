#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPoint>

#include "properties/AbstractPart.h"
#include "scenix/scenixtext.h"

class PavoButton;
class PavoButtonGroup;
class PavoColorButton;
class PavoComboBox;
class PavoDoubleSpinbox;
class PavoFontFamilyComboBox;
class PavoLabel;
class PavoLineEdit;
class QButtonGroup;

// "Font": family, colour, size, style flags, letter and word spacing,
// stretch, single-line or paragraph format with wrap and alignment,
// capitalisation and output type of the selected texts. Every change is
// one undo step on the face shown, except "Keep Aspect", which resets the
// text scale directly.
class TypographyPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit TypographyPart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    void syncFromObj();

    // The single target as a text; null for a selection or no target.
    ScenixText* typedTarget() const { return m_text; }

    PavoFontFamilyComboBox* fontFamilyBox() const { return m_fontFamily; }
    PavoColorButton* fontColorButton() const { return m_colorButton; }
    PavoLabel* fontColorLabel() const { return m_colorLabel; }
    PavoComboBox* fontColorBox() const { return m_colorBox; }
    PavoLabel* fontColorBoxLabel() const { return m_colorBoxLabel; }
    PavoDoubleSpinbox* fontSizeBox() const { return m_size; }
    PavoButtonGroup* styleGroup() const { return m_styleGroup; }
    PavoButton* boldButton() const { return m_bold; }
    PavoButton* italicButton() const { return m_italic; }
    PavoButton* underlineButton() const { return m_underline; }
    PavoButton* strikeOutButton() const { return m_strikeOut; }
    PavoButton* overlineButton() const { return m_overline; }
    PavoComboBox* spacingTypeBox() const { return m_spacingType; }
    PavoDoubleSpinbox* spacingBox() const { return m_spacing; }
    PavoLabel* spacingLabel() const { return m_spacingLabel; }
    PavoLineEdit* wordSpacingEdit() const { return m_wordSpacing; }
    PavoLineEdit* stretchEdit() const { return m_stretch; }
    PavoButton* singleLineButton() const { return m_singleLine; }
    PavoButton* keepAspectButton() const { return m_keepAspect; }
    PavoButton* multiLineButton() const { return m_multiLine; }
    PavoButton* wordWrapButton() const { return m_wordWrap; }
    PavoLabel* alignmentLabel() const { return m_alignmentLabel; }
    QButtonGroup* alignmentGroup() const { return m_alignmentGroup; }
    // The button of an alignment code (33 ... 66); null for other codes.
    PavoButton* alignmentButton(int code) const;
    PavoComboBox* capitalizationBox() const { return m_capitalization; }
    PavoComboBox* outputTypeBox() const { return m_outputType; }

    // The nine codes in button order: rows top, centre, bottom; in each
    // left, centre, right.
    static const int alignmentCodes[9];

Q_SIGNALS:
    void colorPopupRequest(PavoColorButton* colorButton, const QPoint& pos, const QColor& color);

private Q_SLOTS:
    void onFontFamilyChanged();
    void onFontColorChanged(const QColor& color);
    void onFontColorBoxChanged(int index);
    void onFontSzChanged();
    void onClickedBold();
    void onClickedItalic();
    void onClickedUnderline();
    void onClickedStrikeline();
    void onClickedUpperline();
    void onSingleLineClicked();
    void onKeepAspectRatioClicked();
    void onMultiLineClicked();
    void onWordWrapOptionClicked();
    void onTextAlignmentChanged();
    void onCharacterSpacingTypeChanged();
    void onCharacterSpacingtChanged();
    void onWordSpacingChanged();
    void onStretchChanged();
    void onCapitalizationChanged();
    void onOutputTypeChanged();

private:
    void buildFontGroup();
    void buildStyleGroup();
    void buildFormatGroup();
    PavoButton* makeAlignmentButton(int code);
    void blockEditors(bool block);
    void setAlignmentVisible(bool visible);
    void clearAlignmentButtons();
    void followSizeOf(ScenixPrototype* object);
    void showFormat(bool paragraph);
    // The selection's entries as texts, in list order.
    QVector<ScenixText*> textTargets() const;
    // Pushes Command for the single target or the selection, old values
    // read with get just before.
    template <typename Command, typename Value, typename Get>
    void pushChange(Get get, const Value& newValue);

    ScenixText* m_text = nullptr;
    QMetaObject::Connection m_sizeConnection;

    PavoFontFamilyComboBox* m_fontFamily;
    PavoColorButton* m_colorButton;
    PavoLabel* m_colorLabel;
    PavoComboBox* m_colorBox;
    PavoLabel* m_colorBoxLabel;
    PavoDoubleSpinbox* m_size;
    PavoButtonGroup* m_styleGroup;
    PavoButton* m_bold = nullptr;
    PavoButton* m_italic = nullptr;
    PavoButton* m_underline = nullptr;
    PavoButton* m_strikeOut = nullptr;
    PavoButton* m_overline = nullptr;
    PavoComboBox* m_spacingType;
    PavoDoubleSpinbox* m_spacing;
    PavoLabel* m_spacingLabel;
    PavoLineEdit* m_wordSpacing;
    PavoLineEdit* m_stretch;
    PavoButtonGroup* m_singleLineGroup;
    PavoButton* m_singleLine = nullptr;
    PavoButton* m_keepAspect = nullptr;
    PavoButtonGroup* m_multiLineGroup;
    PavoButton* m_multiLine = nullptr;
    PavoButton* m_wordWrap = nullptr;
    PavoLabel* m_alignmentLabel;
    QButtonGroup* m_alignmentGroup;
    QList<PavoButton*> m_alignmentButtons;
    PavoComboBox* m_capitalization;
    PavoComboBox* m_outputType;
};
