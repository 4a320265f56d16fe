// The reader wrapper over the linked dcrf32 library and its simulated
// reader: handles, serial numbers, blocks and pages as stored on the card,
// and the identity card's texts and photo (read back by QImage and
// ImageMagick's identify).
#include "encoding/reader/Card_Encoder_DeCard.h"
#include "encoding/reader/IdCardInfo.h"

#include "dcrf32.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads the block straight from the simulated card, past the wrapper, so a write is checked
// against what was stored and not against what the wrapper reports.
QByteArray block(int n)
{
    QByteArray out(16, '\0');
    dcsim_block(n, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// A page holds four bytes where a block holds sixteen; the buffer size has to match what the
// simulator copies out.
QByteArray page(int n)
{
    QByteArray out(4, '\0');
    dcsim_page(n, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

} // namespace

class TestCardEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The simulator's state outlives a test, so the exact
    // call and handle counts below hold only from this reset on.
    void init() { dcsim_setup("reset"); }
    void openAndClose();
    void serialSurvivesAFailedSearch();
    void blockWritesArePaddedAndBounded();
    void readFailureKeepsTheData();
    void ultralightPages();
    void ultralightSelectionRefusesAClassicCard();
    void validityLayout_data();
    void validityLayout();
    void identityCard();
    void identityCardWithoutPhotoOrCard();
};

void TestCardEncoder::openAndClose()
{
    Card_Encoder_DeCard reader;
    // Closing a reader that was not opened returns false without reaching the library, hence the
    // dc_exit count of 0.
    QVERIFY(!reader.closeReader());
    QCOMPARE(dcsim_calls("dc_exit"), 0);
    dcsim_setup("clear"); // no reader: dc_init gives -1
    QVERIFY(!reader.openReader(100, 0));
    QVERIFY(!reader.isOpen());
    QVERIFY(!reader.findCard());
    dcsim_setup("reset");
    QVERIFY(reader.openReader(100, 0));
    QCOMPARE(dcsim_open_handles(), 1);
    QVERIFY(reader.closeReader());
    QCOMPARE(dcsim_open_handles(), 0);
    {
        // No closeReader here: leaving the block must give the handle back through the destructor.
        Card_Encoder_DeCard scoped;
        QVERIFY(scoped.openReader(100, 0));
    }
    QCOMPARE(dcsim_open_handles(), 0); // destruction closes
}

void TestCardEncoder::serialSurvivesAFailedSearch()
{
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    QVERIFY(reader.findCard());
    QCOMPARE(reader.cardSerial(), 0x8A1B2C3Du);
    dcsim_setup("reset;nocard");
    // The search fails but the last serial stays, so a caller has to go by findCard's result and
    // not by the serial.
    QVERIFY(!reader.findCard());
    QCOMPARE(reader.cardSerial(), 0x8A1B2C3Du);
}

void TestCardEncoder::blockWritesArePaddedAndBounded()
{
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    // Load the key, authenticate, then write. On a classic card sector 1 spans blocks 4 to 7, so
    // this one authentication covers blocks 4, 5 and 6 below.
    QVERIFY(reader.loadKey(0, 1, QByteArray(6, '\xFF')));
    QVERIFY(reader.authenticate(0, 1));
    // Four bytes are filled up with zeros at the end to the sixteen of a block.
    QVERIFY(reader.writeBlock(QByteArray::fromHex("01020304"), 4));
    QCOMPARE(block(4), QByteArray::fromHex("01020304000000000000000000000000"));
    const QByteArray full = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    QVERIFY(reader.writeBlock(full, 5));
    QCOMPARE(block(5), full);
    // Counted before the oversized write: 17 bytes must be refused before dc_write, not cut to 16,
    // so the count stays the same and block 6 keeps its zeros.
    const int writes = dcsim_calls("dc_write");
    QVERIFY(!reader.writeBlock(full + '\x01', 6));
    QCOMPARE(dcsim_calls("dc_write"), writes);
    QCOMPARE(block(6), QByteArray(16, '\0'));
    // Key B (mode 4) opens the sector too; a wrong key does not.
    QVERIFY(reader.loadKey(4, 2, QByteArray(6, '\xFF')));
    QVERIFY(reader.authenticate(4, 2));
    // Sector 2 was just opened with key B; a wrong key A must still fail, so the earlier success
    // does not carry over.
    QVERIFY(reader.loadKey(0, 2, QByteArray::fromHex("A0A1A2A3A4A5")));
    QVERIFY(!reader.authenticate(0, 2));
}

void TestCardEncoder::readFailureKeepsTheData()
{
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    QVERIFY(reader.loadKey(0, 0, QByteArray(6, '\xFF')));
    QVERIFY(reader.authenticate(0, 0));
    QVERIFY(reader.readBlock(0));
    QCOMPARE(reader.data(), block(0));
    dcsim_setup("fail_read=1");
    // A failed read returns false and leaves data() at block 0, so its content alone does not tell
    // which block was read last.
    QVERIFY(!reader.readBlock(1));
    QCOMPARE(reader.data(), block(0));
}

void TestCardEncoder::ultralightPages()
{
    dcsim_setup("reset;ultralight");
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    QVERIFY(reader.selectUltralight());
    const QByteArray bytes = QByteArray::fromHex("01020AFF");
    // Set in the simulator directly, so the read is checked without relying on the wrapper's own
    // write.
    dcsim_set_page(4, reinterpret_cast<const uint8_t*>(bytes.constData()));
    QVERIFY(reader.readPage(4));
    QCOMPARE(reader.data(), bytes); // four bytes, though the reader filled sixteen
    // The same writeBlock now pads to a page: two bytes become 01020000, not sixteen bytes.
    QVERIFY(reader.writeBlock(QByteArray::fromHex("0102"), 5));
    QCOMPARE(page(5), QByteArray::fromHex("01020000"));
}

void TestCardEncoder::ultralightSelectionRefusesAClassicCard()
{
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    QVERIFY(!reader.selectUltralight());
    // One request and no anticollision: the card is turned down on the answer to the request,
    // before its selection goes on.
    QCOMPARE(dcsim_calls("dc_request"), 1);
    QCOMPARE(dcsim_calls("dc_anticoll"), 0);
}

void TestCardEncoder::validityLayout_data()
{
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("shown");
    // Digits fill the places 4, 2 and 2 for each date. Places without a digit become spaces while
    // the points and the dash stay, as the next two rows show.
    QTest::newRow("16 digits") << "2020010120400101" << "2020.01.01-2040.01.01";
    QTest::newRow("start only") << "20200101" << "2020.01.01-    .  .";
    QTest::newRow("empty") << "" << "    .  .  -    .  .";
    // The seventeenth digit is not dropped; it trails the finished layout, turning the last "01"
    // into "019".
    QTest::newRow("longer") << "20200101204001019" << "2020.01.01-2040.01.019";
}

void TestCardEncoder::validityLayout()
{
    QFETCH(QString, expiry);
    QFETCH(QString, shown);
    QCOMPARE(Card_Encoder_DeCard::formatValidity(expiry), shown);
}

void TestCardEncoder::identityCard()
{
    dcsim_setup("reset;idcard");
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    // The card has to be found before it is read; the next test shows a read failing without it.
    QVERIFY(reader.findIdCard());
    IdCardInfo info;
    QVERIFY(reader.readIdCard(info));
    QCOMPARE(info.name, QStringLiteral("ZHANG SAN"));
    QCOMPARE(info.idNumber, QStringLiteral("110101199001011234"));
    QCOMPARE(info.department, QStringLiteral("TEST BUREAU"));
    QCOMPARE(info.validity, QStringLiteral("2020.01.01-2040.01.01"));
    QImage image;
    QVERIFY(image.loadFromData(info.photo, "BMP"));
    QCOMPARE(image.size(), QSize(102, 126));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.bmp"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(info.photo);
    // Closed before the other process starts, so that the buffered bytes are in the file when it
    // reads them.
    f.close();
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"), file});
    QVERIFY(identify.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(identify.readAllStandardOutput()).trimmed(), QStringLiteral("BMP3 102x126"));
    // A complete read ends the library's identity card session exactly once.
    QCOMPARE(dcsim_calls("dc_end_i_d"), 1);
}

void TestCardEncoder::identityCardWithoutPhotoOrCard()
{
    Card_Encoder_DeCard reader;
    QVERIFY(reader.openReader(100, 0));
    IdCardInfo info;
    // Filled beforehand so that any overwriting shows: a failed read must leave the caller's
    // record as it was.
    info.name = QStringLiteral("kept");
    info.photo = "old";
    QVERIFY(!reader.findIdCard());
    QVERIFY(!reader.readIdCard(info)); // no read could be started
    QCOMPARE(info.name, QStringLiteral("kept"));
    dcsim_setup("reset;idcard;id_photo_fails");
    // A missing photo does not fail the read: the texts are replaced and the old photo stays, so
    // true does not mean that the photo is new.
    QVERIFY(reader.readIdCard(info));
    QCOMPARE(info.name, QStringLiteral("ZHANG SAN"));
    QCOMPARE(info.photo, QByteArray("old"));
}

QTEST_MAIN(TestCardEncoder)
#include "tst_card_encoder.moc"
