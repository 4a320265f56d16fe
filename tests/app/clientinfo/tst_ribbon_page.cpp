// The client-information ribbon page: its visibility sets, lock button,
// language widths and the codes its buttons and menus send.

#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/page/ToolBarMenu.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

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
        Tools::languageIndex = 0;
        TabPageClientsInfoEdit english;
        auto width = [](TabPageClientsInfoEdit &p, const char *key) { return p.widgetByKey(key)->width(); };
        for (const char *k : {"refreshLoTB", "refreshExTB", "lockTableRTB", "connectTB"})
            QCOMPARE(width(english, k), 61);
        QCOMPARE(width(english, "columnRTB"), 81);
        Tools::languageIndex = 1;
        TabPageClientsInfoEdit chinese;
        // The language's width, or what the text needs where it is longer
        // (here the untranslated English text).
        auto fitted = [](TabPageClientsInfoEdit &p, const char *key, int rem) {
            QWidget *b = p.widgetByKey(key);
            const int need = b->fontMetrics().horizontalAdvance(static_cast<QToolButton *>(b)->text())
                             + 2 * LenConverter::iniRemToPx(4);
            return qMax(LenConverter::iniRemToPx(rem), need);
        };
        QCOMPARE(width(chinese, "refreshLoTB"), fitted(chinese, "refreshLoTB", 39));
        QCOMPARE(width(chinese, "columnRTB"), fitted(chinese, "columnRTB", 64));

        auto *lock = static_cast<QToolButton *>(english.widgetByKey("lockTableRTB"));
        QCOMPARE(lock->text(), QStringLiteral("Lock"));
        english.setLockButton(false);
        QCOMPARE(lock->text(), QStringLiteral("UnLock"));
        QCOMPARE(lock->toolTip(), QStringLiteral("UnLock Table"));
        english.setLockButton(true);
        QCOMPARE(lock->toolTip(), QStringLiteral("Lock Table"));
    }
};

QTEST_MAIN(TestRibbonPage)
#include "tst_ribbon_page.moc"
