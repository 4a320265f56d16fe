// The header readers on real files, on store records and through a real
// PLDB.ac1: file kinds, orientation, layers, database name, size, previews.
#include "documents/CardDocumentHeader.h"
#include "documents/CardXmlValues.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using LayerPairs = QList<CardDocumentHeader::LayerPair>;

namespace {
QImage preview(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A card document as the writer lays it out, with the parts these readers
// look at.
QByteArray document(bool withLandscape = true)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\"%1>\n")
                       .arg(withLandscape ? QStringLiteral(" isLandscape=\"false\"") : QString());
    text += QStringLiteral("    <layerInfo id=\"1\" name=\"%1\"/>\n").arg(layerLetterOfType(3));
    text += QStringLiteral("    <layerInfo id=\"2\" name=\"ZZ\"/>\n");
    text += QStringLiteral("    <screenShot>\n        <frontScreenShot>%1</frontScreenShot>\n    </screenShot>\n")
                .arg(CardXmlValues::imageText(preview(26, 15, QColor(1, 2, 3))));
    text += QStringLiteral("    <DatabaseInfo>\n        <DB_Type>QSQLITE</DB_Type>\n"
                           "        <DB_Name>D:\\data\\clients.mdb</DB_Name>\n    </DatabaseInfo>\n");
    text += QStringLiteral("    <surface itemCount=\"0\" layerId=\"-1\" surfaceId=\"front\"/>\n</PlaquetteDoc>\n");
    return text.toUtf8();
}

CardDetailRecord recordWith(const QByteArray &content)
{
    CardDetailRecord record;
    record.setCardContent(content);
    return record;
}
} // namespace

class TstHeaderReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileKinds_data();
    void fileKinds();
    void fileValues();
    void recordValues_data();
    void recordValues();
    void screenShots();
    void tileInOnePass();
    void storeFetches();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TstHeaderReaders::initTestCase()
{
    initLayerTypeLetters();
    QVERIFY(m_dir.isValid());
}

QString TstHeaderReaders::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TstHeaderReaders::fileKinds_data()
{
    QByteArray legacy;
    {
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out << qint32(0) << QStringLiteral("Plaquette 3") << true;
    }
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("card document") << document() << 0;
    QTest::newRow("broken after the root") << QByteArray("<PlaquetteDoc version=\"5 Plaquette\"><surface><") << 0;
    QTest::newRow("legacy stream") << legacy << 25;
    QTest::newRow("empty") << QByteArray() << 25;
    QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><plaquettedoc/>") << 25;
    QTest::newRow("plain text") << QByteArray("Plaquette 5") << 25;
}

void TstHeaderReaders::fileKinds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QString path = write(QString::fromLatin1(QTest::currentDataTag()), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(XmlFileSource(path).fileKind(), kind);
}

void TstHeaderReaders::fileValues()
{
    const XmlFileSource missing(m_dir.filePath(QStringLiteral("no such file")));
    QCOMPARE(missing.fileKind(), 27);
    QVERIFY(missing.isLandscape());
    QVERIFY(missing.layerNames().isEmpty());

    const XmlFileSource card(write(QStringLiteral("card.plx"), document()));
    QVERIFY(!card.isLandscape());
    QCOMPARE(card.layerNames(), (LayerPairs{{1, 3}, {2, 0}}));

    // No attribute: not landscape; a file that is no card document: landscape.
    QVERIFY(!XmlFileSource(write(QStringLiteral("bare.plx"), document(false))).isLandscape());
    QVERIFY(XmlFileSource(write(QStringLiteral("text.plx"), "hello")).isLandscape());
}

void TstHeaderReaders::recordValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("database");
    QTest::newRow("card") << document() << false << "85.6mm*54mm" << "clients.mdb";
    QTest::newRow("root only") << QByteArray("<PlaquetteDoc/>") << false << "0mm*0mm" << "";
    QTest::newRow("unix path")
        << QByteArray("<PlaquetteDoc isLandscape=\"true\" width=\"12.3456789\" height=\"1\"><DatabaseInfo>"
                      "<DB_Name>/srv/data/staff.db</DB_Name></DatabaseInfo></PlaquetteDoc>")
        << true << "12.3457mm*1mm" << "staff.db";
    QTest::newRow("server database")
        << QByteArray("<PlaquetteDoc><DatabaseInfo><DB_Name>Clients</DB_Name><DB_Name>Later</DB_Name>"
                      "</DatabaseInfo></PlaquetteDoc>")
        << false << "0mm*0mm" << "Later";
    QTest::newRow("empty content") << QByteArray() << true << QString() << "";
    QTest::newRow("other root") << QByteArray("<Card width=\"1\"/>") << true << QString() << "";
}

void TstHeaderReaders::recordValues()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, landscape);
    QFETCH(QString, size);
    QFETCH(QString, database);
    const XmlDatabaseSource source(QString(), 1);
    const CardDetailRecord record = recordWith(content);
    QCOMPARE(source.isLandscape(record), landscape);
    QCOMPARE(source.cardSize(record), size);
    QCOMPARE(source.cardSize(record).isNull(), size.isNull());
    QCOMPARE(source.databaseName(record), database);
}

void TstHeaderReaders::screenShots()
{
    const XmlDatabaseSource source(QString(), 1);
    const CardDetailRecord record = recordWith(document());
    const QImage front = source.screenShotImage(record, QStringLiteral("frontScreenShot"));
    QCOMPARE(front.size(), QSize(26, 15));
    QCOMPARE(front.pixelColor(3, 3), QColor(1, 2, 3));
    QCOMPARE(source.screenShot(record, QStringLiteral("frontScreenShot")).size(), QSize(26, 15));
    QVERIFY(source.screenShot(record, QStringLiteral("backScreenShot")).isNull());
    QVERIFY(source.screenShot(recordWith(QByteArray()), QStringLiteral("frontScreenShot")).isNull());
    // A later screenShot element is still looked at.
    const QByteArray split = "<PlaquetteDoc><screenShot><frontScreenShot/></screenShot><screenShot><backScreenShot>"
        + CardXmlValues::imageText(preview(4, 2, Qt::red)).toLatin1() + "</backScreenShot></screenShot></PlaquetteDoc>";
    QCOMPARE(source.screenShotImage(recordWith(split), QStringLiteral("backScreenShot")).size(), QSize(4, 2));
    QVERIFY(source.screenShotImage(recordWith(split), QStringLiteral("frontScreenShot")).isNull());
}

// The folder list's single read gives what the separate readers give, with
// the previews decoded to fit the tile.
void TstHeaderReaders::tileInOnePass()
{
    const XmlDatabaseSource source(QString(), 1);
    const QByteArray split = "<PlaquetteDoc width=\"10\" height=\"20\"><screenShot><frontScreenShot/></screenShot>"
                             "<screenShot><backScreenShot>"
        + CardXmlValues::imageText(preview(40, 20, Qt::red)).toLatin1() + "</backScreenShot></screenShot></PlaquetteDoc>";
    for (const QByteArray &content : {document(), document(false), split, QByteArray("not a card")}) {
        const CardDetailRecord record = recordWith(content);
        for (const QSize &box : {QSize(), QSize(13, 13), QSize(100, 100)}) {
            QByteArray bytes = content;
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
            const CardDocumentHeader::Tile tile = CardDocumentHeader::tile(&buffer, box);
            QCOMPARE(tile.cardSize, source.cardSize(record));
            QCOMPARE(tile.databaseName, source.databaseName(record));
            for (const auto &shot : {qMakePair(tile.frontShot, QStringLiteral("frontScreenShot")),
                                     qMakePair(tile.backShot, QStringLiteral("backScreenShot"))}) {
                const QImage stored = source.screenShotImage(record, shot.second);
                QCOMPARE(shot.first.isNull(), stored.isNull());
                if (stored.isNull())
                    continue;
                const bool fits = !box.isValid() || (stored.width() <= box.width() && stored.height() <= box.height());
                QCOMPARE(shot.first.size(), fits ? stored.size() : stored.size().scaled(box, Qt::KeepAspectRatio));
                QCOMPARE(shot.first.pixelColor(0, 0), stored.pixelColor(0, 0));
            }
        }
    }
}

void TstHeaderReaders::storeFetches()
{
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
        QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
        BaseDictionaryRecord top, sub;
        top.setItemName(QStringLiteral("User template"));
        sub.setItemName(QStringLiteral("Mine"));
        QVERIFY(folders->createFirstLevelFolder({top}));
        QVERIFY(folders->createUserFolder({sub}));
        const BaseDictionaryRecord home = folders->folderByName(QStringLiteral("User template"));
        const BaseDictionaryRecord mine = folders->folderByName(QStringLiteral("Mine"));
        QVERIFY(cards->insertCard(QStringLiteral("Badge"), home, mine, document(), 0));
        QVERIFY(cards->insertCard(QStringLiteral("Pinned"), home, mine, "<PlaquetteDoc/>", 1));

        const XmlDatabaseSource badge(QStringLiteral("Badge"), 1);
        const CardDetailRecord record = badge.cardNamesWithDatabase(QStringLiteral("Badge"));
        QVERIFY(record.id() > 0);
        QCOMPARE(record.cardName(), QStringLiteral("Badge"));
        QCOMPARE(record.cardContent(), document());
        QCOMPARE(badge.layerNames(), (LayerPairs{{1, 3}, {2, 0}}));
        QCOMPARE(badge.cardById(record.id()).cardName(), QStringLiteral("Badge"));

        const QList<int> ids = badge.cardIdsOfFolder(mine);
        QCOMPARE(ids.size(), 2);
        QCOMPARE(badge.cardById(ids.first()).cardName(), QStringLiteral("Pinned"));

        const XmlDatabaseSource nobody(QStringLiteral("Nobody"), 1);
        const CardDetailRecord none = nobody.cardNamesWithDatabase(QStringLiteral("Nobody"));
        QCOMPARE(none.id(), -1);
        QVERIFY(none.cardContent().isEmpty());
        QVERIFY(nobody.screenShot(none, QStringLiteral("frontScreenShot")).isNull());
        QVERIFY(nobody.cardSize(none).isNull());
        QVERIFY(nobody.databaseName(none).isEmpty());
        QVERIFY(nobody.layerNames().isEmpty());
    }
    fx.tearDown();
}

QTEST_MAIN(TstHeaderReaders)
#include "tst_header_readers.moc"
