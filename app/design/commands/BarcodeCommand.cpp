#include "design/commands/BarcodeCommand.h"

#include <QGraphicsScene>

#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

namespace {
// Symbologies whose linear part can carry a composite component.
bool takesComposite(int symbology)
{
    switch (symbology) {
    case 13: case 16: case 20: case 29: case 30: case 31: case 34: case 37:
    case 60: case 79: case 80: case 81: case 98:
        return true;
    default:
        return symbology >= 130 && symbology <= 139;
    }
}

void updateScene(QGraphicsScene* scene)
{
    if (scene)
        scene->update(QRectF());
}
} // namespace

void BarcodeCommand::refreshItem(QGraphicsScene* scene, ScenixBarcode* barcode, int symbology)
{
    if (takesComposite(symbology)) {
        if (barcode->isComponent()) {
            barcode->setPrimaryData(barcode->contentText());
            barcode->setDataToEnc(barcode->componentText());
        } else {
            barcode->setDataToEnc(barcode->contentText());
        }
    } else {
        barcode->setIsComponent(false);
        barcode->setDataToEnc(barcode->contentText());
    }
    updateScene(scene);
}

void BarcodeCommand::refreshBrush(ScenixBarcode* barcode, const QString& text)
{
    barcode->setupFgBrush();
    setText(text);
}

BarcodeTypeCommand::BarcodeTypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldInputMode,
                                       int newInputMode, int oldEanVariant, int newEanVariant, int oldSymbology,
                                       int newSymbology, QUndoCommand* parent)
    : BarcodeCommand(parent), m_scene(scene), m_barcode(barcode), m_oldSymbology(oldSymbology),
      m_newSymbology(newSymbology), m_oldInputMode(oldInputMode), m_newInputMode(newInputMode),
      m_oldEanVariant(oldEanVariant), m_newEanVariant(newEanVariant)
{
}

void BarcodeTypeCommand::apply(int symbology, int inputMode, int eanVariant)
{
    m_barcode->zintWrapper()->setInputMode(INPUT_MODE(inputMode));
    m_barcode->zintWrapper()->setEANoption(eanVariant);
    m_barcode->setSymbology(symbology);
    refreshItem(m_scene, m_barcode, symbology);
    setText(QStringLiteral("Barcode Symbology"));
}

void BarcodeTypeCommand::redo()
{
    if (!m_barcode)
        return;
    m_oldComposite = m_barcode->isComponent();
    apply(m_newSymbology, m_newInputMode, m_newEanVariant);
}

void BarcodeTypeCommand::undo()
{
    if (!m_barcode)
        return;
    m_barcode->setIsComponent(m_oldComposite);
    apply(m_oldSymbology, m_oldInputMode, m_oldEanVariant);
}

BarcodeFillColorCommand::BarcodeFillColorCommand(ScenixBarcode* barcode, const QColor& oldColor,
                                                 const QColor& newColor, QUndoCommand* parent)
    : BarcodeCommand(parent), m_barcode(barcode), m_oldColor(oldColor), m_newColor(newColor)
{
}

void BarcodeFillColorCommand::apply(const QColor& color)
{
    if (!m_barcode)
        return;
    m_barcode->zintWrapper()->setFgColor(color);
    refreshBrush(m_barcode, QStringLiteral("Barcode Fill Color"));
}

void BarcodeFillColorCommand::undo() { apply(m_oldColor); }
void BarcodeFillColorCommand::redo() { apply(m_newColor); }

#define PLAQUETTE_BARCODE_STEP(Name, Value, label)                                                          \
    QString Name::stepText() const { return QStringLiteral(label); }                                         \
    void Name::apply(ScenixBarcode* barcode, const Value& value)

PLAQUETTE_BARCODE_STEP(BarcodeModxCommand, double, "X")
{
    // The module width drives the size, so the region may not hold it back.
    const bool keep = barcode->isKeepRegionSz();
    barcode->setIsKeepRegionSz(false);
    barcode->setModX(value);
    barcode->setIsKeepRegionSz(keep);
}
PLAQUETTE_BARCODE_STEP(BarcodeModyCommand, double, "Y") { barcode->setModY(value); }
PLAQUETTE_BARCODE_STEP(BarcodeIsCompositeCommand, bool, "Add to Composite") { barcode->setIsComponent(value); }
PLAQUETTE_BARCODE_STEP(BarcodeComponentDataCommand, QString, "ComponentData Date")
{
    barcode->setComponentText(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeCompositeTypeCommand, int, "ComponentData Type")
{
    barcode->zintWrapper()->setComponentType(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeIsReadCommand, bool, "Readable") { barcode->zintWrapper()->setHasReadableText(value); }
PLAQUETTE_BARCODE_STEP(BarcodeFontSizeCommand, double, "Barcode Font Size")
{
    barcode->setFontPointSz(value);
    barcode->syncReadableTextPixSz();
}
PLAQUETTE_BARCODE_STEP(BarcodeFontFmlyCommand, QFont, "Barcode Font Family") { barcode->zintWrapper()->setTextFont(value); }
PLAQUETTE_BARCODE_STEP(BarcodeGuardBarCommand, double, "GuardBar Value") { barcode->setGuardBarSize(value); }
PLAQUETTE_BARCODE_STEP(BarcodeColumnsCommand, int, "Columns Value")
{
    barcode->zintWrapper()->setRssExpStackedColumn(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeCheckDigCommand, int, "Check Digit") { barcode->zintWrapper()->setMsiPlsyChkDigitOpt(value); }
PLAQUETTE_BARCODE_STEP(BarcodeContentCommand, QString, "")
{
    barcode->setContentText(value);
    barcode->updateBarcodeWithContent();
}
PLAQUETTE_BARCODE_STEP(BarcodeAztecLayerCommand, int, "Aztec Layer") { barcode->zintWrapper()->setAztecDataLayer(value); }
PLAQUETTE_BARCODE_STEP(BarcodeAztecErrorCommand, int, "Aztec Error") { barcode->zintWrapper()->setAztecErrorCorrect(value); }
PLAQUETTE_BARCODE_STEP(BarcodeDataMatrixSymbolSzCommand, int, "Adject Size To")
{
    barcode->zintWrapper()->setDataMatrixSymbolSz(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeDataMatrixSuppressCommand, int, "Suppress")
{
    barcode->zintWrapper()->setDataMatrixSquareRectOpt(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeMiPDF417ColumnCommand, int, "Column") { barcode->zintWrapper()->setPDF417Column(value); }
PLAQUETTE_BARCODE_STEP(BarcodeMiPDF417HeightCommand, int, "Height") { barcode->zintWrapper()->setRowHeightRatio(value); }
PLAQUETTE_BARCODE_STEP(BarcodeMicroQRCodeVerCommand, int, "MicroQRCode Version")
{
    barcode->zintWrapper()->setMicroQRVersion(value);
}
PLAQUETTE_BARCODE_STEP(BarcodeMicroQRCodeErrCommand, int, "MicroQRCode Error")
{
    barcode->zintWrapper()->setMicroQRErrCorrect(value);
}
PLAQUETTE_BARCODE_STEP(BarcodePDF47ColumnCommand, int, "PDF47 Column") { barcode->zintWrapper()->setPDF417Column(value); }
PLAQUETTE_BARCODE_STEP(BarcodePDF47LevelCommand, int, "PDF47 Level")
{
    barcode->zintWrapper()->setPDF417CorrectionLevel(value);
}
PLAQUETTE_BARCODE_STEP(BarcodePDF47HeightCommand, int, "PDF47 Height") { barcode->zintWrapper()->setRowHeightRatio(value); }
PLAQUETTE_BARCODE_STEP(BarcodeQRCodeVerCommand, int, "QRCode Version") { barcode->zintWrapper()->setQRcodeVersion(value); }
PLAQUETTE_BARCODE_STEP(BarcodeQRCodeErrCommand, int, "QRCode Error") { barcode->zintWrapper()->setQRErrCorrect(value); }

#undef PLAQUETTE_BARCODE_STEP

Barcode39TypeCommand::Barcode39TypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSymbology,
                                           int newSymbology, int oldCheckDigitOption, int newCheckDigitOption,
                                           QUndoCommand* parent)
    : QUndoCommand(parent), m_scene(scene), m_barcode(barcode), m_oldSymbology(oldSymbology),
      m_newSymbology(newSymbology), m_oldOption(oldCheckDigitOption), m_newOption(newCheckDigitOption)
{
}

void Barcode39TypeCommand::apply(int symbology, int option)
{
    if (!m_barcode)
        return;
    m_barcode->zintWrapper()->setCode39ChckDigitOpt(option);
    m_barcode->zintWrapper()->setSymbology(symbology);
    setText(QStringLiteral("Code39 Encoding"));
}

void Barcode39TypeCommand::undo() { apply(m_oldSymbology, m_oldOption); }
void Barcode39TypeCommand::redo() { apply(m_newSymbology, m_newOption); }

Barcode93TypeCommand::Barcode93TypeCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSymbology,
                                           int newSymbology, int, int, QUndoCommand* parent)
    : QUndoCommand(parent), m_scene(scene), m_barcode(barcode), m_oldSymbology(oldSymbology),
      m_newSymbology(newSymbology)
{
}

void Barcode93TypeCommand::apply(int symbology)
{
    if (!m_barcode)
        return;
    m_barcode->zintWrapper()->setSymbology(symbology);
    setText(QStringLiteral("Code93 Encoding"));
}

void Barcode93TypeCommand::undo() { apply(m_oldSymbology); }
void Barcode93TypeCommand::redo() { apply(m_newSymbology); }

BarcodeSizingCommand::BarcodeSizingCommand(QGraphicsScene* scene, ScenixBarcode* barcode, int oldSize, int newSize,
                                           int oldErrorCorrection, int newErrorCorrection, int oldMode,
                                           int newMode, QUndoCommand* parent)
    : QUndoCommand(parent), m_scene(scene), m_barcode(barcode), m_oldMode(oldMode), m_newMode(newMode),
      m_oldSize(oldSize), m_newSize(newSize), m_oldErrorCorrection(oldErrorCorrection),
      m_newErrorCorrection(newErrorCorrection)
{
}

void BarcodeSizingCommand::apply(int mode, int size, int errorCorrection)
{
    if (!m_barcode)
        return;
    applySizing(m_barcode, size, errorCorrection);
    m_barcode->setAutoSize(mode);
    updateScene(m_scene);
    setText(stepText());
}

void BarcodeSizingCommand::undo() { apply(m_oldMode, m_oldSize, m_oldErrorCorrection); }
void BarcodeSizingCommand::redo() { apply(m_newMode, m_newSize, m_newErrorCorrection); }

void BarcodeAztecRadioCommand::applySizing(ScenixBarcode* barcode, int size, int errorCorrection)
{
    barcode->zintWrapper()->setAztecDataLayer(size);
    barcode->zintWrapper()->setAztecErrorCorrect(errorCorrection);
}
QString BarcodeAztecRadioCommand::stepText() const { return QStringLiteral("Aztec Radio"); }

void BarcodeMicroQRCodeRadioCommand::applySizing(ScenixBarcode* barcode, int size, int errorCorrection)
{
    barcode->zintWrapper()->setMicroQRVersion(size);
    barcode->zintWrapper()->setMicroQRErrCorrect(errorCorrection);
}
QString BarcodeMicroQRCodeRadioCommand::stepText() const { return QStringLiteral("MicroQR Radio"); }

void BarcodeQRCodeRadioCommand::applySizing(ScenixBarcode* barcode, int size, int errorCorrection)
{
    barcode->zintWrapper()->setQRcodeVersion(size);
    barcode->zintWrapper()->setQRErrCorrect(errorCorrection);
}
QString BarcodeQRCodeRadioCommand::stepText() const { return QStringLiteral("QR Radio"); }
