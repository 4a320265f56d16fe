// Entry of the Plaquette program: single instance, start-up values, local
// database and settings, look and language, main window, event loop and the
// ordered shut-down.

#include "shell/AppEnvironment.h"
#include "shell/ApplicationInfo.h"
#include "shell/HandOver.h"
#include "shell/MainWindow.h"
#include "shell/StartUp.h"
#include "shell/UiLanguage.h"

#include "common/settings/ConfigParser.h"
#include "common/style/KitResources.h"
#include "common/tools/Tools.h"
#include "database/local/FolderService.h"
#include "documents/FileDataStreamHandle.h"
#include "encoding/printer/MagneticService.h"
#include "encoding/printer/PrinterSDKService.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "printing/PrintPagePanels.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "properties/sources/CropWidget.h"

#include "pavo/LenConverter.h"

#include "winsys/admin.h"
#include "winsys/sessionend.h"
#include "winsys/singleinstance.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QThreadPool>

#include <memory>

#include <unistd.h>

static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
    initKitResources();
}

int main(int argc, char *argv[])
{
    // Only takes effect before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    initShellResources();
    installPrintPagePanels();

    // A restarting instance (the language dialog) waits for the old one to go.
    QThread::msleep(1000);

    winsys::InstanceLock instanceLock(QString::fromLatin1(kInstanceLockName));
    if (instanceLock.tryAcquire() == winsys::InstanceLock::Result::HeldElsewhere) {
        if (argc == 2) {
            const QString path = QString::fromLocal8Bit(argv[1]);
            if (writeOpenFileHandOver(path))
                forwardOpenFileToRunningInstance(path);
        }
        return 0;
    }

    // The data files are found through the application directory, so it is
    // known before language.dat is read.
    AppEnvironment::setAppDirPath(QCoreApplication::applicationDirPath());
    // The printer driver reads the overlay pictures from here: a folder of
    // this user's own, since any user could make a shared name in /tmp first.
    AppEnvironment::setOverlayDirPath(QDir::tempPath()
                                      + QStringLiteral("/Plaquette-%1/Overlayers/").arg(::getuid()));
    readLanguageIndex();

    auto *splash = new QSplashScreen(QPixmap(splashImagePath(AppEnvironment::languageIndex())),
                                     Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    splash->setFixedSize(LenConverter::iniRemToPxSz(480, 332));

    AppEnvironment::setRunningAsAdministrator(winsys::isRunningAsAdministrator());
    // Every face crops through the program's dialog, on either page.
    ObjManage::setDefaultCropDialog(CropWidget::factory());

    const QString databaseError = Tools::openLocalDatabase();
    if (!databaseError.isEmpty())
        qDebug() << ":数据库连接错误";

    auto *configParser = new ConfigParser(nullptr);

    if (!databaseError.isEmpty()) {
        splash->finish(nullptr);
        delete splash;
        const int language = AppEnvironment::languageIndex();
        QMessageBox::warning(nullptr, dataReadingErrorTitle(language), dataReadingErrorText(language),
                             QMessageBox::Ok);
        Tools::closeLocalDatabase();
        delete configParser;
        return 0;
    }

    if (takeTemplateFolderNamesFromDelivery(configParser->isRunFirstTime()))
        configParser->setRunFirstTime(false);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        AppEnvironment::setAvailableGeometry(screen->availableGeometry());

    LenConverter::initRem();
    installApplicationFontAndStyle();
    applyUiLanguage(&app);
    // Both job services live on the GUI thread, so their completions reach
    // the pages whichever thread asks first.
    PrinterSDKService::instance();
    MagneticService::instance();
    ApplicationInfo::initialize();
    Tools::loadTemplateFolderNamesFromStore(&topLevelFolderNames);
    assignTemplateFolderRoles(Tools::templateFolderNames());
    initLayerTypeLetters();
    // Driver hand-over of jobs more than two days old, before any job runs;
    // a start that ends at the database leaves it alone.
    cleanupDriverOverlayKeys();

    // A desktop ends the session with a signal; close the window the normal way.
    // Heard from before the delivery on: an end that comes while the delivery
    // is taken in stops it, and the program ends without a window. Set up
    // before the hand-over listens, so an instance that can be found also
    // ends cleanly.
    winsys::SessionEndNotifier sessionEnd;
    bool sessionEnded = false;
    MainWindow *mainWindow = nullptr;
    QObject::connect(&sessionEnd, &winsys::SessionEndNotifier::endRequested, &app, [&mainWindow, &sessionEnded] {
        if (!mainWindow) {
            // Every event loop ends, the delivery's wait among them.
            sessionEnded = true;
            QCoreApplication::quit();
            return;
        }
        // A message box still open (the one after a handed-over card, say)
        // must not hold the end of the session.
        for (int i = 0; i < 8; ++i) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == mainWindow)
                break;
            modal->close();
        }
        // Queued: the signal may come before the event loop runs.
        if (mainWindow->close()) {
            sessionEnded = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    });
    {
        // Every start: the store's tables, and a template delivery if one came.
        FileDataStreamHandle cardStore;
        cardStore.initializeCardStore();
    }
    if (sessionEnded) {
        splash->finish(nullptr);
        delete splash;
        QThreadPool::globalInstance()->waitForDone();
        delete configParser;
        Tools::closeLocalDatabase();
        return 0;
    }

    splash->show();
    QCoreApplication::processEvents();
    mainWindow = new MainWindow(nullptr);
    mainWindow->show();
    splash->finish(mainWindow);
    delete splash;

    // Starts listening only now: a hand-over sent before the window exists
    // finds no receiver and is dropped, as a message to no window would be.
    winsys::HandOverServer handOverServer;
    if (instanceLock.isHeld()) {
        handOverServer.listen(QString::fromLatin1(kHandOverMessageName));
        QObject::connect(&handOverServer, &winsys::HandOverServer::messageReceived, mainWindow,
                         &MainWindow::onHandOverMessage);
    }

    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        if (QFile::exists(path) && writeOpenFileHandOver(path))
            mainWindow->activateAndOpenHandedOverFile();
    }

    // The session may have ended while the argument's card was opening.
    const int result = sessionEnded ? 0 : app.exec();

    instanceLock.release();
    delete mainWindow; // writes the settings back
    mainWindow = nullptr;
    // The pages asked their jobs to stop; each ends at its next step, before
    // the store they read is closed, which happens here and only here.
    QThreadPool::globalInstance()->waitForDone();
    delete configParser;
    Tools::closeLocalDatabase();
    return result;
}
