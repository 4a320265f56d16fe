#pragma once

#include "shell/EventChannel.h"

#include <QObject>

// Print requests: hands the current design card to the print controller,
// and tells the controller which record source a card reads.
// Part of EventChannel, which owns it; it reads the pages through the channel.
class PrintRequests : public QObject
{
public:
    explicit PrintRequests(EventChannel &channel);

    void onChooserPrintRequested();
    void onEncodingDialogPrintRequested();
    void printRequest(bool encoding, bool uniquePrintMode);
    void onDesignPrintRequested();
    void onEncodingPrintRequested();
    void printCurrentDesignCard(bool isUniquePrintMode);
    void setNoPrinterSource();
    void setPrinterSource(WorkSpace *space);

private:
    EventChannel &m_channel;
};
