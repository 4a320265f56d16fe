#pragma once

#include <QCoreApplication>
#include <QObject>

class CardType;
class CardWorkSpace;
class HistoryRecord;
class NavigationBar;
class PrinterProcess;
class RFIDSettings;
class WorkSpace;

// Print requests: hands the current design card to the print controller,
// and tells the controller which record source a card reads.
class PrintRequests : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(EventChannel)

public:
    // The pages it works on; the controller and the chooser may be null.
    struct Pages
    {
        NavigationBar *navigationBar = nullptr;
        CardWorkSpace *designWorkSpace = nullptr;
        CardWorkSpace *printWorkSpace = nullptr;
        PrinterProcess *printerProcess = nullptr;
        RFIDSettings *rfidSettings = nullptr;
        HistoryRecord *historyRecord = nullptr;
    };

    PrintRequests(const Pages &pages, QObject *parent);

    void onChooserPrintRequested();
    void onEncodingDialogPrintRequested();
    void onDesignPrintRequested();
    void onEncodingPrintRequested();
    // The Print Card page's Print (dispatcher code 77).
    void onPrintPagePrintRequested();
    // The record source of the print controller: none, or the card's own.
    void setNoPrinterSource();
    void setPrinterSource(WorkSpace *space);

private:
    void printRequest(bool encoding, bool uniquePrintMode);
    // The print controller's request for the card of space; after a job
    // that ran, the card's counters step as the job stepped them, and the
    // History learns of it.
    void printSpace(WorkSpace *space, CardType *card, const QString &key, bool showDialog, int record,
                    bool uniquePrintMode);
    // After a job that printed cards: the printed card at the head of the
    // History, as it is saved (its file, or the stored card), when what it
    // printed was saved.
    void rememberPrinted(WorkSpace *space, bool wasSaved);
    void printCurrentDesignCard(bool isUniquePrintMode);

    const Pages m_pages;
};
