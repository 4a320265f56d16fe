#include "documents/ReadSaveCardsIntializeRunnable.h"

#include "common/settings/Config.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "database/local/DAOProtocol.h"
#include "database/local/LocalDatabase.h"
#include "documents/DeliveredClientTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QTextCodec>

#include <memory>

namespace {
QString templatesPath()
{
    return Tools::applicationDirectory + QStringLiteral("/Templates");
}

QFileInfoList folderDirectories(const QString &rootName)
{
    return QDir(templatesPath() + QLatin1Char('/') + rootName)
        .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QFileInfoList templateFiles(const QString &directory)
{
    return QDir(directory).entryInfoList({QStringLiteral("*.plx")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// What a delivery stored under each card name, so a later delivery can tell
// a card the operator left alone (it may be refreshed) from one the
// operator changed (it is kept).
const char kDeliveredTable[] = "delivered_template";

constexpr int kCardsPerCommit = 100;

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool ensureDeliveredTable()
{
    QSqlQuery q(LocalDatabase::handle());
    return q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + QLatin1String(kDeliveredTable)
                  + QStringLiteral(" ( card_name TEXT PRIMARY KEY, digest TEXT NOT NULL )"));
}

QByteArray deliveredDigest(const QString &name)
{
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(QStringLiteral("SELECT digest FROM ") + QLatin1String(kDeliveredTable)
                   + QStringLiteral(" WHERE card_name = ?")))
        return QByteArray();
    q.addBindValue(name);
    return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray();
}

// Notes what a delivery stored, by a statement prepared once for a folder.
class DeliveredLog
{
public:
    DeliveredLog() : m_insert(LocalDatabase::handle())
    {
        m_prepared = m_insert.prepare(QStringLiteral("INSERT OR REPLACE INTO ") + QLatin1String(kDeliveredTable)
                                      + QStringLiteral(" ( card_name, digest ) VALUES ( ?, ? )"));
    }
    bool record(const QString &name, const QByteArray &bytes)
    {
        if (!m_prepared)
            return false;
        m_insert.bindValue(0, name);
        m_insert.bindValue(1, QString::fromLatin1(digestOf(bytes)));
        const bool ok = m_insert.exec();
        m_insert.finish();
        return ok;
    }

private:
    QSqlQuery m_insert;
    bool m_prepared = false;
};

// Removes the directories below path (and path) that hold nothing any more.
void removeEmptyDirectories(const QString &path)
{
    const QFileInfo top(path);
    if (top.isSymLink() || !top.isDir())
        return;
    for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!entry.isSymLink())
            removeEmptyDirectories(entry.absoluteFilePath());
    }
    QDir().rmdir(top.absoluteFilePath());
}

QString unreadableReason(const QFile &file)
{
    return QObject::tr("the file cannot be read (%1)").arg(file.errorString());
}
} // namespace

ReadSaveCardsIntializeRunnable::ReadSaveCardsIntializeRunnable() = default;

ReadSaveCardsIntializeRunnable::ReadSaveCardsIntializeRunnable(std::shared_ptr<QList<UnreadableFile>> report)
    : m_report(std::move(report))
{
}

void ReadSaveCardsIntializeRunnable::doWork()
{
    RunnablePrototype::doWork();
    setTotal(countTemplateFiles());
    m_counter.store(0);
    setCurrent(&m_counter);
    ensureCardTable();
    importTemplates();
    if (m_stopped)
        setCancelled();
    if (m_report)
        *m_report = m_unreadable;
}

bool ReadSaveCardsIntializeRunnable::stopRequested()
{
    if (!m_stopped && isCancelRequested())
        m_stopped = true;
    return m_stopped;
}

int ReadSaveCardsIntializeRunnable::countTemplateFiles() const
{
    int total = 0;
    for (const QString &root : {Tools::systemTemplateFolderName(), Tools::userTemplateFolderName()}) {
        if (root.isEmpty())
            continue;
        for (const QFileInfo &folder : folderDirectories(root))
            total += templateFiles(folder.absoluteFilePath()).size();
    }
    return total;
}

void ReadSaveCardsIntializeRunnable::ensureCardTable()
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    if (!cards->tableExists(QStringLiteral("card_detail")))
        cards->createTable(QStringLiteral("PLDB.ac1"));
}

int ReadSaveCardsIntializeRunnable::pinCount(const QString &rootName, const QString &folderName)
{
    Config config;
    bool ok = false;
    const int n = config.value(QStringLiteral("Print_") + rootName + folderName, QStringLiteral("Top_Number"))
                      .toString()
                      .toInt(&ok, 10);
    return ok ? n : 0;
}

bool ReadSaveCardsIntializeRunnable::importTemplates()
{
    std::unique_ptr<FolderService> folders(createFolderService());
    if (!folders->tableExists(QStringLiteral("base_dictionary")))
        folders->createTable(QStringLiteral("PLDB.ac1"));
    if (!QFileInfo(templatesPath()).isDir())
        return true;

    m_unreadable.clear();
    m_consumed.clear();
    m_refused.clear();
    m_pinsLeft.clear();
    m_pendingCards.clear();
    m_stopped = false;
    bool ok = ensureDeliveredTable();
    // The client tables the delivered cards are bound to come first.
    for (const QFileInfo &table :
         QDir(templatesPath()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (stopRequested())
            break;
        const QString why = DeliveredClientTable::import(table.absoluteFilePath());
        if (why.isEmpty())
            m_consumed << table.absoluteFilePath();
        else
            m_unreadable << UnreadableFile{table.absoluteFilePath(), why};
    }
    const QString systemRoot = Tools::systemTemplateFolderName();
    const QString userRoot = Tools::userTemplateFolderName();
    for (const QString &root : {systemRoot, userRoot}) {
        if (root.isEmpty())
            continue;
        if (folders->folderByName(root).id() == -1) {
            BaseDictionaryRecord record;
            record.setItemName(root);
            ok = folders->createRootFolders({record}) && ok;
        }
    }
    // Cards go in by the hundred, one transaction each; each card is a
    // savepoint of it, so one that fails is still the only one not stored.
    BatchTransaction batch;
    m_batch = &batch;
    m_uncommitted = 0;
    for (const QString &root : {systemRoot, userRoot}) {
        if (root.isEmpty())
            continue;
        for (const QFileInfo &folder : folderDirectories(root)) {
            const QString name = folder.fileName();
            const int pins = pinCount(root, name);
            if (stopRequested()) {
                // Left whole for the next start, with its pins.
                keepPins(QStringLiteral("Print_") + root + name, pins);
                continue;
            }
            if (folders->folderByName(name).id() == -1) {
                BaseDictionaryRecord record;
                record.setItemName(name);
                const bool created = root == systemRoot ? folders->createSystemFolders({record})
                                                        : folders->createUserFolder({record});
                ok = created && ok;
            }
            ok = importTemplateFolder(root, folder.absoluteFilePath() + QLatin1Char('/'), name, pins) && ok;
        }
    }
    m_batch = nullptr;
    settleBatch(batch.isOpen() && batch.commit());
    // A failure no card can be blamed for keeps the whole delivery for the
    // next start, which stores each template once. Otherwise the delivery is
    // consumed but for the files that could not be read or stored, or that
    // a stop left: they stay where they are and are all the next start looks
    // at, so one template the store refuses does not bring the whole delivery
    // back at every start.
    if (!ok && m_refused.isEmpty())
        return false;
    // A tree made for other folder names than the store's is none of ours
    // to delete.
    bool known = false;
    for (const QString &root : {systemRoot, userRoot})
        known = known || (!root.isEmpty() && QFileInfo(templatesPath() + QLatin1Char('/') + root).isDir());
    if (!known)
        return m_unreadable.isEmpty();
    if (m_unreadable.isEmpty() && m_refused.isEmpty() && !m_stopped) {
        removeDirectoryTree(templatesPath());
    } else {
        for (const QString &path : qAsConst(m_consumed))
            QFile::remove(path);
        removeEmptyDirectories(templatesPath());
    }
    removeConfigFile();
    writeRefusedPins();
    return ok && m_unreadable.isEmpty();
}

void ReadSaveCardsIntializeRunnable::settleBatch(bool committed)
{
    // Rolled back, those cards are not in the store: their files stay.
    for (const PendingCard &card : qAsConst(m_pendingCards)) {
        if (committed)
            m_consumed << card.file;
        else
            refuse(card.file, card.group, card.pinned);
    }
    m_pendingCards.clear();
}

void ReadSaveCardsIntializeRunnable::refuse(const QString &file, const QString &group, bool pinned)
{
    m_refused << file;
    if (pinned)
        keepPins(group, 1);
}

void ReadSaveCardsIntializeRunnable::keepPins(const QString &group, int pins)
{
    if (pins > 0)
        m_pinsLeft[group] += pins;
}

// What stays of a folder is listed from its start at the next start: the
// cards left that were to be pinned are the ones it pins.
void ReadSaveCardsIntializeRunnable::writeRefusedPins()
{
    if (m_pinsLeft.isEmpty())
        return;
    QSettings settings(Tools::applicationDirectory + QStringLiteral("/config.ini"), QSettings::IniFormat);
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    for (auto it = m_pinsLeft.constBegin(); it != m_pinsLeft.constEnd(); ++it)
        settings.setValue(Config::encodedGroupName(it.key()) + QStringLiteral("/Top_Number"), QString::number(it.value()));
    settings.sync();
}

bool ReadSaveCardsIntializeRunnable::importTemplateFolder(const QString &rootName, const QString &directory,
                                                          const QString &folderName, int pinCount)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    bool ok = true;
    int stored = 0;
    // Looked up once for the folder, not at every card: each look-up reads
    // the whole card table.
    const QStringList names = cards->cardNames();
    QSet<QString> known(names.begin(), names.end());
    const BaseDictionaryRecord home = folders->folderByName(rootName);
    const BaseDictionaryRecord target = folders->folderByName(folderName);
    int lowestSort[2] = {0, 0};
    bool sortRead[2] = {false, false};
    DeliveredLog delivered;
    const QString group = QStringLiteral("Print_") + rootName + folderName;
    for (const QFileInfo &entry : templateFiles(directory)) {
        if (stopRequested()) {
            // The files from here on stay, with the pins not yet given.
            keepPins(group, pinCount - stored);
            break;
        }
        QFile file(directory + entry.fileName());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_unreadable << UnreadableFile{file.fileName(), unreadableReason(file)};
            continue;
        }
        const QByteArray bytes = file.readAll();
        const bool readWhole = file.error() == QFileDevice::NoError;
        const QString why = readWhole ? QString() : unreadableReason(file);
        file.close();
        if (!readWhole) {
            m_unreadable << UnreadableFile{file.fileName(), why};
            continue;
        }
        const QString name = entry.completeBaseName();
        bool done;
        if (known.contains(name)) {
            const QByteArray current = cards->cardContent(name);
            const QByteArray earlier = deliveredDigest(name);
            if (current == bytes) {
                done = delivered.record(name, bytes);
            } else if (!earlier.isEmpty() && earlier == digestOf(current)) {
                // As an earlier delivery left it: this delivery refreshes it.
                done = cards->saveCardContent(name, bytes) && delivered.record(name, bytes);
            } else {
                // The operator's own card, or one the operator changed: kept.
                done = true;
            }
        } else {
            // Each new card goes first among its folder's, as insertCard puts it.
            const int pinned = stored < pinCount ? 1 : 0;
            if (!sortRead[pinned]) {
                lowestSort[pinned] = cards->minSortInFolder(target.id(), pinned != 0);
                sortRead[pinned] = true;
            }
            done = cards->insertCardAt(name, home, target, bytes, pinned, lowestSort[pinned] - 1)
                && delivered.record(name, bytes);
            if (done) {
                --lowestSort[pinned];
                known.insert(name);
            }
        }
        const bool pinnedSlot = stored < pinCount;
        if (!done) {
            refuse(file.fileName(), group, pinnedSlot);
        } else if (m_batch && m_batch->isOpen()) {
            // Consumed once its transaction is committed.
            m_pendingCards.append({file.fileName(), group, pinnedSlot});
        } else {
            m_consumed << file.fileName();
        }
        ok = done && ok;
        ++stored;
        m_counter.fetch_add(1);
        if (m_batch && m_batch->isOpen() && ++m_uncommitted >= kCardsPerCommit) {
            m_uncommitted = 0;
            const bool committed = m_batch->commitAndContinue();
            settleBatch(committed);
            ok = committed && ok;
        }
    }
    return ok;
}

bool ReadSaveCardsIntializeRunnable::removeDirectoryTree(const QString &path)
{
    const QFileInfo top(path);
    if (top.isSymLink())
        return QFile::remove(path);
    if (!top.isDir())
        return true;
    bool ok = true;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link goes by itself, whatever it points at.
        if (entry.isSymLink() || !entry.isDir())
            ok = QFile::remove(entry.absoluteFilePath()) && ok;
        else
            ok = removeDirectoryTree(entry.absoluteFilePath()) && ok;
    }
    return QDir().rmdir(top.absoluteFilePath()) && ok;
}

void ReadSaveCardsIntializeRunnable::removeConfigFile()
{
    const QString path = Tools::applicationDirectory + QStringLiteral("/config.ini");
    if (QFile::exists(path))
        QFile::remove(path);
}
