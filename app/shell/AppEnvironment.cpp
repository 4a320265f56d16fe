#include "shell/AppEnvironment.h"

#include "common/tools/Tools.h"

QRect AppEnvironment::s_availableGeometry;
QWindow *AppEnvironment::s_mainWindowHandle = nullptr;

QString AppEnvironment::appDirPath() { return Tools::applicationDirectory; }
void AppEnvironment::setAppDirPath(const QString &path) { Tools::applicationDirectory = path; }

QString AppEnvironment::overlayDirPath() { return Tools::overlayDirectory; }
void AppEnvironment::setOverlayDirPath(const QString &path) { Tools::overlayDirectory = path; }

bool AppEnvironment::runningAsAdministrator() { return Tools::runningAsAdministrator; }
void AppEnvironment::setRunningAsAdministrator(bool on) { Tools::runningAsAdministrator = on; }

int AppEnvironment::languageIndex() { return Tools::languageIndex; }
void AppEnvironment::setLanguageIndex(int index) { Tools::languageIndex = index; }

QRect AppEnvironment::availableGeometry() { return s_availableGeometry; }
void AppEnvironment::setAvailableGeometry(const QRect &rect) { s_availableGeometry = rect; }

QWindow *AppEnvironment::mainWindowHandle() { return s_mainWindowHandle; }
void AppEnvironment::setMainWindowHandle(QWindow *window) { s_mainWindowHandle = window; }
