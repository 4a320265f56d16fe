#pragma once

#include "database/local/BaseDictionaryRecord.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class CardType;
class CardFileHandleRunnable;
class RunnablePrototype;
class FolderCardCache;

// The file questions the launcher asks; tests put answers of their own in.
class FileDialogProvider
{
public:
    virtual ~FileDialogProvider() = default;
    virtual QStringList openFileNames(const QString &caption, const QString &directory, const QString &filter);
    virtual QString saveFileName(const QString &caption, const QString &proposed, const QString &filter);
    virtual QString existingDirectory(const QString &caption, const QString &directory);
};

// A stored card's document as readStoredCard reads it off the GUI thread,
// for applyCardDocument to put into a card on the GUI thread.
struct CardDocumentRead
{
    // There and whole: applyCardDocument is worth its time.
    bool ok = false;
    bool landscape = true;
    QList<QPair<int, int>> layers;
    QByteArray bytes;
};

// The GUI-side entry to every card file operation: asks for a file or a
// directory where one is needed, runs one card file job behind a wait
// dialog and says whether it succeeded. It shows no message itself: the
// callers report a failure in their own words, with failureReason() as its
// detail where the job gave one. Destroying it asks its folder list
// jobs to stop and does not wait for them: a job not yet started is taken
// back, a running one ends at its next card and keeps the cache it fills.
class FileDataStreamHandle : public QObject
{
    Q_OBJECT

public:
    explicit FileDataStreamHandle(QObject *parent = nullptr);
    ~FileDataStreamHandle() override;

    void setDialogProvider(std::unique_ptr<FileDialogProvider> provider);

    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const { return m_filePath; }
    // Why the last job run here failed, in the user's language; empty when
    // it succeeded, was stopped or gave no reason.
    QString failureReason() const { return m_failureReason; }

    QStringList selectImportFiles();
    bool importCard(const QString &homeFolderName, const QString &folderName, const QString &cardName,
                    const int &choice);
    bool exportCards(const QStringList &cardNames);
    bool exportFolder(const QString &folderTypeCode);
    // The stored card of that name read and checked through; any thread
    // (the store calls use the calling thread's connection).
    static CardDocumentRead readStoredCard(const QString &name);
    // Puts the objects of a document read by readStoredCard into the card's
    // faces, as loadCard does; false when it does not read. GUI thread.
    static bool applyCardDocument(const CardDocumentRead &read, const QString &name, CardType *card);
    // Puts every object read into its face's scene in paint mode 0.
    bool loadCard(const QString &nameOrPath, CardType *card, const bool &fromStore);
    bool saveCardToStore(const QString &cardName, const QString &homeFolderName, const QString &folderName,
                         CardType *card);
    bool saveCardToFile(const QString &filePath, CardType *card);
    // Returns as soon as the job is on the pool; the pages poll the cache,
    // which the job keeps alive while it runs. Previews are decoded to fit
    // previewBox (not valid: as stored).
    void loadFolderCards(const int &pageKind, const QList<BaseDictionaryRecord> &folders,
                         const std::shared_ptr<FolderCardCache> &cache, const QSize &previewBox = QSize());
    // The card store's tables and a template delivery, behind the dialog;
    // the delivered files that could not be read are shown and returned.
    // Stopped (the dialog closed, or the program quits), it stores the
    // templates it has read so far and leaves the rest for the next start.
    QStringList initializeCardStore();

    // The folder the dialogs start in: the desktop, else the home directory.
    static QString startDirectory();

private:
    // Runs the job behind a wait dialog, which owns and deletes it; returns
    // once the job has ended. stopped says whether it was stopped early.
    bool run(RunnablePrototype *job, bool *stopped = nullptr);

    QString m_filePath;
    QString m_failureReason;
    std::unique_ptr<FileDialogProvider> m_dialogs;
    // Folder list jobs started here and not yet handed back; owned.
    QList<CardFileHandleRunnable *> m_folderJobs;
};
