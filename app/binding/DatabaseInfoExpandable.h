#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "properties/AbstractPart.h"

class InfoTableService;
class PavoButton;
class PavoComboBox;
class PavoLineEdit;
class PictureCropCache;
class PinyinConverter;
class QListWidget;
class QTimer;
class SqlProtocol;
class ScenixBarcode;
class ScenixPicture;
class ScenixText;

// "Database": ties the selected text, barcode or database picture to a
// column of a table of the card's data source and shows the column's values,
// one row per record. Binding changes go straight to the object (no undo).
class DatabaseInfoExpandable : public AbstractPart
{
    Q_OBJECT

public:
    enum Binding { None, Local, External };

    explicit DatabaseInfoExpandable(bool expanded = false);

    void setRecordWorkSpace(WorkSpace* space);
    void bindExternalSource(SqlProtocol* source);
    void bindLocalDatabase();
    void clearBinding();
    void setDatabaseName(const QString& name);
    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    void extraHook() override {}

    // Large files are refused before they are decoded.
    static constexpr qint64 maxPictureFileBytes = 64 * 1024 * 1024;
    static constexpr qint64 maxPicturePixels = 100 * 1000 * 1000;

    // Where the panel's messages go; the program's message box unless set.
    using MessageHandler = std::function<void(const QString& text, const QString& detail, int kind)>;
    void setMessageHandler(MessageHandler handler);

    Binding binding() const;
    WorkSpace* recordWorkSpace() const { return m_recordWorkSpace; }
    SqlProtocol* externalSource() const { return m_externalSource; }
    QString databaseName() const;
    bool isPathChecked() const { return m_isPathMode; }
    int currentRow() const { return m_currentRow; }
    ScenixText* textTarget() const { return m_textTarget; }
    ScenixBarcode* barcodeTarget() const { return m_barcodeTarget; }
    ScenixPicture* pictureTarget() const { return m_pictureTarget; }
    PavoLineEdit* databaseNameEdit() const { return m_databaseNameEdit; }
    PavoComboBox* tableCombo() const { return m_tableCombo; }
    QListWidget* columnList() const { return m_columnList; }
    QListWidget* rowList() const { return m_rowList; }
    PavoLineEdit* searchEdit() const { return m_searchEdit; }
    PavoButton* searchButton() const { return m_searchButton; }
    // A long column goes into the row list a slice per turn of the event
    // loop; true while rows are still to come.
    bool isFillingRows() const;
    // The clock those slices are timed by, in nanoseconds from any fixed
    // start: the steady clock unless a test hands in one it moves itself,
    // and so decides what each slice puts in.
    using SliceClock = std::function<qint64()>;
    void setSliceClock(SliceClock clock);

public Q_SLOTS:
    void onPathCheckChanged(bool isChecked);
    void setRowSilently(int row);
    void onDBTableCmbxChanged(QString name);
    void setColFieldList(QString name);
    void setRowFieldList(QString table, QString column);
    void updateDBTableValue(QString table);
    void updateDBFieldValue(QString field);
    void fieldFromText(QString field);
    void fieldFromPicture(QString field);
    void fieldFromBarcode(QString field);
    void onDBColFieldListChanged(QString field);
    void onSearchRequested(QString text);
    void onDBRowFieldListChanged(int index);

Q_SIGNALS:
    void rowFieldVernierChangedRequest(int vernier);

private:
    static QListWidget* createFieldList(double itemWidth);
    QStringList columnNamesFor(const QString& table);
    QStringList localColumnNames(const QString& table);
    void fillColumnList(const QStringList& names);
    void fillTableCombo(const QStringList& names);
    // The selected object off its table and column, its source kept unless
    // it read a column.
    void takeObjectOffColumn();
    void fillRowList(const QList<QVariant>& values);
    void fillRowSlice();
    void addRowsUpTo(int end);
    void stopRowFill();
    void clearRowList();
    void requestRowIcons();
    void showPlaceholder();
    void loadPlaceholder();
    // The text of the record shown, as the card's refill reads it; false
    // without a source.
    bool recordText(const QString& table, const QString& column, QString* value, bool trim);
    QString rulePicturePath();
    void loadPictureFromPath(const QString& path);
    int recordIndex() const;
    bool tableListed(const QString& table) const;
    bool columnListed(const QString& column) const;
    void message(const QString& text, const QString& detail, int kind);

    WorkSpace* m_recordWorkSpace = nullptr;
    PavoLineEdit* m_databaseNameEdit;
    PavoComboBox* m_tableCombo;
    QListWidget* m_columnList;
    PavoLineEdit* m_searchEdit;
    PavoButton* m_searchButton;
    QListWidget* m_rowList;
    SqlProtocol* m_externalSource = nullptr;
    bool m_isLocal = false;
    bool m_isPathMode = true;
    ScenixText* m_textTarget = nullptr;
    ScenixPicture* m_pictureTarget = nullptr;
    ScenixBarcode* m_barcodeTarget = nullptr;
    PinyinConverter* m_pinyinConverter = nullptr;
    PictureCropCache* m_pictureTools = nullptr;
    int m_currentRow = 0;
    // The column being put into the row list and how far it has come.
    QList<QVariant> m_rowValues;
    int m_rowsAdded = 0;
    bool m_rowsAsText = true;
    QTimer* m_rowFill;
    SliceClock m_sliceClock;
    // When the running slice began, once it has.
    qint64 m_sliceStartNs = 0;
    bool m_sliceStarted = false;
    MessageHandler m_message;
};
