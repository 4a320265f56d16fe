#include "documents/ReadSaveCardsIntializeRunnable.h"

#include "common/settings/Config.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
} // namespace

ReadSaveCardsIntializeRunnable::ReadSaveCardsIntializeRunnable() = default;

void ReadSaveCardsIntializeRunnable::doWork()
{
    RunnablePrototype::doWork();
    setTotal(countTemplateFiles());
    m_counter.store(0);
    setCurrent(&m_counter);
    ensureCardTable();
    importTemplates();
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

    bool ok = true;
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
    for (const QString &root : {systemRoot, userRoot}) {
        if (root.isEmpty())
            continue;
        for (const QFileInfo &folder : folderDirectories(root)) {
            const QString name = folder.fileName();
            const int pins = pinCount(root, name);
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
    // A delivery is consumed only once all of it is in the store.
    if (!ok)
        return false;
    removeDirectoryTree(templatesPath());
    removeConfigFile();
    return true;
}

bool ReadSaveCardsIntializeRunnable::importTemplateFolder(const QString &rootName, const QString &directory,
                                                          const QString &folderName, int pinCount)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    bool ok = true;
    int stored = 0;
    for (const QFileInfo &entry : templateFiles(directory)) {
        QFile file(directory + entry.fileName());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ok = false;
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        const QString name = entry.completeBaseName();
        bool done;
        if (cards->countByName(name)) {
            done = cards->saveCardContent(name, bytes);
        } else {
            done = cards->insertCard(name, folders->folderByName(rootName), folders->folderByName(folderName), bytes,
                                     stored < pinCount ? 1 : 0);
        }
        ok = done && ok;
        ++stored;
        m_counter.fetch_add(1);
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
