/*
 * Wraps each card request in a CardFileHandleRunnable, fills it through its setters and hands it
 * to run(), which puts it on the global thread pool and holds the caller behind a wait dialog
 * until it ends. Folder lists take another path: loadFolderCards() starts the job without a dialog
 * and keeps it in m_folderJobs, to be freed by a later call or by the destructor. A stored card
 * can also be loaded in two halves, readStoredCard() without a card object and applyCardDocument()
 * with one.
 */
#include "documents/FileDataStreamHandle.h"

#include "documents/CardDocumentHeader.h"
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardXmlSerializer.h"
#include "documents/ReadSaveCardsIntializeRunnable.h"
#include "documents/WaitProgressDlg.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QThreadPool>

QStringList FileDialogProvider::openFileNames(const QString &caption, const QString &directory,
                                              const QString &filter)
{
    return QFileDialog::getOpenFileNames(nullptr, caption, directory, filter);
}

QString FileDialogProvider::saveFileName(const QString &caption, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
}

QString FileDialogProvider::existingDirectory(const QString &caption, const QString &directory)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, directory, QFileDialog::ShowDirsOnly);
}

FileDataStreamHandle::FileDataStreamHandle(QObject *parent)
    : QObject(parent), m_dialogs(std::make_unique<FileDialogProvider>())
{
}

FileDataStreamHandle::~FileDataStreamHandle()
{
    // Whoever closes the page or quits must not wait for a whole folder list;
    // the job only reads the store, so stopping it early loses nothing.
    for (CardFileHandleRunnable *job : qAsConst(m_folderJobs)) {
        // The request comes first, so a job that a pool thread already runs can see it. tryTake()
        // succeeds only for a job still waiting in the queue, and then nobody else uses it and it
        // can be deleted here; any other job goes to dispose().
        job->requestCancel();
        if (QThreadPool::globalInstance()->tryTake(job))
            delete job;
        else
            RunnablePrototype::dispose(job);
    }
}

void FileDataStreamHandle::setDialogProvider(std::unique_ptr<FileDialogProvider> provider)
{
    // A null provider brings the default dialogs back, so m_dialogs is never null and the methods
    // below use it unchecked.
    m_dialogs = provider ? std::move(provider) : std::make_unique<FileDialogProvider>();
}

QString FileDataStreamHandle::startDirectory()
{
    const QString desktop = Tools::writableLocation();
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

bool FileDataStreamHandle::run(RunnablePrototype *job, bool *stopped)
{
    // Cleared before each job, so a success or a stop does not leave the reason of an earlier
    // failure behind.
    m_failureReason.clear();
    WaitProgressDlg dialog(job);
    QThreadPool::globalInstance()->start(job, 0);
    const int outcome = dialog.exec();
    if (stopped)
        *stopped = outcome == RunnableWaitDialogPrototype::Cancelled;
    // The dialog deletes the job: its scene work and its reason are done
    // and read while it lives.
    auto *fileJob = dynamic_cast<CardFileHandleRunnable *>(job);
    if (outcome == RunnableWaitDialogPrototype::Cancelled) {
        // Stopped, or the program quits: nothing read is applied and nothing
        // is said. A write that ran to its end anyway is whole.
        if (!fileJob || !job->isFinished() || job->isCancelled() || job->isFailed())
            return false;
        // Only exports and saves can succeed here, because their result is already written. A load
        // or an import gives false even when its job ran through: this branch does not call
        // finishOnGuiThread().
        const int mode = fileJob->mode();
        return mode == CardFileHandleRunnable::ExportCards || mode == CardFileHandleRunnable::ExportFolders
            || mode == CardFileHandleRunnable::SaveToStore || mode == CardFileHandleRunnable::SaveToFile;
    }
    bool ok = outcome == RunnableWaitDialogPrototype::Finished;
    // The call stands left of &&, so it runs even when the outcome was already a failure; with the
    // operands swapped it would then be skipped. Both must hold for success.
    if (fileJob)
        ok = fileJob->finishOnGuiThread() && ok;
    // Read after finishOnGuiThread(), so a reason set in that step is picked up as well.
    if (!ok && fileJob)
        m_failureReason = fileJob->errorText();
    return ok;
}

QStringList FileDataStreamHandle::selectImportFiles()
{
    return m_dialogs->openFileNames(tr("Import Card"), startDirectory(), tr("Cards File(*.plx *.pl)"));
}

// Imports the file last given to setFilePath(). selectImportFiles() returns its paths without
// storing them, so a caller with several files sets the path before each call.
bool FileDataStreamHandle::importCard(const QString &homeFolderName, const QString &folderName,
                                      const QString &cardName, const int &choice)
{
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::ImportFile, cardName, nullptr, m_filePath,
                                           homeFolderName, folderName);
    job->setChoice(choice);
    return run(job);
}

// One card asks for a file name, several ask for a directory and keep their card names as file
// names. An empty list asks nothing and still runs a job, with no names and no directory. A
// dismissed dialog returns false before a job is made.
bool FileDataStreamHandle::exportCards(const QStringList &cardNames)
{
    QString directory;
    QStringList fileNames;
    if (cardNames.size() == 1) {
        const QString answer = m_dialogs->saveFileName(
            tr("Export Card"), startDirectory() + QLatin1Char('/') + cardNames.first() + QLatin1String(".plx"),
            tr("Card File(*.plx)"));
        if (answer.isEmpty())
            return false;
        // The answer is split into a name without extension and its directory: /home/a/Tag.plx
        // gives Tag and /home/a. The single case thus hands the job the same kind of data as the
        // case with several cards.
        fileNames << QFileInfo(answer).baseName();
        directory = QFileInfo(answer).path();
    } else if (cardNames.size() > 1) {
        directory = m_dialogs->existingDirectory(tr("Select a Directory"), startDirectory());
        if (directory.isEmpty())
            return false;
        fileNames = cardNames;
    }
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::ExportCards, QString(), nullptr, QString(),
                                           QString(), QString());
    job->setDirectory(directory);
    job->setCardNames(cardNames);
    job->setFileNames(fileNames);
    return run(job);
}

bool FileDataStreamHandle::exportFolder(const QString &folderTypeCode)
{
    const QString directory = m_dialogs->existingDirectory(tr("Select a Directory"), startDirectory());
    if (directory.isEmpty())
        return false;
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::ExportFolders, QString(), nullptr, QString(),
                                           QString(), QString());
    job->setDirectory(directory);
    job->setFolderTypeCode(folderTypeCode);
    return run(job);
}

namespace {
// Every face and layer of the card, front and back.
QList<Canvas *> facesOf(CardType *card)
{
    // Entries can be null, so users of the list check each one. With two overlayer ids it holds
    // six: front, back, then a front and back pair per id.
    QList<Canvas *> faces{card->frontCanvas(), card->backCanvas()};
    for (int i = 0; i < card->overlayerIds().size(); ++i)
        faces << card->frontOverlayer(i) << card->backOverlayer(i);
    return faces;
}

void showInScenes(CardType *card)
{
    for (Canvas *face : facesOf(card)) {
        if (!face)
            continue;
        face->objManage()->addAllItemsToScene();
        face->objManage()->setPaintMode(0);
    }
}
} // namespace

CardDocumentRead FileDataStreamHandle::readStoredCard(const QString &name)
{
    // ok stays false on each early return, and the other fields may be filled by then, even when
    // checkDocument() refuses the document. Test ok before using any of them.
    CardDocumentRead read;
    CardXmlSerializer serializer(nullptr, false, DatabaseInfo(), QString(), name, QString(), QString(),
                                 CardXmlSerializer::RenderedPreviews);
    if (!serializer.documentBytes(true, &read.bytes))
        return read;
    QBuffer buffer(&read.bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return read;
    read.landscape = CardDocumentHeader::isLandscape(&buffer);
    // Each pass reads from the start of the document, so the buffer is rewound between them;
    // without this the next pass would begin where the last one stopped.
    buffer.seek(0);
    read.layers = CardDocumentHeader::layerPairs(&buffer);
    buffer.seek(0);
    read.ok = serializer.checkDocument(&buffer);
    return read;
}

bool FileDataStreamHandle::applyCardDocument(const CardDocumentRead &read, const QString &name, CardType *card)
{
    if (!card || !read.ok)
        return false;
    CardXmlSerializer serializer(card, card->isDbBound(), DatabaseInfo(), QString(), name, QString(), QString(),
                                 CardXmlSerializer::RenderedPreviews);
    // QBuffer wants a pointer to a non-const array while read is const. The copy shares its data
    // with read.bytes, so it costs little.
    QByteArray bytes = read.bytes;
    QBuffer buffer(&bytes);
    // When the document does not read, the method leaves before showInScenes().
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text) || !serializer.readDocument(&buffer))
        return false;
    showInScenes(card);
    return true;
}

// nameOrPath fills either the name or the path of the job, and the other stays empty. The card
// must not be null: after a successful run showInScenes() uses it unchecked. A stopped load
// returns false and puts nothing into the scenes.
bool FileDataStreamHandle::loadCard(const QString &nameOrPath, CardType *card, const bool &fromStore)
{
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::LoadCard, fromStore ? nameOrPath : QString(), card,
                                           fromStore ? QString() : nameOrPath, QString(), QString());
    job->setFromStore(fromStore);
    if (!run(job))
        return false;
    showInScenes(card);
    return true;
}

bool FileDataStreamHandle::saveCardToStore(const QString &cardName, const QString &homeFolderName,
                                           const QString &folderName, CardType *card)
{
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::SaveToStore, cardName, card, QString(),
                                           homeFolderName, folderName);
    // Must come before run(), which hands the job to a pool thread; here it still executes on the
    // calling thread, so call the save methods on the GUI thread.
    job->prepareOnGuiThread();
    return run(job);
}

bool FileDataStreamHandle::saveCardToFile(const QString &filePath, CardType *card)
{
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::SaveToFile, QString(), card, filePath, QString(),
                                           QString());
    job->prepareOnGuiThread();
    return run(job);
}

// Finished jobs of earlier calls are freed first, so the list does not grow with each refresh.
// Jobs still running are neither stopped nor waited for, so several can be active at once.
void FileDataStreamHandle::loadFolderCards(const int &pageKind, const QList<BaseDictionaryRecord> &folders,
                                           const std::shared_ptr<FolderCardCache> &cache, const QSize &previewBox)
{
    for (auto it = m_folderJobs.begin(); it != m_folderJobs.end();) {
        if ((*it)->isFinished()) {
            delete *it;
            // erase() already returns the next entry, so only the other branch advances the
            // iterator.
            it = m_folderJobs.erase(it);
        } else {
            ++it;
        }
    }
    auto *job = new CardFileHandleRunnable(CardFileHandleRunnable::LoadFolderList, QString(), nullptr, QString(),
                                           QString(), QString());
    job->setPageKind(pageKind);
    job->setFolders(folders);
    job->setCache(cache);
    job->setPreviewBox(previewBox);
    m_folderJobs.append(job);
    QThreadPool::globalInstance()->start(job, 0);
}

QStringList FileDataStreamHandle::initializeCardStore()
{
    // Shared with the job, because the job is deleted inside run() and the list must outlive it.
    // It is read only after run() has returned, when the job no longer writes to it.
    auto unreadable = std::make_shared<QList<UnreadableFile>>();
    bool stopped = false;
    run(new ReadSaveCardsIntializeRunnable(unreadable), &stopped);
    // What is left is taken in, and reported, at the next start.
    if (stopped)
        return QStringList();
    QStringList paths;
    for (const UnreadableFile &file : qAsConst(*unreadable))
        paths << file.path;
    // The box grows with the list, a line of about 60 characters at a time,
    // up to a height that fits a screen; the files past it are counted.
    constexpr int kLineChars = 60;
    constexpr int kMostLines = 24;
    QStringList lines;
    int used = 0;
    for (const UnreadableFile &file : qAsConst(*unreadable)) {
        const QString line = QDir::toNativeSeparators(file.path) + QStringLiteral(": ") + file.reason;
        // Rounds up to whole lines: 60 characters need (60 + 59) / 60 = 1 line, 61 need 120 / 60 =
        // 2.
        const int needed = qMax(1, (int(line.size()) + kLineChars - 1) / kLineChars);
        // The first file is shown however long its line is, since used is still 0. Later, with 23
        // lines used, an entry of 2 would make 25 and ends the list.
        if (used > 0 && used + needed > kMostLines) {
            // Counted before the closing line is added: 30 files with 20 shown gives 10 more.
            lines << tr("... and %1 more.").arg(paths.size() - lines.size());
            ++used;
            break;
        }
        lines << line;
        used += needed;
    }
    if (!lines.isEmpty())
        showMessageDialog(tr("These delivered files could not be read and were not imported:"),
                          lines.join(QLatin1Char('\n')), Warning, false, QSize(560, 150 + 20 * used));
    // Holds every unreadable file, also those the box only counted.
    return paths;
}
