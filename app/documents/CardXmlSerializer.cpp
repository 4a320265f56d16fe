/*
 * Writes a card to an XML document and reads it back, with a file or the card store at the other
 * end. A write goes from writeToFile or writeToStore through writeDocument to one surface per face
 * and one item per object, all sharing the stream writer m_writer. A read streams the document
 * through DocumentReader, which changes the card as elements close; the counting and checking
 * passes use handlers of their own and leave the card alone. Work off the GUI thread needs the
 * previews handed over beforehand, by prepareOnGuiThread or setPreviews. Reads, writes and checks
 * step the shared counter m_progress.
 */
#include "documents/CardXmlSerializer.h"

#include "documents/CardItemElements.h"
#include "documents/CardXmlParse.h"
#include "documents/CardXmlValues.h"
#include "documents/ProtectedPassword.h"

#include "database/local/CardDetailService.h"
#include "database/local/DAOProtocol.h"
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <climits>
#include <cstring>
#include <memory>

using namespace CardXmlValues;
namespace E = CardItemElements;

namespace {
// Written by writeDocument and demanded by rootAccepted, so a changed value would make documents
// already saved unreadable.
const QString kRoot = QStringLiteral("PlaquetteDoc");

// False as well when no application object exists; writeDocument then renders no previews of its
// own.
bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

CardXmlSerializer::CardXmlSerializer(CardType *card, bool isDbBound, const DatabaseInfo &info,
                                     const QString &filePath, const QString &cardName, const QString &folderName,
                                     const QString &homeFolderName, int screenshotMode)
    : m_card(card), m_isDbBound(isDbBound), m_databaseInfo(info), m_filePath(filePath), m_cardName(cardName),
      m_screenshotMode(screenshotMode), m_folderName(folderName), m_homeFolderName(homeFolderName)
{
}

// The result follows the translation in force, so it serves here for judging a version that was
// read, while writeDocument stores the untranslated name.
QString CardXmlSerializer::displayName()
{
    // The same look-up the program's identity makes at start-up.
    return QCoreApplication::translate("QObject", "Plaquette");
}

QString CardXmlSerializer::stripApplicationName(const QString &version)
{
    // Each occurrence of the untranslated name goes, matched by case; a translated name stays in
    // the text. If the name is "Plaquette", "Plaquette 2.0" becomes " 2.0" and, trimmed, "2.0".
    QString rest = version;
    rest.remove(untranslatedName());
    return rest.trimmed();
}

// Both output pointers must be valid. A null card or a missing face gives a null image in its
// place, so the caller never keeps an old picture.
void CardXmlSerializer::renderPreviews(CardType *card, int screenshotMode, QImage *front, QImage *back)
{
    QImage *out[2] = {front, back};
    Canvas *faces[2] = {card ? card->frontCanvas() : nullptr, card ? card->backCanvas() : nullptr};
    for (int i = 0; i < 2; ++i) {
        *out[i] = QImage();
        if (!faces[i])
            continue;
        // This changes the card itself: the selection is cleared before the picture is taken and
        // is not put back afterwards.
        faces[i]->clearSelection();
        *out[i] = screenshotMode == RenderedPreviews ? faces[i]->toImage() : faces[i]->screenshot();
    }
}

void CardXmlSerializer::setPreviews(const QImage &front, const QImage &back)
{
    // Index 0 is the front and 1 the back, the numbers writeDocument passes to preview().
    m_previews[0] = front;
    m_previews[1] = back;
    // Stays set after a write, so later writes by this serializer use the same pictures until new
    // ones are set. Null images count as prepared too.
    m_prepared = true;
}

// Takes the lists of both base faces and of every overlayer pair, keyed by face: a card with two
// pairs gives up to 2 + 2 * 2 = 6 entries. The lists hold pointers, so the objects are still the
// card's own and must outlive the write that uses them.
CardXmlSerializer::ObjectLists CardXmlSerializer::objectListsOf(CardType *card)
{
    ObjectLists lists;
    if (!card)
        return lists;
    const auto add = [&lists](Canvas *face) {
        if (face)
            lists.insert(face, face->objManage()->objList());
    };
    add(card->frontCanvas());
    add(card->backCanvas());
    const int pairs = card->overlayerIds().size();
    for (int i = 0; i < pairs; ++i) {
        add(card->frontOverlayer(i));
        add(card->backOverlayer(i));
    }
    return lists;
}

// Null entries count as well. writeSurface steps the progress once per list entry, null or not, so
// this sum is the figure a write of the same lists arrives at.
int CardXmlSerializer::objectCount(const ObjectLists &lists)
{
    int n = 0;
    for (const QList<ScenixPrototype *> &objects : lists)
        n += objects.size();
    return n;
}

void CardXmlSerializer::setObjectLists(const ObjectLists &lists)
{
    m_objectLists = lists;
    // A flag of its own, because an empty map is a valid set of lists: it means faces without
    // objects, not a return to the live lists.
    m_hasObjectLists = true;
}

QList<ScenixPrototype *> CardXmlSerializer::objectsOf(Canvas *face) const
{
    // With lists set, a face that is not among them yields an empty list and is written without
    // items; the live list is not consulted. Without them the face must not be null.
    return m_hasObjectLists ? m_objectLists.value(face) : face->objManage()->objList();
}

// To be called on the GUI thread before a write is handed to another thread. writeDocument calls
// it itself only when it already runs on the GUI thread and nothing has been prepared.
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

// The document goes to QSaveFile's temporary file, so a failure at any step leaves an existing
// card file as it was. The counter may be null; otherwise it must live as long as the work,
// because m_progress holds the bare pointer.
bool CardXmlSerializer::writeToFile(std::atomic<int> *progress)
{
    m_progress = progress;
    m_errorText.clear();
    // The system's words for what the file refused, with the file's name.
    const auto fileFailure = [this](const QSaveFile &file) {
        QString why = file.errorString();
        const QFileInfo existing(m_filePath);
        if (existing.exists() && !existing.isWritable()) {
            // Refused before any write, in Qt's words: the system says why
            // (opened to append, nothing written, the file stays as it is).
            QFile probe(m_filePath);
            if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
                why = probe.errorString();
        }
        return QCoreApplication::translate("CardXmlSerializer", "The card file %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(m_filePath), why);
    };
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_errorText = fileFailure(file);
        return false;
    }
    if (!writeDocument(&file)) {
        // writeDocument may have given its own reason, such as a password that could not be
        // protected. The device is asked only when it has not, or that reason would be lost.
        if (m_errorText.isEmpty())
            m_errorText = fileFailure(file);
        // Drops the partial temporary file instead of letting it replace the card.
        file.cancelWriting();
        return false;
    }
    // Only here does the new document take the place of the old one, so a write is not done until
    // commit() has succeeded.
    if (!file.commit()) {
        m_errorText = fileFailure(file);
        return false;
    }
    return true;
}

// Builds the whole document in m_content first, so the store is not touched when the document
// cannot be completed.
bool CardXmlSerializer::writeToStore(std::atomic<int> *progress)
{
    m_progress = progress;
    m_errorText.clear();
    m_content.clear();
    {
        // The buffer writes straight into m_content; the inner block closes it before the bytes
        // are passed on to the store.
        QBuffer buffer(&m_content);
        if (!buffer.open(QIODevice::WriteOnly) || !writeDocument(&buffer))
            return false;
    }
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    bool written = false;
    // An existing name has its content replaced and its folders left out of the call; a new name
    // is inserted, which needs both folder records looked up by name first.
    if (cards->countByName(m_cardName)) {
        written = cards->saveCardContent(m_cardName, m_content);
    } else {
        std::unique_ptr<FolderService> folders(createFolderService());
        const BaseDictionaryRecord home = folders->folderByName(m_homeFolderName);
        const BaseDictionaryRecord folder = folders->folderByName(m_folderName);
        written = cards->insertCard(m_cardName, home, folder, m_content, 0);
    }
    if (!written) {
        // The store's own words, as its driver gave them.
        const QString why = DAOProtocol::lastFailure();
        m_errorText = why.isEmpty()
            ? QCoreApplication::translate("CardXmlSerializer", "The card store could not be written.")
            : QCoreApplication::translate("CardXmlSerializer", "The card store could not be written: %1").arg(why);
    }
    return written;
}

// The caller opens the device and keeps it. Each way out after setDevice() takes it off the writer
// again, because m_writer outlives this call and must not keep a pointer to a device that may be
// gone. On false the device can hold a partial document, which both callers discard.
bool CardXmlSerializer::writeDocument(QIODevice *device)
{
    m_errorText.clear();
    if (!m_card || !device)
        return false;
    // On another thread without preparation nothing is rendered, and preview() settles for a held
    // picture or an empty one.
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
    // Orientation 0 is stored as true. The reader turns "true" back into 0 and any other text into
    // 1.
    xml.writeAttribute(QStringLiteral("isLandscape"), flagText(m_card->orientation() == 0));

    // The ids go by position: the id at i belongs to both frontOverlayer(i) and backOverlayer(i).
    // With ids 4 and 7, the two surfaces of pair 1 carry layerId 7.
    const QList<int> ids = m_card->overlayerIds();
    for (int i = 0; i < ids.size(); ++i) {
        // DocumentReader skips these elements. It matches overlayer surfaces against the ids the
        // card already has, so a card needs its pairs before it is read into.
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

    // The layerId of the two base faces plays no part in reading: surfaceSlot knows them by a
    // surfaceId of exactly "front" or "back".
    const QString baseLayer = QStringLiteral("-1");
    writeSurface(m_card->frontCanvas(), baseLayer, QStringLiteral("front"));
    for (int i = 0; i < ids.size(); ++i) {
        Overlayer *layer = m_card->frontOverlayer(i);
        // The prefix tells the reader which side of the pair is meant, and its underscore keeps
        // the name from equalling that of the base face.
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
    // Asked once for the whole document, while the device is still attached; the single write
    // calls above are not checked.
    const bool ok = !xml.hasError();
    xml.setDevice(nullptr);
    return ok;
}

// The password is sealed before the element is opened, so a refusal leaves no half-written
// binding. True means that the fields were handed to the writer; whether the device took them
// shows in writeDocument's final check. The element names must match those in databaseField(),
// though their order is free.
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

// A null face writes nothing and is no error. The attributes must all come before the first item,
// since the stream writer cannot add any once a child element has begun.
void CardXmlSerializer::writeSurface(Canvas *face, const QString &layerId, const QString &surfaceId)
{
    if (!face)
        return;
    QXmlStreamWriter &xml = m_writer;
    // One list serves for both itemCount and the loop. The count is that of the list entries, so
    // it exceeds the number of item elements when writeItem leaves an object out.
    const QList<ScenixPrototype *> objects = objectsOf(face);
    xml.writeStartElement(QStringLiteral("surface"));
    xml.writeAttribute(QStringLiteral("itemCount"), intText(objects.size()));
    xml.writeAttribute(QStringLiteral("layerId"), layerId);
    xml.writeAttribute(QStringLiteral("surfaceId"), surfaceId);
    xml.writeAttribute(QStringLiteral("nFolder"), flagText(face->nFolder()));
    xml.writeAttribute(QStringLiteral("isColorMode"), flagText(face->isColorMode()));
    // Colour and picture exclude each other: just one of the two is written, and the reader looks
    // for the one that isColorMode names.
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
        // Steps for null and omitted objects too, or the progress would stop short of
        // objectCount().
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
    // The shape code picks the blocks, and the class must agree with it. Code 6 needs a ScenixText
    // and gets the common and text blocks; code 16 needs a ScenixPicture and gets the common,
    // picture and uhf blocks; code 3 gets the common block alone. Codes 0, 15 and 17 fall in no
    // range.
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
    // The guard above has already ruled out a null pointer for the kind chosen here.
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

namespace {
// The surfaces' item counts, from a document read to its end.
class ItemCounter : public CardXmlParse::Handler
{
public:
    // Wider than int so that one more count cannot overflow before the clamp: 2147483647 + 10 is
    // held as 2147483657 and then cut to 2147483647. The conversion to int in countItems therefore
    // loses nothing.
    qint64 total = 0;
    bool start(const char *name, const CardXmlParse::Attribute *attributes, int count) override
    {
        // The increment stands first in the condition, so it runs for every element and pairs with
        // the decrement in end(). Depth 2 is a direct child of the root; a "surface" nested deeper
        // is not counted.
        if (++m_depth == 2 && std::strcmp(name, "surface") == 0) {
            const int items = intOf(QString::fromUtf8(CardXmlParse::attribute(attributes, count, "itemCount")));
            total = qBound<qint64>(INT_MIN, total + items, INT_MAX);
        }
        // Never stops the parse, because countItems needs the outcome Finished to know that the
        // document is well-formed to its end.
        return true;
    }
    bool end() override
    {
        --m_depth;
        return true;
    }
    void text(const char *, int) override {}

private:
    int m_depth = 0;
};
} // namespace

// Adds up what the surfaces declare in itemCount; the item elements themselves are not counted.
// The root's name and version are not looked at either.
int CardXmlSerializer::countItems(QIODevice *device)
{
    if (!device)
        return 0;
    // Streamed: only the surfaces' counts are wanted, never a tree of the
    // whole document (pictures and all) in memory. A document that is not
    // well-formed counts nothing.
    ItemCounter counter;
    return CardXmlParse::parse(device, counter) == CardXmlParse::Outcome::Finished ? int(counter.total) : 0;
}

int CardXmlSerializer::countFileItems()
{
    // Cleared first, so a file that cannot be opened leaves a total of 0 and not that of an
    // earlier count.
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
    // The buffer reads these bytes in place, so they are declared before it and outlive it.
    QByteArray bytes = cards->cardContent(m_cardName);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    m_itemTotal = countItems(&buffer);
    return m_itemTotal;
}

// False does not mean an untouched card: what stood before a fault has been applied. checkDocument
// can go through a document beforehand without changing anything.
bool CardXmlSerializer::readFromFile(std::atomic<int> *progress)
{
    m_progress = progress;
    QFile file(m_filePath);
    // Text mode makes the parser see line ends as plain line feeds, as readFromStore does for the
    // stored bytes.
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
    // The name is looked up first so that a card missing from the store (false) can be told from
    // one whose content is empty (true, with no bytes).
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
    // readAll() does not report a failure itself, so the file is asked afterwards. On false the
    // bytes may hold the part that was read.
    return file.error() == QFileDevice::NoError;
}

namespace {
bool rootAccepted(const char *name, const CardXmlParse::Attribute *attributes, int count, QString *version)
{
    *version = QString::fromUtf8(CardXmlParse::attribute(attributes, count, "version"));
    // Shared by the check and the read, so both refuse the same roots. A SizeOnly verdict passes
    // here; version is filled in even when the root is refused.
    return kRoot == QLatin1String(name)
           && judgeVersion(*version, CardXmlSerializer::displayName()) != VersionVerdict::Rejected;
}

// The face a surface names: 0 the front, 1 the back, 2 + 2i and 3 + 2i the
// front and back overlayer of pair i of ids; -1 none.
int surfaceSlot(const CardXmlParse::Attribute *attributes, int count, const QList<int> &ids)
{
    const QString surfaceId = QString::fromUtf8(CardXmlParse::attribute(attributes, count, "surfaceId"));
    if (surfaceId == QLatin1String("front"))
        return 0;
    if (surfaceId == QLatin1String("back"))
        return 1;
    // Overlayers need both attributes. With ids 3 and 5, layerId "5" and surfaceId "back_B" match
    // at i = 1 and give 3 + 2 * 1 = 5. The ids are compared as text, so "05" does not match 5.
    const QString layerId = QString::fromUtf8(CardXmlParse::attribute(attributes, count, "layerId"));
    for (int i = 0; i < ids.size(); ++i) {
        if (QString::number(ids.at(i)) != layerId)
            continue;
        if (surfaceId.contains(QLatin1String("front")))
            return 2 + 2 * i;
        if (surfaceId.contains(QLatin1String("back")))
            return 3 + 2 * i;
    }
    return -1;
}

// The document read through to its root's end, counting as the reader does:
// one step after each child of a surface that names a face.
class DocumentChecker : public CardXmlParse::Handler
{
public:
    DocumentChecker(std::atomic<int> *progress, const QList<int> &layerIds)
        : m_progress(progress), m_layerIds(layerIds)
    {
    }
    // Needed beside the outcome: a refused root and a completed document both end as Stopped, and
    // only the latter sets this.
    bool accepted = false;
    bool start(const char *name, const CardXmlParse::Attribute *attributes, int count) override
    {
        ++m_depth;
        if (m_depth == 1) {
            QString version;
            // A SizeOnly document passes and is still checked to its root's end, whereas the read
            // stops right after such a root.
            return rootAccepted(name, attributes, count, &version);
        }
        // Decided once per child of the root and kept for all that lies inside it, until the next
        // such child opens.
        if (m_depth == 2)
            m_inFace = std::strcmp(name, "surface") == 0 && surfaceSlot(attributes, count, m_layerIds) >= 0;
        return true;
    }
    bool end() override
    {
        // The depth of the element now closing, taken before the decrement: an item directly under
        // a surface gives 3 and leaves m_depth at 2.
        const int depth = m_depth--;
        if (depth == 3 && m_inFace && m_progress)
            m_progress->fetch_add(1, std::memory_order_relaxed);
        if (depth > 1)
            return true;
        accepted = true;
        // Ends the parse at the root's end tag, so success shows as Stopped and nothing after the
        // root is read.
        return false;
    }
    void text(const char *, int) override {}
    // A child cut short counts, as in the read.
    void failed() override
    {
        if (m_depth >= 3 && m_inFace && m_progress)
            m_progress->fetch_add(1, std::memory_order_relaxed);
    }

private:
    std::atomic<int> *m_progress;
    QList<int> m_layerIds;
    int m_depth = 0;
    bool m_inFace = false;
};
} // namespace

// The caller gives the overlayer ids, as the card is not consulted. Steps go to the counter that
// the last read or write of this serializer was given, if any, so that counter must still exist.
bool CardXmlSerializer::checkDocument(QIODevice *device, const QList<int> &layerIds)
{
    if (!device)
        return false;
    DocumentChecker checker(m_progress, layerIds);
    const CardXmlParse::Outcome outcome = CardXmlParse::parse(device, checker);
    return outcome == CardXmlParse::Outcome::Stopped && checker.accepted;
}

// The document into the card as it streams by: the root's attributes, the
// binding, the previews, then each surface's attributes and items. Every
// item is built whole before it is registered; a fault ends the read with
// what came before it applied.
class CardXmlSerializer::DocumentReader : public CardXmlParse::Handler
{
public:
    // The reader works on the serializer's card without testing it for null; readDocument does
    // that before it makes a reader.
    explicit DocumentReader(CardXmlSerializer &serializer) : s(serializer) {}
    bool accepted = false;

    bool start(const char *name, const CardXmlParse::Attribute *attributes, int count) override
    {
        // Counted before any early return, also inside skipped elements, since end() decrements
        // for each of them and the depths must stay in step.
        ++m_depth;
        m_textAtTag = m_text.size();
        // Inside a skipped or collected element, nested tags have no meaning of their own. While
        // collecting, their text still joins the value of the outer element.
        if (m_skipFrom || m_collectFrom)
            return true;
        switch (m_depth) {
        case 1:
            return root(name, attributes, count);
        case 2:
            child(name, attributes, count);
            return true;
        case 3:
            grandchild(name, attributes, count);
            return true;
        // Only depth 4 arrives here. Database fields and previews already collect at depth 3, an
        // item's elements collect at depth 4, and whatever lies deeper has returned above.
        default:
            // An element of an item.
            m_field = name;
            collect();
            return true;
        }
    }

    bool end() override
    {
        const int depth = m_depth--;
        m_textAtTag = m_text.size();
        if (m_skipFrom && depth > m_skipFrom)
            return true;
        if (m_collectFrom && depth > m_collectFrom)
            return true;
        // Now the element that began the skip or the collecting is closing, or neither was on.
        // With an unknown child of a surface, m_skipFrom is 3: its inner elements return above at
        // depth 4 or more, and its own end gives skipped = true and clears the mark.
        const bool skipped = m_skipFrom == depth;
        m_skipFrom = 0;
        m_collectFrom = 0;
        if (depth == 1) {
            accepted = true;
            return false;
        }
        if (depth == 2) {
            // The fields gather in the serializer's m_databaseInfo and reach the card together
            // when the binding closes; the database name alone is set earlier, in databaseField().
            if (m_section == Section::Database)
                s.m_card->setDatabaseInfo(s.m_databaseInfo);
            m_section = Section::None;
            return true;
        }
        if (depth == 3) {
            // A preview that was not skipped has a face, because grandchild() skips the element
            // when m_shotFace is null.
            if (m_section == Section::Database)
                databaseField();
            else if (m_section == Section::Shots && !skipped)
                m_shotFace->setScreenshot(imageOf(m_text));
            else if (m_section == Section::Surface) {
                // A skipped child builds nothing but still counts as a step, which keeps the read
                // level with DocumentChecker.
                if (!skipped)
                    finishItem();
                s.countStep();
            }
            return true;
        }
        itemElement();
        return true;
    }

    void text(const char *chars, int length) override
    {
        // Text outside a collected element, such as the indentation the writer adds, is ignored.
        if (m_collectFrom)
            m_text.append(chars, length);
    }

    // Cuts back to the length at the last tag. If "ab" was collected, a nested tag set the mark to
    // 2 and "cd" followed, the text returns to "ab". When nothing was added since the tag, this
    // changes nothing.
    void dropText() override { m_text.truncate(m_textAtTag); }

    void failed() override
    {
        // A binding value cut short is taken as far as it came; an item is
        // dropped, though it counts as a child of its surface.
        if (m_section == Section::Database && m_collectFrom == 3)
            databaseField();
        if (m_section == Section::Surface && m_depth >= 3) {
            if (m_textItem)
                m_textItem->updateTextAll();
            // The item has not been registered with its face yet, so the reader alone owns it and
            // frees it here. m_textItem points at the same object and must be used before this
            // line.
            m_item.reset();
            s.countStep();
        }
    }

private:
    // Which child of the root is open. It tells grandchild() and end() what an element at depth 3
    // means.
    enum class Section { None, Database, Shots, Surface };

    void collect()
    {
        m_collectFrom = m_depth;
        m_text.clear();
        // start() has just set the mark to the length of the previous value. Left there, it could
        // lie beyond the new text, and dropText() would then cut nothing.
        m_textAtTag = 0;
    }

    bool root(const char *name, const CardXmlParse::Attribute *attributes, int count)
    {
        QString version;
        if (!rootAccepted(name, attributes, count, &version))
            return false;
        s.m_versionText = version;
        const auto value = [&](const char *key) {
            return QString::fromUtf8(CardXmlParse::attribute(attributes, count, key));
        };
        // Reached only with an accepted root, so a refused document leaves the card's size and
        // orientation as they were.
        s.m_card->setSize(QSizeF(realOf(value("width")), realOf(value("height"))));
        s.m_card->setOrientation(value("isLandscape") == QLatin1String("true") ? 0 : 1);
        // For this verdict only size and orientation are taken. The parse stops on purpose, and
        // accepted makes readDocument report success.
        if (judgeVersion(version, displayName()) == VersionVerdict::SizeOnly) {
            accepted = true;
            return false;
        }
        return true;
    }

    void child(const char *name, const CardXmlParse::Attribute *attributes, int count)
    {
        m_section = Section::None;
        if (std::strcmp(name, "DatabaseInfo") == 0) {
            m_section = Section::Database;
        } else if (std::strcmp(name, "surface") == 0) {
            m_face = surfaceFace(attributes, count);
            // A surface that matches no face of the card is passed over whole, and its children
            // are not counted as steps.
            if (!m_face) {
                m_skipFrom = m_depth;
                return;
            }
            m_section = Section::Surface;
            surfaceAttributes(attributes, count);
        } else if (std::strcmp(name, "screenShot") == 0) {
            m_section = Section::Shots;
        } else {
            // Any other child of the root, layerInfo among them, is passed over without a fault.
            m_skipFrom = m_depth;
        }
    }

    void grandchild(const char *name, const CardXmlParse::Attribute *attributes, int count)
    {
        switch (m_section) {
        case Section::Database:
            // Copied, because the value is dealt with at the end tag, when the parser's pointer
            // may no longer be valid.
            m_field = name;
            collect();
            return;
        case Section::Shots:
            m_shotFace = nullptr;
            if (std::strcmp(name, "frontScreenShot") == 0)
                m_shotFace = s.m_card->frontCanvas();
            else if (std::strcmp(name, "backScreenShot") == 0)
                m_shotFace = s.m_card->backCanvas();
            if (m_shotFace)
                collect();
            else
                m_skipFrom = m_depth;
            return;
        case Section::Surface:
            // An element that is not an item, or an item that cannot be made, is skipped with all
            // it contains, and the rest of the surface is still read.
            if (std::strcmp(name, "item") != 0 || !startItem(attributes, count))
                m_skipFrom = m_depth;
            return;
        case Section::None:
            return;
        }
    }

    void databaseField()
    {
        const QString text = QString::fromUtf8(m_text);
        const QByteArray &name = m_field;
        // Starts from the values the serializer already holds, so a field absent from the document
        // keeps its value. Unknown names are ignored.
        DatabaseInfo &info = s.m_databaseInfo;
        if (name == "DB_Type")
            info.DB_Type = text;
        else if (name == "DB_Name") {
            info.DB_Name = text;
            s.m_card->setDatabaseName(text);
        } else if (name == "DB_Driver")
            info.DB_Driver = text;
        else if (name == "loginAuthOption")
            info.loginAuthOption = flagOf(text);
        else if (name == "isLocalDB")
            info.isLocalDB = flagOf(text);
        else if (name == "usr")
            info.usr = text;
        else if (name == "passwd")
            info.passwd = ProtectedPassword::fromDocumentText(text);
        else if (name == "server")
            info.server = text;
        else if (name == "port")
            info.port = info.portCopy = intOf(text);
        else if (name == "DB_Seperator")
            info.DB_Seperator = text;
        else if (name == "DB_Codec")
            info.DB_Codec = text;
    }

    Canvas *surfaceFace(const CardXmlParse::Attribute *attributes, int count)
    {
        CardType *card = s.m_card;
        const int slot = surfaceSlot(attributes, count, card->overlayerIds());
        if (slot < 0)
            return nullptr;
        if (slot < 2)
            return slot == 0 ? card->frontCanvas() : card->backCanvas();
        // Undoes the numbering of surfaceSlot: slot 5 gives pair (5 - 2) / 2 = 1 and, being odd,
        // the back; slot 2 gives pair 0 and the front.
        const int pair = (slot - 2) / 2;
        return slot % 2 == 0 ? card->frontOverlayer(pair) : card->backOverlayer(pair);
    }

    // Applied at the surface's start tag, before any of its items. itemCount is not used: the face
    // gets the items that are really there.
    void surfaceAttributes(const CardXmlParse::Attribute *attributes, int count)
    {
        const auto value = [&](const char *key) {
            return QString::fromUtf8(CardXmlParse::attribute(attributes, count, key));
        };
        Canvas *face = m_face;
        const bool colorMode = flagOf(value("isColorMode"));
        face->setIsColorMode(colorMode);
        if (colorMode)
            face->setBackgroundColor(surfaceColorOf(value("bgColor")));
        else
            face->setBackgroundImage(imageOf(CardXmlParse::attribute(attributes, count, "bgImg")));
        face->setNFolder(flagOf(value("nFolder")));
        face->setIsPrintBackground(flagDefaultTrueOf(value("isPrintBackground")));
        face->setIsSelected(flagDefaultTrueOf(value("isSelected")));
        face->setIsVisible(flagDefaultTrueOf(value("isVisible")));
    }

    bool startItem(const CardXmlParse::Attribute *attributes, int count)
    {
        const int code = intOf(QString::fromUtf8(CardXmlParse::attribute(attributes, count, "shapeType")));
        int kind = 0;
        m_item.reset();
        // Three things can refuse an item: a shape code without a kind, a negative kind, and a
        // factory that returns nothing. The caller then skips the element.
        if (objTypeOfShape(code, &kind) && kind >= 0)
            m_item.reset(CanvasFactory::factory(ObjType(kind), CanvasShape(code)));
        if (!m_item)
            return false;
        // A QObject belongs to the thread that creates it, which may be a worker here. It has to
        // be moved to the card's thread to work with the card's other objects, and only its
        // current thread may push it there.
        m_item->moveToThread(s.m_card->thread());
        // Millimetre values are turned into pixels at the face's own scale.
        m_item->updateRatio(m_face->sceneToMm(1.0));
        // The class that was made decides which blocks itemElement() tries. For a plain shape all
        // three pointers are null and the common block alone applies.
        m_textItem = qobject_cast<ScenixText *>(m_item.get());
        m_barcode = qobject_cast<ScenixBarcode *>(m_item.get());
        m_picture = qobject_cast<ScenixPicture *>(m_item.get());
        return true;
    }

    void itemElement()
    {
        if (!m_item)
            return;
        const char *name = m_field.constData();
        // The common block comes first, so a name it knows never reaches the block of the
        // particular kind.
        if (E::readElement(E::commonBlock(), *m_item, name, m_text))
            return;
        if (m_textItem) {
            E::readElement(E::textBlock(), *m_textItem, name, m_text);
            m_textItem->updateTextAll();
        } else if (m_barcode) {
            E::readElement(E::barcodeBlock(), *m_barcode, name, m_text);
        } else if (m_picture) {
            // The uhf block is tried for any picture whose own block does not know the name,
            // whatever the shape code.
            if (!E::readElement(E::pictureBlock(), *m_picture, name, m_text))
                E::readElement(E::uhfBlock(), *m_picture, name, m_text);
            m_picture->updatePictureDisplayRect();
        }
    }

    void finishItem()
    {
        if (!m_item)
            return;
        if (m_textItem)
            m_textItem->updateTextAll();
        // Released before registering, so the reader will not delete an item the face now holds.
        // The bare pointers stay usable for the updates below.
        ScenixPrototype *item = m_item.release();
        m_face->objManage()->registerItem(item);
        item->updateObjOutLineStyle();
        item->updateObjFillStyle();
        if (m_barcode) {
            m_barcode->setupFgBrush();
            m_barcode->setbgStyleColor();
            m_barcode->updateBarcodeWithContent();
        }
        // The item is no longer the reader's; a pointer left here would make failed() touch it
        // while a later child of the surface is being read.
        m_textItem = nullptr;
        m_barcode = nullptr;
        m_picture = nullptr;
    }

    CardXmlSerializer &s;
    int m_depth = 0;
    // Depth of the element being skipped, or 0 for none; depths start at 1, so 0 is free for this.
    // m_collectFrom works the same way.
    int m_skipFrom = 0;
    int m_collectFrom = 0;
    Section m_section = Section::None;
    Canvas *m_face = nullptr;
    Canvas *m_shotFace = nullptr;
    QByteArray m_field;
    QByteArray m_text;
    int m_textAtTag = 0;
    // Owned here from startItem() until finishItem() registers it. The three pointers below are
    // views of the same object and own nothing.
    std::unique_ptr<ScenixPrototype> m_item;
    ScenixText *m_textItem = nullptr;
    ScenixBarcode *m_barcode = nullptr;
    ScenixPicture *m_picture = nullptr;
};

// The reader works on the card directly and nothing is rolled back on failure. Stopped alone would
// also cover a refused root, hence the test of accepted.
bool CardXmlSerializer::readDocument(QIODevice *device)
{
    if (!m_card || !device)
        return false;
    DocumentReader reader(*this);
    // A document that breaks off or is not well-formed has failed, even
    // though what came before the fault is applied.
    return CardXmlParse::parse(device, reader) == CardXmlParse::Outcome::Stopped && reader.accepted;
}

void CardXmlSerializer::countStep()
{
    // Relaxed order is enough, as the counter carries a number and does not signal that other data
    // is ready.
    if (m_progress)
        m_progress->fetch_add(1, std::memory_order_relaxed);
}
