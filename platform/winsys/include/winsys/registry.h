#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace winsys {

// Registry stand-in: each root key is an INI file in the user's
// configuration directory; the key path below the root becomes the
// QSettings group, so values keep the same names and nesting.
class RegistryStore
{
public:
    // nativePath like "HKEY_CURRENT_USER\\PL\\printer\\PL_Data" (backslashes
    // or slashes). Returns the settings positioned in that key's group, or
    // null for an unknown root.
    static std::unique_ptr<QSettings> open(const QString &nativePath);

    // The INI file that holds a root key ("HKEY_CURRENT_USER",
    // "HKEY_LOCAL_MACHINE" or their short forms); empty for others.
    static QString rootFile(const QString &root);

    // Overrides the directory of the root files (tests); empty restores the
    // user's configuration directory.
    static void setBaseDirectory(const QString &dir);
    static QString baseDirectory();
};

} // namespace winsys
