#include "documents/CardXmlSerializer.h"

#include "documents/CardItemElements.h"
#include "documents/CardXmlValues.h"
#include "documents/ProtectedPassword.h"

#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"

#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <climits>
#include <memory>

using namespace CardXmlValues;
namespace E = CardItemElements;

namespace {
const QString kRoot = QStringLiteral("PlaquetteDoc");

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString attribute(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}
} // namespace

CardXmlSerializer::CardXmlSerializer(CardType *card, bool isDbBound, const DatabaseInfo &info,
                                     const QString &filePath, const QString &cardName, const QString &folderName,
                                     const QString &homeFolderName, int screenshotMode)
    : m_card(card), m_isDbBound(isDbBound), m_databaseInfo(info), m_filePath(filePath), m_cardName(cardName),
      m_screenshotMode(screenshotMode), m_folderName(folderName), m_homeFolderName(homeFolderName)
{
}

QString CardXmlSerializer::displayName()
{
    // The same look-up the program's identity makes at start-up.
    return QCoreApplication::translate("QObject", "Plaquette");
}

QString CardXmlSerializer::stripApplicationName(const QString &version)
{
    QString rest = version;
    rest.remove(untranslatedName());
    return rest.trimmed();
}

void CardXmlSerializer::renderPreviews(CardType *card, int screenshotMode, QImage *front, QImage *back)
{
    QImage *out[2] = {front, back};
    Canvas *faces[2] = {card ? card->frontCanvas() : nullptr, card ? card->backCanvas() : nullptr};
    for (int i = 0; i < 2; ++i) {
        *out[i] = QImage();
        if (!faces[i])
            continue;
        faces[i]->clearSelection();
        *out[i] = screenshotMode == RenderedPreviews ? faces[i]->toImage() : faces[i]->screenshot();
    }
}

void CardXmlSerializer::setPreviews(const QImage &front, const QImage &back)
{
    m_previews[0] = front;
    m_previews[1] = back;
    m_prepared = true;
}

void CardXmlSerializer::prepareOnGuiThread()
{
    QImage front, back;
    renderPreviews(m_card, m_screenshotMode, &front, &back);
    setPreviews(front, back);
}

QImage CardXmlSerializer::preview(Canvas *face, int which)
{
    if (m_prepared)
        return m_previews[which];
    // Off the GUI thread without preparation only a held preview is safe.
    return face && m_screenshotMode == StoredPreviews ? face->screenshot() : QImage();
}

bool CardXmlSerializer::writeToFile(std::atomic<int> *progress)
{
    m_progress = progress;
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeDocument(&file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CardXmlSerializer::writeToStore(std::atomic<int> *progress)
{
    m_progress = progress;
    m_content.clear();
    {
        QBuffer buffer(&m_content);
        if (!buffer.open(QIODevice::WriteOnly) || !writeDocument(&buffer))
            return false;
    }
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    if (cards->countByName(m_cardName))
        return cards->saveCardContent(m_cardName, m_content);
    std::unique_ptr<FolderService> folders(createFolderService());
    const BaseDictionaryRecord home = folders->folderByName(m_homeFolderName);
    const BaseDictionaryRecord folder = folders->folderByName(m_folderName);
    return cards->insertCard(m_cardName, home, folder, m_content, 0);
}

bool CardXmlSerializer::writeDocument(QIODevice *device)
{
    m_errorText.clear();
    if (!m_card || !device)
        return false;
    if (!m_prepared && onGuiThread())
        prepareOnGuiThread();

    QXmlStreamWriter &xml = m_writer;
    xml.setDevice(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"), true);

    xml.writeStartElement(kRoot);
    // The untranslated name: a translated one would make the card unreadable
    // under a translation without "Plaquette" in it, or under another one.
    xml.writeAttribute(QStringLiteral("version"), CardXmlValues::versionText(CardXmlValues::untranslatedName()));
    xml.writeAttribute(QStringLiteral("width"), realText(m_card->cardSize().width()));
    xml.writeAttribute(QStringLiteral("height"), realText(m_card->cardSize().height()));
    xml.writeAttribute(QStringLiteral("isLandscape"), flagText(m_card->orientation() == 0));

    const QList<int> ids = m_card->overlayerIds();
    for (int i = 0; i < ids.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("layerInfo"));
        xml.writeAttribute(QStringLiteral("id"), intText(ids.at(i)));
        xml.writeAttribute(QStringLiteral("name"), overlayerLetter(m_card->frontOverlayer(i)));
    }

    xml.writeStartElement(QStringLiteral("screenShot"));
    xml.writeTextElement(QStringLiteral("frontScreenShot"), imageText(preview(m_card->frontCanvas(), 0)));
    xml.writeTextElement(QStringLiteral("backScreenShot"), imageText(preview(m_card->backCanvas(), 1)));
    xml.writeEndElement();

    if (m_isDbBound && !writeDatabaseInfo()) {
        xml.setDevice(nullptr);
        return false;
    }

    const QString baseLayer = QStringLiteral("-1");
    writeSurface(m_card->frontCanvas(), baseLayer, QStringLiteral("front"));
    for (int i = 0; i < ids.size(); ++i) {
        Overlayer *layer = m_card->frontOverlayer(i);
        if (layer)
            writeSurface(layer, intText(ids.at(i)), QStringLiteral("front_") + overlayerLetter(layer));
    }
    writeSurface(m_card->backCanvas(), baseLayer, QStringLiteral("back"));
    for (int i = 0; i < ids.size(); ++i) {
        Overlayer *layer = m_card->backOverlayer(i);
        if (layer)
            writeSurface(layer, intText(ids.at(i)), QStringLiteral("back_") + overlayerLetter(layer));
    }

    xml.writeEndElement();
    xml.writeEndDocument();
    const bool ok = !xml.hasError();
    xml.setDevice(nullptr);
    return ok;
}

bool CardXmlSerializer::writeDatabaseInfo()
{
    QXmlStreamWriter &xml = m_writer;
    const DatabaseInfo &info = m_databaseInfo;
    // A password that cannot be sealed is neither written open nor dropped
    // in silence: the card is not written.
    QString password;
    if (!ProtectedPassword::toDocumentText(info.passwd, &password)) {
        m_errorText = QCoreApplication::translate(
            "CardXmlSerializer", "The database password could not be protected, so the card was not saved.");
        return false;
    }
    xml.writeStartElement(QStringLiteral("DatabaseInfo"));
    xml.writeTextElement(QStringLiteral("DB_Type"), info.DB_Type);
    xml.writeTextElement(QStringLiteral("DB_Name"), info.DB_Name);
    xml.writeTextElement(QStringLiteral("DB_Driver"), info.DB_Driver);
    xml.writeTextElement(QStringLiteral("loginAuthOption"), flagText(info.loginAuthOption));
    xml.writeTextElement(QStringLiteral("usr"), info.usr);
    xml.writeTextElement(QStringLiteral("passwd"), password);
    xml.writeTextElement(QStringLiteral("server"), info.server);
    xml.writeTextElement(QStringLiteral("port"), intText(info.port));
    xml.writeTextElement(QStringLiteral("DB_Codec"), info.DB_Codec);
    xml.writeTextElement(QStringLiteral("DB_Seperator"), info.DB_Seperator);
    xml.writeTextElement(QStringLiteral("isLocalDB"), flagText(info.isLocalDB));
    xml.writeEndElement();
    return true;
}

void CardXmlSerializer::writeSurface(Canvas *face, const QString &layerId, const QString &surfaceId)
{
    if (!face)
        return;
    QXmlStreamWriter &xml = m_writer;
    const QList<ScenixPrototype *> objects = face->objManage()->objList();
    xml.writeStartElement(QStringLiteral("surface"));
    xml.writeAttribute(QStringLiteral("itemCount"), intText(objects.size()));
    xml.writeAttribute(QStringLiteral("layerId"), layerId);
    xml.writeAttribute(QStringLiteral("surfaceId"), surfaceId);
    xml.writeAttribute(QStringLiteral("nFolder"), flagText(face->nFolder()));
    xml.writeAttribute(QStringLiteral("isColorMode"), flagText(face->isColorMode()));
    if (face->isColorMode())
        xml.writeAttribute(QStringLiteral("bgColor"), surfaceColorText(face->backgroundColor()));
    else
        xml.writeAttribute(QStringLiteral("bgImg"), imageText(face->backgroundImage()));
    xml.writeAttribute(QStringLiteral("isPrintBackground"), flagText(face->isPrintBackground()));
    xml.writeAttribute(QStringLiteral("isSelected"), flagText(face->isSelected()));
    xml.writeAttribute(QStringLiteral("isVisible"), flagText(face->isVisible()));
    for (ScenixPrototype *object : objects) {
        if (object)
            writeItem(object);
        if (m_progress)
            m_progress->fetch_add(1, std::memory_order_relaxed);
    }
    xml.writeEndElement();
}

void CardXmlSerializer::writeItem(ScenixPrototype *object)
{
    const int shape = object->objShape();
    auto *text = qobject_cast<ScenixText *>(object);
    auto *barcode = qobject_cast<ScenixBarcode *>(object);
    auto *picture = qobject_cast<ScenixPicture *>(object);
    const bool isText = shape >= 5 && shape <= 7;
    const bool isBarcode = shape == 9 || shape == 10;
    const bool isPicture = shape == 8 || (shape >= 11 && shape <= 14) || shape == 16;
    const bool plain = shape >= 1 && shape <= 4;
    // A kind that no block describes (or an object of another class than its
    // code says) writes nothing.
    if (!(plain || (isText && text) || (isBarcode && barcode) || (isPicture && picture)))
        return;

    QXmlStreamWriter &xml = m_writer;
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeAttribute(QStringLiteral("shapeType"), intText(shape));
    E::writeBlock(xml, E::commonBlock(), *object);
    if (isText)
        E::writeBlock(xml, E::textBlock(), *text);
    else if (isBarcode)
        E::writeBlock(xml, E::barcodeBlock(), *barcode);
    else if (isPicture) {
        E::writeBlock(xml, E::pictureBlock(), *picture);
        if (shape == 16)
            E::writeBlock(xml, E::uhfBlock(), *picture);
    }
    xml.writeEndElement();
}

int CardXmlSerializer::countItems(QIODevice *device)
{
    if (!device)
        return 0;
    // Streamed: only the surfaces' counts are wanted, never a tree of the
    // whole document (pictures and all) in memory.
    QXmlStreamReader xml(device);
    if (!xml.readNextStartElement())
        return 0;
    qint64 total = 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("surface")) {
            const int count = intOf(attribute(xml, "itemCount"));
            if (count > 0)
                total = qMin<qint64>(total + count, INT_MAX);
        }
        xml.skipCurrentElement();
    }
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    // A document that is not well-formed counts nothing.
    return xml.hasError() ? 0 : int(total);
}

int CardXmlSerializer::countFileItems()
{
    m_itemTotal = 0;
    QFile file(m_filePath);
    if (!openCardFile(file, QIODevice::ReadOnly))
        return 0;
    m_itemTotal = countItems(&file);
    return m_itemTotal;
}

int CardXmlSerializer::countStoreItems()
{
    m_itemTotal = 0;
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    QByteArray bytes = cards->cardContent(m_cardName);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    m_itemTotal = countItems(&buffer);
    return m_itemTotal;
}

bool CardXmlSerializer::readFromFile(std::atomic<int> *progress)
{
    m_progress = progress;
    QFile file(m_filePath);
    if (!openCardFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return readDocument(&file);
}

bool CardXmlSerializer::readFromStore(std::atomic<int> *progress)
{
    m_progress = progress;
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    QByteArray bytes = cards->cardContent(m_cardName);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return readDocument(&buffer);
}

bool CardXmlSerializer::documentBytes(bool fromStore, QByteArray *bytes) const
{
    bytes->clear();
    if (fromStore) {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        if (!cards->countByName(m_cardName))
            return false;
        *bytes = cards->cardContent(m_cardName);
        return true;
    }
    QFile file(m_filePath);
    if (!openCardFile(file, QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool CardXmlSerializer::checkDocument(QIODevice *device)
{
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    if (!xml.readNextStartElement() || xml.name() != kRoot)
        return false;
    if (judgeVersion(attribute(xml, "version"), displayName()) == VersionVerdict::Rejected)
        return false;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Items are children of the surfaces, themselves children of the root.
            if (depth == 2 && xml.name() == QLatin1String("item"))
                countStep();
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return !xml.hasError();
}

bool CardXmlSerializer::readDocument(QIODevice *device)
{
    if (!m_card || !device)
        return false;
    QXmlStreamReader &xml = m_reader;
    xml.clear();
    xml.setDevice(device);
    if (!xml.readNextStartElement() || xml.name() != kRoot)
        return false;
    const QString version = attribute(xml, "version");
    const VersionVerdict verdict = judgeVersion(version, displayName());
    if (verdict == VersionVerdict::Rejected)
        return false;
    m_versionText = version;

    m_card->setSize(QSizeF(realOf(attribute(xml, "width")), realOf(attribute(xml, "height"))));
    m_card->setOrientation(attribute(xml, "isLandscape") == QLatin1String("true") ? 0 : 1);
    if (verdict == VersionVerdict::SizeOnly)
        return true;

    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        if (name == QLatin1String("DatabaseInfo"))
            readDatabaseInfo();
        else if (name == QLatin1String("surface")) {
            if (Canvas *face = surfaceFace())
                readSurface(face);
            else
                xml.skipCurrentElement();
        } else if (name == QLatin1String("screenShot"))
            readScreenShot();
        else
            xml.skipCurrentElement();
    }
    // A document that breaks off or is not well-formed has failed, even
    // though what came before the fault is applied.
    const bool ok = !xml.hasError();
    xml.clear();
    return ok;
}

void CardXmlSerializer::readDatabaseInfo()
{
    QXmlStreamReader &xml = m_reader;
    DatabaseInfo &info = m_databaseInfo;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (name == QLatin1String("DB_Type"))
            info.DB_Type = text;
        else if (name == QLatin1String("DB_Name")) {
            info.DB_Name = text;
            m_card->setDatabaseName(text);
        } else if (name == QLatin1String("DB_Driver"))
            info.DB_Driver = text;
        else if (name == QLatin1String("loginAuthOption"))
            info.loginAuthOption = flagOf(text);
        else if (name == QLatin1String("isLocalDB"))
            info.isLocalDB = flagOf(text);
        else if (name == QLatin1String("usr"))
            info.usr = text;
        else if (name == QLatin1String("passwd"))
            info.passwd = ProtectedPassword::fromDocumentText(text);
        else if (name == QLatin1String("server"))
            info.server = text;
        else if (name == QLatin1String("port"))
            info.port = info.portCopy = intOf(text);
        else if (name == QLatin1String("DB_Seperator"))
            info.DB_Seperator = text;
        else if (name == QLatin1String("DB_Codec"))
            info.DB_Codec = text;
    }
    if (!xml.hasError())
        m_card->setDatabaseInfo(info);
}

void CardXmlSerializer::readScreenShot()
{
    QXmlStreamReader &xml = m_reader;
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        Canvas *face = nullptr;
        if (name == QLatin1String("frontScreenShot"))
            face = m_card->frontCanvas();
        else if (name == QLatin1String("backScreenShot"))
            face = m_card->backCanvas();
        if (!face) {
            xml.skipCurrentElement();
            continue;
        }
        const QImage image = imageOf(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        if (!xml.hasError())
            face->setScreenshot(image);
    }
}

Canvas *CardXmlSerializer::surfaceFace()
{
    const QString surfaceId = attribute(m_reader, "surfaceId");
    if (surfaceId == QLatin1String("front"))
        return m_card->frontCanvas();
    if (surfaceId == QLatin1String("back"))
        return m_card->backCanvas();
    const QString layerId = attribute(m_reader, "layerId");
    const QList<int> ids = m_card->overlayerIds();
    for (int i = 0; i < ids.size(); ++i) {
        if (QString::number(ids.at(i)) != layerId)
            continue;
        if (surfaceId.contains(QLatin1String("front")))
            return m_card->frontOverlayer(i);
        if (surfaceId.contains(QLatin1String("back")))
            return m_card->backOverlayer(i);
    }
    return nullptr;
}

void CardXmlSerializer::readSurfaceAttributes(Canvas *face)
{
    const QXmlStreamReader &xml = m_reader;
    const bool colorMode = flagOf(attribute(xml, "isColorMode"));
    face->setIsColorMode(colorMode);
    if (colorMode)
        face->setBackgroundColor(surfaceColorOf(attribute(xml, "bgColor")));
    else
        face->setBackgroundImage(imageOf(attribute(xml, "bgImg")));
    face->setNFolder(flagOf(attribute(xml, "nFolder")));
    face->setIsPrintBackground(flagDefaultTrueOf(attribute(xml, "isPrintBackground")));
    face->setIsSelected(flagDefaultTrueOf(attribute(xml, "isSelected")));
    face->setIsVisible(flagDefaultTrueOf(attribute(xml, "isVisible")));
}

void CardXmlSerializer::countStep()
{
    if (m_progress)
        m_progress->fetch_add(1, std::memory_order_relaxed);
}

void CardXmlSerializer::readSurface(Canvas *face)
{
    readSurfaceAttributes(face);
    QXmlStreamReader &xml = m_reader;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("item"))
            readItem(face);
        else
            xml.skipCurrentElement();
        countStep();
    }
}

void CardXmlSerializer::readItem(Canvas *face)
{
    QXmlStreamReader &xml = m_reader;
    const int code = intOf(attribute(xml, "shapeType"));
    int kind = 0;
    std::unique_ptr<ScenixPrototype> object;
    if (objTypeOfShape(code, &kind) && kind >= 0)
        object.reset(CanvasFactory::factory(ObjType(kind), CanvasShape(code)));
    if (!object) {
        xml.skipCurrentElement();
        return;
    }
    object->moveToThread(m_card->thread());
    // Millimetre values are turned into pixels at the face's own scale.
    object->updateRatio(face->sceneToMm(1.0));

    auto *text = qobject_cast<ScenixText *>(object.get());
    auto *barcode = qobject_cast<ScenixBarcode *>(object.get());
    auto *picture = qobject_cast<ScenixPicture *>(object.get());
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.hasError())
            break;
        if (E::readElement(E::commonBlock(), *object, name, value))
            continue;
        if (text) {
            E::readElement(E::textBlock(), *text, name, value);
            text->updateTextAll();
        } else if (barcode) {
            E::readElement(E::barcodeBlock(), *barcode, name, value);
        } else if (picture) {
            if (!E::readElement(E::pictureBlock(), *picture, name, value))
                E::readElement(E::uhfBlock(), *picture, name, value);
            picture->updatePictureDisplayRect();
        }
    }
    if (text)
        text->updateTextAll();
    // An item cut short by a damaged document is dropped, never registered
    // half read.
    if (xml.hasError())
        return;

    ScenixPrototype *item = object.release();
    face->objManage()->registerItem(item);
    item->updateObjOutLineStyle();
    item->updateObjFillStyle();
    if (barcode) {
        barcode->setupFgBrush();
        barcode->setbgStyleColor();
        barcode->updateBarcodeWithContent();
    }
}
