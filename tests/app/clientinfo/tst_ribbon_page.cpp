// The client-information ribbon page: its visibility sets, lock button,
// language widths, the codes its buttons and menus send, and its look beside
// the design page's ribbon.

#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/page/ToolBarMenu.h"
#include "common/ribbon/TabPagePro.h"
#include "common/tools/Tools.h"
#include "shell/TabPageCardDesign.h"

#include "pavo/LenConverter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestRibbonPage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Tools::languageIndex = -1; }

    void visibilitySets()
    {
        TabPageClientsInfoEdit page;
        auto visible = [&page] {
            QStringList on;
            for (const QString &k : page.keys()) {
                if (!page.widgetByKey(k)->isHidden())
                    on << k;
            }
            on.sort();
            return on;
        };
        QStringList local = page.keys();
        local.removeAll("refreshExTB");
        local.sort();
        QCOMPARE(page.keys().size(), 17);
        QCOMPARE(visible(), local);
        page.showExternalSections();
        QCOMPARE(visible(), QStringList({"connectTB", "refreshExTB", "sectionConnnect"}));
        page.showLocalSections();
        QCOMPARE(visible(), local);
        for (QAction *a : page.rowMenu()->actions())
            QVERIFY(a->isVisible());
    }

    void codes()
    {
        TabPageClientsInfoEdit page;
        QSignalSpy spy(&page, &TabPageClientsInfoEdit::signalType);
        const QList<QPair<QString, int>> buttons{{"saveTB", 18},   {"refreshLoTB", 19},   {"lockTableRTB", 31},
                                                 {"findReplaceRTB", 43}, {"exportRTB", 25}, {"importRTB", 26},
                                                 {"connectTB", 49}, {"refreshExTB", 51}};
        for (const auto &b : buttons)
            static_cast<QToolButton *>(page.widgetByKey(b.first))->click();
        auto codesOf = [&spy] {
            QList<int> out;
            for (const auto &args : spy)
                out << args.first().toInt();
            spy.clear();
            return out;
        };
        QCOMPARE(codesOf(), QList<int>({18, 19, 31, 43, 25, 26, 49, 51}));
        for (ToolBarMenu *m : {page.tableMenu(), page.rowMenu(), page.columnMenu()})
            for (QAction *a : m->entries())
                a->trigger();
        QCOMPARE(codesOf(), QList<int>({27, 28, 29, 30, 36, 39, 38, 37, 32, 33, 34}));
        QCOMPARE(page.rowMenu()->entries().at(2)->text(), QStringLiteral("Copy Row"));
        QCOMPARE(static_cast<QToolButton *>(page.widgetByKey("tableRTB"))->popupMode(), QToolButton::InstantPopup);
    }

    void lockButtonAndWidths()
    {
        LenConverter::setRemScale(1.0);
        // The language's width, or what the text needs where it is longer
        // (the texts stay untranslated here).
        auto fitted = [](TabPageClientsInfoEdit &p, const char *key, int rem) {
            QWidget *b = p.widgetByKey(key);
            const int need = b->fontMetrics().horizontalAdvance(static_cast<QToolButton *>(b)->text())
                             + 2 * LenConverter::iniRemToPx(4);
            return qMax(LenConverter::iniRemToPx(rem), need);
        };
        auto width = [](TabPageClientsInfoEdit &p, const char *key) { return p.widgetByKey(key)->width(); };
        Tools::languageIndex = 0;
        TabPageClientsInfoEdit english;
        for (const char *k : {"refreshLoTB", "refreshExTB", "lockTableRTB", "connectTB"})
            QCOMPARE(width(english, k), fitted(english, k, 61));
        QCOMPARE(width(english, "refreshLoTB"), 61);
        QCOMPARE(width(english, "columnRTB"), 81);
        Tools::languageIndex = 1;
        TabPageClientsInfoEdit chinese;
        QCOMPARE(width(chinese, "refreshLoTB"), fitted(chinese, "refreshLoTB", 39));
        QCOMPARE(width(chinese, "columnRTB"), fitted(chinese, "columnRTB", 64));

        auto *lock = static_cast<QToolButton *>(english.widgetByKey("lockTableRTB"));
        QCOMPARE(lock->text(), QStringLiteral("Lock"));
        english.setLockButton(false);
        QCOMPARE(lock->text(), QStringLiteral("UnLock"));
        QCOMPARE(lock->toolTip(), QStringLiteral("UnLock Table"));
        english.setLockButton(true);
        QCOMPARE(lock->toolTip(), QStringLiteral("Lock Table"));
        // "UnLock" needs more than the 39 rem that show "Lock": the button
        // grows with its new text rather than cutting it.
        chinese.setLockButton(false);
        QVERIFY(fitted(chinese, "lockTableRTB", 39) > 39);
        QCOMPARE(width(chinese, "lockTableRTB"), fitted(chinese, "lockTableRTB", 39));
    }

    // The Database page as the operator sees it beside the design page in
    // the ribbon: its first section stands where the design page's does,
    // with the same separator, and its Save button (the same icon, text and
    // width as the design page's) is drawn the same.
    void looksLikeTheDesignPage()
    {
        LenConverter::setRemScale(1.0);
        Tools::languageIndex = 1;
        TabPageClientsInfoEdit info;
        TabPageCardDesign design;
        for (TabPagePro *page : {static_cast<TabPagePro *>(&info), static_cast<TabPagePro *>(&design)}) {
            page->resize(1600, LenConverter::iniRemToPx(86));
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            // The row has taken the room its sections ask for.
            QWidget *row = page->rowLayout()->parentWidget();
            QTRY_COMPARE(row->width(), row->sizeHint().width());
        }
        auto save = [](QWidget *page) -> QToolButton * {
            for (QToolButton *b : page->findChildren<QToolButton *>())
                if (b->text() == QLatin1String("Save"))
                    return b;
            return nullptr;
        };
        QToolButton *infoSave = save(&info), *designSave = save(&design);
        QVERIFY(infoSave && designSave);
        // What the page shows there, siblings and clipping included.
        auto shown = [](QWidget *page, QWidget *w) { return page->grab(QRect(w->mapTo(page, QPoint()), w->size())).toImage(); };
        QCOMPARE(infoSave->mapTo(&info, QPoint()), designSave->mapTo(&design, QPoint()));
        QCOMPARE(infoSave->size(), designSave->size());
        QCOMPARE(shown(&info, infoSave), shown(&design, designSave));

        // The first section: the one that holds Save.
        auto sectionOf = [](QWidget *page, QWidget *button) {
            QWidget *w = button;
            while (w->parentWidget() && w->parentWidget()->parentWidget() != page)
                w = w->parentWidget();
            return w;
        };
        QWidget *infoSection = sectionOf(&info, infoSave), *designSection = sectionOf(&design, designSave);
        QCOMPARE(infoSection->mapTo(&info, QPoint()), designSection->mapTo(&design, QPoint()));
        QCOMPARE(infoSection->height(), designSection->height());
        auto *infoLine = infoSection->findChild<QFrame *>(), *designLine = designSection->findChild<QFrame *>();
        QVERIFY(infoLine && designLine);
        QCOMPARE(infoLine->mapTo(&info, QPoint()).y(), designLine->mapTo(&design, QPoint()).y());
        QCOMPARE(infoLine->size(), designLine->size());
        QCOMPARE(shown(&info, infoLine), shown(&design, designLine));
    }
};

QTEST_MAIN(TestRibbonPage)
#include "tst_ribbon_page.moc"
