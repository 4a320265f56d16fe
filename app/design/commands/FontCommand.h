/*
 * Declares the undo steps for the typography and the content of text objects. A step keeps its old
 * and new values in a PropertyChange, or in two strings for TextContent, and its undo or redo
 * passes one of them to an apply method. For simple font properties the template fixes the order,
 * value first and refresh second, and subclasses supply just the setter call and the label. The
 * steps hold plain pointers to objects and managers and delete none of them, so these must still
 * exist whenever undo or redo runs.
 */
#pragma once

#include <QFont>
#include <QString>
#include <QUndoCommand>
#include <QVector>

#include "design/commands/PropertyChange.h"
#include "scenix/scenixenums.h"

class ObjManage;
class ScenixText;

// Typography and text steps of text objects. No command merges: every
// change is an undo step of its own.
class FontCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    ~FontCommand() override = default;

    // Rebuilds the font, refits a single line, repaints; names the step.
    virtual void refreshItem(ScenixText* item, const QString& text);
};

// A font property on one object or on a selection.
template <typename Value>
class FontValueCommand : public FontCommand
{
public:
    // A null item is harmless: PropertyChange then looks to its object list, which is empty in
    // this form, and does nothing.
    FontValueCommand(ScenixText* item, Value oldValue, Value newValue, QUndoCommand* parent = nullptr)
        : FontCommand(parent), m_change(item, oldValue, newValue)
    {
    }
    // Old values go with objects by index, while the one new value goes to all objects that have
    // an old one. Sizes 8 and 10 set to 12 become 12 and 12 on redo, and 8 and 10 again on undo.
    FontValueCommand(const QVector<ScenixText*>& items, const QVector<Value>& oldValues, Value newValue,
                     QUndoCommand* parent = nullptr)
        : FontCommand(parent), m_change(items, oldValues, newValue)
    {
    }

    void undo() override
    {
        m_change.undo([this](ScenixText* t, const Value& v) { applyValue(t, v, true); });
    }
    // QUndoStack calls this when the command is pushed, so the first change to the object is made
    // here too and the caller need not make it beforehand.
    void redo() override
    {
        m_change.redo([this](ScenixText* t, const Value& v) { applyValue(t, v, false); });
    }

protected:
    // Sets the value on the object and does nothing about the refresh, which applyValue adds.
    virtual void apply(ScenixText* item, const Value& value) = 0;
    // The flag lets a step carry a different label after an undo than after a redo.
    virtual QString stepText(bool undoing) const = 0;
    // Virtual so that a subclass can add work after the refresh, as FontSizeCommand does. An
    // override should call this version, or neither the value nor the label is set.
    virtual void applyValue(ScenixText* item, const Value& value, bool undoing)
    {
        apply(item, value);
        refreshItem(item, stepText(undoing));
    }

    PropertyChange<ScenixText, Value> m_change;
};

// Declares a command whose apply and stepText are defined in the source file, by the matching
// macro or by hand. The inherited constructors give it both the one-object and the selection form.
#define PLAQUETTE_FONT_COMMAND(Name, Value)                                                                  \
    class Name : public FontValueCommand<Value>                                                              \
    {                                                                                                        \
    public:                                                                                                  \
        using FontValueCommand<Value>::FontValueCommand;                                                     \
                                                                                                             \
    protected:                                                                                               \
        void apply(ScenixText* item, const Value& value) override;                                           \
        QString stepText(bool undoing) const override;                                                       \
    };

PLAQUETTE_FONT_COMMAND(FontFamilyCommand, QString)
PLAQUETTE_FONT_COMMAND(FontSpacingValueCommand, double)
PLAQUETTE_FONT_COMMAND(FontStretchCommand, int)
PLAQUETTE_FONT_COMMAND(FontCapCommand, QFont::Capitalization)
PLAQUETTE_FONT_COMMAND(FontBoldCommand, bool)
PLAQUETTE_FONT_COMMAND(FontItalicCommand, bool)
PLAQUETTE_FONT_COMMAND(FontUnderlineCommand, bool)
PLAQUETTE_FONT_COMMAND(FontStrikeOutCommand, bool)
PLAQUETTE_FONT_COMMAND(FontOverLineCommand, bool)
PLAQUETTE_FONT_COMMAND(FontWorkSpacingCommand, double)
PLAQUETTE_FONT_COMMAND(TextOutputTypeCommand, Text_Output_Type)

#undef PLAQUETTE_FONT_COMMAND

// The size also refits the object through the face's object manager.
class FontSizeCommand : public FontValueCommand<double>
{
public:
    FontSizeCommand(ScenixText* item, ObjManage* manage, double oldSize, double newSize,
                    QUndoCommand* parent = nullptr);
    // The one manager is used for each object of the selection, so the objects should all belong
    // to its face.
    FontSizeCommand(const QVector<ScenixText*>& items, ObjManage* manage, const QVector<double>& oldSizes,
                    double newSize, QUndoCommand* parent = nullptr);

protected:
    void apply(ScenixText* item, const double& value) override;
    QString stepText(bool undoing) const override;
    // Wraps the base version to record the millimetres once more after the refresh.
    void applyValue(ScenixText* item, const double& value, bool undoing) override;

private:
    // May be null, in which case the geometry calls are skipped. Not owned.
    ObjManage* m_manage;
};

// Spacing type and letter spacing change together (the spacing's unit
// follows the type).
struct FontSpacing
{
    // PropertyChange leaves its single old value at these defaults in the selection form, where
    // the list of old values is used instead.
    QFont::SpacingType type = QFont::PercentageSpacing;
    double spacing = 0;
};

// Stands beside the template because its setter step has two calls and its value is a pair. With
// two separate steps, an undo between them would leave a spacing under the wrong type.
class FontSpacingTypeCommand : public FontCommand
{
public:
    FontSpacingTypeCommand(ScenixText* item, QFont::SpacingType oldType, QFont::SpacingType newType,
                           double oldSpacing, double newSpacing, QUndoCommand* parent = nullptr);
    // The old types and old spacings are paired by index, and an object that lacks either one is
    // left alone.
    FontSpacingTypeCommand(const QVector<ScenixText*>& items, const QVector<int>& oldTypes,
                           QFont::SpacingType newType, const QVector<double>& oldSpacings, double newSpacing,
                           QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void applyValue(ScenixText* item, const FontSpacing& value);
    // Holds type and spacing as one value, so undo cannot bring back one without the other.
    PropertyChange<ScenixText, FontSpacing> m_change;
};

// The text itself, from the in-place editor; one object only.
class TextContent : public FontCommand
{
public:
    TextContent(ScenixText* item, ObjManage* manage, const QString& oldText, const QString& newText,
                QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void applyText(const QString& text);
    // Null makes undo and redo do nothing. Not owned.
    ScenixText* m_item;
    ObjManage* m_manage;
    // Both full strings are kept, so either direction replaces the whole text and does not depend
    // on what the object shows at the time.
    QString m_oldText;
    QString m_newText;
};

// Colour, format and wrap have steps of their own and no font rebuild.
class FontColorCommand : public QUndoCommand
{
public:
    FontColorCommand(ScenixText* item, unsigned int oldColor, unsigned int newColor, QUndoCommand* parent = nullptr);
    FontColorCommand(const QVector<ScenixText*>& items, const QVector<unsigned int>& oldColors, unsigned int newColor,
                     QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void applyValue(ScenixText* item, const unsigned int& color);
    PropertyChange<ScenixText, unsigned int> m_change;
};

// Sets no step text of its own. The format also decides which resize follows, so undo refits the
// box by the old format's rule.
class FontFormatType : public QUndoCommand
{
public:
    FontFormatType(ScenixText* item, Text_Format oldFormat, Text_Format newFormat, QUndoCommand* parent = nullptr);
    FontFormatType(const QVector<ScenixText*>& items, const QVector<Text_Format>& oldFormats, Text_Format newFormat,
                   QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    // Must stay static, as undo and redo pass its address straight to PropertyChange.
    static void applyValue(ScenixText* item, const Text_Format& format);
    PropertyChange<ScenixText, Text_Format> m_change;
};

class FontWordWrapCommand : public QUndoCommand
{
public:
    FontWordWrapCommand(ScenixText* item, bool oldWrap, bool newWrap, QUndoCommand* parent = nullptr);
    FontWordWrapCommand(const QVector<ScenixText*>& items, const QVector<bool>& oldWraps, bool newWrap,
                        QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void applyValue(ScenixText* item, const bool& wrap);
    PropertyChange<ScenixText, bool> m_change;
};
