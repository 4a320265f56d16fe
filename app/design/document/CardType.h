#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/tools/PinyinConverter.h"
#include "design/document/DatabaseInfo.h"
#include "design/document/MagneticEntity.h"
#include "design/document/PictureCropCache.h"
#include "design/document/RecordFailure.h"
#include "design/face/ObjectPlacement.h"

class Canvas;
class ExternalRecordReader;
class InfoTableService;
class Overlayer;
class ScenixPicture;
class ScenixPrototype;
class SqlProtocol;

// One open card document: the two base faces, their overlay layer pairs,
// size and orientation, and the binding to a data source with its record
// cursor, print range, encoding bindings and print-flag settings.
class CardType : public QObject
{
    Q_OBJECT

public:
    explicit CardType(QObject* parent = nullptr);
    ~CardType() override;

    // Size, orientation and scene.
    QSizeF cardSize() const { return m_cardSize; }
    void setSize(const QSizeF& size);
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    void updateFaces();
    void setSceneSize(const QSizeF& size);

    // Faces and owned helpers.
    Canvas* frontCanvas() const { return m_front; }
    Canvas* backCanvas() const { return m_back; }
    PinyinConverter* pinyinConverter() { return &m_pinyinConverter; }
    PictureCropCache* pictureCropCache() { return &m_pictureCropCache; }
    ObjectPlacement* objectPlacement() { return &m_objectPlacement; }
    // Front, back, then each pair's front and back layer.
    QList<Canvas*> allFaces() const;

    // Overlay pairs.
    QList<int> overlayerIds() const { return m_overlayerIds; }
    int overlayerIdAt(int i) const;
    Overlayer* frontOverlayer(int i) const;
    Overlayer* backOverlayer(int i) const;
    Overlayer* frontOverlayerById(int id) const;
    Overlayer* backOverlayerById(int id) const;
    QStringList overlayerSurfaceIds() const { return m_overlayerSurfaceIds; }
    void addOverlayer(int id, int layerType);
    void syncOverlayers(const QList<QPair<int, int>>& layers);
    void relinkOverlayers();
    void removeOverlayer(int i);
    void removeOverlayersNotIn(const QList<QPair<int, int>>& layers);
    void removeAllOverlayers();
    void addMissingOverlayers(const QList<QPair<int, int>>& layers);
    void reorderOverlayers(const QList<QPair<int, int>>& layers);
    void copyOverlayersFrom(const CardType* other);

    // Binding state.
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    void setDatabaseInfo(const SQL_INFO& info);
    SQL_INFO databaseInfo() const { return m_sqlInfo; }
    bool isDbBound() const { return m_isDbBound; }
    void setDbBound(bool bound);
    void setExternalSource(SqlProtocol* source);
    SqlProtocol* externalSource() const { return m_externalSource; }
    void setLocalDb(bool local);
    bool isLocalDb() const { return m_isLocalDb; }
    int currentRecord() const { return m_vernier; }
    void setCurrentRecord(int record) { m_vernier = record; }
    int printStartRecord() const { return m_printStartRecord; }
    int printEndRecord() const { return m_printEndRecord; }
    void setPrintStartRecord(int record) { m_printStartRecord = record; }
    void setPrintEndRecord(int record) { m_printEndRecord = record; }
    void setEncodeType(int type) { m_encodeType = type; }
    int encodeType() const { return m_encodeType; }
    void setEncodeFlag(int flag) { m_encodeFlag = flag; }
    int encodeFlag() const { return m_encodeFlag; }

    ScenixPicture* uhfRfidItem() const;
    // Fills a freshly made card from another for printing; only reads it.
    void copyFrom(const CardType* other);
    void copySettingsFrom(const CardType* other);
    static void copyFace(Canvas* destination, Canvas* source);

    // Records: counts.
    int externalRecordCount();
    int localRecordCount();
    QList<int> boundTableRowCounts(Canvas* face);
    // The table the card's objects are bound to (the first one named); empty
    // for a card without bound objects.
    QString boundTableName() const;
    int externalTablesRecordCount();
    int localTablesRecordCount();

    // Records: values, refill and navigation.
    QString fieldValue(const QString& table, const QString& field, InfoTableService* service = nullptr);
    QByteArray blobValue(InfoTableService* service, const QString& table, const QString& field);
    // Refills the objects from the external record at the cursor. False
    // when the source does not answer, or no longer has a table or column
    // the objects read: the objects stay as they were and recordFailure()
    // says why.
    bool refreshRecord();
    // Why the last refill from the external source failed; empty after one
    // that worked.
    RecordFailure recordFailure() const { return m_recordFailure; }
    // Whether the source still has every table and column the objects of the
    // two faces read their record from: the first it lacks, or the source's
    // silence while it lists them.
    RecordFailure checkBoundData(SqlProtocol* source) const;
    void fillItemsFromRecord();
    void fillPictureByFolderRule(ScenixPicture* picture, InfoTableService* service = nullptr);
    void nextRecord();
    void previousRecord();
    void toPrintStartRecord();
    void stepRecordForPrint();

    // Print flags and encoding data.
    void loadPrintFlagSettings();
    QMap<QString, QString> printFlagSettings() const { return m_printFlagSettings; }
    void skipPrintedRecords();
    // Empty on success (or when write-back is off), else why it failed.
    QString writeBackPrintFlag();
    QString writeUidToRecord(const QString& value);
    void applyMagneticData(MagneticEntity* entity);

    // Plain data of the encoding dialogs and the print controller.
    MagneticEntity m_magneticEntity;
    QString m_magneticTable;
    QString m_trackField1;
    QString m_trackField2;
    QString m_trackField3;
    QString m_uidTable;
    QString m_uidKeyField;
    QString m_uidField;
    QList<QVariant> m_uidKeyValues;
    QString m_currentTable;

public Q_SLOTS:
    bool checkIsBothSideControlIdExist(QString strId);
    QStringList calculateBothSideListOfControl(QString cntrlPrefix);

Q_SIGNALS:
    void vernierSignals(int indx);
    void NextRecordClick();
    void PreviousRecordClick();
    void createModeExit();

private:
    QString writeBackThroughSource(SqlProtocol* source, int row, const QString& table, const QString& keyColumn,
                                   const QString& markColumn, const QString& mark, const QString& timeColumn);
    void fillFaceFromExternalRecord(Canvas* face, ExternalRecordReader& record);
    void connectLayerIds(Overlayer* layer);
    void applyFaceSize(Canvas* first, Canvas* second);
    void fillPictureFromPath(ScenixPicture* picture, const QString& path, bool checkNull);
    // The operator's crop of the picture a path field names, kept under the
    // path; false when there is none. Pictures held as bytes have no such
    // key: their bytes read as text stop at the first zero byte, the same
    // for every photo.
    bool fillPictureFromCrop(ScenixPicture* picture, InfoTableService* service);
    void fillTextOutput(ScenixPrototype* item);
    void pictureMessage(const QString& headline, const QString& detail);

    int m_orientation = 0;
    QSizeF m_cardSize = QSizeF(85.6, 53.98);
    QString m_databaseName;
    Canvas* m_front = nullptr;
    Canvas* m_back = nullptr;
    QHash<int, QPair<Overlayer*, Overlayer*>> m_overlayers;
    QList<int> m_overlayerIds;
    int m_printStartRecord = 1;
    int m_printEndRecord = 1;
    SQL_INFO m_sqlInfo;
    bool m_isDbBound = false;
    int m_vernier = 0;
    SqlProtocol* m_externalSource = nullptr;
    bool m_isLocalDb = true;
    QStringList m_overlayerSurfaceIds;
    PinyinConverter m_pinyinConverter;
    PictureCropCache m_pictureCropCache;
    ObjectPlacement m_objectPlacement;
    QMap<QString, QString> m_printFlagSettings;
    int m_encodeType = 0;
    int m_encodeFlag = 0;
    RecordFailure m_recordFailure;
};

// The first entry of the folder whose name contains the key (wildcards
// "*key*", all entries sorted by name, any case); empty when none, and for
// an empty key, which would name every file.
QString findPictureFile(const QString& key, const QString& folder);

// The key a file-name rule looks a picture up by: for "Digital search" the
// value's last digit-count characters (the whole value when the count is
// negative, not a number or not below the value's length), for "Keyword
// search" the whole value; null for any other source.
QString folderRuleKey(int source, const QString& value, const QString& digits);

// The print-flag group of an INI file; empty when the file or group is missing.
QMap<QString, QString> readPrintFlagSettings(const QString& path);
