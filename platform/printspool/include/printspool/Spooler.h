#pragma once

#include <QString>
#include <QStringList>

#include "printspool/DevMode.h"

class QWidget;

namespace printspool {

// What a destination says of colour. A raw queue (a card printer with a
// driver of its own) says nothing, and prints what the job's pages hold.
enum class ColourSupport
{
    Unknown,
    Colour,
    GreyOnly,
};

// The print spooler as the printing code sees it. One implementation talks
// to the system's scheduler; tests fill in their own.
class Spooler
{
public:
    virtual ~Spooler() = default;

    // Every destination the spooler knows, by name.
    virtual QStringList printerNames() = 0;
    // The default destination; empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // True when the destination can be opened; otherwise false with why.
    virtual bool open(const QString& name, QString* error) = 0;
    // The destination's current settings into mode; false when it gives none.
    // A destination that says nothing of colour records no colour mode.
    virtual bool settings(const QString& name, DevMode* mode) = 0;
    // Resolution in dots per inch; 0 when the destination does not say.
    virtual int resolution(const QString& name) = 0;
    // Jobs not yet completed in the destination's queue; -1 when the queue
    // cannot be read.
    virtual int queuedJobCount(const QString& name) = 0;
    // What the destination says of colour; by default nothing.
    virtual ColourSupport colourSupport(const QString& name)
    {
        Q_UNUSED(name)
        return ColourSupport::Unknown;
    }
};

// The driver's property sheet on a record: the sheet opens on the record and
// writes the user's changes back into it. True when closed with OK. On a
// destination that prints grey only, colour cannot be chosen.
class OptionsSheet
{
public:
    virtual ~OptionsSheet() = default;
    virtual bool exec(QWidget* owner, const QString& printer, ColourSupport colour, DevMode* mode) = 0;
};

// The spooler of this system, over libcups (CUPS_SERVER and the client
// configuration choose the scheduler).
class CupsSpooler : public Spooler
{
public:
    QStringList printerNames() override;
    QString defaultPrinterName() override;
    bool open(const QString& name, QString* error) override;
    bool settings(const QString& name, DevMode* mode) override;
    int resolution(const QString& name) override;
    int queuedJobCount(const QString& name) override;
    ColourSupport colourSupport(const QString& name) override;
};

// The options sheet of this system: copies, black panel and the spooler's
// own options of the record, in a modal dialog.
class OptionsSheetDialog : public OptionsSheet
{
public:
    bool exec(QWidget* owner, const QString& printer, ColourSupport colour, DevMode* mode) override;
};

// The system's spooler and sheet; stateless, they live for the program.
Spooler* systemSpooler();
OptionsSheet* systemOptionsSheet();

} // namespace printspool
