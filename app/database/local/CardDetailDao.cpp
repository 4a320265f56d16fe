#include "database/local/CardDetailDao.h"

#include "database/local/LocalDatabase.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

namespace {

const char selectColumns[] =
    "SELECT id,card_name,home_folder_id,secondary_folder_id,is_topping,card_sort,card_content FROM card_detail ";

CardDetailRecord recordOf(const QSqlQuery &q)
{
    CardDetailRecord r;
    r.setId(q.value(0).toInt());
    r.setCardName(q.value(1).toString());
    r.setHomeFolderId(q.value(2).toInt());
    r.setSecondaryFolderId(q.value(3).toInt());
    r.setIsTopping(q.value(4).toBool());
    r.setCardSort(q.value(5).toInt());
    r.setCardContent(q.value(6).toByteArray());
    return r;
}

bool run(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(sql)) {
        DAOProtocol::noteFailure(q.lastError());
        return false;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    DAOProtocol::noteFailure(q.lastError());
    return false;
}

// A reader of one integer: the last row's value, 0 when none or on failure.
int readInt(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(sql))
        return 0;
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec())
        return 0;
    int value = 0;
    while (q.next())
        value = q.value(0).toInt();
    return value;
}

bool batch(const QString &sql, const QList<CardDetailRecord> &records, bool nameAgain)
{
    QVariantList names, homes, folders, toppings, sorts, contents;
    for (const CardDetailRecord &r : records) {
        names << r.cardName();
        homes << r.homeFolderId();
        folders << r.secondaryFolderId();
        toppings << r.isTopping();
        sorts << r.cardSort();
        contents << r.cardContent();
    }
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(sql)) {
        DAOProtocol::noteFailure(q.lastError());
        return false;
    }
    q.addBindValue(names);
    q.addBindValue(homes);
    q.addBindValue(folders);
    q.addBindValue(toppings);
    q.addBindValue(sorts);
    q.addBindValue(contents);
    if (nameAgain)
        q.addBindValue(names);
    if (q.execBatch())
        return true;
    DAOProtocol::noteFailure(q.lastError());
    return false;
}

} // namespace

bool CardDetailDao::createTable(const QString &key)
{
    QSqlQuery q(database(key));
    return q.exec(QStringLiteral(
               "CREATE TABLE card_detail( id INTEGER PRIMARY KEY AUTOINCREMENT,card_name VARCHAR(20),home_folder_id int,"
               "secondary_folder_id int,is_topping BOOLEAN,card_sort SMALLINT,card_content BLOB)")) &&
           createNameIndex(key);
}

bool CardDetailDao::createNameIndex(const QString &key)
{
    // Without it every lookup by name walks the rows' pages, one per card
    // with its previews: a 10,000-card store took tenths of a second each.
    QSqlQuery q(database(key));
    return q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS card_detail_card_name ON card_detail(card_name)"));
}

bool CardDetailDao::renameCard(const QString &oldName, const QString &newName)
{
    return run(QStringLiteral("UPDATE card_detail SET card_name = ? WHERE card_name = ? ;"), {newName, oldName});
}

bool CardDetailDao::saveCardContent(const QString &name, const QByteArray &document)
{
    return run(QStringLiteral("UPDATE card_detail SET card_content = ? WHERE card_name = ? "), {document, name});
}

bool CardDetailDao::deleteCard(const QString &name)
{
    return run(QStringLiteral("DELETE FROM card_detail WHERE card_name = ?"), {name});
}

bool CardDetailDao::deleteCardsOfFolder(int folderId)
{
    return run(QStringLiteral("DELETE FROM card_detail WHERE secondary_folder_id = ?"), {folderId});
}

bool CardDetailDao::setTopping(const QString &name, bool pinned, int sort)
{
    return run(QStringLiteral("UPDATE card_detail SET is_topping = ? , card_sort = ? WHERE card_name = ? ;"),
               {pinned, sort, name});
}

struct CardDetailDao::InsertStatement
{
    QThread *thread = nullptr;
    QPointer<QSqlDriver> driver;
    QSqlQuery query;
};

CardDetailDao::CardDetailDao() = default;
CardDetailDao::~CardDetailDao() = default;

bool CardDetailDao::insertCards(const QList<CardDetailRecord> &records)
{
    QSqlDatabase db = LocalDatabase::handle();
    InsertStatement *s = m_insert.get();
    // Another thread's statement is never touched here: its connection is
    // in use there.
    if (records.size() == 1 && db.isOpen() && (!s || s->thread == QThread::currentThread())) {
        if (!s || !s->driver || s->driver != db.driver()) {
            m_insert = std::make_unique<InsertStatement>();
            s = m_insert.get();
            s->thread = QThread::currentThread();
            s->driver = db.driver();
            s->query = QSqlQuery(db);
            if (!s->query.prepare(QStringLiteral("INSERT INTO card_detail ( card_name,home_folder_id,secondary_folder_id,"
                                                 "is_topping,card_sort,card_content ) VALUES(?,?,?,?,?,?) ;"))) {
                noteFailure(s->query.lastError());
                m_insert.reset();
                return false;
            }
        }
        const CardDetailRecord &r = records.first();
        s->query.bindValue(0, r.cardName());
        s->query.bindValue(1, r.homeFolderId());
        s->query.bindValue(2, r.secondaryFolderId());
        s->query.bindValue(3, r.isTopping());
        s->query.bindValue(4, r.cardSort());
        s->query.bindValue(5, r.cardContent());
        const bool ok = s->query.exec();
        if (!ok)
            noteFailure(s->query.lastError());
        s->query.finish();
        return ok;
    }
    return batch(QStringLiteral("INSERT INTO card_detail ( card_name,home_folder_id,secondary_folder_id,is_topping,"
                                "card_sort,card_content ) VALUES(?,?,?,?,?,?) ;"),
                 records, false);
}

bool CardDetailDao::updateCards(const QList<CardDetailRecord> &records)
{
    return batch(QStringLiteral("UPDATE card_detail SET card_name = ?,home_folder_id = ?,secondary_folder_id = ?,"
                                "is_topping = ?,card_sort = ?,card_content = ? WHERE card_name = ?"),
                 records, true);
}

bool CardDetailDao::countByName(const QString &name)
{
    return readInt(QStringLiteral("SELECT COUNT(id) FROM card_detail WHERE card_name = ?"), {name}) != 0;
}

QByteArray CardDetailDao::cardContent(const QString &name)
{
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name = ? "));
    q.addBindValue(name);
    QByteArray content;
    if (!q.exec())
        return content;
    while (q.next())
        content = q.value(0).toByteArray();
    return content;
}

QList<int> CardDetailDao::cardIdsOfFolder(int folderId)
{
    QList<int> ids;
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QStringLiteral(
        "SELECT id FROM card_detail WHERE secondary_folder_id = ? ORDER BY is_topping DESC , card_sort DESC ;"));
    q.addBindValue(folderId);
    if (!q.exec())
        return ids;
    while (q.next())
        ids << q.value(0).toInt();
    return ids;
}

void CardDetailDao::cardById(CardDetailRecord &record, int id)
{
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QLatin1String(selectColumns) + QStringLiteral("WHERE id = ? "));
    q.addBindValue(id);
    if (!q.exec())
        return;
    while (q.next())
        record = recordOf(q);
}

QList<CardDetailRecord> CardDetailDao::cardsByNames(const QStringList &names)
{
    QList<CardDetailRecord> records;
    QSqlQuery q(LocalDatabase::handle());
    // Rows of one name in id order: the export pairs them with its names.
    if (!q.prepare(QLatin1String(selectColumns) + QStringLiteral("WHERE card_name = ? ORDER BY id ;")))
        return records;
    for (const QString &name : names) {
        q.addBindValue(name);
        if (!q.exec())
            return {};
        while (q.next())
            records << recordOf(q);
    }
    return records;
}

int CardDetailDao::folderIdOfCard(const QString &name)
{
    return readInt(QStringLiteral("SELECT secondary_folder_id FROM card_detail WHERE card_name = ? ;"), {name});
}

int CardDetailDao::countInHomeFolder(const QString &folderName)
{
    return readInt(QStringLiteral("SELECT COUNT(id) FROM card_detail WHERE home_folder_id IN ( SELECT id FROM "
                                  "base_dictionary WHERE dict_item_name = ? ) ;"),
                   {folderName});
}

int CardDetailDao::countInFolderNamed(const QString &folderName)
{
    return readInt(QStringLiteral("SELECT COUNT(id) FROM card_detail WHERE secondary_folder_id IN ( SELECT id FROM "
                                  "base_dictionary WHERE dict_item_name = ? ) ;"),
                   {folderName});
}

int CardDetailDao::countToppedInFolder(int folderId, bool pinned)
{
    return readInt(QStringLiteral("SELECT COUNT( id ) FROM card_detail WHERE secondary_folder_id = ? AND is_topping = ? ;"),
                   {folderId, pinned});
}

CardCounts CardDetailDao::cardCounts()
{
    CardCounts counts;
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT c.secondary_folder_id, c.is_topping, COUNT(c.id), h.dict_item_name, "
                               "s.dict_item_name FROM card_detail c "
                               "LEFT JOIN base_dictionary h ON h.id = c.home_folder_id "
                               "LEFT JOIN base_dictionary s ON s.id = c.secondary_folder_id "
                               "GROUP BY c.home_folder_id, c.secondary_folder_id, c.is_topping ;")))
        return counts;
    while (q.next()) {
        const int folder = q.value(0).toInt();
        const QVariant topping = q.value(1);
        const int n = q.value(2).toInt();
        // As "is_topping = ?" compares: only 1 and 0 are a pin state.
        if (topping == QVariant(1))
            counts.pinned[folder] += n;
        else if (topping == QVariant(0))
            counts.unpinned[folder] += n;
        if (!q.value(3).isNull())
            counts.inHomeFolderNamed[q.value(3).toString()] += n;
        if (!q.value(4).isNull())
            counts.inFolderNamed[q.value(4).toString()] += n;
    }
    return counts;
}

int CardDetailDao::countAll()
{
    return readInt(QStringLiteral("SELECT COUNT(id) FROM card_detail "), {});
}

QStringList CardDetailDao::cardNames()
{
    QStringList names;
    QSqlQuery q(LocalDatabase::handle());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT card_name FROM card_detail")))
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

int CardDetailDao::maxSortInFolder(int folderId, bool pinned)
{
    return readInt(QStringLiteral("SELECT MAX( card_sort ) FROM card_detail WHERE secondary_folder_id = ? AND is_topping = ? ;"),
                   {folderId, pinned});
}

int CardDetailDao::minSortInFolder(int folderId, bool pinned)
{
    return readInt(QStringLiteral("SELECT MIN( card_sort ) FROM card_detail WHERE secondary_folder_id = ? AND is_topping = ? ;"),
                   {folderId, pinned});
}
