#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include "design/document/DatabaseInfo.h"
#include "design/workspace/PictureSources.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"

class CanvasView;
struct CardDocumentRead;
class Canvas;
class CardSizeRequest;
class LayerNavigationBar;
class CardType;
class ObjManage;
class ObjectPlacement;
class Overlayer;
class PictureCropCache;
class PinyinConverter;
class PrintCanvasView;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class RecordFailure;
class Salvia;
class SqlProtocol;
class ScenixText;
class TextPopupWidget;
class UHFRFIDDialog;

// The drawing tool picked on the design page.
enum ToolSender : int {
    TOOL_SELECTOR = 0,
    TOOL_LINE,
    TOOL_RECTANGLE,
    TOOL_TEXT,
    TOOL_ELLIPSE,
    TOOL_BARCODE_1D,
    TOOL_BARCODE_2D,
    TOOL_IMAGE_FILE,
    TOOL_DATABASE_IMAGE,
    TOOL_CAMERA,
    TOOL_COUNTER,
    TOOL_DATE,
    TOOL_SIGNATURE,
    TOOL_FINGERPRINT,
    TOOL_UHF_RFID
};

// One open card in a view: which face or layer is shown, how large the
// scene is, the card's identity and saved state, and the edit shortcuts.
// Design mode (1) owns its card; print mode (0) shares one with the other
// side's work space.
class WorkSpace : public QWidget
{
    Q_OBJECT

public:
    WorkSpace(CardType* card, const QString& cardFolder, const QString& cardName, const QString& cardPath, int mode,
              bool isFront, bool* isLandscape, TextPopupWidget* textPopup, UHFRFIDDialog* uhfDialog,
              Salvia* cardReader, QWidget* parent = nullptr);
    ~WorkSpace() override;

    // Set-up and faces.
    void buildLayout(const QList<QPair<int, int>>& layers);
    void initCard(const QList<QPair<int, int>>& layers, bool loadExisting);
    void connectCanvas(Canvas* canvas);
    void showFrontCanvas();
    void showBackCanvas();
    void showFrontOverlayer(Overlayer* layer);
    void showBackOverlayer(Overlayer* layer);
    void clearAllSelections();
    QStringList objectsOfLayer(int layerId, bool isFront) const;
    QStringList currentObjects() const;
    // Print mode: the layer bar beside the view gets its buttons.
    void showObjectLists(const QList<QPair<int, int>>& layers);
    void reactivateCurrentLayer();
    LayerNavigationBar* navigationBar() const;

    // Scene size.
    void fitSceneToFrame();
    // Scene units per millimetre for a frame width, face size and mode; at least 1.
    static int unitsPerMm(int frameWidth, const QSizeF& faceMm, int mode);
    void setCardSize(const QSizeF& sizeMm);
    void setCardSizeFromRequest(const CardSizeRequest& request);
    void setCardOrientation(int orientation);

    // Editing.
    void undo();
    void redo();
    void copy();
    void cut();
    void paste();
    void deleteSelection();
    void installShortcuts();

    // Identity and saved state.
    QString cardPath() const { return m_cardPath; }
    void setCardPath(const QString& path);
    QString cardName() const { return m_cardName; }
    void setCardName(const QString& name) { m_cardName = name; }
    QString cardFolder() const { return m_cardFolder; }
    void setCardFolder(const QString& folder) { m_cardFolder = folder; }
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path) { m_filePath = path; }
    QString databaseName() const { return m_databaseName; }
    bool isFromStore() const { return m_fromStore; }
    void setFromStore(bool on) { m_fromStore = on; }
    bool isNewCard() const { return m_isNewCard; }
    void setIsNewCard(bool on) { m_isNewCard = on; }
    bool isFrontSide() const { return m_isFront; }
    QString currentLayerName() const { return m_layerName; }
    bool isSaved();
    void setSaved(bool saved);
    // The card-file jobs behind the wait dialog; they show no message, the
    // result only says whether the job ended accepted. A failed save gives
    // the job's reason, when it has one, in *reason.
    bool loadCard();
    // What loadCard does with a stored card already read off the GUI
    // thread: no job, no dialog.
    bool loadReadCard(const CardDocumentRead &read);
    bool saveCardToStore(QString *reason = nullptr);
    bool saveCardToFile(QString *reason = nullptr);

    // Plain getters.
    int mode() const { return m_mode; }
    CardType* cardType() const { return m_card; }
    Canvas* currentCanvas() const { return m_currentCanvas; }
    ObjManage* objManage() const { return m_currentObjManage; }
    PrintCanvasView* view() const { return m_printView; }
    CanvasView* designView() const { return m_designView; }
    PinyinConverter* textTools() const { return m_pinyin; }
    PictureCropCache* pictureTools() const { return m_cropCache; }
    QSizeF cardSize() const;
    QSizeF faceSize() const;
    int orientation() const;
    // Binding and records.
    void bindLocalDatabase(const SQL_INFO& info);
    // How a binding comes to the card: the operator binds it to a source
    // (bindings the source cannot serve are let go), or the card brings it
    // as it was stored (a table or column the source lacks now is kept and
    // said once: it may be away only for a while).
    enum class BindingOrigin { Chosen, Stored };
    // reportLoss false: a source that does not answer is not reported again
    // (the other face of a print tab shares the card that reported it).
    void bindExternalSource(const SQL_INFO& info, SqlProtocol* source, bool reportLoss = true,
                            BindingOrigin origin = BindingOrigin::Chosen);
    void unbindDatabase();
    // A binding the card document brought whose source cannot be reached
    // now: nothing is read, but the card and its objects keep the binding,
    // so a save writes it back.
    void keepUnreachableBinding(const SQL_INFO& info);
    void refreshLocalRecords();
    // Counts the records again after objects were bound or let go and
    // reports the count; the record shown stays while the count reaches it.
    void recountRecords();
    void restartRecords();
    void emitRecordChanged(int index, bool fromDesign, bool fromPrint);
    void syncRecordNumber(int number);
    void syncRecordCursor();
    void setLocalCursor(int cursor) { m_localCursor = cursor; }
    int currentRecord() const { return m_shownRecordIndex; }
    int currentRecordNumber() const { return m_shownRecordNumber; }
    int recordCount() const { return m_recordCount; }
    SqlProtocol* externalSource() const { return m_externalSource; }
    bool isLocalDb() const { return m_isLocalDb; }
    int localCursor() const { return m_localCursor; }
    int cardRecordCount();
    int externalLargestTableCount();
    int localLargestTableCount();
    void reconcileExternalBindings(BindingOrigin origin = BindingOrigin::Chosen);
    void reconcileLocalBindings();
    void clearItemBindings();
    void advanceCounters(int n);
    // The same, each face (CardType::allFaces order) its own number of times.
    void advanceCounters(const QList<int>& stepsPerFace);
    void placeInFirstColumn(ScenixPrototype* item);
    void placeInSecondColumn(ScenixPrototype* item);
    static bool advanceFaceCounters(Canvas* face, int n);

    // Where picture content comes from; the file dialog and no devices
    // until the program plugs its dialogs in.
    void setPictureSources(const PictureSources& sources) { m_sources = sources; }
    const PictureSources& pictureSources() const { return m_sources; }
    // The folder the image file dialog opens in, shared by all work spaces.
    static QString lastImageDirectory();
    static void setLastImageDirectory(const QString& dir);

    // Reader data: the nation name of a two-digit code ("未知" when unknown)
    // and the age in whole calendar years from a yyyyMMdd birth date.
    static QString nationName(const QString& code);
    static QString ageFromBirthDate(const QString& birthDate);
    static QString ageFromBirthDate(const QString& birthDate, int currentYear);
    static void setItemText(ScenixText* item, const QString& text);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& colour);
    QImage backgroundImage() const;
    void setBackgroundImage(const QImage& image);

public Q_SLOTS:
    void setDbInfo(SQL_INFO info);
    bool isExSqlEmpty();
    void onRefreshRecord() {}
    void onFirstRecord();
    void onPreviousRecord();
    void onNextRecord();
    void onLastRecord();
    void onChangedRecordByPrintField(int record);
    void onChangedRecordByPrintSpace(int record);
    void onChangedRecordByDesignSpace(int record);

    void addObjsByLocalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash);
    void addObjsByExternalDbRowContent(QString table, QHash<bool, QHash<QString, QString>> cardObjDataHash);

    void onShowCanvasToViewRequested(Canvas* canvas);
    void onNavLayerClicked(bool isFront, int layerId, bool isActivating, int currentOrder);
    void onNavEyeClicked(bool isFront, int layerId, bool isVisible, bool isBlockSignal);
    void onChangedFrontNavButton(QString layer);
    void onChangedBackNavButton(QString layer);
    void onToolChanged(ToolSender tool);
    void zoomIn();
    void zoomOut();
    void zoomAuto();
    void printZoomIn();
    void printZoomOut();
    void printZoomAuto();
    void printZoomByValue(QString value);

    // Content slots that connectCanvas wires; their bodies come with the
    // content sources of the work space.
    void openFileDlg(ScenixPicture* pictureObj = nullptr);
    void openSignature(ScenixPicture* pictureObj = nullptr);
    void openFingerprint(ScenixPicture* pictureObj = nullptr);
    void openCamera(ScenixPicture* pictureObj = nullptr);
    void openUHFRFIDDialog(ScenixPicture* pictureObj = nullptr);
    void textPopup(ScenixPrototype* obj = nullptr);
    void onImageObjCropped(ScenixPicture* pictureObj, QImage croppedImg);
    void onReloadFromDirectoryRequested(ScenixPicture* pictureObj = nullptr);
    void onTextObjContentChanged(ScenixText* textObj);
    void startReadSalvia();
    void stopReadSalvia();
    void setSalviaPort(int indx);
    void resetUHFRFIDDlgPosition();
    void updateSalviaObj();

Q_SIGNALS:
    void surfaceChanged();
    void cardOrientationChanged();
    void sceneCreateModeExit();
    void saveDesignSpaceShortCut();
    void printDesignSpaceShortCut();
    void printPrintSpaceShortCut();
    void savePrintSpaceShortCut();
    void currentRecordChanged(int total, int current, bool isEditBlockSignal = false);
    void onChangedObjListLayer(bool isFront, QString idAndName);
    void zoomValueChanged(int value);
    void frontCanvasShowed();
    void backCanvasShowed();
    void frontOverlayerCanvasShowed();
    void backOverlayerCanvasShowed();
    void onChangedFrontNavEyeVisiable(int indx);
    void onChangedBackNavEyeVisiable(int indx);
    int currentPrinterResolution();
    void onDeleteUHFRFID();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The work space's own fields after a card was read into its faces.
    void takeLoadedCard();
    void showTarget(Canvas* target);
    void addObjsByRowContent(const QString& table, const QHash<bool, QHash<QString, QString>>& hash, bool local);
    bool refill();
    bool refillRecord();
    // The one box of a record that cannot be read (while reporting is on).
    void reportRecordFailure(const RecordFailure& failure);
    void fitScene();
    void moveTo(int externalRow, int localCursor, bool fromDesign, bool fromPrint, bool emitFirst);
    QList<Canvas*> facesInSaveOrder() const;
    QList<Canvas*> sideLayers(bool isFront) const;

    int m_mode;
    CardType* m_card;
    CanvasView* m_designView = nullptr;
    PrintCanvasView* m_printView = nullptr;
    Canvas* m_currentCanvas = nullptr;
    ObjManage* m_currentObjManage = nullptr;
    QString m_cardPath;
    QString m_cardName;
    QString m_cardFolder;
    QString m_databaseName;
    QString m_filePath;
    bool m_saved = true;
    bool m_isNewCard = false;
    bool m_isFront;
    bool m_isLandscape;
    QHBoxLayout* m_hLayout = nullptr;
    QVBoxLayout* m_vLayout = nullptr;
    LayerNavigationBar* m_landscapeBar = nullptr;
    LayerNavigationBar* m_portraitBar = nullptr;
    SqlProtocol* m_externalSource = nullptr;
    bool m_isLocalDb = false;
    int m_localCursor = 0;
    int m_shownRecordIndex = 0;
    int m_shownRecordNumber = 1;
    int m_recordCount = 0;
    bool m_reportLoss = true;
    QString m_layerName;
    TextPopupWidget* m_textPopup;
    bool m_fromStore = true;
    UHFRFIDDialog* m_uhfDialog;
    PinyinConverter* m_pinyin = nullptr;
    PictureCropCache* m_cropCache = nullptr;
    ObjectPlacement* m_placement = nullptr;
    Salvia* m_cardReader;
    PictureSources m_sources;
};
