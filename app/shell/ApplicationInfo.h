#pragma once

#include <QObject>
#include <QString>

// The program's identity. Static only; empty (revision 0) until
// initialize() has run after the translators are installed.
class ApplicationInfo : public QObject
{
    Q_OBJECT
public:
    ApplicationInfo() = delete;

    static void initialize();

    static QString applicationName();
    static QString applicationVersion();
    static QString organizationName();
    // Organisation, "-", application name, "-", version.
    static QString productIdentifier();
    static int documentRevision();

private:
    static QString s_applicationName;
    static QString s_applicationVersion;
    static QString s_organizationName;
    static int s_documentRevision;
};
