/*
 * Holds the program-wide values and does small jobs around them: finding template folder names,
 * loading and converting pictures, checking names for database use, and asking the system about
 * printers, ODBC data sources and HID devices. The language file, the template folders and the
 * database hook all depend on applicationDirectory, so that is set first. The local database is
 * reached through hooks handed in at run time. ODBC driver descriptions go into a shared table
 * under a mutex, and dataSourceDriver reads them under the same one.
 */
#include "common/tools/Tools.h"

#include <QMutex>
#include <QMutexLocker>
#include "common/tools/ColourSession.h"
#include "common/tools/HidReportDescriptor.h"


#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>
#include <QLocale>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <vector>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

// While this is empty, the paths built from it start at the file-system root, for example
// "/languageSetup.txt", so it needs its value before the template loaders run.
QString Tools::applicationDirectory;
QString Tools::overlayDirectory;
int Tools::languageIndex = -1;
bool Tools::runningAsAdministrator = false;
QString Tools::currentPrinterName;
double Tools::cardPageWidth = 0;
double Tools::cardPageHeight = 0;
QStringList Tools::templateFolderNameList;
QHash<QString, QString> Tools::dataSourceDrivers;
QString Tools::userTemplateName;
QString Tools::systemTemplateName;

void Tools::setUserTemplateFolderName(const QString &name) { userTemplateName = name; }
void Tools::setSystemTemplateFolderName(const QString &name) { systemTemplateName = name; }
QString Tools::userTemplateFolderName() { return userTemplateName; }
QString Tools::systemTemplateFolderName() { return systemTemplateName; }
QStringList Tools::templateFolderNames() { return templateFolderNameList; }

namespace {
// The language code in languageSetup.txt: its last line, "cn" when it has
// none. A missing file is created empty.
QString setupLanguage()
{
    // An empty file never enters the loop below, so this default stands. A file that ends in a
    // blank line yields an empty code, which matches no language.
    QString language = QStringLiteral("cn");
    QFile file(Tools::applicationDirectory + QStringLiteral("/languageSetup.txt"));
    // Opening for reading and writing is what creates a missing file. A file that may only be read
    // fails to open here and gives the default.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        qDebug() << "Open failed.";
        return language;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        language = in.readLine();
    return language;
}
} // namespace

void Tools::loadTemplateFolderNamesFromDirectory()
{
    const QString language = setupLanguage();
    // Both stay empty for a code other than the three below. The loop then keeps nothing, and the
    // list loaded before remains.
    QString user, system;
    if (language == QLatin1String("cn")) {
        user = QStringLiteral("用户模板");
        system = QStringLiteral("系统模板");
    } else if (language == QLatin1String("en")) {
        user = QStringLiteral("User template");
        system = QStringLiteral("System template");
    } else if (language == QLatin1String("jpn")) {
        user = QStringLiteral("ユーザーテンプレート");
        system = QStringLiteral("システムテンプレート");
    }
    const QDir templates(applicationDirectory + QStringLiteral("/Templates/"));
    QStringList kept;
    for (const QString &name : templates.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (!user.isEmpty() && (name == user || name == system))
            kept << name;
    }
    if (!kept.isEmpty())
        templateFolderNameList = kept;
}

void Tools::loadTemplateFolderNamesFromStore(const std::function<QStringList()> &topLevelFolderNames)
{
    // Called for its side effect of creating a missing languageSetup.txt; the language itself
    // plays no part here.
    setupLanguage();
    const QStringList names = topLevelFolderNames ? topLevelFolderNames() : QStringList();
    if (!names.isEmpty())
        templateFolderNameList = names;
}

namespace {
QStringList firstTenUserColumns(const QStringList &columns)
{
    QStringList names = columns;
    // "id" goes before the cut, so it does not use up one of the ten places: "id" and twelve
    // others give the first ten of the twelve. Only this exact lower-case spelling is removed.
    names.removeAll(QStringLiteral("id"));
    return names.mid(0, 10);
}
} // namespace

QStringList Tools::textColumnsOfInfoTable(const InfoColumnLists &lists)
{
    // Subtracting the picture columns, rather than returning lists.textColumns, keeps the table's
    // order and the limit of ten: a text column in eleventh place is left out. One of the ten that
    // is named in neither list comes back from both functions.
    QStringList names = firstTenUserColumns(lists.columns);
    for (const QString &picture : lists.blobColumns)
        names.removeAll(picture);
    return names;
}

QStringList Tools::pictureColumnsOfInfoTable(const InfoColumnLists &lists)
{
    QStringList names = firstTenUserColumns(lists.columns);
    for (const QString &text : lists.textColumns)
        names.removeAll(text);
    return names;
}

// ---------------------------------------------------------------- dates ---

QString Tools::dateTimeText(const QDateTime &t)
{
    const QLocale locale = QLocale::system();
    const QString dateText = locale.toString(t.date(), QLocale::ShortFormat);
    const QString timeText = locale.toString(t.time(), QLocale::LongFormat);
    // Day zero of Excel and Access: the cell holds a time only.
    if (t.date() == QDate(1899, 12, 30))
        return timeText;
    // Reached only when the date is not day zero, so midnight on day zero still gives a time.
    // Milliseconds are not looked at: 00:00:00.500 counts as midnight.
    const QTime time = t.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return dateText;
    return dateText + QLatin1Char(' ') + timeText;
}

QString Tools::writableLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// --------------------------------------------------------------- images ---

QImage Tools::loadImageFile(const QString &path)
{
    return loadImageFile(path, std::numeric_limits<qint64>::max());
}

QImage Tools::loadImageFile(const QString &path, qint64 mostBytes)
{
    // What QImage::load does with each format name: the content first.
    static const char *const formats[] = {nullptr, "PNG", "JPG", "JPEG", "BMP", "GIF", "SVG", "TIF", "TIFF"};
    // A null format lets the reader detect the type, and the named ones are tried only if that
    // read fails. Each turn has its own reader, and the first picture that decodes ends the
    // search.
    for (const char *format : formats) {
        QImageReader reader(path, format);
        if (mostBytes < std::numeric_limits<qint64>::max()) {
            const QSize size = reader.size();
            if (size.isValid()) {
                // At least 32 bits a pixel: smooth scaling converts to that.
                const QImage::Format kind = reader.imageFormat();
                const int bytes = kind == QImage::Format_Invalid
                                      ? 4
                                      : qMax(4, QImage::toPixelFormat(kind).bitsPerPixel() / 8);
                // Dividing the limit instead of multiplying the size by the bytes avoids an
                // overflow. With mostBytes 3000000 and 4 bytes a pixel, 750000 pixels are allowed,
                // so 1000 x 1000 is refused at once, without trying the other formats.
                if (qint64(size.width()) * size.height() > mostBytes / bytes)
                    return QImage();
            }
        }
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    qDebug() << ":图为空";
    return QImage();
}

QImage Tools::imageFromData(const QByteArray &bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

QPixmap Tools::pixmapFromData(const QByteArray &bytes)
{
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    return pixmap;
}

QByteArray Tools::imageToBytes(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPG has no alpha channel, so transparency does not survive the way into a database row.
    image.save(&buffer, "JPG", -1);
    return bytes;
}

namespace {
// bool checkAndTransform(const wchar_t *image, const char *inProfile,
//                        const char *outProfile, unsigned char *rgb)
// The image path crosses as UTF-16, the profile paths as local 8-bit text.
using CheckAndTransform = int (*)(const char16_t *, const char *, const char *, unsigned char *);

} // namespace

QImage Tools::transformImageColours(const QString &path)
{
    // The library reads the picture itself and fills a buffer sized from our
    // own read, so both read one private copy: a picture rewritten in between
    // must not hand the library more pixels than the buffer holds. Without a
    // copy there is no conversion.
    QTemporaryDir copyDir;
    const QString copy = copyDir.isValid() ? copyDir.filePath(QFileInfo(path).fileName()) : QString();
    const bool copied = !copy.isEmpty() && QFile::copy(path, copy);
    const QImage image = loadImageFile(copied ? copy : path);
    if (image.isNull() || !copied)
        return image;

    // Deleting a QLibrary does not unload the library, so every return after a successful load
    // calls unload() itself.
    std::unique_ptr<QLibrary> lib(ColourLibrary::load());
    if (!lib)
        return image;

    const QString inProfile = ColourLibrary::inProfile();
    const QString outProfile = ColourLibrary::outProfile();
    if (!QFile::exists(inProfile)) {
        lib->unload();
        return image;
    }
    // The resolved pointer carries no type, so the cast must match the signature noted above
    // CheckAndTransform; nothing checks it.
    auto transform = reinterpret_cast<CheckAndTransform>(lib->resolve("checkAndTransform"));
    if (!transform) {
        lib->unload();
        return image;
    }

    const size_t width = size_t(image.width());
    const size_t height = size_t(image.height());
    // The image is not null, so height is at least 1 and the division is defined. The test keeps
    // width * height * 3 from wrapping round, which would make the buffer too small for what the
    // library writes.
    if (width > std::numeric_limits<size_t>::max() / 3 / height) {
        lib->unload();
        return image;
    }
    std::vector<unsigned char> rgb;
    try {
        rgb.assign(width * height * 3, 0);
    } catch (const std::bad_alloc &) {
        lib->unload();
        return image;
    }

    // These three own the text whose pointers go into the library, so they must live until the
    // call returns.
    const std::u16string widePath = copy.toStdU16String();
    const QByteArray in = QFile::encodeName(inProfile);
    const QByteArray out = QFile::encodeName(outProfile);
    const bool ok = transform(widePath.c_str(), in.constData(), out.constData(), rgb.data()) != 0;
    lib->unload();
    if (!ok)
        return image;

    return imageOfRgbRows(rgb.data(), width, height);
}

QImage Tools::imageOfRgbRows(const unsigned char *rgb, size_t width, size_t height)
{
    // The rows in rgb are packed without padding, so it must hold width * height * 3 bytes. With
    // width 2, row 1 starts at byte 6 and its second pixel takes bytes 9 to 11. The result has its
    // own pixels, so the caller may release rgb afterwards.
    QImage result(int(width), int(height), QImage::Format_RGB32);
    for (size_t y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(int(y)));
        const unsigned char *src = rgb + y * width * 3;
        for (size_t x = 0; x < width; ++x)
            line[x] = qRgba(src[x * 3], src[x * 3 + 1], src[x * 3 + 2], 255);
    }
    return result;
}

// ------------------------------------------------------- local database ---

namespace {
Tools::LocalDatabaseHooks &localDatabaseHooks()
{
    // A function-local static is built on first use, so setting the hooks early does not depend on
    // the order in which source files initialise their statics.
    static Tools::LocalDatabaseHooks hooks;
    return hooks;
}
} // namespace

void Tools::setLocalDatabaseHooks(LocalDatabaseHooks hooks)
{
    localDatabaseHooks() = std::move(hooks);
}

QString Tools::openLocalDatabase()
{
    const LocalDatabaseHooks &hooks = localDatabaseHooks();
    // The result is an error text and empty means success, so a missing hook has to be reported in
    // words.
    if (!hooks.open)
        return QStringLiteral("The local database is not available.");
    return hooks.open(applicationDirectory);
}

void Tools::closeLocalDatabase()
{
    const LocalDatabaseHooks &hooks = localDatabaseHooks();
    if (hooks.close)
        hooks.close();
}

// ---------------------------------------------------------------- names ---

namespace {
// Used as a regular-expression alternation; a word of letters and underscores needs no escaping.
// Order is free: for NOTNULL the end anchor makes the engine go on past NO and NOT, which come
// earlier.
const char keywordAlternation[] =
    "ABORT|CREATE|FROM|NATURAL|ROLLBACK|ACTION|CROSS|FULL|NO|ROW|ADD|CURRENT_DATE|GLOB|NOT|SAVEPOINT|"
    "AFTER|CURRENT_TIME|GROUP|NOTNULL|SELECT|ALL|CURRENT_TIMESTAMP|HAVING|NULL|SET|ALTER|DATABASE|IF|OF|"
    "TABLE|ANALYZE|DEFAULT|IGNORE|OFFSET|TEMP|AND|DEFERRABLE|IMMEDIATE|ON|TEMPORARY|AS|DEFERRED|IN|OR|"
    "THEN|ASC|DELETE|INDEX|ORDER|TO|ATTACH|DESC|INDEXED|OUTER|TRANSACTION|AUTOINCREMENT|DETACH|INITIALLY|"
    "PLAN|TRIGGER|BEFORE|DISTINCT|INNER|PRAGMA|UNION|BEGIN|DROP|INSERT|PRIMARY|UNIQUE|BETWEEN|EACH|"
    "INSTEAD|QUERY|UPDATE|BY|ELSE|INTERSECT|RAISE|USING|CASCADE|END|INTO|RECURSIVE|VACUUM|CASE|ESCAPE|IS|"
    "REFERENCES|VALUES|CAST|EXCEPT|ISNULL|REGEXP|VIEW|CHECK|EXCLUSIVE|JOIN|REINDEX|VIRTUAL|COLLATE|EXISTS|"
    "KEY|RELEASE|WHEN|COLUMN|EXPLAIN|LEFT|RENAME|WHERE|COMMIT|FAIL|LIKE|REPLACE|WITH|CONFLICT|FOR|LIMIT|"
    "RESTRICT|WITHOUT|CONSTRAINT|FOREIGN|MATCH|RIGHT";
} // namespace

QString Tools::checkFieldName(const QString &name)
{
    // The alternation is grouped and anchored so a keyword must be the whole
    // name: "ORDER_NO" or "Address" are fine, "order" is not.
    static const QRegularExpression keyword(
        QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(keywordAlternation)),
        QRegularExpression::CaseInsensitiveOption);
    // At least one character is needed, so an empty name fails. The \z anchor, unlike $, does not
    // let a trailing line break through.
    static const QRegularExpression allowed(QStringLiteral("\\A[0-9a-zA-Z\\x{4E00}-\\x{9FA5}_]+\\z"));
    if (keyword.match(name).hasMatch())
        return QString();
    if (allowed.match(name).hasMatch())
        return name;
    qDebug().noquote() << "Current field is not reasonable:" << name;
    return QString();
}

bool Tools::startsWithDigit(const QString &text)
{
    return !text.isEmpty() && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

QString Tools::prefixedTableName(int kind, QString &name)
{
    static const char *const prefixes[] = {"Info_", "Batch_", "Query_"};
    if (kind < 0 || kind > 2)
        return QString();
    // The caller's variable itself changes, so a second call with it prefixes twice: kind 1 turns
    // "Card" into "Batch_Card" and then "Batch_Batch_Card".
    name.prepend(QLatin1String(prefixes[kind]));
    return name;
}

// ------------------------------------------------------------- printers ---

QStringList Tools::supportedPrinterNames(const QStringList &names)
{
    static const QLatin1String families[] = {
        QLatin1String("Vortan VQ-"), QLatin1String("Vortan VZ-"),
        QLatin1String("Kesu ORIN-62QX"), QLatin1String("quell")};
    QStringList result;
    for (const QString &name : names) {
        for (const QLatin1String &family : families) {
            // The family may stand anywhere in the name, in upper or lower case. The break keeps a
            // name that fits two families from being listed twice.
            if (name.contains(family, Qt::CaseInsensitive)) {
                result << name;
                break;
            }
        }
    }
    return result;
}

QStringList Tools::supportedPrinterNames()
{
    return supportedPrinterNames(QPrinterInfo::availablePrinterNames());
}

// ----------------------------------------------------------------- ODBC ---

namespace {
QString fromSqlWide(const SQLWCHAR *text, SQLSMALLINT length, size_t capacity)
{
    // The driver manager reports the full length even when it truncated.
    size_t n = length < 0 ? 0 : size_t(length);
    // One place belongs to the terminator: a reported length of 1500 with a capacity of 1024 reads
    // 1023 characters. A negative length reads nothing.
    if (n >= capacity)
        n = capacity - 1;
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC wide characters are UTF-16");
    const QString wide = QString::fromUtf16(reinterpret_cast<const char16_t *>(text), int(n));
    // unixODBC widens the bytes of its UTF-8 ini files one by one. Undo that
    // when the result is plainly such a widened UTF-8 text.
    bool widened = false;
    // A character above 0xFF cannot be a widened byte, and plain ASCII needs no decoding, so both
    // kinds of text return unchanged. Otherwise the characters are taken as UTF-8 bytes: U+00C3
    // U+00A9 becomes a single é. If the decoder counts invalid bytes, the text stays as it came.
    for (const QChar c : wide) {
        if (c.unicode() > 0xFF)
            return wide;
        widened = widened || c.unicode() >= 0x80;
    }
    if (!widened)
        return wide;
    QTextCodec::ConverterState state;
    const QByteArray bytes = wide.toLatin1();
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 ? decoded : wide;
}
} // namespace

namespace {
QMutex &dataSourceLock()
{
    static QMutex lock;
    return lock;
}
} // namespace

QString Tools::dataSourceDriver(const QString &dsn)
{
    QMutexLocker locker(&dataSourceLock());
    return dataSourceDrivers.value(dsn);
}

QStringList Tools::odbcDataSourceNames(int kind)
{
    QStringList names;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        std::cerr << "No handle" << std::endl;
        return names;
    }
    // The ODBC version has to be set before the environment can list data sources. The number
    // travels in the pointer argument itself.
    if (!SQL_SUCCEEDED(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0))) {
        std::cerr << "Failed to set version" << std::endl;
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return names;
    }

    constexpr SQLSMALLINT capacity = 1024;
    SQLWCHAR name[capacity];
    SQLWCHAR description[capacity];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    const SQLUSMALLINT first = kind == 1 ? SQL_FETCH_FIRST_USER
                             : kind == 2 ? SQL_FETCH_FIRST_SYSTEM
                                         : SQL_FETCH_FIRST;
    SQLRETURN rc = SQLDataSourcesW(env, first, name, capacity, &nameLength,
                                   description, capacity, &descriptionLength);
    if (rc == SQL_NO_DATA) {
        std::cout << "No DSN found" << std::endl;
    } else if (!SQL_SUCCEEDED(rc)) {
        SQLWCHAR state[6];
        SQLWCHAR message[capacity];
        SQLINTEGER native = 0;
        SQLSMALLINT messageLength = 0;
        for (SQLSMALLINT record = 1;
             SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_ENV, env, record, state, &native,
                                          message, capacity, &messageLength));
             ++record) {
            std::cerr << "ERROR; native: " << native
                      << "; state: " << fromSqlWide(state, 5, 6).toStdString()
                      << "; msg: " << fromSqlWide(message, messageLength, capacity).toStdString()
                      << std::endl;
        }
        std::cerr << "Failed" << std::endl;
    } else {
        while (SQL_SUCCEEDED(rc)) {
            // The next fetch overwrites both buffers, so they are turned into strings first. A
            // name that comes up again is listed again, while the table keeps the later driver.
            const QString dsn = fromSqlWide(name, nameLength, capacity);
            names << dsn;
            const QString driver = fromSqlWide(description, descriptionLength, capacity);
            // Held to the end of this turn, the next fetch included, and released between turns so
            // that dataSourceDriver can get in.
            QMutexLocker locker(&dataSourceLock());
            dataSourceDrivers[dsn] = driver;
            rc = SQLDataSourcesW(env, SQL_FETCH_NEXT, name, capacity, &nameLength,
                                 description, capacity, &descriptionLength);
        }
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

// ---------------------------------------------------------------------------
// Input devices

bool Tools::findHidDevice(int usagePage, const QString &sysfsRoot)
{
    const QDir classDir(sysfsRoot + QStringLiteral("/class/hidraw"));
    if (!classDir.exists()) {
        qDebug() << "SetupDiGetClassDevs Error.";
        return false;
    }
    const QStringList nodes = classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // The loop ends through the return inside once index passes the last node, so an empty
    // directory gives false at once. The debug texts use Windows call names, though the steps read
    // sysfs files.
    for (int index = 0;; ++index) {
        qDebug() << index;
        if (index >= nodes.size()) {
            qDebug() << "SetupDiEnumDeviceInterfaces Error.";
            return false;
        }
        const QString path = classDir.filePath(nodes.at(index)) + QStringLiteral("/device/report_descriptor");
        qDebug() << path;
        // A device that cannot be read is passed over; the ones after it
        // may still be the one asked for.
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            qDebug() << "CreateFile Error.";
            continue;
        }
        // Report descriptors are at most 4096 bytes long.
        const QByteArray descriptor = file.read(4097);
        // Reading one byte more than the limit reveals an oversized descriptor. It gets -1, the
        // same as one without a usable page, and the search goes on to the next device.
        const int page = descriptor.size() > 4096 ? -1 : HidReportDescriptor::topLevelUsagePage(descriptor);
        if (page < 0) {
            qDebug() << "HidD_GetPreparsedData Error.";
            continue;
        }
        qDebug() << page << usagePage << ":HidD_GetPreparsedData";
        if (page == usagePage)
            return true;
    }
}
