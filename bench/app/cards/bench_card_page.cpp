// The card management page of the real main widget as an operator meets
// it, over a card store of 1,000 and 10,000 cards that each hold their own
// photo previews (copies of the delivery's employee badge, each with its own
// front and back, in ten folders of the user template). From the click on
// the user template's tab:
// - the time to its first tiles, until the folder page shown is laid out
//   with every tile, and until the window has nothing left to do;
// - resident memory then, beside the same page over an empty store built
//   before it in the same run, and after a hundred screens of scrolling
//   with the view left at rest a moment (nothing trimmed by the benchmark);
// - the longest event-loop stall while it loads, while it is scrolled a
//   screen at a time (each screen until every tile in view has painted),
//   and while a tile is opened into the design work space;
// - the decoded previews the tiles hold, and those held by tiles out of view.
// The store's own read time is beside it: one query reading every card's
// content. Goals at 1,000 cards: at most 150 MB above the empty store, laid
// out within 1.5 s, no stall above 50 ms; at 10,000 the memory follows what
// is on screen.
#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "../../common/StallProbe.h"
#include "PhotoPreviews.h"
#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/CardManagementWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/PickupCard.h"
#include "cards/TempFolderWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/style/KitResources.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "database/local/LocalDatabase.h"
#include "design/widgets/CardWorkSpace.h"
#include "pavo/LenConverter.h"
#include "printing/PrintPagePanels.h"
#include "shell/EventChannel.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/StartUp.h"
#include "shell/UiLanguage.h"

// The calling thread's posted events not yet delivered (QtCore's).
uint qGlobalPostedEventsCount();

using benchsupport::StallProbe;

// Outside any namespace: the macro declares the resource's initializer.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace {

const QString systemTemplate = QStringLiteral("System template");
const QString userTemplate = QStringLiteral("User template");
const QString deliveredCards = QStringLiteral(DELIVERY_DIR "/Templates/System template/Standard cards");

QApplication &app()
{
    static int argc = 1;
    static char name[] = "bench_card_page";
    static char *argv[] = {name, nullptr};
    static QApplication *a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *made = new QApplication(argc, argv);
        initShellResources();
        initKitResources();
        qRegisterMetaType<Save_Dlg_Choices>("Save_Dlg_Choices");
        installPrintPagePanels();
        return made;
    }();
    return *a;
}

double rssMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// An application directory as the program lays one out (its typefaces, the
// delivery's four cards in the system template) with cards photo cards of
// its own in ten folders of the user template.
class AppDir
{
public:
    explicit AppDir(int cards) : m_cards(cards)
    {
        app();
        m_saved = Tools::applicationDirectory;
        ok = m_dir.isValid() && QFile::link(QStringLiteral(APP_DIR "/typefaces"), m_dir.filePath(QStringLiteral("typefaces")));
        Tools::applicationDirectory = m_dir.path();
        ok = ok && Tools::openLocalDatabase().isEmpty() && fill();
        // Closed until the page opens it, as the program finds it at start.
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = m_saved;
    }
    ~AppDir()
    {
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = m_saved;
    }
    void open()
    {
        Tools::applicationDirectory = m_dir.path();
        ok = ok && Tools::openLocalDatabase().isEmpty();
        assignTemplateFolderRoles({systemTemplate, userTemplate});
    }
    void close()
    {
        QThreadPool::globalInstance()->waitForDone();
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = m_saved;
    }
    bool ok = false;
    qint64 bytes = 0;

private:
    bool fill()
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        if (!cards->createTable(QStringLiteral("PLDB.ac1")) || !folders->createTable(QStringLiteral("PLDB.ac1")))
            return false;
        BaseDictionary system, user, standard, mine;
        system.setItemName(systemTemplate);
        user.setItemName(userTemplate);
        standard.setItemName(QStringLiteral("Standard cards"));
        mine.setItemName(QStringLiteral("My cards"));
        if (!folders->createFirstLevelFolder({system, user}) || !folders->createSystemFolder({standard}) ||
            !folders->createUserFolder({mine}))
            return false;
        QList<BaseDictionary> offices;
        for (int f = 0; f < 10; ++f) {
            BaseDictionary office;
            office.setItemName(QStringLiteral("Office %1").arg(f + 1));
            if (!folders->createUserFolder({office}))
                return false;
            offices << folders->folderByName(office.itemName());
        }
        const BaseDictionary systemHome = folders->folderByName(systemTemplate);
        const BaseDictionary userHome = folders->folderByName(userTemplate);
        QByteArray badge;
        for (const QString &name : QDir(deliveredCards).entryList({QStringLiteral("*.plx")}, QDir::Files, QDir::Name)) {
            QFile file(QDir(deliveredCards).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray content = file.readAll();
            if (name.startsWith(QLatin1String("Employee badge")))
                badge = content;
            if (!cards->insertCard(name.chopped(4), systemHome, folders->folderByName(standard.itemName()), content, 0))
                return false;
        }
        const int f0 = badge.indexOf("<frontScreenShot>") + 17, f1 = badge.indexOf("</frontScreenShot>");
        const int b0 = badge.indexOf("<backScreenShot>") + 16, b1 = badge.indexOf("</backScreenShot>");
        if (f0 < 17 || f1 < f0 || b0 < f1 || b1 < b0)
            return false;
        const QByteArray head = badge.left(f0), middle = badge.mid(f1, b0 - f1), tail = badge.mid(b1);
        QSqlDatabase db = LocalDatabase::handle();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO card_detail(card_name,home_folder_id,secondary_folder_id,is_topping,"
                                 "card_sort,card_content) VALUES(?,?,?,0,?,?)"));
        // Made a batch at a time on a few threads: a photo preview takes a
        // few milliseconds to encode.
        constexpr int kBatch = 240;
        for (int from = 0; from < m_cards; from += kBatch) {
            std::vector<QByteArray> made(size_t(std::min(kBatch, m_cards - from)));
            std::vector<std::thread> makers;
            for (int t = 0; t < 6; ++t)
                makers.emplace_back([&, t] {
                    for (size_t k = size_t(t); k < made.size(); k += 6) {
                        const quint32 seed = quint32(from + int(k));
                        made[k] = head + benchcards::pngText(benchcards::photoPreview(seed, true)) + middle +
                                  benchcards::pngText(benchcards::photoPreview(seed, false)) + tail;
                    }
                });
            for (std::thread &m : makers)
                m.join();
            for (size_t k = 0; k < made.size(); ++k) {
                const int i = from + int(k);
                q.addBindValue(QStringLiteral("Badge %1").arg(i + 1, 5, 10, QLatin1Char('0')));
                q.addBindValue(userHome.id());
                q.addBindValue(offices.at(i % offices.size()).id());
                q.addBindValue(-i);
                q.addBindValue(made[k]);
                if (!q.exec())
                    return false;
                bytes += made[k].size();
            }
        }
        return db.commit();
    }

    int m_cards;
    QTemporaryDir m_dir;
    QString m_saved;
};

// The store's own read: every content with one query, row by row.
double storeReadSeconds()
{
    QElapsedTimer clock;
    clock.start();
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT card_content FROM card_detail"));
    qint64 read = 0;
    while (q.next())
        read += q.value(0).toByteArray().size();
    benchmark::DoNotOptimize(read);
    return clock.nsecsElapsed() / 1e9;
}

// The main widget on a 1920 x 1080 screen, on the card management page.
class Window
{
public:
    Window()
    {
        LenConverter::setDeviceWidth(1920);
        LenConverter::initRem();
        installApplicationFontAndStyle();
        DialogAnswers::clear();
        widget = std::make_unique<MainWidget>();
        widget->resize(1920, 1080);
        widget->show();
        navigate(QStringLiteral("Create_Card"));
    }
    ~Window()
    {
        DialogAnswers::clear();
        for (const QString &card : widget->designTabBar()->cardNames()) {
            DialogAnswers::queue(int(DontSave_Choice));
            closeDesign(card);
        }
        widget.reset();
        DialogAnswers::clear();
        LenConverter::setDeviceWidth(0);
    }
    void navigate(const QString &key)
    {
        widget->navigationBar()->setCurrentNavigation(key);
        QMetaObject::invokeMethod(widget->eventChannel(), "onNavigationTextChanged", Qt::DirectConnection,
                                  Q_ARG(QString, key));
    }
    void closeDesign(const QString &card)
    {
        Save_Dlg_Choices answer = Cancel_Choice;
        QMetaObject::invokeMethod(widget->eventChannel(), "onDesignTabClose", Qt::DirectConnection,
                                  Q_RETURN_ARG(Save_Dlg_Choices, answer), Q_ARG(QString, card));
    }
    PickupCard *list() const { return widget->cardManagementPage()->pickupCard(); }
    TempFolderWidget *userGroup() const { return list()->folderTabWidget()->tempFolderWidgetByName(userTemplate); }
    int userTab() const
    {
        FolderTabWidget *tabs = list()->folderTabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == userTemplate)
                return i;
        return -1;
    }
    std::unique_ptr<MainWidget> widget;
};

// Every page of the group has made its tiles.
bool groupLoaded(TempFolderWidget *group)
{
    if (!group || !group->isLoaded() || !group->pagesMade())
        return false;
    for (int i = 0; i < group->stack()->count(); ++i)
        if (auto *page = qobject_cast<CardFolder *>(group->stack()->widget(i)))
            if (page->loadTimerId() != 0)
                return false;
    return true;
}

// An animation of the window still running (the navigation bar's opening
// one): the user's next click comes after it.
bool animating()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (const QAbstractAnimation *animation : top->findChildren<QAbstractAnimation *>())
            if (animation->state() == QAbstractAnimation::Running)
                return true;
    return false;
}

// Nothing left for the window: no posted event, no pool job, no running
// animation, and done() true. False after a few minutes.
template <typename Done>
bool settle(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (QThreadPool::globalInstance()->activeThreadCount() == 0 && qGlobalPostedEventsCount() == 0 &&
            !animating() && done())
            return true;
    }
    return false;
}

bool settle()
{
    return settle([] { return true; });
}

// Runs work as a turn of the event loop of its own, as an input event.
template <typename Work>
void post(Work work)
{
    QTimer::singleShot(0, qApp, work);
}

bool inView(const QWidget *w, const QWidget *viewport)
{
    return w->isVisible() && QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()).intersects(viewport->rect());
}

// The decoded previews (MB) that tiles hold in the pixmap cache, and how
// many of those tiles are out of view.
struct Held
{
    double megabytes = 0;
    int tilesOutOfView = 0;
};

Held heldPreviews(CardFolder *page)
{
    Held held;
    QWidget *viewport = page->scrollArea()->viewport();
    for (Card *tile : page->cards()) {
        const QStringList keys = tile->heldPreviewKeys();
        qint64 bytes = 0;
        for (const QString &key : keys) {
            QPixmap pixmap;
            if (QPixmapCache::find(key, &pixmap))
                bytes += qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
        }
        held.megabytes += bytes / 1048576.0;
        if (bytes > 0 && !inView(tile, viewport))
            ++held.tilesOutOfView;
    }
    return held;
}

struct Loaded
{
    double firstTiles = -1, laidOut = -1, busy = -1, stallMs = 0, rss = 0;
};

// Clicks the user template's tab and waits until its folder page shown
// has every tile and is laid out, then until nothing is left to do.
bool loadUserTemplate(Window &w, int cards, Loaded *out)
{
    StallProbe probe;
    QElapsedTimer clock;
    const int tab = w.userTab();
    if (tab < 0)
        return false;
    probe.arm();
    clock.start();
    post([&] { w.list()->folderTabWidget()->setCurrentIndex(tab); });
    const auto shownPage = [&]() -> CardFolder * {
        TempFolderWidget *group = w.userGroup();
        return group && group->isLoaded() ? group->currentFolder() : nullptr;
    };
    while (clock.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        CardFolder *page = shownPage();
        if (!page)
            continue;
        if (out->firstTiles < 0 && !page->cards().isEmpty())
            out->firstTiles = clock.nsecsElapsed() / 1e9;
        // Laid out: every tile made and placed, the grid as tall as its rows.
        if (page->loadTimerId() == 0 && page->cards().size() == cards) {
            const QWidget *last = cards ? page->cards().last() : nullptr;
            const QWidget *content = page->scrollArea()->widget();
            if (!last || (last->geometry().bottom() > 0 && content->height() > last->geometry().bottom())) {
                out->laidOut = clock.nsecsElapsed() / 1e9;
                break;
            }
        }
    }
    if (out->laidOut < 0 || !settle([&] { return groupLoaded(w.userGroup()); }))
        return false;
    out->busy = clock.nsecsElapsed() / 1e9;
    probe.disarm();
    out->stallMs = probe.worstMs();
    malloc_trim(0);
    out->rss = rssMegabytes();
    return true;
}

void BM_CardManagementPage(benchmark::State &state)
{
    const int cards = int(state.range(0));
    std::unique_ptr<AppDir> full = std::make_unique<AppDir>(cards);
    AppDir empty(0);
    if (!full->ok || !empty.ok) {
        state.SkipWithError("store not filled");
        return;
    }
    const double storeMB = full->bytes / 1048576.0;
    malloc_trim(0);
    for (auto _ : state) {
        // The same page over the empty store first.
        double emptyRss = 0;
        {
            empty.open();
            Window w;
            Loaded loaded;
            if (!settle() || !loadUserTemplate(w, 0, &loaded)) {
                state.SkipWithError("the empty page did not load");
                return;
            }
            emptyRss = loaded.rss;
        }
        empty.close();
        QPixmapCache::clear();
        malloc_trim(0);

        full->open();
        const double readSeconds = storeReadSeconds();
        Window w;
        Loaded loaded;
        if (!settle() || !loadUserTemplate(w, cards, &loaded)) {
            state.SkipWithError("the page did not load");
            return;
        }
        state.SetIterationTime(loaded.laidOut);
        CardFolder *page = w.userGroup()->currentFolder();
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();

        // A screen at a time, as Page Down does, until every tile in view
        // has painted.
        StallProbe probe;
        double longestScreen = 0, screensSeconds = 0;
        int screens = 0;
        Held worstHeld;
        for (; screens < 100 && bar->value() < bar->maximum(); ++screens) {
            QElapsedTimer clock;
            probe.arm();
            clock.start();
            post([bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
            if (!settle()) {
                state.SkipWithError("a screen did not settle");
                return;
            }
            const double s = clock.nsecsElapsed() / 1e9;
            probe.disarm();
            longestScreen = std::max(longestScreen, s);
            screensSeconds += s;
            const Held held = heldPreviews(page);
            worstHeld.megabytes = std::max(worstHeld.megabytes, held.megabytes);
            worstHeld.tilesOutOfView = std::max(worstHeld.tilesOutOfView, held.tilesOutOfView);
        }
        const double scrollStall = probe.worstMs();
        // The view at rest a moment, as the operator leaves it: what ps
        // shows then, the allocator's kept blocks and all.
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        settle();
        const double scrolledRss = rssMegabytes();

        // Opening a tile in view into the design work space, as a double click.
        Card *tile = nullptr;
        for (Card *c : page->cards())
            if (inView(c, page->scrollArea()->viewport())) {
                tile = c;
                break;
            }
        if (!tile) {
            state.SkipWithError("no tile in view");
            return;
        }
        const QString name = tile->cardName();
        StallProbe openProbe;
        QElapsedTimer openClock;
        openProbe.arm();
        openClock.start();
        post([tile] {
            const QPoint at = tile->nameLabel()->geometry().center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                QMouseEvent e(type, at, tile->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(tile, &e);
            }
        });
        if (!settle([&] { return w.widget->designTabBar()->cardNames().contains(name); })) {
            state.SkipWithError("the tile did not open");
            return;
        }
        const double openSeconds = openClock.nsecsElapsed() / 1e9;
        openProbe.disarm();

        state.counters["cards"] = cards;
        state.counters["store_MB"] = storeMB;
        state.counters["read_ms"] = readSeconds * 1000;
        state.counters["first_tiles_ms"] = loaded.firstTiles * 1000;
        state.counters["laid_out_ms"] = loaded.laidOut * 1000;
        state.counters["laid_out_x_read"] = loaded.laidOut / readSeconds;
        state.counters["laid_out_x_goal"] = loaded.laidOut / 1.5;
        state.counters["busy_ms"] = loaded.busy * 1000;
        state.counters["empty_rss_MB"] = emptyRss;
        state.counters["rss_MB"] = loaded.rss;
        state.counters["above_empty_MB"] = loaded.rss - emptyRss;
        state.counters["above_empty_x_goal"] = (loaded.rss - emptyRss) / 150;
        state.counters["scrolled_rss_MB"] = scrolledRss;
        state.counters["scrolled_above_empty_MB"] = scrolledRss - emptyRss;
        state.counters["load_stall_ms"] = loaded.stallMs;
        state.counters["screens"] = screens;
        state.counters["longest_screen_ms"] = longestScreen * 1000;
        state.counters["mean_screen_ms"] = screens ? screensSeconds * 1000 / screens : 0;
        state.counters["scroll_stall_ms"] = scrollStall;
        state.counters["open_ms"] = openSeconds * 1000;
        state.counters["open_stall_ms"] = openProbe.worstMs();
        state.counters["held_previews_MB"] = worstHeld.megabytes;
        state.counters["held_out_of_view"] = worstHeld.tilesOutOfView;
        state.counters["stall_x_goal"] =
            std::max({loaded.stallMs, scrollStall, openProbe.worstMs()}) / 50;
    }
    full->close();
    full.reset();
}

} // namespace

BENCHMARK(BM_CardManagementPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
