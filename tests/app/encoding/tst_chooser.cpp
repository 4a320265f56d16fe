// The encoding chooser: which page each list choice and card state shows,
// the database hand-offs and the signals passed upwards.
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "clientinfo/chooser/DBConnectDlg.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "encoding/pages/ContactDlg.h"
#include "encoding/pages/ContactlessDlg.h"
#include "encoding/pages/ID_Card_Dlg.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "encoding/pages/MagStripeDlg.h"
#include "encoding/pages/MifareClassicDlg.h"
#include "encoding/pages/NoContactDlg.h"
#include "encoding/pages/UltraLightDlg.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "pavo/PavoInputs.h"

#include <QComboBox>
#include <QPushButton>

namespace {

std::unique_ptr<WorkSpace> printSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 0, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    return ws;
}

QStringList texts(const QListWidget* list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

// A click on a sub-list entry, as the list reports it.
void clickSub(RFIDSettings& rfid, int row)
{
    rfid.subList()->setCurrentRow(row);
    emit rfid.subList()->itemClicked(rfid.subList()->item(row));
}

} // namespace

class TestChooser : public QObject
{
    Q_OBJECT

private:
    QString pageName(RFIDSettings& rfid)
    {
        QWidget* w = rfid.stack()->currentWidget();
        const QPair<QWidget*, const char*> pages[] = {
            {rfid.mifareClassicDialog(), "MifareClassic"}, {rfid.magStripeDialog(), "MagStripe"},
            {rfid.idCardDialog(), "IdCard"},               {rfid.ultraLightDialog(), "UltraLight"},
            {rfid.magStripeBatchDialog(), "MagStripeBatch"}, {rfid.dbConnectDialog(), "DBConnect"},
            {rfid.noContactDialog(), "NoContact"},         {rfid.contactDialog(), "Contact"},
            {rfid.contactlessDialog(), "Contactless"}};
        for (const auto& p : pages)
            if (p.first == w)
                return QString::fromLatin1(p.second);
        return QStringLiteral("?");
    }

private Q_SLOTS:
    void initTestCase() { Tools::currentPrinterName = QStringLiteral("Laser"); }
    void cleanup() { DialogAnswers::clear(); }
    void startState();
    void showCurrentPage_data();
    void showCurrentPage();
    void onlyClicksSwitchPages();
    void setDatabaseHandlers();
    void databaseBoundAndUnbound();
    void openingSequenceAndSignals();
};

void TestChooser::startState()
{
    RFIDSettings rfid;
    QCOMPARE(rfid.navigationList()->currentRow(), 0);
    QCOMPARE(texts(rfid.navigationList()),
             (QStringList{"MIFARE", "Magnetic Stripe", "ID Card", "CPU Card"}));
    QCOMPARE(texts(rfid.subList()), (QStringList{"MIFARE Classic", "ULTRALIGHT", "Contactless CPU"}));
    QCOMPARE(rfid.subList()->currentRow(), 0);
    QCOMPARE(pageName(rfid), QStringLiteral("MifareClassic"));
    QCOMPARE(rfid.stack()->count(), 9);
    QCOMPARE(rfid.stack()->indexOf(rfid.uhfDialog()), -1);
    QCOMPARE(rfid.uhfDialog()->parent(), &rfid);
    QVERIFY(!rfid.cardType());
    rfid.navigationList()->setCurrentRow(3);
    QCOMPARE(texts(rfid.subList()), (QStringList{"Contact", "Contactless"}));
    QCOMPARE(pageName(rfid), QStringLiteral("Contact"));
}

void TestChooser::showCurrentPage_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("card"); // 0 none, 1 unbound, 2 bound
    QTest::addColumn<int>("encodeType");
    QTest::addColumn<QString>("page");
    QTest::newRow("classic, no card") << 0 << 0 << 0 << 0 << "MifareClassic";
    QTest::newRow("ultralight, no card") << 0 << 1 << 0 << 0 << "UltraLight";
    QTest::newRow("contactless CPU, no card: unchanged") << 0 << 2 << 0 << 0 << "MifareClassic";
    QTest::newRow("contactless CPU, unbound") << 0 << 2 << 1 << 0 << "DBConnect";
    QTest::newRow("contactless CPU, bound") << 0 << 2 << 2 << 0 << "NoContact";
    QTest::newRow("magnetic, no card: unchanged") << 1 << 0 << 0 << 0 << "MifareClassic";
    QTest::newRow("magnetic, single") << 1 << 0 << 1 << 0 << "MagStripe";
    QTest::newRow("magnetic, bound but single") << 1 << 0 << 2 << 0 << "MagStripe";
    QTest::newRow("magnetic, batch") << 1 << 0 << 2 << 1 << "MagStripeBatch";
    QTest::newRow("magnetic, batch flag on unbound card") << 1 << 0 << 1 << 1 << "MagStripeBatch";
    QTest::newRow("ID card, no card") << 2 << 0 << 0 << 0 << "IdCard";
    QTest::newRow("contact, no card") << 3 << 0 << 0 << 0 << "Contact";
    QTest::newRow("contactless, bound") << 3 << 1 << 2 << 1 << "Contactless";
}

void TestChooser::showCurrentPage()
{
    QFETCH(int, row);
    QFETCH(int, sub);
    QFETCH(int, card);
    QFETCH(int, encodeType);
    QFETCH(QString, page);
    RFIDSettings rfid;
    auto ws = printSpace();
    ws->cardType()->setDbBound(card == 2);
    ws->cardType()->setEncodeType(encodeType);
    if (card)
        rfid.setCardType(ws->cardType());
    // The magnetic row reads the card as soon as it is chosen.
    if (row != 1 || card)
        rfid.navigationList()->setCurrentRow(row);
    if (sub)
        clickSub(rfid, sub);
    rfid.showCurrentPage();
    QCOMPARE(pageName(rfid), page);
    QCOMPARE(rfid.stack()->indexOf(rfid.uhfDialog()), -1);
}

void TestChooser::onlyClicksSwitchPages()
{
    RFIDSettings rfid;
    rfid.navigationList()->setCurrentRow(3);
    QCOMPARE(pageName(rfid), QStringLiteral("Contact"));
    rfid.subList()->setCurrentRow(1); // keyboard: no click
    QCOMPARE(pageName(rfid), QStringLiteral("Contact"));
    clickSub(rfid, 1);
    QCOMPARE(pageName(rfid), QStringLiteral("Contactless"));
    rfid.navigationList()->setCurrentRow(2);
    QCOMPARE(pageName(rfid), QStringLiteral("IdCard"));
}

void TestChooser::setDatabaseHandlers()
{
    RFIDSettings rfid;
    auto ws = printSpace();
    CardType* card = ws->cardType();
    rfid.setCardType(card);
    rfid.prepareEncoding(ws.get());
    QSignalSpy connectRequests(&rfid, &RFIDSettings::databaseConnectRequest);

    // Unbound: both buttons ask for a connection.
    rfid.navigationList()->setCurrentRow(1);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripe"));
    rfid.magStripeDialog()->setDatabaseButton()->click();
    QCOMPARE(connectRequests.count(), 1);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripe"));
    rfid.dbConnectDialog()->setDatabaseButton()->click();
    QCOMPARE(connectRequests.count(), 2);

    // Bound: the magnetic button switches to the batch page at once.
    card->setDbBound(true);
    rfid.magStripeDialog()->setDatabaseButton()->click();
    QCOMPARE(connectRequests.count(), 2);
    QCOMPARE(card->encodeType(), 1);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripeBatch"));
    rfid.dbConnectDialog()->setDatabaseButton()->click();
    QCOMPARE(connectRequests.count(), 2);
}

void TestChooser::databaseBoundAndUnbound()
{
    RFIDSettings rfid;
    auto ws = printSpace();
    CardType* card = ws->cardType();
    rfid.onDatabaseUnbound(); // no card yet: nothing
    rfid.setCardType(card);
    rfid.prepareEncoding(ws.get());
    rfid.navigationList()->setCurrentRow(1);
    card->setDbBound(true);

    // Hidden: nothing changes until the next opening.
    rfid.onDatabaseBound();
    QCOMPARE(card->encodeType(), 0);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripe"));

    rfid.show();
    rfid.onDatabaseBound();
    QCOMPARE(card->encodeType(), 1);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripeBatch"));

    rfid.magStripeBatchDialog()->trackBox(1)->addItem(QStringLiteral("x"));
    rfid.magStripeBatchDialog()->trackBox(1)->setCurrentText(QStringLiteral("x"));
    card->setDbBound(false);
    rfid.onDatabaseUnbound();
    QCOMPARE(card->encodeType(), 0);
    QCOMPARE(pageName(rfid), QStringLiteral("MagStripe"));
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(rfid.magStripeBatchDialog()->trackBox(t)->currentText(), MagStripeBatchDlg::noColumn);

    // On the contactless CPU entry the UID pages follow the binding.
    rfid.navigationList()->setCurrentRow(0);
    clickSub(rfid, 2);
    QCOMPARE(pageName(rfid), QStringLiteral("DBConnect"));
    card->setDbBound(true);
    rfid.onDatabaseBound();
    QCOMPARE(pageName(rfid), QStringLiteral("NoContact"));
    card->setDbBound(false);
    rfid.onDatabaseUnbound();
    QCOMPARE(pageName(rfid), QStringLiteral("DBConnect"));
    QCOMPARE(rfid.noContactDialog()->writeColumnBox()->currentText(), QString()); // empty box stays empty

    // Elsewhere the page stays.
    rfid.navigationList()->setCurrentRow(2);
    card->setDbBound(true);
    rfid.onDatabaseBound();
    QCOMPARE(pageName(rfid), QStringLiteral("IdCard"));
    rfid.hide();
}

void TestChooser::openingSequenceAndSignals()
{
    RFIDSettings rfid;
    auto ws = printSpace();
    CardType* card = ws->cardType();
    rfid.setCardType(card);
    rfid.prepareEncoding(ws.get());
    QCOMPARE(rfid.magStripeBatchDialog()->workSpace(), ws.get());
    QCOMPARE(rfid.magStripeDialog()->workSpace(), ws.get());
    QCOMPARE(rfid.noContactDialog()->workSpace(), ws.get());

    // Closing writes the single page's tracks back (encode kind 1 only with a
    // checked, filled track).
    rfid.magStripeDialog()->trackCheck(2)->setChecked(true);
    rfid.magStripeDialog()->trackEdit(2)->setText(QStringLiteral("12345"));
    rfid.magStripeDialog()->trackEdit(1)->setText(QStringLiteral("unchecked"));
    rfid.finishEncoding();
    QCOMPARE(card->encodeFlag(), 1);
    QCOMPARE(card->m_magneticEntity.operation, 2);
    QVERIFY(card->m_magneticEntity.track2);
    QVERIFY(!card->m_magneticEntity.track1);
    QCOMPARE(card->m_magneticEntity.trackData1, QStringLiteral("unchecked"));

    QSignalSpy uhf(&rfid, &RFIDSettings::uhfPrintedRequest);
    emit rfid.uhfDialog()->uhfPrintedRequest();
    QCOMPARE(uhf.count(), 1);
}

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
