/*
 * Checks the zoom bar, the popup placement, the layer bars and the object list of the print page
 * as bare widgets that are not shown. The tests work the child widgets as an operator would, or
 * call the setters, and count the signals that come out, because much here depends on telling an
 * operator's choice from a value set by code. Layers go in as pairs of id and type and come back
 * as texts such as "P_3", which join the bar to the object list. Tests that depend on the language
 * write the static Tools::languageIndex before they build a widget and put it back afterwards.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "pavo/LenConverter.h"
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

#include "common/tools/Tools.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/LanscapeBar.h"
#include "printing/ObjListWidget.h"
#include "printing/PortraitBar.h"
#include "printing/page/NavButton.h"
#include "printing/page/PopupWidget.h"
#include "printing/page/ScaleSlider.h"

using Layers = QList<QPair<int, int>>;

// The slots ending in _data fill the rows for the test of the same name, which then runs once per
// row.
class TestPrintPageBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sliderValueToRow_data();
    void sliderValueToRow();
    void scaleTextToValue();
    void stepClickedReportsOnce();
    void sliderDragSnapsToStep();
    void zoomFromCardIsSilent();
    void toolBarCommandsAndWidths();
    void popupPlacement_data();
    void popupPlacement();
    void layerId_data();
    void layerId();
    void barButtonsAndRequests();
    void barTwoLayersOfOneLetter();
    void barSilentEyeAndContentOnly();
    void landscapeTitleHeight_data();
    void landscapeTitleHeight();
    void objectListLayersAndOrders();
    void objectListSilentPaths();
    void objectListActiveSide();
};

void TestPrintPageBars::sliderValueToRow_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("row");
    // A row covers a band of 20 values that is closed at its upper end: 21 and 40 give row 7, 41
    // gives row 6. Values above 180 do not stay on row 0 but fall to row 8, the same row as for 20
    // and below.
    const QList<QPair<int, int>> cases = {{-5, 8},  {0, 8},   {20, 8},  {21, 7},  {40, 7},  {41, 6},  {90, 4},
                                          {100, 4}, {101, 3}, {120, 3}, {130, 2}, {160, 1}, {161, 0}, {180, 0},
                                          {181, 8}, {200, 8}, {1000, 8}};
    for (const auto& c : cases)
        QTest::addRow("v%d", c.first) << c.first << c.second;
}

void TestPrintPageBars::sliderValueToRow()
{
    QFETCH(int, value);
    QFETCH(int, row);
    QCOMPARE(ScaleSlider::sliderValueToRow(value), row);
}

void TestPrintPageBars::scaleTextToValue()
{
    const QStringList steps = {"20%", "40%", "60%", "80%", "100%", "120%", "140%", "160%", "180%"};
    for (int i = 0; i < steps.size(); ++i) {
        // Value and percentage run in opposite directions and add up to 200: "60%" is row 2, and
        // 180 - 20 * 2 = 140. The two functions are checked together because a step must lead to
        // its own row again.
        QCOMPARE(ScaleSlider::scaleTextToValue(steps.at(i)), 180 - 20 * i);
        QCOMPARE(ScaleSlider::sliderValueToRow(180 - 20 * i), i);
    }
    // The text has to match a step exactly. A missing percent sign, a leading space or a
    // percentage off the list gives 100, which is the value of "100%".
    for (const char* other : {"", "100", "35%", " 40%", "200%"})
        QCOMPARE(ScaleSlider::scaleTextToValue(QString::fromLatin1(other)), 100);
}

void TestPrintPageBars::stepClickedReportsOnce()
{
    BottomToolPagePrint bar;
    ScaleSlider* slider = bar.scaleSlider();
    QSignalSpy barZoom(&bar, &BottomToolPagePrint::onchangedZoomValue);
    // Spies on the inner slider as well as the bar, to show that the choice of a step does not
    // come back through the slider as a second change.
    QSignalSpy sliderMoved(slider->slider(), &QSlider::valueChanged);
    slider->stepList()->setCurrentRow(1); // what a click on "40%" does
    QCOMPARE(slider->slider()->value(), 160);
    QCOMPARE(bar.zoomText(), QStringLiteral("40%"));
    QCOMPARE(barZoom.count(), 1);
    QCOMPARE(barZoom.at(0).at(0).toString(), QStringLiteral("40%"));
    QCOMPARE(sliderMoved.count(), 0); // moved with its signals blocked
}

void TestPrintPageBars::sliderDragSnapsToStep()
{
    BottomToolPagePrint bar;
    ScaleSlider* slider = bar.scaleSlider();
    QSignalSpy barZoom(&bar, &BottomToolPagePrint::onchangedZoomValue);
    // "100%" current already: the slider stays where it was dragged.
    slider->slider()->setValue(90);
    // 90 lies in the band from 81 to 100, which is row 4. That row is current already, so nothing
    // changes in the list and neither a snap nor a report follows.
    QCOMPARE(slider->stepList()->currentRow(), 4);
    QCOMPARE(slider->slider()->value(), 90);
    QCOMPARE(barZoom.count(), 0);
    // From another row it snaps to the step.
    slider->stepList()->setCurrentRow(0);
    // Going to row 0 made a report of its own, which must not be counted with the drag.
    barZoom.clear();
    slider->slider()->setValue(90);
    QCOMPARE(slider->stepList()->currentRow(), 4);
    // The same 90 now changes the row from 0 to 4, and the row change moves the slider on to the
    // step's value of 100.
    QCOMPARE(slider->slider()->value(), 100);
    QCOMPARE(barZoom.count(), 1);
    QCOMPARE(barZoom.at(0).at(0).toString(), QStringLiteral("100%"));
}

void TestPrintPageBars::zoomFromCardIsSilent()
{
    BottomToolPagePrint bar;
    QSignalSpy barZoom(&bar, &BottomToolPagePrint::onchangedZoomValue);
    QSignalSpy text(bar.scaleSlider(), &ScaleSlider::onchangedZoomText);
    bar.setZoomSliderValue(120);
    QCOMPARE(bar.zoomText(), QStringLiteral("80%"));
    QCOMPARE(bar.scaleSlider()->slider()->value(), 120);
    // The slider's bands apply here too: 20 and 5 lie in the lowest one, 181 and 260 lie beyond
    // 180, and the four of them end on row 8, "180%".
    for (int value : {20, 5, 181, 260}) {
        bar.setZoomValue(value);
        QCOMPARE(bar.zoomText(), QStringLiteral("180%"));
    }
    QCOMPARE(barZoom.count(), 0);
    // Five calls give five texts although the last four are the same, so the slider reports
    // repeats while the bar's own signal stays silent.
    QCOMPARE(text.count(), 5);
    // The bar keeps the number it was given last, not the 20 that "180%" stands for.
    QCOMPARE(bar.zoomValue(), 260);
}

void TestPrintPageBars::toolBarCommandsAndWidths()
{
    const int saved = Tools::languageIndex;
    Tools::languageIndex = 0;
    {
        BottomToolPagePrint bar;
        QSignalSpy codes(&bar, &BottomToolPagePrint::signalType);
        // The order of this list is the order of the codes expected below.
        for (QPushButton* b : {bar.designButton(), bar.saveButton(), bar.saveAsButton(), bar.zoomInButton(),
                               bar.zoomOutButton()})
            b->click();
        QList<int> got;
        for (const auto& args : codes)
            got << int(args.at(0).value<MENU_SIGNAL_TYPE>());
        QCOMPARE(got, (QList<int>{78, 89, 90, 79, 80}));
        // The two zoom buttons were clicked, yet the text is unchanged: the bar sends the command
        // and leaves the zoom to whoever receives it.
        QCOMPARE(bar.zoomText(), QStringLiteral("100%"));
        bar.setSaveButtonVisible(false);
        // The bar is not shown, so isVisible would be false in both states; isHidden tells them
        // apart.
        QVERIFY(bar.saveButton()->isHidden());
        bar.setSaveButtonVisible(true);
        QVERIFY(!bar.saveButton()->isHidden());
    }
    Tools::languageIndex = 4;
    {
        BottomToolPagePrint bar;
        // Switched between the two constructions. The first bar keeps the widths it took under
        // index 4, so both can be compared side by side.
        Tools::languageIndex = 0;
        BottomToolPagePrint plain;
        QVERIFY(bar.saveAsButton()->maximumWidth() > plain.saveAsButton()->maximumWidth());
        QVERIFY(bar.zoomInButton()->maximumWidth() > plain.zoomInButton()->maximumWidth());
        QVERIFY(bar.saveAsButton()->maximumWidth() > bar.zoomOutButton()->maximumWidth());
        // Both of the kit's 66, or what their texts need where that is more.
        for (QPushButton *b : {plain.designButton(), plain.saveAsButton()}) {
            b->ensurePolished();
            // The text is measured after polishing, in the font the style gives it, with 5 rem
            // units of room on either side. At one pixel per unit, a text of 60 needs 70 and wins
            // over 66, while one of 50 needs 60 and leaves the width at 66.
            QCOMPARE(b->maximumWidth(), qMax(LenConverter::iniRemToPx(66),
                                             b->fontMetrics().horizontalAdvance(b->text()) + 2 * LenConverter::iniRemToPx(5)));
        }
    }
    Tools::languageIndex = saved;
}

void TestPrintPageBars::popupPlacement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<bool>("arrowUp");
    QTest::addColumn<QPoint>("topLeft");
    // Field list window 268 x 358, s 5, a 14, tip 170.
    QTest::newRow("room below") << QSize(268, 358) << QPoint(500, 100) << 1080 << true << QPoint(325, 100);
    // Only 100 px remain under the anchor, so the popup goes above it. Its top is 980 - 358 - 14 +
    // 5 = 613, and x is 500 - 170 - 5 = 325 as in the row before.
    QTest::newRow("100 px over the bottom")
        << QSize(268, 358) << QPoint(500, 980) << 1080 << false << QPoint(325, 980 - 358 - 14 + 5);
    // H - 1 + s + 6 < Hs - ay decides: 368 < 369 fits, 368 < 368 does not.
    QTest::newRow("just fits") << QSize(268, 358) << QPoint(0, 711) << 1080 << true << QPoint(-175, 711);
    // One pixel lower than the row before and the popup flips: 712 - 358 - 14 + 5 = 345, written
    // here as 712 - 367. The x of -175 shows that place does not push the popup back inside the
    // left edge.
    QTest::newRow("just does not") << QSize(268, 358) << QPoint(0, 712) << 1080 << false
                                   << QPoint(-175, 712 - 367);
}

void TestPrintPageBars::popupPlacement()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, anchor);
    QFETCH(int, screenHeight);
    QFETCH(bool, arrowUp);
    QFETCH(QPoint, topLeft);
    const PopupWidget::Placement p = PopupWidget::place(size, anchor, screenHeight, 5, 14, 170);
    QCOMPARE(p.arrowUp, arrowUp);
    QCOMPARE(p.topLeft, topLeft);
    // The tip (s + T from the popup's left) stands at the anchor's x.
    const QPolygon bubble = PopupWidget::bubble(size, arrowUp, 5, 14, 160, 170, 180);
    QCOMPARE(bubble.size(), 7);
    // The tip is point 2 when the arrow is on the upper edge and point 4 when it is on the lower
    // one, so the index depends on the order in which bubble lists its points. For the first row,
    // 325 + 175 = 500.
    const QPoint tip = bubble.at(arrowUp ? 2 : 4);
    QCOMPARE(p.topLeft.x() + tip.x(), anchor.x());
}

void TestPrintPageBars::layerId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    // The id is the part after the first underscore, and a further part is ignored. A part that is
    // no number, or is empty, gives 0, whereas "Content" and the empty text give -1, so 0 and -1
    // must not be treated alike.
    QTest::newRow("content") << "Content" << -1;
    QTest::newRow("letter and id") << "P_3" << 3;
    QTest::newRow("two digits") << "UV_12" << 12;
    QTest::newRow("no letter") << "_5" << 5;
    QTest::newRow("unparsable") << "P_x" << 0;
    QTest::newRow("empty id") << "P_" << 0;
    QTest::newRow("third part ignored") << "A_4_9" << 4;
    QTest::newRow("empty") << "" << -1;
}

void TestPrintPageBars::layerId()
{
    QFETCH(QString, text);
    QFETCH(int, id);
    QCOMPARE(NavButton(text, QString()).layerId(), id);
    // The object list reads the id from its entries with a function of its own. It has to agree
    // with the button's, since both widgets name a layer by the same text.
    QCOMPARE(ObjListWidget::layerIdOfEntry(text), text == QLatin1String("Content") ? -1 : id);
}

void TestPrintPageBars::barButtonsAndRequests()
{
    for (bool landscape : {true, false}) {
        // PortraitBar derives from LanscapeBar, so one pointer type takes both through the same
        // checks.
        std::unique_ptr<LanscapeBar> bar(landscape ? new LanscapeBar(true) : new PortraitBar(true));
        bar->setLayerList(Layers{{3, 1}, {5, 4}});
        // Two layers give three buttons: "Content" comes first at index 0, so the layer at
        // position i has its button at i + 1.
        QCOMPARE(bar->buttonCount(), 3);
        QCOMPARE(bar->button(1)->text(), QStringLiteral("P_3"));
        QCOMPARE(bar->button(2)->text(), QStringLiteral("H_5"));
        QVERIFY(bar->button(0)->isChecked());
        QSignalSpy layer(bar.get(), &LayerNavigationBar::onClickedLayerRequest);
        QSignalSpy eye(bar.get(), &LayerNavigationBar::onClickedEyeRequest);
        bar->button(2)->click();
        QCOMPARE(layer.count(), 1);
        // The request carries the layer id 5, the state of the eye and the button's position 2,
        // not the type 4 the layer was given with.
        QCOMPARE(layer.at(0), (QVariantList{true, 5, true, 2}));
        bar->eyeButton(1)->click();
        bar->eyeButton(1)->click();
        QCOMPARE(eye.count(), 2);
        // The third value is the state after the click: the eye was open, so the first click
        // reports false and the second true. The last value is false because a click made the
        // change.
        QCOMPARE(eye.at(0), (QVariantList{true, 3, false, false}));
        QCOMPARE(eye.at(1), (QVariantList{true, 3, true, false}));
        // A click on the checked button asks again, with its eye state.
        bar->eyeButton(2)->click();
        bar->button(2)->click();
        QCOMPARE(layer.count(), 2);
        QCOMPARE(layer.at(1), (QVariantList{true, 5, false, 2}));
        layer.clear();
        // Selecting by text moves the check mark without a request. A text that matches no button
        // leaves the current choice in place.
        bar->selectNavButton(QStringLiteral("H"));
        QVERIFY(bar->button(2)->isChecked());
        bar->selectNavButton(QStringLiteral("Content"));
        QVERIFY(bar->button(0)->isChecked());
        bar->selectNavButton(QStringLiteral("nothing"));
        QVERIFY(bar->button(0)->isChecked());
        QCOMPARE(layer.count(), 0);
    }
}

void TestPrintPageBars::barTwoLayersOfOneLetter()
{
    LanscapeBar bar(false);
    bar.setLayerList(Layers{{2, 1}, {6, 1}});
    QSignalSpy layer(&bar, &LayerNavigationBar::onClickedLayerRequest);
    // Both layers have the letter P, so the whole entry is needed to tell button 1 from button 2.
    bar.selectNavButton(QStringLiteral("P_6"));
    QVERIFY(bar.button(2)->isChecked());
    bar.selectNavButton(QStringLiteral("P_2"));
    QVERIFY(bar.button(1)->isChecked());
    bar.selectNavButton(QStringLiteral("P_6"));
    // The letter alone still finds the first of that letter.
    bar.selectNavButton(QStringLiteral("P"));
    QVERIFY(bar.button(1)->isChecked());
    QCOMPARE(layer.count(), 0);

    // The object list sends the whole entry, which the bar matches.
    ObjListWidget list(QStringLiteral("List of objects"), QStringLiteral("k"));
    list.setLayers(Layers{{2, 1}, {6, 1}});
    QSignalSpy nav(&list, &ObjectListPanel::showBackNavLayer);
    connect(&list, &ObjectListPanel::showBackNavLayer, &bar,
            [&bar](int, const QString& name, bool) { bar.selectNavButton(name); });
    // Index 2 is "P_6", as index 0 is "Content". The bar stands on "P_2" at this point; had the
    // list passed just the letter, the bar would have stayed on button 1.
    list.layerCombo(false)->setCurrentIndex(2);
    QCOMPARE(nav.count(), 1);
    QCOMPARE(nav.at(0).at(1).toString(), QStringLiteral("P_6"));
    QVERIFY(bar.button(2)->isChecked());
}

void TestPrintPageBars::barSilentEyeAndContentOnly()
{
    LanscapeBar bar(true);
    bar.toggleCheckedEye(); // before any button: nothing
    bar.selectNavButton(QStringLiteral("Content"));
    // An empty list still leaves the "Content" button, whose layer id is -1.
    bar.setLayerList({});
    QCOMPARE(bar.buttonCount(), 1);
    QSignalSpy layer(&bar, &LayerNavigationBar::onClickedLayerRequest);
    QSignalSpy eye(&bar, &LayerNavigationBar::onClickedEyeRequest);
    bar.button(0)->click();
    QCOMPARE(layer.count(), 1);
    QCOMPARE(layer.at(0), (QVariantList{true, -1, true, 0}));
    // This does emit a request, but with the last value true, by which a receiver can tell it from
    // a click on the eye.
    bar.toggleCheckedEye();
    QCOMPARE(eye.count(), 1);
    QCOMPARE(eye.at(0), (QVariantList{true, -1, false, true}));
    QVERIFY(!bar.button(0)->isEyeOpen());
    // The next click by the operator reports isBlockSignal false again.
    bar.eyeButton(0)->click();
    QCOMPARE(eye.at(1), (QVariantList{true, -1, true, false}));
}

void TestPrintPageBars::landscapeTitleHeight_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("fixed");
    // The title's height is fixed for -1 and for 3 to 5, and left free for 0 to 2.
    QTest::newRow("none") << -1 << true;
    QTest::newRow("English") << 0 << false;
    QTest::newRow("Chinese") << 1 << false;
    QTest::newRow("Japanese") << 2 << false;
    QTest::newRow("German") << 3 << true;
    QTest::newRow("French") << 4 << true;
    QTest::newRow("Spanish") << 5 << true;
}

void TestPrintPageBars::landscapeTitleHeight()
{
    QFETCH(int, language);
    QFETCH(bool, fixed);
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    LanscapeBar bar(true);
    PortraitBar strip(true);
    // The bars took the index while they were built, so it can go back before the first check,
    // which would leave the test early on failure.
    Tools::languageIndex = saved;
    // A fixed height shows as equal minimum and maximum. The portrait bar's title must not have
    // one in any of these rows.
    QCOMPARE(bar.titleLabel()->minimumHeight() == bar.titleLabel()->maximumHeight(), fixed);
    QVERIFY(strip.titleLabel()->minimumHeight() != strip.titleLabel()->maximumHeight());
}

void TestPrintPageBars::objectListLayersAndOrders()
{
    ObjListWidget list(QStringLiteral("List of objects"), QStringLiteral("key"));
    QCOMPARE(list.key(), QStringLiteral("key"));
    list.setLayers(Layers{{2, 3}, {5, 1}});
    for (bool front : {true, false}) {
        QComboBox* combo = list.layerCombo(front);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        QCOMPARE(entries, (QStringList{"Content", "UV_2", "P_5"}));
        // The stack holds one eye per combo entry, in the same order, so one index serves both.
        QCOMPARE(list.eyeStack(front)->count(), 3);
    }
    // Choosing "Content" on the back: scene, nav layer, refill, in that order.
    list.layerCombo(false)->setCurrentIndex(1);
    // Three separate spies could count the signals but not tell which came first. Handlers that
    // write into one shared list keep the order as well as the arguments.
    QStringList order;
    QList<QVariantList> args;
    connect(&list, &ObjectListPanel::showBackSceneByLayerId, this, [&](int id) {
        order << "scene";
        args << QVariantList{id};
    });
    connect(&list, &ObjectListPanel::showBackNavLayer, this, [&](int id, const QString& name, bool on) {
        order << "nav";
        args << QVariantList{id, name, on};
    });
    connect(&list, &ObjectListPanel::onChangedBackObjList, this, [&](int id) {
        order << "list";
        args << QVariantList{id};
    });
    // The combo was moved to index 1 before the handlers were connected, since choosing the index
    // it already has would emit nothing.
    list.layerCombo(false)->setCurrentIndex(0);
    QCOMPARE(order, (QStringList{"scene", "nav", "list"}));
    QCOMPARE(args.at(0), QVariantList{-1});
    QCOMPARE(args.at(1), (QVariantList{-1, QStringLiteral("Content"), true}));
    QCOMPARE(args.at(2), QVariantList{-1});

    // setCurrentText: no scene or nav request, just the refill.
    QSignalSpy frontScene(&list, &ObjectListPanel::showFrontScenceByLayerId);
    QSignalSpy frontNav(&list, &ObjectListPanel::showFrontNavLayer);
    QSignalSpy frontRefill(&list, &ObjectListPanel::onChangedFrontObjList);
    list.setCurrentText(true, QStringLiteral("P_5"));
    QCOMPARE(list.layerCombo(true)->currentText(), QStringLiteral("P_5"));
    // The eye's page carries the entry text as its object name, and it has to change together with
    // the combo.
    QCOMPARE(list.eyeStack(true)->currentWidget()->objectName(), QStringLiteral("P_5"));
    QCOMPARE(frontScene.count(), 0);
    QCOMPARE(frontNav.count(), 0);
    QCOMPARE(frontRefill.count(), 1);
    QCOMPARE(frontRefill.at(0).at(0).toInt(), 5);

    // A second setLayers appends.
    list.setLayers(Layers{{2, 3}, {5, 1}});
    // Three entries and two more make 5: the layers are added again, even with the same ids, but
    // "Content" is not.
    QCOMPARE(list.layerCombo(true)->count(), 5);
    QCOMPARE(list.eyeStack(false)->count(), 5);
}

void TestPrintPageBars::objectListSilentPaths()
{
    ObjListWidget list(QStringLiteral("List of objects"), QStringLiteral("key"));
    list.setLayers(Layers{{2, 3}, {5, 1}});
    QSignalSpy front(&list, &ObjectListPanel::selectFrontItem);
    QSignalSpy back(&list, &ObjectListPanel::selectBackItem);
    QSignalSpy backEye(&list, &ObjectListPanel::onChangedBackObjListEyeVisiable);
    list.setFrontList({"a1", "b2", "c3"});
    list.setBackList({"x", "y"});
    QCOMPARE(list.frontItems(), (QStringList{"a1", "b2", "c3"}));
    // Filling a list selects nothing, so the row is -1 until a choice is made.
    QCOMPARE(list.currentRow(true), -1);
    // A text that is not in the list neither selects a row nor reports one.
    list.selectObject(false, QStringLiteral("missing"));
    QCOMPARE(list.currentRow(false), -1);
    list.selectObject(true, QStringLiteral("b2"));
    QCOMPARE(front.count(), 1);
    QCOMPARE(front.at(0).at(0).toString(), QStringLiteral("b2"));
    list.clearSelection(true);
    QCOMPARE(list.currentRow(true), -1);
    // Clearing the selection and filling the list again must not report: the count stays at 1,
    // from selectObject alone.
    list.setFrontList({"d4"});
    QCOMPARE(front.count(), 1);
    QCOMPARE(back.count(), 0);
    QCOMPARE(list.currentRow(true), -1);

    // Page 0 belongs to "Content", so page 1 is the eye of the first layer, "UV_2".
    auto* eye = qobject_cast<QPushButton*>(list.eyeStack(false)->widget(1));
    // There are three eyes, so index 7 is out of range and must be ignored.
    list.toggleBackEye(7);
    QVERIFY(eye->isChecked());
    list.toggleBackEye(1);
    QVERIFY(!eye->isChecked());
    QCOMPARE(backEye.count(), 0);
    // The same change of state by a click does report, unlike toggleBackEye just before.
    eye->click();
    QVERIFY(eye->isChecked());
    QCOMPARE(backEye.count(), 1);
}

void TestPrintPageBars::objectListActiveSide()
{
    ObjListWidget list(QStringLiteral("List of objects"), QStringLiteral("key"));
    list.setFrontList({"a"});
    list.setBackList({"b"});
    QVERIFY(list.isFrontActive());
    // A freshly filled list has no current row, so going to row 0 is a real change and makes its
    // side the active one.
    list.objectList(true)->setCurrentRow(0);
    list.objectList(false)->setCurrentRow(0);
    QVERIFY(!list.isFrontActive());
    list.objectList(true)->setCurrentRow(-1);
    QVERIFY(!list.isFrontActive()); // an empty choice does nothing
}

QTEST_MAIN(TestPrintPageBars)
#include "tst_print_page_bars.moc"
