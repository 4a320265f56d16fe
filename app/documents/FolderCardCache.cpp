/*
 * Keeps the folder tables, their order of arrival and the card counts behind one mutex, which each
 * method holds for its whole body; tables go in and out as shared pointers, so a reader needs no
 * lock afterwards.
 */
#include "documents/FolderCardCache.h"

#include <QMutexLocker>

void FolderCardCache::insert(const QString &folderName, TablePtr table)
{
    QMutexLocker lock(&m_mutex);
    // A replaced folder keeps its place and is not listed twice; one removed and inserted again
    // goes to the end.
    if (!m_tables.contains(folderName))
        m_order.append(folderName);
    m_tables.insert(folderName, std::move(table));
}

void FolderCardCache::remove(const QString &folderName)
{
    QMutexLocker lock(&m_mutex);
    m_tables.remove(folderName);
    m_order.removeAll(folderName);
}

FolderCardCache::TablePtr FolderCardCache::table(const QString &folderName) const
{
    QMutexLocker lock(&m_mutex);
    return m_tables.value(folderName);
}

bool FolderCardCache::contains(const QString &folderName) const
{
    QMutexLocker lock(&m_mutex);
    return m_tables.contains(folderName);
}

QStringList FolderCardCache::folderNames() const
{
    QMutexLocker lock(&m_mutex);
    return m_order;
}

void FolderCardCache::setCounts(CountsPtr counts)
{
    QMutexLocker lock(&m_mutex);
    m_counts = std::move(counts);
}

FolderCardCache::CountsPtr FolderCardCache::counts() const
{
    QMutexLocker lock(&m_mutex);
    return m_counts;
}
