// The new-card size dialog and the overlay layer dialog, driven through
// their buttons, boxes and lists: presets found from typed sizes, the
// orientation halves, the preset look-up, accepting in both modes (the name
// test included for a double-clicked preset), and the layer picking,
// numbering, ordering and restoring of the overlay dialog.
#include "cards/CardRadioButton.h"
#include "cards/NewCardByDefine.h"
#include "cards/OrientToolButton.h"
#include "cards/OverlayerDialog.h"

#include "clientinfo/generate/SelectedListWidget.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using LayerPairs = QList<QPair<int, QString>>;
// Needed to use the list as a test data column. The alias also keeps the comma inside QPair out of
// the macro's argument. Each pair is the number and the type of an entry, so "S_2" becomes {2,
// "S"}.
Q_DECLARE_METATYPE(LayerPairs)

namespace {
// Runs `act` on the next modal dialog once it is up; polls for it, so it
// waits for the dialog itself and not for a fixed time.
void whenModal(std::function<void(QWidget *)> act)
{
    // Call whenModal before the line that opens the dialog: a modal dialog blocks its caller, and
    // the timer then fires from the dialog's own event loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before `act` runs, so a nested event loop inside `act` cannot start it a
            // second time. The timer is deleted later because this code runs from its own signal.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

// Finds a preset by object name, so the tests do not depend on button positions; returns null if
// no button has that name.
CardRadioButton *preset(NewCardByDefine &d, const QString &name)
{
    for (CardRadioButton *b : d.presetButtons())
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // visualItemRect() gives viewport coordinates, so an entry scrolled out of sight would have
    // its centre outside the area that can be clicked. The click goes to the viewport because that
    // is the widget that receives a list's mouse events.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Steps of the overlay dialog: "sel:X" clicks X in the available list,
// "pick:X" clicks X in the picked list, "restore:A,B" restores entries,
// "add", "remove", "delall", "up", "down" and "all" click those controls.
void run(OverlayerDialog &d, const QString &steps)
{
    // Steps are separated by spaces, so no argument may contain one. The argument is whatever
    // follows the first colon: "restore:S_2,O_1" restores two entries, and a bare "restore:"
    // restores an empty list. A step that is not recognised fails the test instead of being
    // skipped.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("sel:")))
            clickItem(d.availableList(), arg);
        else if (step.startsWith(QLatin1String("pick:")))
            clickItem(d.pickedList(), arg);
        else if (step.startsWith(QLatin1String("restore:")))
            d.setPickedLayers(arg.split(QLatin1Char(','), Qt::SkipEmptyParts));
        else if (step == QLatin1String("add"))
            d.addButton()->click();
        else if (step == QLatin1String("remove"))
            d.removeButton()->click();
        else if (step == QLatin1String("delall"))
            d.deleteAllButton()->click();
        else if (step == QLatin1String("up"))
            d.moveUpButton()->click();
        else if (step == QLatin1String("down"))
            d.moveDownButton()->click();
        else if (step == QLatin1String("all"))
            QTest::mouseClick(d.selectAllBox(), Qt::LeftButton, {}, QPoint(5, d.selectAllBox()->height() / 2));
        else
            QFAIL(qPrintable(step));
    }
}

// Builds an expected entry list from one literal: "UV_1 W_2" gives two entries, and an empty text
// gives an empty list.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// Each test builds its own dialogs and shares no state with the others, so the tests can run
// singly or in any order.
class TstCardSizeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheExtraPreset();
    void typedSizesFindPresets_data();
    void typedSizesFindPresets();
    void sizeAgainstTheOrientationFindsThePresetNextTime();
    void orientationHalvesExchangeSides();
    void presetLookup_data();
    void presetLookup();
    void existingSizeIsShown();
    void doubleClickAccepts();
    void okRunsTheNameTest();
    void changeModeReportsSizeAndOrientation();
    void overlaySetupKeepsTheChoice();

    void overlayPicking_data();
    void overlayPicking();
    void overlayButtonStates();
    void overlayLongChoiceIsElided();
    void overlayCancelKeepsNothing();
};

void TstCardSizeDialogs::startsOnTheExtraPreset()
{
    for (bool landscape : {true, false}) {
        // The first argument picks the starting orientation. The second selects the new-card mode,
        // which has a name field; with false the dialog changes an existing size and nameEdit() is
        // null.
        NewCardByDefine d(landscape, true);
        QCOMPARE(d.checkedPreset(), 9);
        QCOMPARE(d.presetNameLabel()->text(), QStringLiteral("CR80_Extra"));
        QCOMPARE(d.widthBox()->value(), landscape ? 89.41 : 56.03);
        QCOMPARE(d.heightBox()->value(), landscape ? 56.03 : 89.41);
        QCOMPARE(d.isPortrait(), !landscape);
        QVERIFY(d.nameEdit() && d.nameEdit()->text().isEmpty());
        QVERIFY(d.overlayerSettings().isEmpty());
        // The limits belong to the boxes and do not follow the orientation: both passes of the
        // loop expect 148 for the width and 210 for the height. orientationHalvesExchangeSides
        // relies on this.
        QCOMPARE(d.widthBox()->maximum(), 148.0);
        QCOMPARE(d.heightBox()->maximum(), 210.0);
        QCOMPARE(d.widthBox()->minimum(), 0.99);
    }
    NewCardByDefine change(true, false);
    QVERIFY(!change.nameEdit());
    QCOMPARE(change.presetButtons().size(), 10);
}

void TstCardSizeDialogs::typedSizesFindPresets_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("portrait");
    QTest::newRow("CR80 landscape") << true << 85.6 << 53.98 << "CR80" << false;
    // A typed size has to match the preset's exact sides: 54.0 instead of 53.98 already falls to
    // "Define". findIndxBySize is more lenient here, as the "CR80 rounded" row of
    // presetLookup_data shows.
    QTest::newRow("near CR80 is Define") << true << 85.6 << 54.0 << "Define" << false;
    QTest::newRow("CR80 portrait") << false << 53.98 << 85.6 << "CR80" << true;
    QTest::newRow("CR79") << true << 83.9 << 51.0 << "CR79" << false;
    QTest::newRow("IDn") << true << 135.0 << 105.0 << "IDn" << false;
    // The dialog starts in landscape, and a height above the width turns it to portrait without
    // any button being clicked.
    QTest::newRow("height above width") << true << 80.0 << 120.0 << "Define" << true;
}

void TstCardSizeDialogs::typedSizesFindPresets()
{
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, preset);
    QFETCH(bool, portrait);
    NewCardByDefine d(landscape, true);
    // Each setValue that changes a box is handled on its own, so the dialog passes through a mixed
    // size first, such as 85.6 x 56.03 in the first row. Only the state after the second call is
    // checked.
    d.widthBox()->setValue(width);
    d.heightBox()->setValue(height);
    // checkedPreset() is an index into presetButtons(), so the checked button and the name label
    // have to agree.
    QCOMPARE(d.presetButtons().at(d.checkedPreset())->objectName(), preset);
    QCOMPARE(d.presetNameLabel()->text(), preset);
    QCOMPARE(d.isPortrait(), portrait);
    // The typed size stays; the preset's own size is not applied.
    QCOMPARE(d.widthBox()->value(), width);
    QCOMPARE(d.heightBox()->value(), height);
}

void TstCardSizeDialogs::sizeAgainstTheOrientationFindsThePresetNextTime()
{
    NewCardByDefine d(true, true);
    // CR90 is 92 x 60 in landscape. Width 60 is still above the starting height of 56.03, so the
    // dialog stays in landscape until the height becomes 92.
    d.widthBox()->setValue(60);
    d.heightBox()->setValue(92);
    // Looked up with the landscape sides, then switched to portrait.
    QCOMPARE(d.presetNameLabel()->text(), QStringLiteral("Define"));
    QVERIFY(d.isPortrait());
    // A spin box sends no change signal when it is given the value it already holds, so 61 is set
    // in between to force a new look-up. This time the sides are compared in portrait, and 60 x 92
    // is found as CR90.
    d.widthBox()->setValue(61);
    d.widthBox()->setValue(60);
    QCOMPARE(d.presetNameLabel()->text(), QStringLiteral("CR90"));
    QVERIFY(d.isPortrait());
    // cardSizeMm() puts the long side first even in portrait, so it differs from what the boxes
    // show.
    QCOMPARE(d.cardSizeMm(), QSizeF(92, 60));
}

void TstCardSizeDialogs::orientationHalvesExchangeSides()
{
    NewCardByDefine d(true, true);
    d.portraitButton()->click();
    QCOMPARE(d.widthBox()->value(), 56.03);
    QCOMPARE(d.heightBox()->value(), 89.41);
    // Clicking the half that is already active must not exchange the sides again.
    d.portraitButton()->click();
    QCOMPARE(d.widthBox()->value(), 56.03);
    QCOMPARE(d.heightBox()->value(), 89.41);
    QCOMPARE(d.cardSizeMm(), QSizeF(89.41, 56.03));

    // A height of 200 above a width of 100 means portrait, so the landscape click exchanges the
    // sides. The width box would get 200 but stops at its maximum of 148, so the result is 148 x
    // 100 and the original long side is lost.
    d.widthBox()->setValue(100);
    d.heightBox()->setValue(200);
    d.landscapeButton()->click();
    // The box clamps the exchanged height.
    QCOMPARE(d.widthBox()->value(), 148.0);
    QCOMPARE(d.heightBox()->value(), 100.0);
    QVERIFY(!d.isPortrait());
    QCOMPARE(d.cardSizeMm(), QSizeF(148, 100));
}

void TstCardSizeDialogs::presetLookup_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("index");
    QTest::newRow("extra") << QSizeF(89.41, 56.03) << 9;
    QTest::newRow("VTRCR80") << QSizeF(86.6, 55) << 8;
    QTest::newRow("CR79") << QSizeF(83.9, 51) << 1;
    // Both 54 and 53.98 are accepted as the short side of CR80.
    QTest::newRow("CR80 rounded") << QSizeF(85.6, 54) << 2;
    QTest::newRow("CR80") << QSizeF(85.6, 53.98) << 2;
    // The look-up expects the long side first. The same two numbers in the other order match
    // nothing and give 0, the index of "Define".
    QTest::newRow("short side first") << QSizeF(56.03, 89.41) << 0;
    // Being 0.01 off on each side is enough to miss CR80.
    QTest::newRow("Define size") << QSizeF(85.61, 53.99) << 0;
}

void TstCardSizeDialogs::presetLookup()
{
    QFETCH(QSizeF, size);
    QFETCH(int, index);
    NewCardByDefine d(true, false);
    QCOMPARE(d.findIndxBySize(size), index);
}

void TstCardSizeDialogs::existingSizeIsShown()
{
    NewCardByDefine landscape(true, false);
    landscape.setCardSize(QSizeF(92, 60));
    QCOMPARE(landscape.presetNameLabel()->text(), QStringLiteral("CR90"));
    QCOMPARE(landscape.cardSizeMm(), QSizeF(92, 60));
    QVERIFY(!landscape.isPortrait());

    NewCardByDefine portrait(false, false);
    // setCardSize() takes width and height as they are shown, so a portrait card is passed with
    // its short side first, unlike the sizes that cardSizeMm() returns and findIndxBySize()
    // expects.
    portrait.setCardSize(QSizeF(60, 92));
    QCOMPARE(portrait.presetNameLabel()->text(), QStringLiteral("CR90"));
    QVERIFY(portrait.isPortrait());
    QCOMPARE(portrait.widthBox()->value(), 60.0);
    QCOMPARE(portrait.heightBox()->value(), 92.0);
}

void TstCardSizeDialogs::doubleClickAccepts()
{
    for (bool landscape : {true, false}) {
        NewCardByDefine d(landscape, true);
        QSignalSpy accepted(&d, &NewCardByDefine::onclickedNewOk);
        QStringList asked;
        // The signal's return value is the answer: true means the name exists and refuses the
        // accept. Each name asked about is recorded, so the test can also tell when no question
        // was put.
        connect(&d, &NewCardByDefine::checkExistName, this, [&asked](const QString &name) {
            asked << name;
            return name == QLatin1String("taken");
        });
        d.show();
        // "Define" only selects.
        QTest::mouseDClick(preset(d, QStringLiteral("Define")), Qt::LeftButton);
        // Index 0 is "Define". It has no fixed size to accept, so the double click only checks it
        // and sends no signal.
        QCOMPARE(d.checkedPreset(), 0);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(d.result(), 0);
        // A taken name keeps the dialog open, as OK does.
        d.setCardName(QStringLiteral("taken"));
        QTest::mouseDClick(preset(d, QStringLiteral("CR90")), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        // One entry in total, so the earlier double click on "Define" did not run the name test.
        QCOMPARE(asked, QStringList{QStringLiteral("taken")});
        QCOMPARE(d.result(), 0);
        d.setCardName(QStringLiteral("free"));
        QTest::mouseDClick(preset(d, QStringLiteral("CR90")), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(d.result(), 1);
        QCOMPARE(d.cardName(), QStringLiteral("free"));
        // The boxes follow the dialog's orientation, while cardSizeMm() below gives 92 x 60 in
        // both passes.
        QCOMPARE(d.widthBox()->value(), landscape ? 92.0 : 60.0);
        QCOMPARE(d.heightBox()->value(), landscape ? 60.0 : 92.0);
        QCOMPARE(d.cardSizeMm(), QSizeF(92, 60));
    }
}

void TstCardSizeDialogs::okRunsTheNameTest()
{
    NewCardByDefine d(true, true);
    QSignalSpy accepted(&d, &NewCardByDefine::onclickedNewOk);
    bool taken = true;
    // `taken` is captured by reference, so changing it later changes the answer without connecting
    // again.
    connect(&d, &NewCardByDefine::checkExistName, this, [&taken](const QString &) { return taken; });
    d.okButton()->click();
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(d.result(), 0);
    taken = false;
    // An empty name is not this dialog's to refuse.
    d.okButton()->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(d.result(), 1);
}

void TstCardSizeDialogs::changeModeReportsSizeAndOrientation()
{
    qRegisterMetaType<ORIENT_TYPE>("ORIENT_TYPE");
    NewCardByDefine d(true, false);
    QList<QPair<QSizeF, int>> reported;
    connect(&d, &NewCardByDefine::onclickedChangeOk, this,
            [&reported](QSizeF size, ORIENT_TYPE orientation) { reported.append({size, int(orientation)}); });
    d.portraitButton()->click();
    d.okButton()->click();
    QCOMPARE(reported.size(), 1);
    // The boxes show 56.03 x 89.41 after the portrait click, but the reported size has its long
    // side first. A receiver therefore needs the orientation, 1 for portrait, to know which side
    // is the width.
    QCOMPARE(reported.first().first, QSizeF(89.41, 56.03));
    QCOMPARE(reported.first().second, 1);
    QCOMPARE(d.result(), 1);
}

void TstCardSizeDialogs::overlaySetupKeepsTheChoice()
{
    NewCardByDefine d(true, true);
    QStringList handedIn;
    // Prepared before the click because click() returns only after the overlay dialog has closed;
    // the checks below then see the final choice.
    whenModal([&handedIn](QWidget *modal) {
        auto *dialog = qobject_cast<OverlayerDialog *>(modal);
        QVERIFY(dialog);
        handedIn = dialog->pickedEntries();
        dialog->setPickedLayers({QStringLiteral("S_2"), QStringLiteral("O_1")});
        dialog->okButton()->click();
    });
    d.setupButton()->click();
    QVERIFY(handedIn.isEmpty());
    // The order of picking is kept, not sorted by number: S with number 2 stays ahead of O with
    // number 1, and the type codes follow the same order.
    QCOMPARE(d.overlayerSettings(), (LayerPairs{{2, QStringLiteral("S")}, {1, QStringLiteral("O")}}));
    QCOMPARE(d.overlayerTypeCodes(), (QList<int>{6, 2}));
    QCOMPARE(d.overlayerSummary()->text(), QStringLiteral("S_2,O_1"));
    QCOMPARE(d.overlayerSummary()->toolTip(), QStringLiteral("S_2,O_1"));

    // The next opening starts from that choice; a cancel changes nothing.
    whenModal([&handedIn](QWidget *modal) {
        auto *dialog = qobject_cast<OverlayerDialog *>(modal);
        QVERIFY(dialog);
        handedIn = dialog->pickedEntries();
        // The entries are removed in the open dialog only. The cancel discards that, so
        // overlayerEntries() still returns the earlier two.
        dialog->deleteAllButton()->click();
        dialog->cancelButton()->click();
    });
    d.setupButton()->click();
    QCOMPARE(handedIn, (QStringList{QStringLiteral("S_2"), QStringLiteral("O_1")}));
    QCOMPARE(d.overlayerEntries(), (QStringList{QStringLiteral("S_2"), QStringLiteral("O_1")}));

    // A long choice is elided in the summary, whole in its tooltip.
    LayerPairs many;
    for (int i = 1; i <= 12; ++i)
        many.append({i, QStringLiteral("UV")});
    d.setOverlayerSelection(many);
    // 0x2026 is the ellipsis character that Qt appends when it shortens a text.
    QVERIFY(d.overlayerSummary()->text().endsWith(QChar(0x2026)));
    QVERIFY(d.overlayerSummary()->toolTip().endsWith(QStringLiteral("UV_12")));
    d.setOverlayerSelection({{3, QStringLiteral("Q")}});
    // A type that is not in the available list keeps its place and gets code 0 instead of being
    // dropped.
    QCOMPARE(d.overlayerTypeCodes(), QList<int>{0});
    d.setOverlayerSelection({});
    QCOMPARE(d.overlayerSummary()->text(), QString());
}

void TstCardSizeDialogs::overlayPicking_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<LayerPairs>("pairs");
    // The available list is clicked again before each add because adding clears the selection. The
    // number counts additions, not entries per type, so W gets 3 and not 1.
    QTest::newRow("one at a time") << "sel:UV add sel:UV add sel:W add" << words("UV_1 UV_2 W_3")
                                   << LayerPairs{{1, "UV"}, {2, "UV"}, {3, "W"}};
    // Entries are added in the order of the available list, O P UV H I S F W, whatever the order
    // of the clicks.
    QTest::newRow("list order, not click order") << "sel:W sel:UV add" << words("UV_1 W_2")
                                                 << LayerPairs{{1, "UV"}, {2, "W"}};
    QTest::newRow("select all") << "all add" << words("O_1 P_2 UV_3 H_4 I_5 S_6 F_7 W_8")
                                << LayerPairs{{1, "O"}, {2, "P"}, {3, "UV"}, {4, "H"},
                                              {5, "I"}, {6, "S"}, {7, "F"}, {8, "W"}};
    QTest::newRow("select all but H") << "all sel:H add" << words("O_1 P_2 UV_3 I_4 S_5 F_6 W_7")
                                      << LayerPairs{{1, "O"}, {2, "P"}, {3, "UV"}, {4, "I"},
                                                    {5, "S"}, {6, "F"}, {7, "W"}};
    // UV and W use up 1 and 2. Removing W_2 does not turn the counter back, so H gets 3.
    QTest::newRow("removed numbers stay free") << "sel:UV add sel:W add pick:W_2 remove sel:H add"
                                               << words("UV_1 H_3") << LayerPairs{{1, "UV"}, {3, "H"}};
    QTest::newRow("delete all keeps counting") << "sel:O sel:P add delall sel:H add" << words("H_3")
                                               << LayerPairs{{3, "H"}};
    QTest::newRow("restored as given") << "restore:S_2,O_1" << words("S_2 O_1")
                                       << LayerPairs{{2, "S"}, {1, "O"}};
    QTest::newRow("after a restore") << "restore:S_2,O_1 sel:H add" << words("S_2 O_1 H_3")
                                     << LayerPairs{{2, "S"}, {1, "O"}, {3, "H"}};
    // A restore sets the counter to the highest number found, not to the number of entries: with
    // UV_1 and W_4 the next is 5, where counting two entries would give 3.
    QTest::newRow("highest restored number") << "restore:UV_1,W_4 sel:H add" << words("UV_1 W_4 H_5")
                                             << LayerPairs{{1, "UV"}, {4, "W"}, {5, "H"}};
    // Restoring an empty list leaves the counter at 0, so numbering starts at 1.
    QTest::newRow("empty restore") << "restore: sel:H add" << words("H_1") << LayerPairs{{1, "H"}};
    // The texts are kept as given and only split when accepted. Without an underscore, "X" gives
    // number 0 and no type; "A_b" has no valid number and gives 0 with type A; "_7" gives 7 with
    // an empty type.
    QTest::newRow("odd restored texts") << "restore:X,A_b,_7" << words("X A_b _7")
                                        << LayerPairs{{0, ""}, {0, "A"}, {7, ""}};
    QTest::newRow("up on the first") << "sel:O sel:P add pick:O_1 up" << words("O_1 P_2")
                                     << LayerPairs{{1, "O"}, {2, "P"}};
    QTest::newRow("down on the last") << "sel:O sel:P add pick:P_2 down" << words("O_1 P_2")
                                      << LayerPairs{{1, "O"}, {2, "P"}};
    // The moved entry stays selected, so a second step moves it on: H goes from third to first.
    // Numbers travel with their entries and are not given out again.
    QTest::newRow("up and on") << "sel:O sel:P sel:H add pick:H_3 up up" << words("H_3 O_1 P_2")
                               << LayerPairs{{3, "H"}, {1, "O"}, {2, "P"}};
    QTest::newRow("down twice") << "sel:O sel:P sel:H add pick:O_1 down down" << words("P_2 H_3 O_1")
                                << LayerPairs{{2, "P"}, {3, "H"}, {1, "O"}};
    // The first add clears the selection, which leaves the second with nothing to add.
    QTest::newRow("add twice adds once") << "sel:UV add add" << words("UV_1") << LayerPairs{{1, "UV"}};
    QTest::newRow("remove with nothing selected") << "sel:UV add remove" << words("UV_1")
                                                  << LayerPairs{{1, "UV"}};
}

void TstCardSizeDialogs::overlayPicking()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, entries);
    QFETCH(LayerPairs, pairs);
    OverlayerDialog d;
    d.show();
    // The lists have to be laid out on screen before clicks can be aimed at their entries.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    run(d, steps);
    QCOMPARE(d.pickedEntries(), entries);
    const QString full = QStringLiteral("Selected overlayer: ") + entries.join(QLatin1Char(','));
    QCOMPARE(d.summaryLabel()->toolTip(), full);
    // The label is cut to the converted width of 400 using the default font, so the expected text
    // has to be worked out with the same font and width. The tooltip holds the full text.
    QCOMPARE(d.summaryLabel()->text(), QFontMetrics(QFont()).elidedText(full, Qt::ElideRight, LenConverter::iniRemToPx(400)));
    // pickedEntries() follows each step at once, whereas pickedLayers() is filled only when OK is
    // clicked.
    QVERIFY(d.pickedLayers().isEmpty());
    d.okButton()->click();
    QCOMPARE(d.result(), 1);
    QCOMPARE(d.pickedLayers(), pairs);
}

void TstCardSizeDialogs::overlayButtonStates()
{
    OverlayerDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The order is add, remove, up, down.
    const auto states = [&d] {
        return QList<bool>{d.addButton()->isEnabled(), d.removeButton()->isEnabled(), d.moveUpButton()->isEnabled(),
                           d.moveDownButton()->isEnabled()};
    };
    // The states depend on which list is in use, not on whether something is selected: add is
    // enabled although nothing has been clicked yet.
    QCOMPARE(states(), (QList<bool>{true, false, false, false}));
    QCOMPARE(d.summaryLabel()->text(), QStringLiteral("Selected overlayer: "));
    run(d, QStringLiteral("sel:O sel:P add"));
    QCOMPARE(states(), (QList<bool>{true, false, false, false}));
    run(d, QStringLiteral("pick:O_1"));
    // A click in the picked list switches all four buttons over and clears the selection in the
    // available list.
    QCOMPARE(states(), (QList<bool>{false, true, true, true}));
    QVERIFY(d.availableList()->selectedItems().isEmpty());
    run(d, QStringLiteral("remove delall"));
    // The buttons stay as they were even though the picked list is now empty.
    QCOMPARE(states(), (QList<bool>{false, true, true, true}));
    run(d, QStringLiteral("all"));
    QVERIFY(d.selectAllBox()->isChecked());
    QCOMPARE(d.availableList()->selectedItems().size(), 8);
    QCOMPARE(states(), (QList<bool>{true, false, false, false}));
    // A click in a list unchecks the box and leaves the selection as clicked.
    run(d, QStringLiteral("sel:H"));
    QVERIFY(!d.selectAllBox()->isChecked());
    QCOMPARE(d.availableList()->selectedItems().size(), 7);
    // The box is unchecked with seven of eight entries selected. The first click checks it and
    // selects all eight, the second clears them.
    run(d, QStringLiteral("all all"));
    QVERIFY(d.availableList()->selectedItems().isEmpty());
}

void TstCardSizeDialogs::overlayLongChoiceIsElided()
{
    OverlayerDialog d;
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QStringLiteral("UV_%1").arg(i);
    d.setPickedLayers(many);
    // The restored entries go up to UV_40, so the counter stands at 40 without a single add.
    QCOMPARE(d.pickCounter(), 40);
    QVERIFY(d.summaryLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(d.summaryLabel()->toolTip(), QStringLiteral("Selected overlayer: ") + many.join(QLatin1Char(',')));
}

void TstCardSizeDialogs::overlayCancelKeepsNothing()
{
    // 0 closes the dialog with the cancel button and 1 with the close button; both have to end
    // exec() with 0 and drop the UV layer picked before.
    for (int closeBy : {0, 1}) {
        OverlayerDialog d;
        whenModal([closeBy](QWidget *modal) {
            auto *dialog = qobject_cast<OverlayerDialog *>(modal);
            QVERIFY(dialog);
            run(*dialog, QStringLiteral("sel:UV add"));
            if (closeBy == 0)
                dialog->cancelButton()->click();
            else
                dialog->closeButton()->click();
        });
        QCOMPARE(d.exec(), 0);
        QVERIFY(d.pickedLayers().isEmpty());
    }
    // The counterpart to the loop: similar steps ended with OK do deliver the layer, so the empty
    // results above come from the way the dialog was closed.
    OverlayerDialog ok;
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<OverlayerDialog *>(modal);
        run(*dialog, QStringLiteral("sel:W add"));
        dialog->okButton()->click();
    });
    QCOMPARE(ok.exec(), 1);
    QCOMPARE(ok.pickedLayers(), (LayerPairs{{1, QStringLiteral("W")}}));
}

QTEST_MAIN(TstCardSizeDialogs)
#include "tst_card_size_dialogs.moc"
