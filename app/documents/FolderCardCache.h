#pragma once

#include "database/local/CardCounts.h"
#include "documents/CardTileRecord.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <memory>

// The tiles of each template folder, filled by the folder list job on a pool
// thread and read by the folder pages on the GUI thread, and the store's
// card counts, which the job puts in before any folder. One mutex guards
// everything. A folder's entry appears only complete, entries appear in the
// order the job was given its folders, and an entry is never changed once
// in: a reader holds a table it took for as long as it likes, also after the
// entry was replaced.
class FolderCardCache
{
public:
    struct Table
    {
        // Store order inside each list: by descending sort value.
        QList<CardTileRecord> pinned;
        QList<CardTileRecord> unpinned;
    };
    using TablePtr = std::shared_ptr<const Table>;
    using CountsPtr = std::shared_ptr<const CardCounts>;

    virtual ~FolderCardCache() = default;
    // Called on the job's thread; tests hold a folder list job here.
    virtual void insert(const QString &folderName, TablePtr table);
    // A reader that took the table keeps it.
    void remove(const QString &folderName);
    // Null while the folder's entry is not in yet.
    TablePtr table(const QString &folderName) const;
    bool contains(const QString &folderName) const;
    // The folders whose entries are in, in the order they came.
    QStringList folderNames() const;
    void setCounts(CountsPtr counts);
    // Null until the job has counted.
    CountsPtr counts() const;

private:
    mutable QMutex m_mutex;
    CountsPtr m_counts;
    QHash<QString, TablePtr> m_tables;
    QStringList m_order;
};
