// The column picker of card generation: its lists, the picks they describe
// and the request keys made from them, and the external view's menu.

#include "clientinfo/generate/ExternalTableView.h"
#include "clientinfo/generate/GenerateCardDialog.h"
#include "clientinfo/generate/GenerateCardInfo.h"
#include "clientinfo/generate/SelectedListWidget.h"

#include "../StyleParseGuard.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

namespace {
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void clickRow(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Selects the given rows of a multi-selection list by clicking them.
void pick(QListWidget *list, std::initializer_list<int> rows)
{
    for (int r : rows)
        clickRow(list, r);
}

QHash<bool, QHash<QString, QString>> faces(const GenerateCardDialog &d)
{
    return GenerateCardInfo::makeFaceFields(d.frontColumns(), d.backColumns(),
                                            [](const QString &) { return QStringLiteral(" VARCHAR(30)"); });
}

QSet<QString> keys(const QHash<QString, QString> &h)
{
    const QList<QString> k = h.keys();
    return QSet<QString>(k.begin(), k.end());
}
} // namespace

class TestGenerateCard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { StyleParseGuard::install(); }
    void cleanup()
    {
        LenConverter::setRemScale(1.0);
        QCOMPARE(StyleParseGuard::take(), QStringList());
    }

    void listWidgetSelectionAndSize()
    {
        LenConverter::setRemScale(1.5);
        SelectedListWidget multi(true, 180, 260);
        SelectedListWidget single(false, 280, 260);
        QCOMPARE(multi.size(), QSize(270, 390));
        QCOMPARE(multi.minimumSize(), multi.maximumSize());
        QCOMPARE(single.size(), QSize(420, 390));
        QCOMPARE(multi.font().pixelSize(), 21);
        for (SelectedListWidget *l : {&multi, &single})
            l->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        multi.show();
        single.show();
        QVERIFY(QTest::qWaitForWindowExposed(&multi));
        QVERIFY(QTest::qWaitForWindowExposed(&single));

        // Clicks toggle entries of a multi-selection list, one by one.
        pick(&multi, {0, 2});
        QCOMPARE(multi.selectedItems().size(), 2);
        clickRow(&multi, 0);
        QCOMPARE(multi.selectedItems().size(), 1);
        QCOMPARE(multi.selectedItems().first()->text(), QStringLiteral("c"));

        // A single-selection list keeps one entry.
        pick(&single, {0, 2});
        QCOMPARE(single.selectedItems().size(), 1);
        QCOMPARE(single.selectedItems().first()->text(), QStringLiteral("c"));
    }

    void dialogStartsEmptyAndListsColumnsTwice()
    {
        GenerateCardDialog d;
        QCOMPARE(d.frontList()->count(), 0);
        QVERIFY(!d.frontRemoveButton()->isEnabled());
        QVERIFY(!d.backRemoveButton()->isEnabled());
        QCOMPARE(d.frontList()->selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(d.pickedList()->selectionMode(), QAbstractItemView::SingleSelection);
        const QStringList cols{QStringLiteral("Name"), QStringLiteral("Dept"), QStringLiteral("Photo")};
        d.setColumns(cols);
        QCOMPARE(texts(d.frontList()), cols);
        QCOMPARE(texts(d.backList()), cols);
        QVERIFY(d.frontColumns().isEmpty());
        QVERIFY(faces(d).isEmpty());
    }

    void picksBecomeNumberedKeys()
    {
        GenerateCardDialog d;
        d.setColumns({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("first_name")});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        pick(d.frontList(), {1, 0});
        d.frontAddButton()->click();
        // Walked top to bottom, whatever the click order.
        QCOMPARE(d.frontColumns(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(d.frontList()->selectedItems().isEmpty());
        pick(d.backList(), {2, 3});
        d.backAddButton()->click();
        QCOMPARE(texts(d.pickedList()),
                 QStringList({QStringLiteral("A_F"), QStringLiteral("B_F"), QStringLiteral("C_B"),
                              QStringLiteral("first_name_B")}));

        const auto f = faces(d);
        QCOMPARE(keys(f.value(true)), QSet<QString>({QStringLiteral("0_A"), QStringLiteral("1_B")}));
        QCOMPARE(keys(f.value(false)), QSet<QString>({QStringLiteral("2_C"), QStringLiteral("3_first_name")}));
        QCOMPARE(f.value(false).value(QStringLiteral("3_first_name")), QStringLiteral(" VARCHAR(30)"));
    }

    void sameColumnTwiceAndSelectAllTwice()
    {
        GenerateCardDialog d;
        d.setColumns({QStringLiteral("Name"), QStringLiteral("Dept")});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        pick(d.frontList(), {0});
        d.frontAddButton()->click();
        pick(d.frontList(), {0});
        d.frontAddButton()->click();
        QCOMPARE(texts(d.pickedList()), QStringList({QStringLiteral("Name_F"), QStringLiteral("Name_F")}));
        QCOMPARE(keys(faces(d).value(true)), QSet<QString>({QStringLiteral("0_Name"), QStringLiteral("1_Name")}));

        GenerateCardDialog all;
        all.setColumns({QStringLiteral("Name"), QStringLiteral("Dept")});
        all.show();
        QVERIFY(QTest::qWaitForWindowExposed(&all));
        QTest::mouseClick(all.backSelectAllBox(), Qt::LeftButton);
        QVERIFY(all.backSelectAllBox()->isChecked());
        QCOMPARE(all.backList()->selectedItems().size(), 2);
        all.backAddButton()->click();
        all.backAddButton()->click(); // nothing selected any more
        QCOMPARE(all.backColumns(), QStringList({QStringLiteral("Name"), QStringLiteral("Dept")}));
        QVERIFY(all.backSelectAllBox()->isChecked());
        QVERIFY(!faces(all).contains(true));
        QTest::mouseClick(all.backSelectAllBox(), Qt::LeftButton);
        QVERIFY(all.backList()->selectedItems().isEmpty());
    }

    void removingPicks()
    {
        GenerateCardDialog d;
        d.setColumns({QStringLiteral("A"), QStringLiteral("X_F"), QStringLiteral("B")});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // front: A, B, A; back: X_F
        pick(d.frontList(), {0, 2});
        d.frontAddButton()->click();
        pick(d.backList(), {1});
        d.backAddButton()->click();
        pick(d.frontList(), {0});
        d.frontAddButton()->click();
        QCOMPARE(texts(d.pickedList()), QStringList({QStringLiteral("A_F"), QStringLiteral("B_F"),
                                                     QStringLiteral("X_F_B"), QStringLiteral("A_F")}));

        clickRow(d.pickedList(), 1);
        d.deleteBackItemBySelected(); // a front entry stays
        QCOMPARE(d.pickedList()->count(), 4);

        // The back pick "X_F" reads as a front entry and goes with the front
        // remove button, out of the back picks.
        clickRow(d.pickedList(), 2);
        QVERIFY(d.frontRemoveButton()->isEnabled());
        QVERIFY(!d.backRemoveButton()->isEnabled());
        d.frontRemoveButton()->click();
        QVERIFY(d.backColumns().isEmpty());
        QVERIFY(!faces(d).contains(false));
        QCOMPARE(d.frontColumns(), QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));

        // Taking out the first A keeps the order of the picks that remain.
        clickRow(d.pickedList(), 0);
        d.frontRemoveButton()->click();
        QCOMPARE(d.frontColumns(), QStringList({QStringLiteral("B"), QStringLiteral("A")}));
        QCOMPARE(texts(d.pickedList()), QStringList({QStringLiteral("B_F"), QStringLiteral("A_F")}));
        QVERIFY(d.frontRemoveButton()->isEnabled()); // buttons keep their states
    }

    void okAndCancel()
    {
        for (bool ok : {true, false}) {
            GenerateCardDialog d;
            QTimer::singleShot(0, &d, [&d, ok] { (ok ? d.okButton() : d.cancelButton())->click(); });
            QCOMPARE(d.exec(), ok ? 1 : 0);
        }
    }

    void externalViewMenuGeneratesForCurrentCell()
    {
        QStandardItemModel model(3, 2);
        ExternalTableView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(2, 1));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy spy(&view, &ExternalTableView::generateCard);
        for (bool choose : {false, true}) {
            auto *poll = new QTimer(&view);
            connect(poll, &QTimer::timeout, poll, [poll, choose] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                poll->stop();
                QCOMPARE(menu->actions().size(), 1);
                QCOMPARE(menu->actions().first()->text(), QStringLiteral("Generate card"));
                QCOMPARE(menu->font().hintingPreference(), QFont::PreferVerticalHinting);
                if (choose) {
                    menu->setActiveAction(menu->actions().first());
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    QTest::keyClick(menu, Qt::Key_Escape);
                }
            });
            poll->start(5);
            QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5), view.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(view.viewport(), &ev);
        }
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toModelIndex(), model.index(2, 1));
    }
};

QTEST_MAIN(TestGenerateCard)
#include "tst_generate_card.moc"
