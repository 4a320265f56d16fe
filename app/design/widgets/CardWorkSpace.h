#pragma once

#include <QString>
#include <QWidget>

#include "common/dialogs/MenuSignalType.h"

class CardSizeRequest;
class CardType;
class CardWidget;
class EncodingSettingsPanel;
class PrintController;
class PropertyBar_Print;
class QStackedWidget;
class Salvia;
class WorkSpace;
class ZoomBarPanel;

// The area of a page that holds the open cards, one card widget each, and
// shows one of them. Cards are found, shown and closed by their key. In
// print mode (0) it also owns the print controller and the bottom tool bar.
class CardWorkSpace : public QWidget
{
    Q_OBJECT

public:
    CardWorkSpace(PropertyBar_Print* printBar, EncodingSettingsPanel* rfidSettings, Salvia* reader, int mode,
                  QWidget* parent = nullptr);
    ~CardWorkSpace() override;

    int openCard(const QString& folder, const QString& name, const QString& key, const bool& landscape,
                 EncodingSettingsPanel* rfidSettings);
    void setCurrentIndex(int index);
    void showCard(const QString& key);
    void closeCard(const QString& key);
    CardWidget* findCard(const QString& key) const;
    CardWidget* currentCardWidget() const;
    QString currentCardPath() const;
    WorkSpace* currentWorkSpace() const;
    WorkSpace* currentFrontWorkSpace() const;
    WorkSpace* currentBackWorkSpace() const;
    CardType* currentCardType() const;
    void refreshAllBindings();

    QStackedWidget* stack() const { return m_stack; }
    PrintController* printerProcess() const { return m_printerProcess; }
    ZoomBarPanel* bottomToolPage() const { return m_bottomToolPage; }
    EncodingSettingsPanel* rfidSettings() const { return m_rfidSettings; }
    int mode() const { return m_mode; }
    void showPrinterProcess();
    int openCount() const { return m_openCount; }
    void incrementOpenCount() { ++m_openCount; }

public Q_SLOTS:
    void onZoomInRequested();
    void onZoomOutRequested();
    void onZoomAutoRequested();
    void onFirstRecordRequested();
    void onPreviousRecordRequested();
    void onNextRecordRequested();
    void onLastRecordRequested();
    void setVernierValue(int value);
    // A card-size preset from the card pages resizes the current card.
    void onUpdateDesignWorkSpaceRequest(const CardSizeRequest& cardProperty);
    void onPrintRequested();
    void onRFIDRequested();
    void onRefreshRequested();

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

private Q_SLOTS:
    void onchangedZoomValueRequest(QString zoomValue);

private:
    static QString keyOf(const CardWidget* card);
    int indexOf(const QString& key) const;

    QStackedWidget* m_stack = nullptr;
    PrintController* m_printerProcess = nullptr;
    int m_mode;
    EncodingSettingsPanel* m_rfidSettings;
    Salvia* m_reader;
    PropertyBar_Print* m_printBar;
    ZoomBarPanel* m_bottomToolPage = nullptr;
    int m_openCount = 1;
};
