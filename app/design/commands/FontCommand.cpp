/*
 * Carries out font and text changes on ScenixText objects so that they can be undone and redone.
 * Either way the stored value is set on the object first, and the shown text is then refreshed
 * from what the object holds. Font properties do that through refreshItem, while the text itself,
 * colour, format and wrap call just the updates they need. With a selection the whole path runs
 * once per object, so a step may set its own text several times in one undo or redo.
 */
#include "design/commands/FontCommand.h"

#include "design/face/ObjManage.h"
#include "scenix/scenixtext.h"

// Works from what the object already holds, so the new value must be set before this is called.
// The font is updated ahead of the resize so that the refit goes by the new font, and the repaint
// comes last.
void FontCommand::refreshItem(ScenixText* item, const QString& text)
{
    item->updateCurTextItemFont();
    item->resizeToByLineType();
    item->syncFontPixSz();
    setText(text);
    item->update();
}

// Defines both hooks for a property that one setter call can carry. FontBoldCommand, for example,
// gets an apply that calls item->setIsBold(value) and a stepText that returns "Bold" for undo and
// redo alike. Value must be the type the class was declared with in the header, or the definition
// matches no declared method. A property with further work, or with a label for each direction,
// has to be written out by hand.
#define PLAQUETTE_FONT_STEP(Name, Value, call, label)                                                       \
    void Name::apply(ScenixText* item, const Value& value) { item->call(value); }                            \
    QString Name::stepText(bool) const { return QStringLiteral(label); }

PLAQUETTE_FONT_STEP(FontFamilyCommand, QString, setFontFamily, "Font Family")
PLAQUETTE_FONT_STEP(FontSpacingValueCommand, double, setFontSpacing, "Spacing Value")
PLAQUETTE_FONT_STEP(FontCapCommand, QFont::Capitalization, setFontCapitalize, "Capitalize Word")
PLAQUETTE_FONT_STEP(FontBoldCommand, bool, setIsBold, "Bold")
PLAQUETTE_FONT_STEP(FontItalicCommand, bool, setIsItalic, "Italic")
PLAQUETTE_FONT_STEP(FontUnderlineCommand, bool, setIsUnderline, "Underline")
PLAQUETTE_FONT_STEP(FontStrikeOutCommand, bool, setIsStrikeOut, "StrikeOut")
PLAQUETTE_FONT_STEP(FontOverLineCommand, bool, setIsOverline, "OverLine")
PLAQUETTE_FONT_STEP(FontWorkSpacingCommand, double, setFontWordSpacing, "WorkSpacing Value")
PLAQUETTE_FONT_STEP(TextOutputTypeCommand, Text_Output_Type, setFontOutputType, "")

#undef PLAQUETTE_FONT_STEP

void FontStretchCommand::apply(ScenixText* item, const int& value) { item->setFontStretch(value); }
// Written out because the label depends on the direction: after a redo the step reads
// "StrethValue", after an undo "Streth Value".
QString FontStretchCommand::stepText(bool undoing) const
{
    return undoing ? QStringLiteral("Streth Value") : QStringLiteral("StrethValue");
}

FontSizeCommand::FontSizeCommand(ScenixText* item, ObjManage* manage, double oldSize, double newSize,
                                 QUndoCommand* parent)
    : FontValueCommand<double>(item, oldSize, newSize, parent), m_manage(manage)
{
}

FontSizeCommand::FontSizeCommand(const QVector<ScenixText*>& items, ObjManage* manage,
                                 const QVector<double>& oldSizes, double newSize, QUndoCommand* parent)
    : FontValueCommand<double>(items, oldSizes, newSize, parent), m_manage(manage)
{
}

// With no manager only the point size is set here; the base class still calls refreshItem
// afterwards, so the font and the line are updated in either case.
void FontSizeCommand::apply(ScenixText* item, const double& value)
{
    item->setFontPtSz(value);
    if (m_manage) {
        // The millimetres first, from the box as it is, then the refit.
        m_manage->updatePhysicalGeometry(item);
        m_manage->refreshItemGeometry(item);
    }
}

QString FontSizeCommand::stepText(bool) const { return QStringLiteral("Font Size"); }

// For one object the order is: point size, millimetres, refreshItemGeometry, then the font rebuild
// and resize of refreshItem, then the millimetres again. The base call has to stay first, because
// the resize inside it can change the box that the last call records.
void FontSizeCommand::applyValue(ScenixText* item, const double& value, bool undoing)
{
    FontValueCommand<double>::applyValue(item, value, undoing);
    // The refit box reaches the millimetres too, or the stored geometry
    // would lag one size behind what the face shows.
    if (m_manage)
        m_manage->updatePhysicalGeometry(item);
}

namespace {
// Pairs the two lists by index, so that one PropertyChange can carry both properties. Entry i of
// each must belong to object i of the selection.
QVector<FontSpacing> zipSpacings(const QVector<int>& types, const QVector<double>& spacings)
{
    QVector<FontSpacing> out;
    // The shorter list decides. Three types and two spacings give two pairs, and PropertyChange
    // then leaves a third object alone on redo as well as on undo.
    const int n = std::min(types.size(), spacings.size());
    out.reserve(n);
    // The ints are cast as they are, so callers must pass values of QFont::SpacingType.
    for (int i = 0; i < n; ++i)
        out.append({QFont::SpacingType(types.at(i)), spacings.at(i)});
    return out;
}
} // namespace

FontSpacingTypeCommand::FontSpacingTypeCommand(ScenixText* item, QFont::SpacingType oldType,
                                               QFont::SpacingType newType, double oldSpacing, double newSpacing,
                                               QUndoCommand* parent)
    : FontCommand(parent), m_change(item, FontSpacing{oldType, oldSpacing}, FontSpacing{newType, newSpacing})
{
}

FontSpacingTypeCommand::FontSpacingTypeCommand(const QVector<ScenixText*>& items, const QVector<int>& oldTypes,
                                               QFont::SpacingType newType, const QVector<double>& oldSpacings,
                                               double newSpacing, QUndoCommand* parent)
    : FontCommand(parent), m_change(items, zipSpacings(oldTypes, oldSpacings), FontSpacing{newType, newSpacing})
{
}

// The type is set before the spacing so that the number arrives under the type it is measured in.
// Undo takes the same order with the old pair.
void FontSpacingTypeCommand::applyValue(ScenixText* item, const FontSpacing& value)
{
    item->setFontSpacingType(value.type);
    item->setFontSpacing(value.spacing);
    refreshItem(item, QStringLiteral("Spacing Type"));
}

void FontSpacingTypeCommand::undo()
{
    m_change.undo([this](ScenixText* t, const FontSpacing& v) { applyValue(t, v); });
}

void FontSpacingTypeCommand::redo()
{
    m_change.redo([this](ScenixText* t, const FontSpacing& v) { applyValue(t, v); });
}

TextContent::TextContent(ScenixText* item, ObjManage* manage, const QString& oldText, const QString& newText,
                         QUndoCommand* parent)
    : FontCommand(parent), m_item(item), m_manage(manage), m_oldText(oldText), m_newText(newText)
{
}

// Shared by undo and redo, which differ only in the string. The display is updated before the
// resize so that the box follows the new text, and the millimetres are taken last, from the
// resized box. A null item makes the step do nothing; a null manager only skips the millimetres.
void TextContent::applyText(const QString& text)
{
    if (!m_item)
        return;
    m_item->setFontText(text);
    m_item->updateContentTextDsp();
    m_item->resizeToByLineType();
    if (m_manage)
        m_manage->updatePhysicalGeometry(m_item);
}

void TextContent::undo() { applyText(m_oldText); }
void TextContent::redo() { applyText(m_newText); }

FontColorCommand::FontColorCommand(ScenixText* item, unsigned int oldColor, unsigned int newColor,
                                   QUndoCommand* parent)
    : QUndoCommand(parent), m_change(item, oldColor, newColor)
{
}

FontColorCommand::FontColorCommand(const QVector<ScenixText*>& items, const QVector<unsigned int>& oldColors,
                                   unsigned int newColor, QUndoCommand* parent)
    : QUndoCommand(parent), m_change(items, oldColors, newColor)
{
}

// A colour does not alter the extent of the text, so no resize or geometry update follows.
void FontColorCommand::applyValue(ScenixText* item, const unsigned int& color)
{
    item->setFontColor(color);
    item->updateTextItemTextColor();
    setText(QStringLiteral("Text Color"));
}

void FontColorCommand::undo()
{
    m_change.undo([this](ScenixText* t, const unsigned int& v) { applyValue(t, v); });
}

void FontColorCommand::redo()
{
    m_change.redo([this](ScenixText* t, const unsigned int& v) { applyValue(t, v); });
}

FontFormatType::FontFormatType(ScenixText* item, Text_Format oldFormat, Text_Format newFormat,
                               QUndoCommand* parent)
    : QUndoCommand(parent), m_change(item, oldFormat, newFormat)
{
}

FontFormatType::FontFormatType(const QVector<ScenixText*>& items, const QVector<Text_Format>& oldFormats,
                               Text_Format newFormat, QUndoCommand* parent)
    : QUndoCommand(parent), m_change(items, oldFormats, newFormat)
{
}

// Static, since it needs nothing from the command; undo and redo can hand it to PropertyChange as
// a plain function pointer where the other commands need a lambda. The format is stored first
// because the updates after it take only the object.
void FontFormatType::applyValue(ScenixText* item, const Text_Format& format)
{
    item->setFontFormatType(format);
    item->updateContentTextDsp();
    item->updateTextFlag();
    // Goes by the format the object reports after the setter, not by the argument, so the resize
    // matches what the object now holds.
    switch (item->fontFormatType()) {
    case TEXT_PARAGRAPH:
        item->resizeToOnChangeTOParagraph();
        break;
    case TEXT_SINGLE_LINE:
        item->resizeToByLineType();
        break;
    // Other formats keep the box they have; just the display and the flags were updated.
    default:
        break;
    }
}

void FontFormatType::undo() { m_change.undo(&FontFormatType::applyValue); }
void FontFormatType::redo() { m_change.redo(&FontFormatType::applyValue); }

FontWordWrapCommand::FontWordWrapCommand(ScenixText* item, bool oldWrap, bool newWrap, QUndoCommand* parent)
    : QUndoCommand(parent), m_change(item, oldWrap, newWrap)
{
}

FontWordWrapCommand::FontWordWrapCommand(const QVector<ScenixText*>& items, const QVector<bool>& oldWraps,
                                         bool newWrap, QUndoCommand* parent)
    : QUndoCommand(parent), m_change(items, oldWraps, newWrap)
{
}

// The flag is stored before updateTextFlag, which gets no argument and has only the object to go
// by.
void FontWordWrapCommand::applyValue(ScenixText* item, const bool& wrap)
{
    item->setIsWordwrap(wrap);
    item->updateTextFlag();
    setText(QStringLiteral("Word Wrap"));
}

void FontWordWrapCommand::undo()
{
    m_change.undo([this](ScenixText* t, const bool& v) { applyValue(t, v); });
}

void FontWordWrapCommand::redo()
{
    m_change.redo([this](ScenixText* t, const bool& v) { applyValue(t, v); });
}
