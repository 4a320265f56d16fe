#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUndoCommand>

class QGraphicsScene;
class ScenixBarcode;

// Steps of barcode objects and their encoders. None merges.
class BarcodeCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    ~BarcodeCommand() override = default;

    // Gives the encoder the data the symbology takes: the content alone, or
    // for a composite the content as primary data and the component as data.
    virtual void refreshItem(QGraphicsScene* scene, ScenixBarcode* barcode, int symbology);
    virtual void refreshBrush(ScenixBarcode* barcode, const QString& text);
};

// Symbology with the encoder's input mode and EAN variant.
class BarcodeTypeCommand : public BarcodeCommand
{
public:
    BarcodeTypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldInputMode, int newInputMode,
                       int oldEanVariant, int newEanVariant, int oldSymbology, int newSymbology,
                       QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void apply(int symbology, int inputMode, int eanVariant);
    QGraphicsScene* m_scene;
    ScenixBarcode* m_barcode;
    int m_oldSymbology, m_newSymbology;
    int m_oldInputMode, m_newInputMode;
    int m_oldEanVariant, m_newEanVariant;
    // A move to a symbology without a composite part clears the flag; undo
    // puts it back so the old symbol encodes what it did.
    bool m_oldComposite = false;
};

class BarcodeFillColorCommand : public BarcodeCommand
{
public:
    BarcodeFillColorCommand(ScenixBarcode* barcode, const QColor& oldColor, const QColor& newColor,
                            QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void apply(const QColor& color);
    ScenixBarcode* m_barcode;
    QColor m_oldColor, m_newColor;
};

// One value of a barcode or its encoder.
template <typename Value>
class BarcodeValueCommand : public QUndoCommand
{
public:
    BarcodeValueCommand(ScenixBarcode* barcode, const Value& oldValue, const Value& newValue,
                        QUndoCommand* parent = nullptr)
        : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
    {
    }
    void undo() override { applyValue(m_oldValue); }
    void redo() override { applyValue(m_newValue); }

protected:
    virtual void apply(ScenixBarcode* barcode, const Value& value) = 0;
    // Empty: the step keeps no text.
    virtual QString stepText() const = 0;
    void applyValue(const Value& value)
    {
        if (!m_barcode)
            return;
        apply(m_barcode, value);
        const QString text = stepText();
        if (!text.isEmpty())
            setText(text);
    }

    ScenixBarcode* m_barcode;
    Value m_oldValue;
    Value m_newValue;
};

// An option section's value; the scene is kept and not needed.
class BarcodeOptionCommand : public BarcodeValueCommand<int>
{
public:
    BarcodeOptionCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldValue, int newValue,
                         QUndoCommand* parent = nullptr)
        : BarcodeValueCommand<int>(barcode, oldValue, newValue, parent), m_scene(scene)
    {
    }

protected:
    QGraphicsScene* m_scene;
};

#define PLAQUETTE_BARCODE_COMMAND(Name, Base, Ctor, Value)                                                         \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using Base::Ctor;                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        void apply(ScenixBarcode* barcode, const Value& value) override;                                     \
        QString stepText() const override;                                                                   \
    };

PLAQUETTE_BARCODE_COMMAND(BarcodeModxCommand, BarcodeValueCommand<double>, BarcodeValueCommand, double)
PLAQUETTE_BARCODE_COMMAND(BarcodeModyCommand, BarcodeValueCommand<double>, BarcodeValueCommand, double)
PLAQUETTE_BARCODE_COMMAND(BarcodeIsCompositeCommand, BarcodeValueCommand<bool>, BarcodeValueCommand, bool)
PLAQUETTE_BARCODE_COMMAND(BarcodeComponentDataCommand, BarcodeValueCommand<QString>, BarcodeValueCommand, QString)
PLAQUETTE_BARCODE_COMMAND(BarcodeCompositeTypeCommand, BarcodeValueCommand<int>, BarcodeValueCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeIsReadCommand, BarcodeValueCommand<bool>, BarcodeValueCommand, bool)
PLAQUETTE_BARCODE_COMMAND(BarcodeFontSizeCommand, BarcodeValueCommand<double>, BarcodeValueCommand, double)
PLAQUETTE_BARCODE_COMMAND(BarcodeFontFmlyCommand, BarcodeValueCommand<QFont>, BarcodeValueCommand, QFont)
PLAQUETTE_BARCODE_COMMAND(BarcodeGuardBarCommand, BarcodeValueCommand<double>, BarcodeValueCommand, double)
PLAQUETTE_BARCODE_COMMAND(BarcodeColumnsCommand, BarcodeValueCommand<int>, BarcodeValueCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeCheckDigCommand, BarcodeValueCommand<int>, BarcodeValueCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeContentCommand, BarcodeValueCommand<QString>, BarcodeValueCommand, QString)

PLAQUETTE_BARCODE_COMMAND(BarcodeAztecLayerCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeAztecErrorCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeDataMatrixSymbolSzCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeDataMatrixSuppressCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeMiPDF417ColumnCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeMiPDF417HeightCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeMicroQRCodeVerCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeMicroQRCodeErrCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodePDF47ColumnCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodePDF47LevelCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodePDF47HeightCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeQRCodeVerCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)
PLAQUETTE_BARCODE_COMMAND(BarcodeQRCodeErrCommand, BarcodeOptionCommand, BarcodeOptionCommand, int)

#undef PLAQUETTE_BARCODE_COMMAND

// Code 39 variant and its check-digit option.
class Barcode39TypeCommand : public QUndoCommand
{
public:
    Barcode39TypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSymbology, int newSymbology,
                         int oldCheckDigitOption, int newCheckDigitOption, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void apply(int symbology, int option);
    QGraphicsScene* m_scene;
    ScenixBarcode* m_barcode;
    int m_oldSymbology, m_newSymbology;
    int m_oldOption, m_newOption;
};

class Barcode93TypeCommand : public QUndoCommand
{
public:
    // The last two values are accepted for the builder's sake and not used.
    Barcode93TypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSymbology, int newSymbology, int,
                         int, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    void apply(int symbology);
    QGraphicsScene* m_scene;
    ScenixBarcode* m_barcode;
    int m_oldSymbology, m_newSymbology;
};

// The sizing radio buttons of the Aztec, Micro QR and QR sections: mode 0
// automatic, 1 a chosen size, 2 a chosen minimum error correction.
class BarcodeSizingCommand : public QUndoCommand
{
public:
    BarcodeSizingCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSize, int newSize,
                         int oldErrorCorrection, int newErrorCorrection, int oldMode, int newMode,
                         QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

protected:
    virtual void applySizing(ScenixBarcode* barcode, int size, int errorCorrection) = 0;
    virtual QString stepText() const = 0;

private:
    void apply(int mode, int size, int errorCorrection);
    QGraphicsScene* m_scene;
    ScenixBarcode* m_barcode;
    int m_oldMode, m_newMode;
    int m_oldSize, m_newSize;
    int m_oldErrorCorrection, m_newErrorCorrection;
};

#define PLAQUETTE_BARCODE_SIZING(Name)                                                                        \
    class Name : public BarcodeSizingCommand                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using BarcodeSizingCommand::BarcodeSizingCommand;                                                    \
                                                                                                             \
    protected:                                                                                               \
        void applySizing(ScenixBarcode* barcode, int size, int errorCorrection) override;                    \
        QString stepText() const override;                                                                   \
    };

PLAQUETTE_BARCODE_SIZING(BarcodeAztecRadioCommand)
PLAQUETTE_BARCODE_SIZING(BarcodeMicroQRCodeRadioCommand)
PLAQUETTE_BARCODE_SIZING(BarcodeQRCodeRadioCommand)

#undef PLAQUETTE_BARCODE_SIZING
