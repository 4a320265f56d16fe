#include "shell/ApplicationInfo.h"

QString ApplicationInfo::s_applicationName;
QString ApplicationInfo::s_applicationVersion;
QString ApplicationInfo::s_organizationName;
int ApplicationInfo::s_documentRevision = 0;

void ApplicationInfo::initialize()
{
    s_applicationName = QObject::tr("Plaquette");
    s_applicationVersion = QStringLiteral("20.00.01.00");
    s_organizationName = QStringLiteral("Vortan");
    s_documentRevision = 5;
}

QString ApplicationInfo::applicationName() { return s_applicationName; }
QString ApplicationInfo::applicationVersion() { return s_applicationVersion; }
QString ApplicationInfo::organizationName() { return s_organizationName; }
int ApplicationInfo::documentRevision() { return s_documentRevision; }

QString ApplicationInfo::productIdentifier()
{
    return s_organizationName + QLatin1Char('-') + s_applicationName + QLatin1Char('-') + s_applicationVersion;
}
