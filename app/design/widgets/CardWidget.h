/*
 * Declares the widget that CardWorkSpace keeps in its stack, one for each open card. Which
 * pointers are set depends on the mode: the design work space and property bar in mode 1, the
 * front and back work spaces and the shared card document in mode 0. Callers should therefore
 * check what the accessors return. Requests from the card's parts leave through its signals, while
 * size, orientation and database changes come in through the public slots.
 */
#pragma once

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include "common/dialogs/MenuSignalType.h"

class Canvas;
class CardFormatContainer;
class CardInfoExpandable;
class CardType;
class ObjectListPanel;
class PropertyBar_Design;
class PropertyBar_Print;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class Salvia;
class TextPopupWidget;
class UHFRFIDDialog;
class WorkSpace;

// The widget of one open card. Design mode (1): one design work space with
// the design property bar. Print mode (0): the card's front and back faces in
// two print work spaces sharing one card document, wired to the print page's
// property bar. It holds no card data itself.
class CardWidget : public QWidget
{
    Q_OBJECT

public:
    // The reference to landscape is read once, during construction; a later change of the caller's
    // variable has no effect here.
    CardWidget(PropertyBar_Print* printBar, int mode, const QString& folder, const QString& name,
               const QString& key, const bool& landscape, UHFRFIDDialog* uhfDialog, Salvia* reader,
               QWidget* parent = nullptr);
    ~CardWidget() override;

    // The work space that answers for the card in either mode: design if present, else front, else
    // back.
    WorkSpace* workSpace() const;
    WorkSpace* designWorkSpace() const { return m_designWorkSpace; }
    WorkSpace* printFrontWorkSpace() const { return m_frontWorkSpace; }
    WorkSpace* printBackWorkSpace() const { return m_backWorkSpace; }
    // Set once during set-up to the design or the front work space; its path serves as the card's
    // key in the stack.
    WorkSpace* currentWorkSpace() const { return m_currentWorkSpace; }
    PropertyBar_Design* propertyBar() const { return m_propertyBar; }
    CardInfoExpandable* cardInfoPanel() const;
    CardFormatContainer* cardFormatContainer() const;
    TextPopupWidget* textPopup() const { return m_textPopup; }
    ObjectListPanel* objectList() const;
    int mode() const { return m_mode; }

    void refreshDatabasePanel(WorkSpace* workSpace);
    void switchPrintBarPage(const QString& key);
    void showObjectList(const QString& key);

public Q_SLOTS:
    void setCardSizeByDefine(QSizeF size);
    void setCardOrientation(int orientation);
    void cardSizeChanged();
    void orientationChanged();
    void dbConnectionChanged();

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);
    void itemVernier(QString table);
    void zoomValueChanged(int value);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void updateFrontFieldList(QString textId = QString());
    void updateBackFieldList(QString textId = QString());
    void dbConnectChangedByWorkSpace(WorkSpace* workSpace);
    void onchangedFrontScene(int layerId);
    void onchangedBackScene(int layerId);
    void setFrontNavEyeVisiable();
    void setBackNavEyeVisiable();
    void showFrontNavLayerRequest(int layerId, QString layerName, bool isActivating);
    void showBackNavLayerRequest(int layerId, QString layerName, bool isActivating);
    void onChangedFrontRecord(int total, int current, bool isEditBlockSignal);
    void onChangedBackRecord(int total, int current, bool isEditBlockSignal);

private:
    void setupDesign();
    void setupPrint();
    void forwardFaceRequests(Canvas* face);
    void watchSelection(bool isFront);
    void refreshFrontList(int layerId);
    void refreshBackList(int layerId);

    WorkSpace* m_designWorkSpace = nullptr;
    WorkSpace* m_frontWorkSpace = nullptr;
    WorkSpace* m_backWorkSpace = nullptr;
    WorkSpace* m_currentWorkSpace = nullptr;
    // Set in print mode only; in design mode, ask the design work space for its cardType().
    CardType* m_cardType = nullptr;
    QWidget* m_upperWidget = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QVBoxLayout* m_upperLayout = nullptr;
    // Held by the common base class, because it is a column for a landscape card and a row for a
    // portrait one.
    QBoxLayout* m_faceLayout = nullptr;
    QWidget* m_contentWidget = nullptr;
    PropertyBar_Design* m_propertyBar = nullptr;
    // Passed in and not owned; it may be null, so the print slots test it before use.
    PropertyBar_Print* m_printBar;
    // A QPointer because the list is handed to the print bar and may be destroyed before this
    // widget; it then reads as null.
    QPointer<ObjectListPanel> m_objList;
    TextPopupWidget* m_textPopup = nullptr;
    int m_mode;
    // 0 means that no timer is running.
    int m_repaintTimerId = 0;
    QString m_folder;
    QString m_name;
    QString m_key;
    // The work spaces hold the address of this member, so it must not be moved or replaced by a
    // temporary.
    bool m_landscape;
    UHFRFIDDialog* m_uhfDialog;
    Salvia* m_reader;
};
