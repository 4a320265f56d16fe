#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class BatchTransaction;

// A delivered file that could not be read, and why (a text without the path).
struct UnreadableFile
{
    QString path;
    QString reason;
};

// The start-up job of the card store: makes sure its tables exist and takes
// in a template delivery (the "Templates" tree beside the program, pin
// counts in "config.ini", client tables as "Templates/*.csv") as stored
// cards. A template replaces the document of a stored card of its name only
// while that card is as a delivery left it, so an import cut short by a
// crash completes on the next start with every template stored once, and a
// card the operator changed is never replaced. The delivery is consumed,
// except for files that could not be read (they stay and are reported) and
// templates the store refused (they stay, with their pins); after a store
// failure no template can be blamed for, the whole delivery stays. Asked to
// stop, it ends before the next template: what is stored is committed and
// consumed, the rest stays with its pins for the next start.
class ReadSaveCardsIntializeRunnable : public RunnablePrototype
{
public:
    ReadSaveCardsIntializeRunnable();
    // The unreadable files are also copied into report at the end of the
    // job, for the one who started it (the wait dialog deletes the job).
    explicit ReadSaveCardsIntializeRunnable(std::shared_ptr<QList<UnreadableFile>> report);

    int countTemplateFiles() const;
    void ensureCardTable();
    // False when a file could not be read or stored.
    bool importTemplates();
    bool importTemplateFolder(const QString &rootName, const QString &directory, const QString &folderName,
                              int pinCount);
    // Deletes the tree below path and path itself. A link is unlinked, never
    // entered, and nothing above path is touched.
    static bool removeDirectoryTree(const QString &path);
    void removeConfigFile();
    // "Top_Number" of the folder's group; 0 when absent, empty or no number.
    static int pinCount(const QString &rootName, const QString &folderName);
    // The delivered files of the last import that could not be read.
    QList<UnreadableFile> unreadableFiles() const { return m_unreadable; }
    // Those the store refused (kept for the next start).
    QStringList refusedFiles() const { return m_refused; }

protected:
    void doWork() override;

private:
    std::atomic<int> m_counter{0};
    QList<UnreadableFile> m_unreadable;
    QStringList m_consumed;
    std::shared_ptr<QList<UnreadableFile>> m_report;
    struct PendingCard
    {
        QString file, group;
        bool pinned;
    };
    void settleBatch(bool committed);
    void refuse(const QString &file, const QString &group, bool pinned);
    // The pins a group's files left for the next start are to take.
    void keepPins(const QString &group, int pins);
    void writeRefusedPins();
    // Once asked to stop: true from then on.
    bool stopRequested();
    QStringList m_refused;
    QHash<QString, int> m_pinsLeft;
    bool m_stopped = false;
    QVector<PendingCard> m_pendingCards;
    // The transaction the cards of an import go into, committed every
    // few cards so a killed import keeps most of its work.
    BatchTransaction *m_batch = nullptr;
    int m_uncommitted = 0;
};
