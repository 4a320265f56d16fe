/*
 * Checks the lookup tables that join the barcode type lists, symbology numbers, input modes, panel
 * layouts and encoding entries. Most of the checks go both ways: a name or list entry is turned
 * into a symbology and input mode, and those must lead back to the same place in the list. The
 * functions are called with plain values and share no state, so the tests can run in any order.
 * Numbers and texts are written out here, so a change to a table has to be made in both places.
 */
#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QtTest>

#include "binding/BarcodeTables.h"

using namespace BarcodeTables;

class TstBarcodeTables : public QObject
{
    Q_OBJECT

private slots:
    // Every offered name maps, for each stored format and composite flag,
    // to a symbology whose list position is the name's own: choosing a type
    // and re-reading the item selects what was chosen.
    void chosenTypeIsReselected()
    {
        for (bool twoD : {false, true}) {
            const QStringList names = twoD ? twoDimensionalTypes() : oneDimensionalTypes();
            for (int pos = 0; pos < names.size(); ++pos) {
                // The inner loops try the formats 0 to 5 with and without the composite flag, also
                // where a type has no use for them; the position must survive any such pair.
                for (int format = 0; format <= 5; ++format) {
                    for (bool composite : {false, true}) {
                        const TypeChoice c = typeChoice(names[pos], format, composite, 0);
                        QVERIFY2(typePosition(c.symbology, twoD) == pos,
                                 qPrintable(QString("%1 format %2 composite %3 -> %4")
                                                .arg(names[pos]).arg(format).arg(composite).arg(c.symbology)));
                    }
                }
                // A null layout pointer is allowed and turns the call into a plain test of whether
                // the name is known.
                QVERIFY2(typeLayout(names[pos], nullptr), qPrintable(names[pos]));
            }
        }
        QCOMPARE(oneDimensionalTypes().size(), 20);
        QCOMPARE(twoDimensionalTypes().size(), 7);
    }

    void typeRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("composite");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("symbology");
        QTest::addColumn<int>("inputMode");
        QTest::newRow("GS1-128") << "Code 128" << 3 << false << 0 << 16 << 2;
        QTest::newRow("HIBC 128") << "Code 128" << 1 << false << 2 << 98 << 0;
        // The composite flag outranks the format: with format 5 the result is 131, and the input
        // mode falls back to 0.
        QTest::newRow("GS1-128 composite") << "Code 128" << 5 << true << 0 << 131 << 0;
        QTest::newRow("EAN-13 composite") << "EAN-13" << 0 << true << 0 << 130 << 0;
        // The current input mode 2 survives on truncated PDF417 and is reset to 0 on the plain
        // kind in the next row, so the two formats differ in more than the symbology.
        QTest::newRow("truncated PDF417 keeps mode") << "PDF417" << 2 << false << 2 << 56 << 2;
        QTest::newRow("plain PDF417 resets mode") << "PDF417" << 0 << false << 2 << 55 << 0;
        QTest::newRow("Micro QR keeps mode") << "Micro QR Code" << 0 << false << 1 << 97 << 1;
        // GS1 and plain QR share symbology 58, so the input mode alone tells them apart: 2 here,
        // while the next row keeps the current 1.
        QTest::newRow("QR GS1") << "QR Code" << 3 << false << 0 << 58 << 2;
        QTest::newRow("QR keeps mode") << "QR Code" << 0 << false << 1 << 58 << 1;
        QTest::newRow("HIBC QR") << "QR Code" << 1 << false << 2 << 104 << 0;
        QTest::newRow("Aztec GS1") << "Aztec Code" << 3 << false << 0 << 92 << 2;
        QTest::newRow("Data Matrix HIBC") << "Data Matrix" << 1 << false << 2 << 102 << 0;
        // A name outside the lists is no error: it yields symbology 20 and leaves the current mode
        // as it was.
        QTest::newRow("unknown name") << "Code 93" << 0 << false << 1 << 20 << 1;
    }
    void typeRules()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(bool, composite);
        QFETCH(int, current);
        const TypeChoice c = typeChoice(name, format, composite, current);
        QTEST(c.symbology, "symbology");
        QTEST(c.inputMode, "inputMode");
    }

    void positions()
    {
        QCOMPARE(typePosition(16, false), 0);
        // Negative symbologies are valid keys, so absence has to be read from the result -1 and
        // not from the sign of the argument.
        QCOMPARE(typePosition(-2, false), 13);
        QCOMPARE(typePosition(112, true), 0);
        QCOMPARE(typePosition(25, false), -1); // Code 93 is not offered
        // Symbology 58 belongs to QR Code in the other list; the flag limits the search to one
        // list.
        QCOMPARE(typePosition(58, false), -1);
    }

    // Sections in the panel's fixed order, the rows that take a fixed
    // height, and the Spanish heights.
    void layouts()
    {
        QStringList all = oneDimensionalTypes() + twoDimensionalTypes();
        for (const QString& name : all) {
            TypeLayout l;
            QVERIFY(typeLayout(name, &l));
            // The strict comparison also rules out a section listed twice. A type without
            // sections, such as Aztec Runes, skips the loop.
            for (int i = 1; i < l.sections.size(); ++i)
                QVERIFY2(l.sections[i - 1] < l.sections[i], qPrintable(name));
            QCOMPARE(l.fixedHeight, name == "EAN-14" || name == "PDF417");
            QCOMPARE(l.moduleHeight, oneDimensionalTypes().contains(name) && name != "Databar Expanded Stacked");
        }
        TypeLayout l;
        QVERIFY(typeLayout("MSI Plessey", &l));
        QCOMPARE(l.expandHeight, 25.0);
        QCOMPARE(l.expandHeightSpanish, 27.0);
        QVERIFY(typeLayout("Code 128", &l));
        QCOMPARE(l.sections, (QVector<Section>{Encoding, ReadableText, Component2D}));
        QCOMPARE(l.expandHeight, 33.0);
        QVERIFY(typeLayout("Aztec Runes", &l));
        QVERIFY(l.sections.isEmpty());
        QCOMPARE(l.expandHeightSpanish, 16.0);
        QVERIFY(!typeLayout("Code 93", nullptr));
    }

    void sectionLists()
    {
        // A QR symbol of version v has 4v + 17 modules a side: 21 for version 1, 25 for version 2
        // and 177 for version 40.
        QCOMPARE(qrVersions().size(), 40);
        QCOMPARE(qrVersions().first(), QString("21 x 21 (Ver. 1)"));
        QCOMPARE(qrVersions().at(1), QString("25 x 25 (Ver. 2)"));
        QCOMPARE(qrVersions().last(), QString("177 x 177 (Ver. 40)"));
        QCOMPARE(dataMatrixSizes().size(), 10);
        QCOMPARE(dataMatrixSizes().at(4), QString("16 x 16"));
        QCOMPARE(dataMatrixSizes().at(9), QString("26 x 26"));
        QCOMPARE(aztecSizes().at(3), QString("27 x 27 compact"));
        QCOMPARE(aztecSizes().at(9), QString("41 x 41"));
        QCOMPARE(pdf417Capacities().size(), 10);
        QCOMPARE(pdf417Capacities().at(1), QString("2 words"));
        // The two entries checked are powers of two by position: 2 at position 1 and 512 at
        // position 9.
        QCOMPARE(pdf417Capacities().at(9), QString("512 words"));
        QCOMPARE(rowHeights().first(), QString("3X"));
        QCOMPARE(rowHeights().last(), QString("10X"));
        // The list has one entry more than the count it is given, and its last entry is the count
        // itself.
        QCOMPARE(countedColumns(20).size(), 21);
        QCOMPARE(countedColumns(4).last(), QString("4"));
    }

    // Each entry of a family leads to a symbology and input mode whose
    // family and shown entry are the entry chosen.
    void encodingEntriesRoundTrip_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("symbology");
        QTest::addColumn<int>("inputMode");
        QTest::addColumn<int>("checkDigit");
        // On symbology 8 the check digit chooses between the first two entries. Symbology 99 has
        // an entry of its own, whatever the check digit adds.
        QTest::newRow("39 none") << int(Code39) << 0 << 8 << 0 << 0;
        QTest::newRow("39 mod43") << int(Code39) << 1 << 8 << 0 << 1;
        QTest::newRow("39 HIBC") << int(Code39) << 2 << 99 << 0 << 1;
        QTest::newRow("128 standard") << int(Code128) << 0 << 20 << 1 << 0;
        QTest::newRow("128 subset c") << int(Code128) << 1 << 60 << 1 << 0;
        QTest::newRow("128 GS1") << int(Code128) << 2 << 16 << 1 << 0;
        // The composite 131 shows the same entry as 16, so two symbologies lead to entry 2.
        QTest::newRow("128 GS1 composite") << int(Code128) << 2 << 131 << 1 << 0;
        QTest::newRow("128 HIBC") << int(Code128) << 3 << 98 << 1 << 0;
        QTest::newRow("PDF truncated") << int(PDF417Family) << 2 << 56 << 0 << 0;
        QTest::newRow("PDF HIBC") << int(PDF417Family) << 1 << 106 << 0 << 0;
        QTest::newRow("QR UCC") << int(QRFamily) << 1 << 58 << 2 << 0;
        QTest::newRow("QR HIBC") << int(QRFamily) << 2 << 104 << 0 << 0;
        // The input mode is weighed before the symbology here: 102 with mode 2 gives the GS1
        // entry, although 102 is also the HIBC Data Matrix.
        QTest::newRow("DM GS1 on HIBC") << int(DataMatrixFamily) << 1 << 102 << 2 << 0;
        QTest::newRow("MicroPDF HIBC") << int(MicroPDF417Family) << 1 << 108 << 0 << 0;
        QTest::newRow("Aztec HIBC") << int(Aztec) << 2 << 112 << 0 << 0;
    }
    void encodingEntriesRoundTrip()
    {
        QFETCH(int, family);
        QFETCH(int, index);
        QFETCH(int, symbology);
        QFETCH(int, inputMode);
        QFETCH(int, checkDigit);
        QCOMPARE(int(encodingFamily(symbology)), family);
        QCOMPARE(encodingIndex(Family(family), symbology, inputMode, checkDigit), index);
        // The index goes straight into the family's entry list, so it must stay below that list's
        // size.
        QVERIFY(index < encodingEntries(Family(family)).size());
    }

    void encodingTexts()
    {
        QCOMPARE(encodingEntries(Code128).at(1), QString("Subset c suppression"));
        QCOMPARE(encodingEntries(Code128).at(3), QString("HIBC128"));
        QCOMPARE(encodingFamily(13), NoFamily);
        QVERIFY(encodingEntries(NoFamily).isEmpty());
    }

    void compositePairs()
    {
        QCOMPARE(compositeOf(20), 131);
        QCOMPARE(compositeOf(-2), 130);
        QCOMPARE(linearOf(131), 16); // not back to 20
        // A symbology that is not composite is accepted too; 20 has 16 as its linear form.
        QCOMPARE(linearOf(20), 16);
        QCOMPARE(linearOf(130), 13);
        // Zero means that the symbology has no composite partner.
        QCOMPARE(compositeOf(72), 0);
        // These symbologies come back unchanged after both steps, unlike 20, which returns as 16,
        // and -2, which returns as 13.
        for (int s : {29, 30, 31, 34, 37, 79, 80, 81})
            QCOMPARE(linearOf(compositeOf(s)), s);
    }

    // The formats render a fixed moment in the C locale; each one keeps
    // its literal parts and every format is distinct.
    void dateFormatList()
    {
        const QStringList& f = dateFormats();
        QCOMPARE(f.size(), 33);
        // A set drops duplicates, so 33 entries left over from 33 mean that no format occurs
        // twice.
        QCOMPARE(QSet<QString>(f.begin(), f.end()).size(), 33);
        const QLocale c = QLocale::c();
        // Single-digit parts show whether zeros are put in front, and 15 o'clock separates the
        // 24-hour formats from the 12-hour ones: 15:06 against 03:06 pm.
        const QDateTime when(QDate(2026, 3, 4), QTime(15, 6, 7, 89));
        QCOMPARE(c.toString(when, f.at(0)), QString::fromUtf8("2026年03月04日"));
        QCOMPARE(c.toString(when, f.at(3)), QString("04-March-2026"));
        QCOMPARE(c.toString(when, f.at(19)), QString("15:06:07:089"));
        QCOMPARE(c.toString(when, f.at(28)), QString("March 04,2026 15:06"));
        QCOMPARE(c.toString(when, f.at(31)), QString("03:06:07 pm"));
    }
};

// The tables need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstBarcodeTables)
#include "tst_barcode_tables.moc"
