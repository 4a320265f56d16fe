#pragma once

// The real main widget over a temporary application directory whose card
// store holds the card list tests' folders and cards, each a real document
// written by the card writer. Dialogs are answered through the answer seam
// and the controller's dialog runner; the store is read back with sqlite3.
#include "shell/AppEnvironment.h"
#include "shell/EventChannel.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/StartUp.h"

#include "CardStoreSeed.h"
#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/PickupCard.h"
#include "cards/TempFolderWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/KitResources.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "printing/PrintPagePanels.h"
#include "printing/PrinterProcess.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QThreadPool>
#include <QtTest>

#include <memory>

inline void initCardLifecycleResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace lifecycle {

inline InputDialogResult nameAnswer(const QString &name, const QString &folder = QString())
{
    InputDialogResult r;
    r.accepted = true;
    r.text = name;
    r.choiceText = folder;
    return r;
}

// A list choice as the name-input dialog answers it.
inline InputDialogResult choiceAnswer(const QString &choice)
{
    InputDialogResult r;
    r.accepted = true;
    r.choiceText = choice;
    return r;
}

// Runs a tool and answers its exit code and its output.
inline QPair<int, QString> run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

inline void markChanged(WorkSpace *space)
{
    space->cardType()->frontCanvas()->setChanged(true);
}

// The golden card without its objects, on a white face, with a blank back
// (which does not print); bound as the golden card is.
inline QString blankGoldenCard()
{
    QFile f(QStringLiteral(GOLDEN_CARD));
    f.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QRegularExpression(QStringLiteral("<item .*?</item>\\s*"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression(QStringLiteral("itemCount=\"\\d+\"")), QStringLiteral("itemCount=\"0\""));
    text.replace(QStringLiteral("bgColor=\"#800a141e\""), QStringLiteral("bgColor=\"#ffffffff\""));
    text.replace(QRegularExpression(QStringLiteral("surfaceId=\"back\" [^>]*>")),
                 QStringLiteral("surfaceId=\"back\" nFolder=\"true\" isColorMode=\"true\" bgColor=\"#ffffffff\" "
                                "isPrintBackground=\"true\" isSelected=\"true\" isVisible=\"true\">"));
    return text;
}

// A card of the store's "User template" group, in one of its folders.
inline bool storeCard(const QString &name, const QByteArray &content, const QString &folder = QStringLiteral("U1"))
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    return cards->insertCard(name, folders->folderByName(QStringLiteral("User template")),
                             folders->folderByName(folder), content, 0);
}

// Every .plx file below a directory, by file name.
inline QStringList plxFilesBelow(const QString &dir)
{
    QStringList names;
    QDirIterator it(dir, {QStringLiteral("*.plx")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    return names;
}

} // namespace lifecycle

class CardLifecycleFixture
{
public:
    // Once per test binary: the temporary application directory and its store.
    bool setUpStore()
    {
        qRegisterMetaType<Save_Dlg_Choices>("Save_Dlg_Choices");
        qRegisterMetaType<EDIT_DLG_DATA>("EDIT_DLG_DATA");
        qRegisterMetaType<GenerateCardInfo>("GenerateCardInfo");
        initCardLifecycleResources();
        initKitResources();
        installPrintPagePanels();
        if (!m_fx.setUp())
            return false;
        AppEnvironment::setAppDirPath(m_fx.dir->path());
        // The template groups' roles, as start-up takes them from the store.
        assignTemplateFolderRoles({QStringLiteral("User template"), QStringLiteral("系统模板")});
        return reseedStore();
    }

    // The seeded folders and cards again, whatever a test changed.
    bool reseedStore()
    {
        // The last test's background jobs finish with the store first.
        QThreadPool::globalInstance()->waitForDone();
        m_fx.sqlite3(QStringLiteral("DROP TABLE IF EXISTS card_detail; DROP TABLE IF EXISTS base_dictionary;"));
        if (!seedCardStore())
            return false;
        // Every stored card holds a real document written by the card
        // writer, bound to no database.
        m_fx.sqlite3(QStringLiteral("UPDATE card_detail SET card_content = replace(CAST(readfile('%1') AS TEXT), "
                                    "'<DB_Name>clients.db</DB_Name>', '<DB_Name></DB_Name>');")
                         .arg(QStringLiteral(GOLDEN_CARD)));
        return m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_content LIKE "
                                           "'%PlaquetteDoc%';"))
            == QStringLiteral("5");
    }

    void tearDownStore()
    {
        QThreadPool::globalInstance()->waitForDone();
        m_fx.tearDown();
    }

    bool openWidget()
    {
        DialogAnswers::clear();
        m_widget = std::make_unique<MainWidget>();
        m_widget->resize(1600, 1000);
        m_widget->show();
        return QTest::qWaitForWindowExposed(m_widget.get()) && laidOut();
    }

    // The window has its lasting layout: the navigation bar's width
    // animation, which moves every page's frame while it runs (the bar opens
    // with one), has ended, and the layouts it asked for are done; with a
    // card, its scene follows its frame's width.
    bool laidOut(WorkSpace *space = nullptr) const
    {
        const QPropertyAnimation *animation = m_widget->navigationBar()->widthAnimation();
        return QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                if (animation->state() != QAbstractAnimation::Stopped)
                    return false;
                if (!space)
                    return true;
                const QSizeF face = space->faceSize();
                const int k = WorkSpace::unitsPerMm(space->width(), face, space->mode());
                return space->cardType()->frontCanvas()->sceneRect().size()
                    == QSizeF(face.width() * k, face.height() * k);
            },
            30000);
    }

    void closeWidget()
    {
        // Whatever a test left open goes unsaved.
        DialogAnswers::clear();
        for (const QString &card : designBar()->cardNames()) {
            DialogAnswers::queue(int(DontSave_Choice));
            closeDesign(card);
            DialogAnswers::clear();
        }
        for (const QString &card : printBar()->cardNames()) {
            DialogAnswers::queue(int(DontSave_Choice));
            QMetaObject::invokeMethod(channel(), "onPrintTabClose", Qt::DirectConnection,
                                      Q_ARG(QString, card));
            DialogAnswers::clear();
        }
        m_widget.reset();
        DialogAnswers::clear();
    }

    EventChannel *channel() const { return m_widget->eventChannel(); }
    ParentTabBar *designBar() const { return m_widget->designTabBar(); }
    ParentTabBar *printBar() const { return m_widget->printTabBar(); }
    CardWorkSpace *designSpace() const { return m_widget->cardManagementPage()->cardWorkSpace(); }
    CardWorkSpace *printSpace() const { return m_widget->printPage()->cardWorkSpace(); }
    PrinterProcess *printer() const { return qobject_cast<PrinterProcess *>(printSpace()->printerProcess()); }
    PickupCard *designList() const { return m_widget->cardManagementPage()->pickupCard(); }
    PickupCard *printList() const { return m_widget->printPage()->pickupCard(); }
    WorkSpace *designCard(const QString &key) const
    {
        CardWidget *w = designSpace()->findCard(key);
        return w ? w->designWorkSpace() : nullptr;
    }

    void request(const QString &temp, const QString &folder, const QString &card, int option)
    {
        QMetaObject::invokeMethod(channel(), "onCardRequested", Qt::DirectConnection, Q_ARG(QString, temp),
                                  Q_ARG(QString, folder), Q_ARG(QString, card), Q_ARG(int, option));
        // A stored card opens on the design page over a few turns of the
        // event loop: the test goes on once it is open, or has failed.
        waitForOpenings();
    }
    bool waitForOpenings()
    {
        return QTest::qWaitFor([&] { return !channel()->isOpeningDesignCard(); }, 30000);
    }
    Save_Dlg_Choices closeDesign(const QString &card)
    {
        Save_Dlg_Choices answer = Cancel_Choice;
        QMetaObject::invokeMethod(channel(), "onDesignTabClose", Qt::DirectConnection,
                                  Q_RETURN_ARG(Save_Dlg_Choices, answer), Q_ARG(QString, card));
        return answer;
    }
    void dispatch(int code)
    {
        QMetaObject::invokeMethod(channel(), "onToolBarToggled", Qt::DirectConnection,
                                  Q_ARG(MENU_SIGNAL_TYPE, MENU_SIGNAL_TYPE(code)));
        waitForOpenings();
    }
    void navigate(const QString &key)
    {
        m_widget->navigationBar()->setCurrentNavigation(key);
        QMetaObject::invokeMethod(channel(), "onNavigationTextChanged", Qt::DirectConnection, Q_ARG(QString, key));
    }

    // A real card file written by the card writer from a stored card.
    QString writeCardFile(const QString &storeCard, const QString &fileName)
    {
        request(QStringLiteral("User template"), QStringLiteral("U1"), storeCard, 2);
        WorkSpace *space = designCard(storeCard);
        if (!space)
            return QString();
        const QString path = m_fx.dir->filePath(fileName);
        space->setFilePath(path);
        const bool ok = space->saveCardToFile();
        closeDesign(storeCard);
        return ok ? path : QString();
    }

    // The folder page of a list's group once its tiles are in; the list's
    // page is shown first so that the group builds its pages.
    CardFolder *loadedFolder(PickupCard *list, const QString &temp, const QString &folder)
    {
        navigate(list == designList() ? QStringLiteral("Create_Card") : QStringLiteral("Print_Card"));
        FolderTabWidget *tabs = list->folderTabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == temp)
                tabs->setCurrentIndex(i);
        TempFolderWidget *group = tabs->tempFolderWidgetByName(temp);
        if (!group)
            return nullptr;
        if (!QTest::qWaitFor([&] { return group->isLoaded(); }, 30000))
            return nullptr;
        CardFolder *page = group->folderByName(folder);
        if (!page)
            return nullptr;
        group->setCurrentFolder(page);
        if (!QTest::qWaitFor([&] { return page->loadTimerId() == 0; }, 30000))
            return nullptr;
        return page;
    }

    // Checks a card's tile in the design list's current folder.
    Card *checkTile(const QString &temp, const QString &folder, const QString &card)
    {
        CardFolder *page = loadedFolder(designList(), temp, folder);
        Card *tile = page ? page->findCard(card) : nullptr;
        if (tile) {
            // A click, as the user selects it: the list takes it as its current card.
            tile->setChecked(false);
            tile->click();
        }
        return tile;
    }

    QString store(const QString &sql) const { return m_fx.sqlite3(sql); }
    QString folderOfCard(const QString &card) const
    {
        return store(QStringLiteral("SELECT f.dict_item_name FROM card_detail c JOIN base_dictionary f "
                                    "ON f.id = c.secondary_folder_id WHERE c.card_name = '%1';")
                         .arg(card));
    }

    LocalStoreFixture m_fx;
    std::unique_ptr<MainWidget> m_widget;
};
