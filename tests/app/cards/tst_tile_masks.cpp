// The tile masks and the quick tool bar: captions by page kind, the
// Spanish width, the press-time click and its icons, the buttons shown per
// tile kind and at rest, and the silent uncheck.
#include "cards/CenterButtonMask.h"
#include "cards/QuickButton.h"
#include "cards/QuickToolbar.h"
#include "cards/TopLeftCheckBoxMask.h"

#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {
// QIcon has no equality of its own, so icons are compared as the pixels they draw at 16 by 16.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

// Collects captions from labels at any depth below w, because findChildren searches recursively.
// Labels without text, such as ones that carry only a picture, are left out.
QStringList labelTexts(QWidget *w)
{
    QStringList texts;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts;
}
} // namespace

class TstTileMasks : public QObject
{
    Q_OBJECT
private slots:
    void hoverMaskByPageKind();
    void quickButtonClicksAtThePress();
    void toolbarByTileKind_data();
    void toolbarByTileKind();
    void restStateAndPinPlace();
    void checkBoxMask();
};

void TstTileMasks::hoverMaskByPageKind()
{
    // Page kind 1 gives the "Design" caption and kind 0 gives "Print". Both signals are watched,
    // so a click that sent the wrong one, or both, would show.
    CenterButtonMask design(1);
    QCOMPARE(labelTexts(design.button()), QStringList{"Design"});
    QSignalSpy designed(&design, &CenterButtonMask::designRequested);
    QSignalSpy printed(&design, &CenterButtonMask::printRequested);
    design.button()->click();
    QCOMPARE(designed.count(), 1);
    QCOMPARE(printed.count(), 0);

    // The language index is global. It is put back before the first check on the Spanish mask,
    // because a failing QCOMPARE returns at once and would leave index 5 to the later tests. The
    // mask must therefore take its width from the index that holds while it is built.
    const int saved = Tools::languageIndex;
    Tools::languageIndex = 5;
    CenterButtonMask spanish(0);
    Tools::languageIndex = saved;
    // Index 5 leaves the caption at "Print" and changes only the width, 110 against the 100
    // checked below for the saved language.
    QCOMPARE(labelTexts(spanish.button()), QStringList{"Print"});
    QCOMPARE(spanish.button()->width(), LenConverter::iniRemToPx(110));
    CenterButtonMask print(0);
    QCOMPARE(print.button()->width(), LenConverter::iniRemToPx(100));
}

void TstTileMasks::quickButtonClicksAtThePress()
{
    const QString base = QStringLiteral(":/ActionMask/Images/ActionMask_%1_Delete.svg");
    QuickToolbar bar;
    bar.show();
    QuickButton *button = bar.deleteButton();
    QSignalSpy clicked(button, &QToolButton::clicked);
    QSignalSpy deleted(&bar, &QuickToolbar::deleteRequested);
    // The right button must do nothing, neither at the press nor at the release.
    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(button, Qt::LeftButton);
    // The click is counted while the button is still held down. The count stays at 1 after the
    // release below, so one press never deletes twice.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toBool(), true);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(iconImage(button->icon()), iconImage(QIcon(base.arg("Press"))));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button->isDown());
    // Enter and Leave are sent by hand, so the icon change does not depend on where the real
    // pointer is. sendEvent delivers before it returns, which is why the events may live on the
    // stack.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QCOMPARE(iconImage(button->icon()), iconImage(QIcon(base.arg("Nor"))));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    QCOMPARE(iconImage(button->icon()), iconImage(QIcon(base.arg("Hover"))));
    // Guards the comparisons above: if the pictures did not load, all the images would be empty
    // and equal, and those checks would prove nothing.
    QVERIFY(iconImage(QIcon(base.arg("Hover"))) != iconImage(QIcon(base.arg("Nor"))));
}

void TstTileMasks::toolbarByTileKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hidePin");
    QTest::addColumn<QString>("shown"); // rename, delete, export, pin place
    QTest::newRow("0") << 0 << false << "----";
    QTest::newRow("2") << 2 << false << "RDEP";
    QTest::newRow("2 pin hidden") << 2 << true << "RDE-";
    QTest::newRow("3") << 3 << false << "RDE-";
    QTest::newRow("4") << 4 << false << "---P";
    QTest::newRow("5") << 5 << false << "--E-";
    QTest::newRow("6") << 6 << false << "--EP";
    QTest::newRow("6 pin hidden") << 6 << true << "--E-";
    // A kind without a rule of its own changes nothing, so a new bar still shows all four places.
    QTest::newRow("other keeps") << 9 << false << "RDEP";
}

void TstTileMasks::toolbarByTileKind()
{
    QFETCH(int, kind);
    QFETCH(bool, hidePin);
    QFETCH(QString, shown);
    QuickToolbar bar;
    // Disabled first, so that the last check proves that showForTileKind enables the button again
    // for every kind, even where the pin place is hidden.
    bar.unToppingButton()->setEnabled(false);
    bar.showForTileKind(kind, hidePin);
    QString seen;
    // isHidden is asked, not isVisible: the bar itself is never shown here, so isVisible would be
    // false for every button. Kind 5, for example, builds "--E-".
    seen += bar.renameButton()->isHidden() ? '-' : 'R';
    seen += bar.deleteButton()->isHidden() ? '-' : 'D';
    seen += bar.exportButton()->isHidden() ? '-' : 'E';
    seen += bar.pinPlace()->isHidden() ? '-' : 'P';
    QCOMPARE(seen, shown);
    QVERIFY(bar.unToppingButton()->isEnabled());
}

void TstTileMasks::restStateAndPinPlace()
{
    QuickToolbar bar;
    // The cast gives both sides of QCOMPARE the same type, which its template needs.
    QCOMPARE(bar.pinPlace()->currentWidget(), static_cast<QWidget *>(bar.toppingButton()));
    // 0 and 2 both end on unToppingButton, and only 1 brings toppingButton back.
    bar.setPinButton(0);
    QCOMPARE(bar.pinPlace()->currentWidget(), static_cast<QWidget *>(bar.unToppingButton()));
    bar.setPinButton(2);
    QCOMPARE(bar.pinPlace()->currentWidget(), static_cast<QWidget *>(bar.unToppingButton()));
    bar.setPinButton(1);
    QCOMPARE(bar.pinPlace()->currentWidget(), static_cast<QWidget *>(bar.toppingButton()));

    // At rest with true, only the pin place stays, and its unToppingButton is disabled. The call
    // for kind 2 below must undo that, or the button would stay dead once the bar has been at
    // rest.
    bar.showRestState(true);
    QVERIFY(bar.renameButton()->isHidden() && bar.deleteButton()->isHidden() && bar.exportButton()->isHidden());
    QVERIFY(!bar.pinPlace()->isHidden());
    QVERIFY(!bar.unToppingButton()->isEnabled());
    bar.showForTileKind(2, false);
    QVERIFY(bar.unToppingButton()->isEnabled());
    bar.showRestState(false);
    QVERIFY(bar.pinPlace()->isHidden());
}

void TstTileMasks::checkBoxMask()
{
    TopLeftCheckBoxMask mask;
    mask.show();
    QSignalSpy clicked(&mask, &TopLeftCheckBoxMask::onClickedCheckBox);
    mask.checkBox()->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toBool(), true);
    // Unchecking from code must clear the box without sending onClickedCheckBox again, so the
    // count stays at the 1 from the user's click.
    mask.uncheckSilently();
    QVERIFY(!mask.checkBox()->isChecked());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TstTileMasks)
#include "tst_tile_masks.moc"
