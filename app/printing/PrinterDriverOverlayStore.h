#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QSettings;

// The hand-over of a job's overlay bitmaps to the card printer's driver: one
// registry key per printer and job, holding the job's bitmap directory and
// one value per bitmap. Opened per page on the print worker thread.
class PrinterDriverOverlayStore
{
public:
    // Opens the key of the printer and job and writes "Overlayer_Dir".
    PrinterDriverOverlayStore(const QString& printerName, const QString& docName);
    // Writes what is still pending.
    ~PrinterDriverOverlayStore();

    PrinterDriverOverlayStore(const PrinterDriverOverlayStore&) = delete;
    PrinterDriverOverlayStore& operator=(const PrinterDriverOverlayStore&) = delete;

    // One bitmap's value "<page>_<letter>_<number>" with its path, synced at once.
    void setPageOverlay(int page, const QString& letter, int number, const QString& bitmapPath);

    // The registry key of a printer's job (machine-wide with administrator
    // rights, else the user's), and the root the purge walks.
    static QString keyPath(const QString& printerName, const QString& docName);
    static QString rootPath();
    // The job's bitmap directory: the overlay directory and the job name,
    // without a trailing separator.
    static QString jobDirectory(const QString& docName);
    // A path in the form the driver reads: every "/" as "\".
    static QString driverPath(const QString& path);

    // Creates dir with its missing parents, private to this user (0700).
    // False when a directory below the temporary directory on the way is a
    // link, not a directory, or another user's.
    static bool makePrivateDirectory(const QString& dir);

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_printerName;
    QString m_docName;
};

// Removes, at start-up, the hand-over keys of jobs stamped more than two
// calendar days before now, with their bitmap directories. Names without a
// readable stamp stay.
void cleanupDriverOverlayKeys(const QDateTime& now = QDateTime::currentDateTime());
