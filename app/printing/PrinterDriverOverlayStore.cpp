/*
 * Hands the bitmap paths of a print job to the driver through the registry, and clears old jobs
 * away at start-up. The key and the bitmap directory both take their name from the job, so
 * cleanupDriverOverlayKeys can find the directory from the key alone. It reads the job's age from
 * the stamp that PrinterProcess::prepareJob puts at the end of the name. Writer and purge both
 * start from rootPath, so Tools::runningAsAdministrator has to be settled before either runs.
 */
#include "printing/PrinterDriverOverlayStore.h"

#include "common/tools/Tools.h"

#include "winsys/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kMachineRoot[] = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers";
const char kUserRoot[] = "HKEY_CURRENT_USER\\PL";

// lstat looks at the entry itself, so a link to a directory is refused even when its target would
// pass. A missing path is refused too.
bool isOwnRealDirectory(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) && st.st_uid == ::geteuid();
}

// A job directory name as the purge may remove it: one plain name.
bool isPlainName(const QString& name)
{
    // An empty name or "." would point at the overlay root itself and ".." at its parent, and the
    // removal is recursive.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

void removeJobDirectory(const QString& name)
{
    const QString root = QDir::cleanPath(Tools::overlayDirectory);
    if (root.isEmpty() || !isPlainName(name) || !PrinterDriverOverlayStore::makePrivateDirectory(root))
        return;
    const QString path = root + QLatin1Char('/') + name;
    const QFileInfo info(path);
    // Tested before isDir(), which follows links and would also be true for a link to a directory.
    if (info.isSymLink()) {
        // Only the link goes; removing recursively through it would empty its target.
        QFile::remove(path);
    } else if (info.isDir()) {
        QDir(path).removeRecursively();
    }
}

} // namespace

PrinterDriverOverlayStore::PrinterDriverOverlayStore(const QString& printerName, const QString& docName)
    : m_settings(winsys::RegistryStore::open(keyPath(printerName, docName)))
    , m_printerName(printerName)
    , m_docName(docName)
{
    if (m_settings)
        m_settings->setValue(QStringLiteral("Overlayer_Dir"), driverPath(jobDirectory(docName)));
}

PrinterDriverOverlayStore::~PrinterDriverOverlayStore()
{
    if (m_settings)
        m_settings->sync();
}

void PrinterDriverOverlayStore::setPageOverlay(int page, const QString& letter, int number, const QString& bitmapPath)
{
    if (!m_settings)
        return;
    m_settings->setValue(QStringLiteral("%1_%2_%3").arg(page).arg(letter).arg(number), driverPath(bitmapPath));
    m_settings->sync();
}

QString PrinterDriverOverlayStore::rootPath()
{
    // The start-up's answer, the same for the writer and the purge.
    return QString::fromLatin1(Tools::runningAsAdministrator ? kMachineRoot : kUserRoot);
}

QString PrinterDriverOverlayStore::keyPath(const QString& printerName, const QString& docName)
{
    // A "\" separates the key's groups; inside a name it would open one.
    QString printer = printerName;
    QString doc = docName;
    printer.replace(QLatin1Char('\\'), QLatin1Char('_'));
    doc.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // The three-string arg() fills all places in one pass, so a "%2" inside a printer name stays
    // as it is.
    return QStringLiteral("%1\\%2\\PL_Data\\%3").arg(rootPath(), printer, doc);
}

QString PrinterDriverOverlayStore::jobDirectory(const QString& docName)
{
    QString dir = Tools::overlayDirectory;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + docName;
}

QString PrinterDriverOverlayStore::driverPath(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return text;
}

bool PrinterDriverOverlayStore::makePrivateDirectory(const QString& dir)
{
    const QString clean = QDir::cleanPath(dir);
    const QString temp = QDir::cleanPath(QDir::tempPath());
    if (clean.isEmpty())
        return false;
    if (!clean.startsWith(temp + QLatin1Char('/'))) {
        // Outside the shared temporary directory only the last step is ours.
        if (!QFileInfo(clean).exists())
            QDir().mkpath(clean);
        return isOwnRealDirectory(clean);
    }
    QString current = temp;
    // Each level is created and checked before the next is made inside it: for "a/b" below the
    // temporary directory, first a, then a/b.
    for (const QString& part : clean.mid(temp.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        // EEXIST only says that the name is taken; the check below decides whether what holds it
        // is acceptable.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (!isOwnRealDirectory(current))
            return false;
    }
    return true;
}

void cleanupDriverOverlayKeys(const QDateTime& now)
{
    std::unique_ptr<QSettings> root = winsys::RegistryStore::open(PrinterDriverOverlayStore::rootPath());
    if (!root)
        return;
    for (const QString& printer : root->childGroups()) {
        root->beginGroup(printer);
        root->beginGroup(QStringLiteral("PL_Data"));
        for (const QString& job : root->childGroups()) {
            // "my_card_" plus a stamp gives the stamp, however many "_" the file name has.
            // KeepEmptyParts leaves at least one part, so last() is valid for any name.
            const QString stamp = job.split(QLatin1Char('_'), Qt::KeepEmptyParts).last();
            const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddhhmmss"));
            // An unreadable stamp gives an invalid time and 0 days: the job stays.
            if (when.daysTo(now) > 2) {
                // The directory goes before the key, whose name is the only pointer to it: a purge
                // cut short in between finds the job again next time.
                removeJobDirectory(job);
                root->remove(job);
            }
        }
        // One endGroup() for each beginGroup(), or the next printer would be looked up below this
        // one.
        root->endGroup();
        root->endGroup();
    }
    root->sync();
}
