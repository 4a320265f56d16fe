// The ribbon tool bar's scroll buttons and animation, the settings page's
// tiles, where Save As proposes to put a card, and its pages laid out alike.
#include "shell/EventChannel.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/ToolBar.h"

#include "cards/TabPageCardManagementHead.h"

#include "common/dialogs/SettingsButton.h"
#include "common/dialogs/LanguageSelectDlg.h"
#include "common/dialogs/SettingsWidget.h"
#include "common/ribbon/ToolBarSection.h"
#include "common/tools/Tools.h"
#include "common/style/KitResources.h"
#include "pavo/LenConverter.h"

#include <QLabel>
#include <QLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

class TstToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initKitResources(); }
    void buttonsFollowTheScrollRange();
    void stepsAndTheirAnimation();
    void settingsPageTiles();
    void languageTileReusesItsDialog();
    void saveAsStaysOnTheDesktop_data();
    void saveAsStaysOnTheDesktop();
    void pagesPlaceTheirSectionsAlike();
};

void TstToolBar::buttonsFollowTheScrollRange()
{
    ToolBar bar;
    bar.setCurrentPage(0);
    // Wide enough for the page: neither button within a timer period.
    bar.resize(4000, bar.height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(bar.buttonTimerId() != 0);
    QTRY_VERIFY(bar.leftButton()->isHidden() && bar.rightButton()->isHidden());

    // Narrow: at the left end only the right button, at the right end only the left.
    bar.resize(300, bar.height());
    QScrollBar *scroll = bar.scrollArea()->horizontalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->minimum());
    QTRY_VERIFY(!bar.rightButton()->isHidden() && bar.leftButton()->isHidden());
    scroll->setValue(scroll->maximum());
    QTRY_VERIFY(bar.rightButton()->isHidden() && !bar.leftButton()->isHidden());

    // The settings page never shows them.
    bar.setCurrentPage(4);
    QCOMPARE(bar.pageStack()->currentWidget(), static_cast<QWidget *>(bar.systemSettings));
    scroll->setValue(scroll->minimum() + 1);
    QTRY_VERIFY(bar.leftButton()->isHidden() && bar.rightButton()->isHidden());

    bar.hide();
    QCOMPARE(bar.buttonTimerId(), 0);
}

void TstToolBar::stepsAndTheirAnimation()
{
    ToolBar bar;
    bar.setCurrentPage(1);
    bar.resize(300, bar.height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QScrollBar *scroll = bar.scrollArea()->horizontalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 400);
    QPropertyAnimation *animation = bar.scrollAnimation();

    // At the left end a left step moves nothing.
    scroll->setValue(0);
    bar.moveLeft();
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(scroll->value(), 0);

    // Two quick right steps: the second starts where the first had got to.
    bar.moveRight();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->endValue().toInt(), 200);
    QCOMPARE(animation->duration(), 400);
    QTRY_VERIFY(scroll->value() > 0);
    const int reached = scroll->value();
    bar.moveRight();
    QCOMPARE(animation->startValue().toInt(), reached);
    QCOMPARE(animation->endValue().toInt(), reached + 200);
    QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
    QVERIFY(scroll->value() <= 400);
    QCOMPARE(scroll->value(), qMin(reached + 200, scroll->maximum()));

    // A step past the end is clamped by the scroll bar.
    scroll->setValue(scroll->maximum() - 10);
    bar.moveRight();
    QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(scroll->value(), scroll->maximum());
}

void TstToolBar::settingsPageTiles()
{
    SettingsWidget page;
    SettingsButton *language = page.languageButton();
    SettingsButton *update = page.updateButton();
    QCOMPARE(language->size(), LenConverter::iniRemToPxSz(411, 233));
    QCOMPARE(language->iconLabel()->size(), LenConverter::iniRemToPxSz(52, 47));
    QCOMPARE(update->iconLabel()->size(), LenConverter::iniRemToPxSz(42, 42));
    QCOMPARE(update->iconPath(), QStringLiteral(":/Settings/Images/update_disable.svg"));
    QVERIFY(!update->iconLabel()->pixmap()->isNull());
    const QList<QLabel *> texts = update->findChildren<QLabel *>();
    QStringList shown;
    for (QLabel *label : texts)
        shown << label->text();
    QVERIFY(shown.contains(QStringLiteral("Update to lastest version.")));
    page.showUpdateAvailable();
    QCOMPARE(update->iconPath(), QStringLiteral(":/Settings/Images/update_enable.svg"));
    QVERIFY(!update->iconLabel()->pixmap()->isNull());
    // Both tiles in the caller's layout, language first.
    QWidget *container = page.findChild<QWidget *>(QStringLiteral("containerWidget"));
    QVERIFY(container);
    QCOMPARE(container->layout()->itemAt(0)->widget(), static_cast<QWidget *>(language));
    QCOMPARE(container->layout()->itemAt(1)->widget(), static_cast<QWidget *>(update));
}

void TstToolBar::languageTileReusesItsDialog()
{
    SettingsWidget page;
    LanguageSelectDlg *dialog = page.languageSelectDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), &page);
    const int saved = Tools::languageIndex;
    QList<QWidget *> shown;
    for (int language : {2, 4}) {
        Tools::languageIndex = language;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            shown << modal;
            if (modal)
                modal->close();
        });
        page.languageButton()->click();
        // The current language is checked before the dialog shows.
        QVERIFY(dialog->languageButton(language)->isChecked());
    }
    Tools::languageIndex = saved;
    QCOMPARE(shown, (QList<QWidget *>{dialog, dialog}));
    QCOMPARE(page.languageSelectDialog(), dialog);
}

void TstToolBar::saveAsStaysOnTheDesktop_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("card name") << "Staff card" << "/home/u/Desktop/Staff card.plx";
    QTest::newRow("card file") << "/data/cards/visitor.plx" << "/home/u/Desktop/visitor.plx";
    QTest::newRow("climbs out") << "../../etc/passwd" << "/home/u/Desktop/passwd.plx";
    QTest::newRow("windows path") << "C:\\cards\\guest.plx" << "/home/u/Desktop/guest.plx";
    QTest::newRow("dots only") << ".." << "/home/u/Desktop/card.plx";
    QTest::newRow("trailing separator") << "cards/" << "/home/u/Desktop/card.plx";
}

void TstToolBar::saveAsStaysOnTheDesktop()
{
    QFETCH(QString, key);
    QFETCH(QString, proposed);
    QCOMPARE(EventChannel::proposedSaveAsPath(QStringLiteral("/home/u/Desktop"), key), proposed);
}


namespace {
struct SectionSpan
{
    int left;
    int right;
    int hintWidth;
    bool operator<(const SectionSpan &other) const { return left < other.left; }
};

// Edges and size-hint width of a page's shown sections, left to right, in
// the page's coordinates, once the page is shown and laid out.
QList<SectionSpan> sectionSpans(ToolBar &bar, int kind, QWidget *page, const QList<QWidget *> &sections)
{
    bar.setCurrentPage(kind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page->layout()->activate();
    QList<SectionSpan> spans;
    for (QWidget *section : sections) {
        if (!section->isVisibleTo(page))
            continue;
        const int left = section->mapTo(page, QPoint()).x();
        spans.append({left, left + section->width(), section->sizeHint().width()});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}
} // namespace

// The card management page is a ribbon page like the design page: its first
// section starts where theirs does, its sections stand as far apart and,
// for user and system templates alike, each keeps its own width, the free
// room staying on the right.
void TstToolBar::pagesPlaceTheirSectionsAlike()
{
    ToolBar bar;
    bar.resize(4000, bar.height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QList<QWidget *> designSections;
    for (ToolBarSection *section : bar.cardDesign->findChildren<ToolBarSection *>())
        designSections.append(section);
    const QList<SectionSpan> design = sectionSpans(bar, 1, bar.cardDesign, designSections);
    QVERIFY(design.size() >= 2);
    for (const SectionSpan &span : design)
        QCOMPARE(span.right - span.left, span.hintWidth);
    const int designGap = design.at(1).left - design.at(0).right;

    TabPageCardManagementHead *head = bar.cardManagementHead;
    for (const bool system : {false, true}) {
        if (system)
            head->showSystemTemplateSections();
        else
            head->showUserTemplateSections();
        const QList<SectionSpan> spans = sectionSpans(bar, 0, head, head->sections());
        QCOMPARE(spans.size(), system ? 2 : 4);
        QCOMPARE(spans.first().left, design.first().left);
        for (int i = 0; i < spans.size(); ++i) {
            QCOMPARE(spans.at(i).right - spans.at(i).left, spans.at(i).hintWidth);
            if (i > 0)
                QCOMPARE(spans.at(i).left - spans.at(i - 1).right, designGap);
        }
    }
}

QTEST_MAIN(TstToolBar)
#include "tst_tool_bar.moc"
