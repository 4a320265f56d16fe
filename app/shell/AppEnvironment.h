#pragma once

#include <QRect>
#include <QString>

class QWindow;

// Program-wide start-up values, written once while the program starts and
// only read afterwards. The application directory, the overlay directory and
// the language index and the administrator flag live in Tools; these accessors read and write them
// there so the program has one copy of each.
class AppEnvironment
{
public:
    AppEnvironment() = delete;

    // Base of every data file (language.dat, Sconfig.ini, PLDB.ac1,
    // translations/, typefaces/, Templates/, library/, logs).
    static QString appDirPath();
    static void setAppDirPath(const QString &path);

    // QDir::tempPath() + "/Plaquette-<uid>/Overlayers/"; not created here.
    static QString overlayDirPath();
    static void setOverlayDirPath(const QString &path);

    static bool runningAsAdministrator();
    static void setRunningAsAdministrator(bool on);

    // -1 unreadable language.dat, 1 Chinese, 2 Japanese, 3 German, 4 French,
    // 5 Spanish; 0 and every other value mean English.
    static int languageIndex();
    static void setLanguageIndex(int index);

    // Work area of the default screen, taken once at start-up.
    static QRect availableGeometry();
    static void setAvailableGeometry(const QRect &rect);

    static QWindow *mainWindowHandle();
    static void setMainWindowHandle(QWindow *window);

private:
    static QRect s_availableGeometry;
    static QWindow *s_mainWindowHandle;
};
