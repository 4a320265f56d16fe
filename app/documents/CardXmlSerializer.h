#pragma once

#include "design/document/DatabaseInfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <atomic>

class Canvas;
class CardType;
class QIODevice;
class ScenixPrototype;

// Turns one card into a card document (a .plx file or a card store row) and
// a card document back into a card. One serializer serves one task; it may
// run on a worker thread while the GUI thread waits in a modal dialog.
class CardXmlSerializer
{
public:
    // How the face previews are made: the preview each face already holds,
    // or a thumbnail rendered from the face now.
    enum ScreenshotMode { StoredPreviews = 1, RenderedPreviews = 2 };

    CardXmlSerializer(CardType *card, bool isDbBound, const DatabaseInfo &info, const QString &filePath,
                      const QString &cardName, const QString &folderName, const QString &homeFolderName,
                      int screenshotMode);
    CardXmlSerializer(const CardXmlSerializer &) = delete;
    CardXmlSerializer &operator=(const CardXmlSerializer &) = delete;

    // Clears the selection of both faces and, in mode 2, renders the two
    // previews. Scene work: GUI thread only. The writer does it itself when
    // it runs there; a job calls it before it is started.
    void prepareOnGuiThread();
    // The same for a job, made on the GUI thread before the job starts.
    static void renderPreviews(CardType *card, int screenshotMode, QImage *front, QImage *back);
    void setPreviews(const QImage &front, const QImage &back);
    // Every surface's objects, copied on the GUI thread before a job starts:
    // the job must not read the faces' own lists, which the GUI thread may
    // detach or change meanwhile.
    using ObjectLists = QHash<const Canvas *, QList<ScenixPrototype *>>;
    static ObjectLists objectListsOf(CardType *card);
    static int objectCount(const ObjectLists &lists);
    void setObjectLists(const ObjectLists &lists);

    // Written through a side file renamed over the target, so a failed write
    // leaves the earlier file as it was.
    bool writeToFile(std::atomic<int> *progress);
    // Replaces the content of the stored card of that name, or inserts a new
    // card into the folders given at construction.
    bool writeToStore(std::atomic<int> *progress);
    // False when the device reported an error.
    bool writeDocument(QIODevice *device);

    // Sum of the surfaces' itemCount, for the progress total; 0 when the
    // document does not open or parse. Never overflows.
    int countFileItems();
    int countStoreItems();
    bool readFromFile(std::atomic<int> *progress);
    bool readFromStore(std::atomic<int> *progress);
    // False for a document this program does not read, or one that is not
    // well-formed or breaks off (what was read up to there stays applied).
    bool readDocument(QIODevice *device);
    // The whole document read through without a card: false where
    // readDocument would fail. Counts into the progress counter as
    // readDocument does: each child of a surface that names a face, the
    // overlayers being those of layerIds. Any thread.
    bool checkDocument(QIODevice *device, const QList<int> &layerIds = QList<int>());
    // The bytes readFromFile or readFromStore would read; false when there
    // are none to read. Any thread.
    bool documentBytes(bool fromStore, QByteArray *bytes) const;
    // The counter readDocument and writeDocument count into; the file and
    // store calls set it themselves.
    void setProgress(std::atomic<int> *progress) { m_progress = progress; }

    static QString stripApplicationName(const QString &version);
    // The running program's display name, as the version attribute carries it.
    static QString displayName();
    static int countItems(QIODevice *device);

    QByteArray content() const { return m_content; }
    DatabaseInfo databaseInfo() const { return m_databaseInfo; }
    QString versionText() const { return m_versionText; }
    // Why the last write failed, for the operator: the card's own reason, or
    // the file's or the store's words.
    QString errorText() const { return m_errorText; }
    int itemTotal() const { return m_itemTotal; }

private:
    void writeSurface(Canvas *face, const QString &layerId, const QString &surfaceId);
    void writeItem(ScenixPrototype *object);
    bool writeDatabaseInfo();
    QImage preview(Canvas *face, int which);

    class DocumentReader;
    friend class DocumentReader;
    void countStep();

    QXmlStreamWriter m_writer;
    CardType *m_card;
    bool m_isDbBound;
    DatabaseInfo m_databaseInfo;
    QString m_filePath;
    QString m_cardName;
    QString m_versionText;
    QString m_errorText;
    int m_itemTotal = 0;
    int m_screenshotMode;
    std::atomic<int> *m_progress = nullptr;
    QByteArray m_content;
    QString m_folderName;
    QString m_homeFolderName;
    bool m_prepared = false;
    QImage m_previews[2];
    bool m_hasObjectLists = false;
    ObjectLists m_objectLists;

    QList<ScenixPrototype *> objectsOf(Canvas *face) const;
};
