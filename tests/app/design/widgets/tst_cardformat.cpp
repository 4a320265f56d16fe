// The card settings panel shows what it is fed and asks for a new size.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "design/document/CardType.h"
#include "design/widgets/CardFormatContainer.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "properties/LayerStack.h"

class TestCardFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshPanel()
    {
        CardFormatContainer panel;
        // Until a size is fed in, the size text is empty, while the orientation already reads
        // landscape.
        QCOMPARE(panel.sizeText(), QString());
        QCOMPARE(panel.orientationText(), QStringLiteral("Landscape"));
    }

    void showsSizeAndOrientation_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("card") << QSizeF(85.6, 53.98) << "85.60 x 53.98";
        QTest::newRow("as stored, portrait") << QSizeF(53.98, 85.6) << "53.98 x 85.60";
        // 100.005 has no exact binary form and lies just below that value, so two decimals give
        // 100.00 and not 100.01.
        QTest::newRow("rounded") << QSizeF(100.005, 0.004) << "100.00 x 0.00";
    }

    void showsSizeAndOrientation()
    {
        QFETCH(QSizeF, size);
        QFETCH(QString, text);
        CardFormatContainer panel;
        panel.onCardSizeChanged(size);
        QCOMPARE(panel.sizeText(), text);
        // False stands for portrait and true for landscape. The size text is not touched by this,
        // and a portrait size is shown in the order it came.
        panel.setOrientationText(false);
        QCOMPARE(panel.orientationText(), QStringLiteral("Portrait"));
        panel.setOrientationText(true);
        QCOMPARE(panel.orientationText(), QStringLiteral("Landscape"));
    }

    void clickAsksOnce()
    {
        CardFormatContainer panel;
        QSignalSpy clicked(&panel, &CardFormatContainer::cardSizeClicked);
        panel.show();
        // A real mouse click and a click from code must each raise the request exactly once.
        QTest::mouseClick(panel.cardSizeButton(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        panel.cardSizeButton()->click();
        QCOMPARE(clicked.count(), 2);
    }

    // The button grows with the screen's scale; its picture keeps its
    // 27 x 21 pixels.
    void buttonPictureInPixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void buttonPictureInPixels()
    {
        QFETCH(double, scale);
        LenConverter::setRemScale(scale);
        CardFormatContainer panel;
        // The scale is global. The panel takes it while it is built, so it is set back right after
        // that, before a failed check can leave the test and pass the scale on to others.
        LenConverter::setRemScale(1.0);
        QPixmap picture;
        // The picture sits in a label inside the button, so the labels are searched for one with a
        // filled pixmap.
        for (QLabel* label : panel.cardSizeButton()->findChildren<QLabel*>()) {
            if (label->pixmap() && !label->pixmap()->isNull())
                picture = *label->pixmap();
        }
        QVERIFY(!picture.isNull());
        const QSize size = picture.size() / picture.devicePixelRatio();
        // The picture must fit in 27 x 21 and reach the limit on at least one side, which leaves
        // room for its own proportions.
        QVERIFY2(size.width() <= 27 && size.height() <= 21 && (size.width() == 27 || size.height() == 21),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // At scale 1.5 the button measures 360 x 51.
        QCOMPARE(panel.cardSizeButton()->size(), QSize(qRound(240 * scale), qRound(34 * scale)));
    }

    void cardReachesTheLayerStack()
    {
        // Declared before the panel, so the card outlives the panel that is given its address.
        CardType card;
        CardFormatContainer panel;
        // A refresh before any card is set has to be harmless.
        panel.refreshLayerStack(false);
        panel.setCardType(&card);
        QCOMPARE(panel.layerStack()->cardType(), &card);
        panel.refreshLayerStack(true);
        // After the full refresh there is one overview per overlay id of the card.
        QCOMPARE(panel.layerStack()->overviewCount(), card.overlayerIds().size());
    }
};

QTEST_MAIN(TestCardFormat)
#include "tst_cardformat.moc"
