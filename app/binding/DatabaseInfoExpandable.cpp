/*
 * Binds the selected text, barcode or picture to a table column of an external source or the local
 * database, and lists that column's rows. Choices run from table to column to row: a table or
 * column choice is written to the object and followed by a recount of records, while a row choice
 * is a request to the work space, which holds the current record. Filling code blocks widget
 * signals so that it is not taken for a user's choice. Long row lists go in over several event
 * loop turns and pictures are decoded on the pool; a newer list cancels both.
 */
#include "binding/DatabaseInfoExpandable.h"

#include <QBuffer>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QListWidget>
#include <QPair>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVector>
#include <chrono>
#include <memory>

#include "common/dialogs/MessageDialogs.h"
#include "common/jobs/PoolImageTask.h"
#include "common/tools/PinyinConverter.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoComboBox.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoLabel.h"
#include "pavo/PavoLineEdit.h"
#include "pavo/PavoTools.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

namespace {
// What an object reads from the database: table, column and content source.
QStringList bindingOf(ScenixPrototype* object)
{
    // The lists serve for comparison: setObj() takes one before and one after the re-read. A
    // picture has no content source in its list, and other types give an empty one.
    if (auto* text = qobject_cast<ScenixText*>(object))
        return {text->fontTable(), text->fontField(), QString::number(text->textSource())};
    if (auto* barcode = qobject_cast<ScenixBarcode*>(object))
        return {barcode->table(), barcode->field(), QString::number(barcode->textScource())};
    if (auto* picture = qobject_cast<ScenixPicture*>(object))
        return {picture->pictureTable(), picture->pictureField()};
    return {};
}

// The modified marks of a card's objects, to be put back after a selection
// has re-read them from the record shown: showing an object is no edit.
class ModifiedMarks
{
public:
    // Covers the objects of every face, not just the selected one, because a selection can recount
    // records and request a row from the work space, which reaches beyond the selected object.
    ModifiedMarks(WorkSpace* space, ScenixPrototype* selected)
    {
        QList<ScenixPrototype*> objects;
        if (space && space->cardType())
            for (Canvas* face : space->cardType()->allFaces())
                objects += face->objManage()->objList();
        // The selected object may be on none of the faces, or there may be no card; it still needs
        // its mark kept, but not twice.
        if (!objects.contains(selected))
            objects.append(selected);
        // The QPointer turns null if an object is deleted during the re-read, and restore() then
        // skips it.
        for (ScenixPrototype* o : objects)
            m_marks.append({QPointer<ScenixPrototype>(o), o->isModified()});
    }

    // A selected object whose binding the re-read changed keeps its new mark.
    void restore(ScenixPrototype* changed)
    {
        // With null for changed, the marks of all objects still alive are put back.
        for (const auto& mark : qAsConst(m_marks))
            if (mark.first && mark.first != changed)
                mark.first->setIsModified(mark.second);
    }

private:
    QVector<QPair<QPointer<ScenixPrototype>, bool>> m_marks;
};

const char placeholderPicture[] = ":/image/image/PictureDatabase.png";
const int code128 = 20;
const int code128MaxLength = 100;
// Rows go into the list in runs of this many, a turn of the event loop
// taking runs until it has spent sliceMs: a short column is complete when
// its selection returns, a long one never holds the window.
const int rowRun = 64;
// Ten milliseconds in nanoseconds, the unit the slice clock returns.
const qint64 sliceNs = 10 * qint64(1000000);

// The steady clock does not jump when the system time is set, so a slice cannot come out too long
// or negative. It is the default that setSliceClock() can replace.
qint64 rowSliceSteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads an image only when its header declares a size the program can hold.
QImage decodeChecked(QIODevice* device)
{
    QImageReader reader(device);
    // The size comes from the header, before pixels are decoded. A format that declares none gives
    // an invalid size, and the read is then tried without this limit. The product is taken in 64
    // bits: 60000 by 60000 is 3.6 billion and would overflow an int.
    const QSize size = reader.size();
    if (size.isValid() &&
        qint64(size.width()) * qint64(size.height()) > DatabaseInfoExpandable::maxPicturePixels)
        return QImage();
    return reader.read();
}

QImage imageFromBytes(const QByteArray& bytes)
{
    // QBuffer needs a non-const array. The copy shares its data with the original, so it costs
    // little, and it must live as long as the buffer reads from it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decodeChecked(&buffer);
}
// A list icon: decoded at the size shown, never the whole picture.
QImage iconFromBytes(const QByteArray& bytes, const QSize& shown)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid()) {
        if (qint64(size.width()) * qint64(size.height()) > DatabaseInfoExpandable::maxPicturePixels)
            return QImage();
        // Larger pictures are scaled while decoding and smaller ones are left alone. For a 32 by
        // 32 icon, 4000 by 2000 becomes 32 by 16; 4000 by 10 would become 32 by 0, which
        // expandedTo() lifts to 32 by 1.
        if (shown.isValid() && (size.width() > shown.width() || size.height() > shown.height()))
            reader.setScaledSize(size.scaled(shown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    return reader.read();
}
} // namespace

DatabaseInfoExpandable::DatabaseInfoExpandable(bool expanded)
    : AbstractPart(tr("Database"), 50, expanded, nullptr, 1), m_sliceClock(rowSliceSteadyNs)
{
    addWidget(new PavoLabel(tr("Database"), 0, this));
    auto* nameRow = new QHBoxLayout;
    m_databaseNameEdit = new PavoLineEdit(QString(), Qt::AlignCenter, 0, this);
    m_databaseNameEdit->setRemSize(18, 2.17);
    m_databaseNameEdit->setReadOnly(true);
    nameRow->addWidget(m_databaseNameEdit);
    addLayout(nameRow);
    addWidget(new PavoLabel(tr("Table"), 0, this));
    m_tableCombo = new PavoComboBox(0, this);
    m_tableCombo->setFixedHeight(LenConverter::remToPx(2.17));
    addWidget(m_tableCombo);
    addWidget(new PavoLabel(tr("Column"), 0, this));
    m_columnList = createFieldList(12);
    addWidget(m_columnList);
    addWidget(new PavoLabel(tr("Search row"), 0, this));
    auto* searchRow = new QHBoxLayout;
    m_searchEdit = new PavoLineEdit(QString(), Qt::AlignCenter, 0, this);
    m_searchButton = new PavoButton(tr("Search"), 1, this);
    searchRow->addWidget(m_searchEdit);
    searchRow->addWidget(m_searchButton);
    addLayout(searchRow);
    m_rowList = createFieldList(24);
    addWidget(m_rowList);
    contentContainer()->addStretch();

    // These signals also fire when code changes the current entry. Functions that merely list or
    // mirror something must block them, or the selected object would be bound again or a record
    // requested.
    connect(m_tableCombo, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &DatabaseInfoExpandable::onDBTableCmbxChanged);
    connect(m_columnList, &QListWidget::currentTextChanged, this, &DatabaseInfoExpandable::onDBColFieldListChanged);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, [this] { onSearchRequested(m_searchEdit->text()); });
    connect(m_searchButton, &QPushButton::clicked, this, [this] { onSearchRequested(m_searchEdit->text()); });
    connect(m_rowList, &QListWidget::currentRowChanged, this, &DatabaseInfoExpandable::onDBRowFieldListChanged);
    // A timer with interval 0 fires once the pending window events are handled, so the window can
    // repaint and answer between two slices.
    m_rowFill = new QTimer(this);
    m_rowFill->setInterval(0);
    connect(m_rowFill, &QTimer::timeout, this, &DatabaseInfoExpandable::fillRowSlice);
}

// The width is in rem: 12 leaves room for two items side by side in the 26 rem list, 24 for one.
// The list is returned without a parent, and the caller puts it into the panel's layout.
QListWidget* DatabaseInfoExpandable::createFieldList(double itemWidth)
{
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    // Every item has the size the style sheet gives it: the layout need not
    // ask each one, which a column of thousands of rows would feel.
    list->setUniformItemSizes(true);
    list->setSpacing(LenConverter::remToPx(0.1));
    list->setFixedSize(LenConverter::remToPx(26), LenConverter::remToPx(15.5));
    QFont font = list->font();
    font.setPixelSize(LenConverter::iniRemToPx(12));
    list->setFont(font);
    TypographyTool::setFontHint(list);
    list->setStyleSheet(
        QStringLiteral("QListWidget{border: 1px solid #d3d3d3; outline: 0px;}"
                       "QListWidget::item{width: %1px; height: %2px; border-radius: 2px; border: none; color: #404040;}"
                       "QListWidget::item:selected{color: #ffffff; background-color: #138765;}"
                       "QListWidget::item:hover{color: #ffffff; background-color: #13b585;}"
                       "QScrollBar:vertical{width: 0.83em; background: #00000000;}"
                       "QScrollBar::handle:vertical{background: #ffffff; border: 1px solid #d3d3d3; min-height: 20px;}"
                       "QScrollBar::handle:vertical:hover{background: #f7f7f7;}"
                       "QScrollBar::handle:vertical:pressed{background: #e8e8e8;}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: none;}")
            .arg(LenConverter::remToPx(itemWidth))
            .arg(LenConverter::remToPx(2.17)));
    return list;
}

void DatabaseInfoExpandable::setMessageHandler(MessageHandler handler) { m_message = std::move(handler); }

// The panel's notices all pass through here, so an installed handler receives them in place of the
// dialog. An empty handler brings the dialog back.
void DatabaseInfoExpandable::message(const QString& text, const QString& detail, int kind)
{
    if (m_message)
        m_message(text, detail, kind);
    else
        showMessageDialog(text, detail, kind, false, 416, 188);
}

// ------------------------------------------------------------ binding state ---

DatabaseInfoExpandable::Binding DatabaseInfoExpandable::binding() const
{
    // The external source is tested first. The two bind functions keep the states apart, each
    // resetting the other's.
    if (m_externalSource)
        return External;
    return m_isLocal ? Local : None;
}

QString DatabaseInfoExpandable::databaseName() const { return m_databaseNameEdit->text(); }

void DatabaseInfoExpandable::setDatabaseName(const QString& name) { m_databaseNameEdit->setText(name); }

// Without a work space the panel reads record 0, and binding changes are not followed by a
// recount.
void DatabaseInfoExpandable::setRecordWorkSpace(WorkSpace* space)
{
    m_recordWorkSpace = space;
    if (!space)
        return;
    m_pinyinConverter = space->textTools();
    m_pictureTools = space->pictureTools();
    // The unique connection makes a repeated call with the same work space harmless: a chosen row
    // still sends one request, not two.
    connect(this, &DatabaseInfoExpandable::rowFieldVernierChangedRequest, space,
            &WorkSpace::onChangedRecordByDesignSpace, Qt::UniqueConnection);
}

// The panel keeps the pointer and does not delete the source here. Null ends the binding and takes
// the selected object off its column.
void DatabaseInfoExpandable::bindExternalSource(SqlProtocol* source)
{
    m_isLocal = false;
    m_externalSource = source;
    if (!source) {
        clearBinding();
        return;
    }
    // The tables must be listed before the columns are asked for: columnNamesFor() accepts a table
    // only if the combo holds it, and it reads the source pointer set above.
    fillTableCombo(source->tableNames());
    fillColumnList(columnNamesFor(m_tableCombo->currentText()));
}

void DatabaseInfoExpandable::bindLocalDatabase()
{
    m_externalSource = nullptr;
    m_isLocal = true;
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    fillTableCombo(service->tableNames());
    // A database without tables leaves the combo empty, and the column list is then emptied
    // without asking the service.
    fillColumnList(m_tableCombo->count() ? localColumnNames(m_tableCombo->currentText()) : QStringList());
}

void DatabaseInfoExpandable::fillTableCombo(const QStringList& names)
{
    // Listing only: the selected object keeps its binding and content until
    // the user picks a table.
    const bool blocked = m_tableCombo->blockSignals(true);
    m_tableCombo->clear();
    m_tableCombo->addItems(names);
    m_tableCombo->blockSignals(blocked);
    // The rows shown belonged to a column of the former table list.
    clearRowList();
}

void DatabaseInfoExpandable::clearBinding()
{
    m_externalSource = nullptr;
    m_isLocal = false;
    // The fill stops before the list is emptied; otherwise the timer would go on adding rows of
    // the old column to it.
    stopRowFill();
    m_databaseNameEdit->setText(QString());
    for (QWidget* w : {static_cast<QWidget*>(m_tableCombo), static_cast<QWidget*>(m_columnList),
                       static_cast<QWidget*>(m_rowList)}) {
        const bool blocked = w->blockSignals(true);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->clear();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            list->clear();
        w->blockSignals(blocked);
    }
    // Comes after the source is dropped and the lists are empty, so the recount made inside it
    // finds the panel unbound.
    takeObjectOffColumn();
}

void DatabaseInfoExpandable::takeObjectOffColumn()
{
    // A card without a source: the selected object leaves its table and
    // column; only one that read a column keeps its value as typed text,
    // a counter, a date and typed text keep their source and content.
    if (!obj)
        return;
    switch (obj->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        if (auto* text = qobject_cast<ScenixText*>(obj)) {
            // Source 3 reads a column and source 2 is typed text. The content is not written here,
            // so the last record's value stays on the card.
            if (text->textSource() == 3)
                text->setTextSource(2);
            text->setFontTable(QString());
            text->setFontField(QString());
        }
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(obj)) {
            if (barcode->textScource() == 3)
                barcode->setTextScource(2);
            barcode->setTable(QString());
            barcode->setField(QString());
        }
        break;
    case SHAPE_DATABASE_PICTURE:
        if (auto* picture = qobject_cast<ScenixPicture*>(obj)) {
            picture->setPictureTable(QString());
            picture->setPictureField(QString());
        }
        break;
    // Other shapes have no table or column here, so the recount below is skipped for them.
    default:
        return;
    }
    if (m_recordWorkSpace)
        m_recordWorkSpace->recountRecords();
}

// Gate for table names from cards: column lists, row lists and bindings go on just for a name the
// combo holds, matched whole and with its case. An empty name does not pass.
bool DatabaseInfoExpandable::tableListed(const QString& table) const
{
    return !table.isEmpty() && m_tableCombo->findText(table, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

// Looks in the column list as it stands, so that list must already be filled for the table in
// question.
bool DatabaseInfoExpandable::columnListed(const QString& column) const
{
    return !column.isEmpty() && !m_columnList->findItems(column, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
}

// Counts from zero, as the row checks against 0 and the row count show. The row request signal
// carries the row plus one.
int DatabaseInfoExpandable::recordIndex() const { return m_recordWorkSpace ? m_recordWorkSpace->currentRecord() : 0; }

// ------------------------------------------------------------------ columns ---

QStringList DatabaseInfoExpandable::localColumnNames(const QString& table)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    // A picture read straight from the database needs a column of binary data. In path mode its
    // column holds text, as it does for texts and barcodes.
    return m_pictureTarget && !m_isPathMode ? service->blobColumnNames(table) : service->textColumnNames(table);
}

QStringList DatabaseInfoExpandable::columnNamesFor(const QString& table)
{
    // An unlisted table gives an empty list, and the source is not queried for it.
    if (!tableListed(table))
        return {};
    if (m_externalSource)
        return m_pictureTarget && !m_isPathMode ? m_externalSource->binaryFieldNames(table)
                                                : m_externalSource->textFieldNames(table);
    if (m_isLocal)
        return localColumnNames(table);
    return {};
}

void DatabaseInfoExpandable::fillColumnList(const QStringList& names)
{
    // Emptying a list that has a current item reports a change of column. After the refill no
    // column is current until the user or setObj() picks one.
    const bool blocked = m_columnList->blockSignals(true);
    m_columnList->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, m_columnList);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setToolTip(name);
    }
    m_columnList->blockSignals(blocked);
}

void DatabaseInfoExpandable::setColFieldList(QString name)
{
    // Without a source the rows go as well, since they have no column to belong to.
    if (!m_externalSource && !m_isLocal) {
        fillColumnList({});
        const bool blocked = m_rowList->blockSignals(true);
        m_rowList->clear();
        m_rowList->blockSignals(blocked);
        return;
    }
    fillColumnList(columnNamesFor(name));
}

// ------------------------------------------------------------- table chosen ---

void DatabaseInfoExpandable::onDBTableCmbxChanged(QString name)
{
    // The columns come first because the row list checks against them; the empty column name then
    // clears the rows. The placeholder comes last, after the object has its new table, and
    // replaces the content read from the former one.
    setColFieldList(name);
    setRowFieldList(name, QString());
    updateDBTableValue(name);
    showPlaceholder();
}

void DatabaseInfoExpandable::updateDBTableValue(QString table)
{
    if (!obj)
        return;
    switch (obj->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        if (auto* text = qobject_cast<ScenixText*>(obj)) {
            // A table alone gives nothing to read, so the source goes to typed text.
            // fieldFromText() sets it to 3 once a column is picked.
            text->setTextSource(2);
            text->setFontTable(table);
            if (table.isEmpty())
                text->setFontField(QString());
        }
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(obj)) {
            barcode->setTable(table);
            barcode->setTextScource(2);
            if (table.isEmpty())
                barcode->setField(QString());
        }
        break;
    case SHAPE_DATABASE_PICTURE:
        if (auto* picture = qobject_cast<ScenixPicture*>(obj)) {
            picture->setPictureTable(table);
            if (table.isEmpty())
                picture->setPictureField(QString());
        }
        break;
    default:
        return;
    }
    // The card steps through the tables its objects are bound to.
    if (m_recordWorkSpace)
        m_recordWorkSpace->recountRecords();
}

// Changes the content shown and sets no table or column, so the binding made just before stays.
void DatabaseInfoExpandable::showPlaceholder()
{
    if (!obj)
        return;
    switch (obj->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        if (auto* text = qobject_cast<ScenixText*>(obj)) {
            text->setFontText(tr("Enter Text..."));
            text->updateContentTextDsp();
            text->resizeToByLineType();
        }
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        if (auto* barcode = qobject_cast<ScenixBarcode*>(obj))
            barcode->setContentText(QStringLiteral("123456"));
        break;
    case SHAPE_DATABASE_PICTURE:
        if (auto* picture = qobject_cast<ScenixPicture*>(obj)) {
            picture->loadPicture(QString::fromLatin1(placeholderPicture));
            picture->updatePictureDisplayRect();
        }
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ column chosen ---

void DatabaseInfoExpandable::onDBColFieldListChanged(QString field)
{
    // A list being emptied reports an empty column; that binds nothing.
    if (field.isEmpty())
        return;
    // The object is bound before the rows are listed: filling the list sends a row request, and
    // the work space should then find the object on its new column.
    updateDBFieldValue(field);
    setRowFieldList(m_tableCombo->currentText(), field);
}

void DatabaseInfoExpandable::updateDBFieldValue(QString field)
{
    if (!obj)
        return;
    switch (obj->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        fieldFromText(field);
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        fieldFromBarcode(field);
        break;
    case SHAPE_DATABASE_PICTURE:
        fieldFromPicture(field);
        break;
    default:
        return;
    }
    if (m_recordWorkSpace)
        m_recordWorkSpace->recountRecords();
}

// False means that no database is bound and value was left untouched. True can still come with an
// empty string, as for a local index past the last row. The trim flag acts on the external
// source's text.
bool DatabaseInfoExpandable::recordText(const QString& table, const QString& column, QString* value, bool trim)
{
    const int index = recordIndex();
    if (m_externalSource) {
        const QString v = m_externalSource->value(table, column, index).toString();
        *value = trim ? v.trimmed() : v;
        return true;
    }
    if (m_isLocal) {
        // The record the card's refill shows for this index, so every bound
        // object of the card reads the same record.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        *value = index >= 0 && index < service->rowCount(table) ? service->value(table, column, index).toString()
                                                                : QString();
        return true;
    }
    return false;
}

void DatabaseInfoExpandable::fieldFromText(QString field)
{
    auto* text = qobject_cast<ScenixText*>(obj);
    // A table or column that is not listed leaves the text's present binding and content as they
    // are.
    if (!text || !tableListed(m_tableCombo->currentText()) || !columnListed(field))
        return;
    const QString table = m_tableCombo->currentText();
    // The binding is stored before the value is read, so it stays even when recordText() finds no
    // database.
    text->setFontTable(table);
    text->setFontField(field);
    text->setTextSource(3);
    QString value;
    if (!recordText(table, field, &value, true))
        return;
    // Converted before the text is set, so the box is sized for the pinyin, not for the characters
    // in the record.
    if (text->fontOutputType() == TEXT_OUTPUT_PINYIN && m_pinyinConverter)
        value = m_pinyinConverter->pinyinOutput(value);
    text->setFontText(value);
    text->updateContentTextDsp();
    text->resizeToByLineType();
}

void DatabaseInfoExpandable::fieldFromBarcode(QString field)
{
    auto* barcode = qobject_cast<ScenixBarcode*>(obj);
    if (!barcode || !tableListed(m_tableCombo->currentText()) || !columnListed(field))
        return;
    const QString table = m_tableCombo->currentText();
    barcode->setTable(table);
    barcode->setField(field);
    barcode->setTextScource(3);
    QString value;
    if (!recordText(table, field, &value, true))
        return;
    // Longer values are cut for this symbology: of 130 characters the first 100 are encoded.
    if (barcode->symbology() == code128)
        value = value.left(code128MaxLength);
    barcode->setContentText(value);
    barcode->updateBarcodeWithContent();
}

void DatabaseInfoExpandable::fieldFromPicture(QString field)
{
    auto* picture = qobject_cast<ScenixPicture*>(obj);
    if (!picture || !tableListed(m_tableCombo->currentText()) || !columnListed(field))
        return;
    const QString table = m_tableCombo->currentText();
    picture->setPictureTable(table);
    picture->setPictureField(field);
    // This field's picture replaces one still being read for the picture.
    PoolImageTask::cancelFor(picture);
    const int index = recordIndex();
    if (m_isPathMode && (m_externalSource || m_isLocal)) {
        QString path;
        // With a database source the column holds the path itself. With the other source types the
        // column value is a key, and rulePicturePath() builds the path from it and the picture's
        // folder.
        if (picture->pictureScourceType() == PICTURE_SOURCE_DATABASE)
            recordText(table, field, &path, m_externalSource != nullptr);
        else
            path = rulePicturePath();
        // The file is read on the pool, so the picture may arrive after this function has
        // returned. The callback updates the display rectangle again for that reason.
        loadPictureFromPath(path);
    } else if (m_externalSource) {
        const QVariant v = m_externalSource->imageValue(table, field, index);
        if (v.isNull()) {
            loadPlaceholder();
        } else {
            // A source may hand over a finished image or the raw bytes. The type test keeps other
            // values, which might merely be convertible, on the decoding route.
            const QImage image = v.canConvert<QImage>() && v.userType() == QMetaType::QImage
                                     ? v.value<QImage>()
                                     : imageFromBytes(v.toByteArray());
            picture->setPictureDisplayImage(image);
            picture->setPictureImage(image);
        }
    } else if (m_isLocal) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        // An index outside the table, such as 5 with 3 rows, gives no bytes and so the
        // placeholder.
        const QByteArray bytes = index >= 0 && index < service->rowCount(table)
                                     ? service->value(table, field, index).toByteArray()
                                     : QByteArray();
        if (bytes.isEmpty()) {
            loadPlaceholder();
        } else {
            const QImage image = imageFromBytes(bytes);
            picture->setPictureDisplayImage(image);
            picture->setPictureImage(image);
        }
    }
    picture->updatePictureDisplayRect();
}

void DatabaseInfoExpandable::loadPlaceholder()
{
    if (m_pictureTarget)
        m_pictureTarget->loadPicture(QString::fromLatin1(placeholderPicture));
}

QString DatabaseInfoExpandable::rulePicturePath()
{
    if (!m_pictureTarget || !m_recordWorkSpace || !m_recordWorkSpace->cardType())
        return QString();
    const QString folder = m_pictureTarget->pictureRuleFolderPath();
    const int source = m_pictureTarget->pictureScourceType();
    // Other source types follow no folder rule. The empty path they get is reported by
    // loadPictureFromPath() as an empty one.
    if (source != PICTURE_SOURCE_FILE_RULE && source != PICTURE_SOURCE_TABLE_FIELD)
        return QString();
    // The service is created for the local database alone; otherwise fieldValue() receives null.
    std::unique_ptr<InfoTableService> service(m_isLocal ? createInfoTableService() : nullptr);
    const QString value = m_recordWorkSpace->cardType()->fieldValue(m_pictureTarget->pictureTable(),
                                                                    m_pictureTarget->pictureField(), service.get());
    // Found as the card's refill finds it, so the design shows the file the
    // printed card will carry.
    const QString key = folderRuleKey(source, value, m_pictureTarget->pictureRuleNumDigits());
    return folder + QLatin1Char('/') + findPictureFile(key, folder);
}

void DatabaseInfoExpandable::loadPictureFromPath(const QString& path)
{
    if (!m_pictureTarget)
        return;
    // An empty path and a missing file are told to the user. The size and file type check further
    // down shows the placeholder without a message.
    if (path.isEmpty()) {
        message(tr("Image path is empty!"), tr("Please check if the database \npicture path field is empty!"), 1);
        loadPlaceholder();
        return;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        message(tr("Image path does not exist!"), tr("Please check if the image path of \nthe database does not exist!"),
                1);
        loadPlaceholder();
        return;
    }
    // Only regular files of a sane size, so a FIFO or device named in a
    // record cannot block the read; the read and the colour transform run on
    // the pool, and a later record for the same picture wins.
    if (!info.isFile() || info.size() > maxPictureFileBytes) {
        loadPlaceholder();
        return;
    }
    // The picture can be deleted while its file is being read. The guarded pointer is null by
    // then, and the callback drops the image.
    QPointer<ScenixPicture> target(m_pictureTarget);
    PoolImageTask::of(m_pictureTarget)->requestImage(
        [path] {
            // This part runs on the pool, so it captures the path and touches no object of the
            // card. Too many declared pixels give a null image, which the callback turns into the
            // placeholder.
            QImageReader reader(path);
            const QSize declared = reader.size();
            if (declared.isValid() && qint64(declared.width()) * qint64(declared.height()) > maxPicturePixels)
                return QImage();
            return Tools::transformImageColours(path);
        },
        [target](const QImage& image) {
            if (!target)
                return;
            if (!image.isNull())
                target->setPictureImage(image);
            // The second test covers a picture that still holds no image after a good one was set.
            if (image.isNull() || target->pictureImage().isNull())
                target->loadPicture(QString::fromLatin1(placeholderPicture));
            target->updatePictureDisplayRect();
        });
}

// ---------------------------------------------------------------- row list ---

void DatabaseInfoExpandable::setRowFieldList(QString table, QString column)
{
    // Reading the column counts against the first slice.
    m_sliceStartNs = m_sliceClock();
    // Tells fillRowSlice() to keep the start time taken here. It clears the flag after its first
    // slice, so slices run by the timer take their own start.
    m_sliceStarted = true;
    // The rows of the former column must not stay under a name that cannot be read, so the list is
    // emptied before returning.
    if (column.isEmpty() || !tableListed(table) || !columnListed(column)) {
        clearRowList();
        return;
    }
    QList<QVariant> values;
    if (m_externalSource) {
        for (const QString& v : m_externalSource->columnValuesCounted(table, column))
            values << v;
    } else if (m_isLocal) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        values = service->columnValues(table, column);
    } else {
        clearRowList();
        return;
    }
    fillRowList(values);

    // The completer gets all values at once, though the list may still be filling. It can
    // therefore offer a row that is not in the list yet, which onSearchRequested() handles.
    QStringList texts;
    for (const QVariant& v : values)
        texts << v.toString();
    // The line edit deletes the completer it replaces (its child).
    auto* completer = new QCompleter(texts, m_searchEdit);
    // Matches anywhere in the value: typing "12" also offers "3120".
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setMaxVisibleItems(5);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &DatabaseInfoExpandable::onSearchRequested);
    m_searchEdit->setCompleter(completer);
}

// The clock must return nanoseconds, as its differences are compared with sliceNs. An empty one
// brings back the steady clock.
void DatabaseInfoExpandable::setSliceClock(SliceClock clock)
{
    m_sliceClock = clock ? std::move(clock) : SliceClock(rowSliceSteadyNs);
}

// Also false when idle, since the count and the value list are then both zero. Once the last row
// is in, the two are equal.
bool DatabaseInfoExpandable::isFillingRows() const { return m_rowsAdded < m_rowValues.size(); }

// The values and the count are reset together; a count left over would make the next fill skip its
// first rows.
void DatabaseInfoExpandable::stopRowFill()
{
    m_rowFill->stop();
    m_rowValues.clear();
    m_rowsAdded = 0;
}

void DatabaseInfoExpandable::clearRowList()
{
    stopRowFill();
    // Icons are placed by row number, so an icon still under way for row 3 of the old column would
    // land on row 3 of the new one.
    PoolImageTask::of(m_rowList)->cancel();
    const bool blocked = m_rowList->blockSignals(true);
    m_rowList->clear();
    m_rowList->blockSignals(blocked);
}

void DatabaseInfoExpandable::fillRowList(const QList<QVariant>& values)
{
    // A newer column replaces one still going in, and its icons.
    clearRowList();
    m_rowValues = values;
    // Settled once for the whole fill, so a list does not mix text rows with icon rows if the mode
    // changes between two slices.
    m_rowsAsText = !m_pictureTarget || m_isPathMode;
    // The first slice runs at once, so a short column is complete before the request below is
    // sent.
    fillRowSlice();
    // The row chosen earlier is kept: with m_currentRow at 4 the request is for record 5. An empty
    // column requests nothing.
    if (!values.isEmpty())
        emit rowFieldVernierChangedRequest(m_currentRow + 1);
}

void DatabaseInfoExpandable::addRowsUpTo(int end)
{
    // Keeps the last run inside the values: with 150 of them the runs end at 64, 128 and 150, not
    // 192.
    end = qMin(end, int(m_rowValues.size()));
    if (m_rowsAdded >= end)
        return;
    // Making a row current below must not look like a user's choice, which would send another
    // record request.
    const bool blocked = m_rowList->blockSignals(true);
    const int first = m_rowsAdded;
    for (; m_rowsAdded < end; ++m_rowsAdded) {
        // Filled before it joins the list, so the model reports it once.
        const QVariant& v = m_rowValues.at(m_rowsAdded);
        auto* item = new QListWidgetItem;
        const QString text = v.toString();
        if (m_rowsAsText)
            item->setText(text);
        item->setToolTip(text);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_rowList->addItem(item);
    }
    // The current row is set by the run that brings it in: row 70 becomes current with the run
    // from 64 to 127, and the other runs leave the selection alone.
    if (m_currentRow >= first && m_currentRow < end)
        m_rowList->setCurrentRow(m_currentRow);
    m_rowList->blockSignals(blocked);
}

void DatabaseInfoExpandable::fillRowSlice()
{
    if (!m_sliceStarted)
        m_sliceStartNs = m_sliceClock();
    // The time is checked after a run, so each slice adds at least one. Even when reading the
    // column used up the whole slice, the fill moves forward.
    while (isFillingRows()) {
        addRowsUpTo(m_rowsAdded + rowRun);
        if (m_sliceClock() - m_sliceStartNs >= sliceNs)
            break;
    }
    m_sliceStarted = false;
    if (isFillingRows()) {
        // The timer repeats by itself, so it is started once and left running until the last row
        // is in.
        if (!m_rowFill->isActive())
            m_rowFill->start();
        return;
    }
    m_rowFill->stop();
    // Must come before the values are cleared, since the icons are decoded from them. Waiting for
    // the last row also means that each icon finds its item.
    requestRowIcons();
    m_rowValues.clear();
    m_rowsAdded = 0;
}

void DatabaseInfoExpandable::requestRowIcons()
{
    if (m_rowsAsText)
        return;
    QList<QByteArray> pictures;
    pictures.reserve(m_rowValues.size());
    // Keeps the order of the rows, so picture i belongs to row i.
    for (const QVariant& v : qAsConst(m_rowValues))
        pictures << v.toByteArray();
    if (pictures.isEmpty())
        return;
    // Decoded on the pool at the size the list shows; the icons come in
    // while the window turns, and a newer list drops the old ones.
    QSize shown = m_rowList->iconSize();
    if (!shown.isValid()) {
        // The style's size, as the list paints an icon without a set size.
        const int edge = m_rowList->style()->pixelMetric(
            m_rowList->viewMode() == QListView::IconMode ? QStyle::PM_LargeIconSize : QStyle::PM_SmallIconSize,
            nullptr, m_rowList);
        shown = QSize(edge, edge);
    }
    QListWidget* list = m_rowList;
    // The decoding function holds its own copy of the picture list, which shares the data, so
    // clearing m_rowValues afterwards does not disturb it.
    PoolImageTask::of(m_rowList)->requestEach(
        pictures.size(), [pictures, shown](int i) { return iconFromBytes(pictures.at(i), shown); },
        [list](int i, const QImage& image) {
            // An item that no longer exists is skipped. The pixmap is made here and not in the
            // decoding function, because pixmaps belong to the GUI thread.
            if (QListWidgetItem* item = list->item(i))
                item->setIcon(QIcon(QPixmap::fromImage(image)));
        });
}

void DatabaseInfoExpandable::onDBRowFieldListChanged(int index)
{
    // The list reports -1 when it has no current row, for instance after being emptied; that is no
    // choice of a record.
    if (index < 0)
        return;
    m_currentRow = index;
    // Records are requested counting from one, so the first row, 0, asks for record 1.
    emit rowFieldVernierChangedRequest(index + 1);
}

void DatabaseInfoExpandable::setRowSilently(int row)
{
    // This mirrors a record chosen elsewhere. With signals on, the list would send the same record
    // back as a new request.
    const bool blocked = m_rowList->blockSignals(true);
    // A row still to come is made current when the fill reaches it.
    m_rowList->setCurrentRow(row);
    m_currentRow = row;
    m_rowList->blockSignals(blocked);
}

void DatabaseInfoExpandable::onSearchRequested(QString text)
{
    // A row the fill has not reached yet is put in now, with those before it.
    if (m_rowsAsText && isFillingRows()) {
        // The search starts at the first row not yet added, as findItems() below covers the
        // earlier ones. With 128 rows in and a match at 500, rows 128 to 500 go in now and the
        // timer carries on from 501.
        for (int i = m_rowsAdded; i < m_rowValues.size(); ++i) {
            if (m_rowValues.at(i).toString() == text) {
                addRowsUpTo(i + 1);
                break;
            }
        }
    }
    // The whole text must match, case included: "12" does not find "120".
    const QList<QListWidgetItem*> found = m_rowList->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        message(tr("Can't find %1 record!").arg(text), QString(), 0);
        return;
    }
    // Signals are on here, so a change of row requests its record as a click would. Among equal
    // values the first row is taken.
    m_rowList->setCurrentItem(found.first());
    m_rowList->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
}

void DatabaseInfoExpandable::onPathCheckChanged(bool isChecked)
{
    // The mode decides whether binary or text columns are listed, so it must be set before the
    // lists are rebuilt below.
    m_isPathMode = isChecked;
    if (!m_pictureTarget)
        return;
    QString table = m_pictureTarget->pictureTable();
    if (table.isEmpty() || !tableListed(table))
        table = m_tableCombo->currentText();
    // Called directly, because the combo's entry may not change. The picture goes through the
    // steps of a newly chosen table and shows the placeholder until a column is picked.
    onDBTableCmbxChanged(table);
}

// ---------------------------------------------------------------- selection ---

void DatabaseInfoExpandable::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    // Several objects have no single typed target, so the column lists treat the selection as
    // text, not as a picture.
    m_textTarget = nullptr;
    m_barcodeTarget = nullptr;
    m_pictureTarget = nullptr;
}

void DatabaseInfoExpandable::setObj(ScenixPrototype* object)
{
    AbstractPart::setObj(object);
    m_textTarget = nullptr;
    m_pictureTarget = nullptr;
    m_barcodeTarget = nullptr;
    // A hidden panel must not keep a pointer to an object that may go.
    if (!object)
        return;
    // Marks and binding are both taken before anything below can write to the object; taken later
    // they would hold the changed state.
    ModifiedMarks marks(m_recordWorkSpace, object);
    const QStringList binding = bindingOf(object);
    // The test near the end asks whether this call selected a column, so a selection left from the
    // former object must not remain.
    m_columnList->clearSelection();
    // The combo alone is silenced: a report from it would bind the object to the table anew and
    // show the placeholder. The column list keeps its signals.
    const bool comboBlocked = m_tableCombo->blockSignals(true);
    QString table;
    QString column;
    switch (object->objShape()) {
    case SHAPE_SIMPLE_TEXT:
        if ((m_textTarget = qobject_cast<ScenixText*>(object))) {
            table = m_textTarget->fontTable();
            column = m_textTarget->fontField();
        }
        break;
    case SHAPE_BARCODE_1D:
    case SHAPE_BARCODE_2D:
        if ((m_barcodeTarget = qobject_cast<ScenixBarcode*>(object))) {
            table = m_barcodeTarget->table();
            column = m_barcodeTarget->field();
        }
        break;
    case SHAPE_DATABASE_PICTURE:
        if ((m_pictureTarget = qobject_cast<ScenixPicture*>(object))) {
            table = m_pictureTarget->pictureTable();
            column = m_pictureTarget->pictureField();
        }
        break;
    default:
        break;
    }
    bool known = false;
    // The typed target is set by now, as it must be: whether a picture is selected decides which
    // kind of columns is listed.
    if (m_textTarget || m_barcodeTarget || m_pictureTarget) {
        if (tableListed(table)) {
            m_tableCombo->setCurrentText(table);
            setColFieldList(table);
            known = true;
        } else {
            // A table the source does not list (another database, or a
            // hand-edited card file) is never asked for: the object shows
            // unbound and keeps what it has.
            m_tableCombo->setCurrentIndex(m_tableCombo->count() ? 0 : -1);
            setColFieldList(m_tableCombo->currentText());
        }
        if (known) {
            const QList<QListWidgetItem*> found =
                m_columnList->findItems(column, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // This is meant to fire the column signal: onDBColFieldListChanged() then reads the
            // current record into the object and lists the rows.
            if (!column.isEmpty() && !found.isEmpty())
                m_columnList->setCurrentItem(found.first());
        }
    }
    // No column was selected, so no row fill has replaced the rows of the former object.
    if (m_columnList->selectedItems().isEmpty())
        clearRowList();
    m_tableCombo->blockSignals(comboBlocked);
    // The re-read can change a binding: a text with a listed table and column but source 2 leaves
    // with source 3, and so keeps its new mark. With an equal binding all marks go back.
    marks.restore(bindingOf(object) == binding ? nullptr : object);
}
