#include "printspool/Spooler.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace printspool {

namespace {

struct DestDeleter
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoDeleter
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct PpdDeleter
{
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;
using InfoPtr = std::unique_ptr<cups_dinfo_t, InfoDeleter>;
using PpdPtr = std::unique_ptr<ppd_file_t, PpdDeleter>;

DestPtr namedDest(const QString& name)
{
    if (name.isEmpty())
        return DestPtr();
    const QByteArray utf8 = name.toUtf8();
    return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, utf8.constData(), nullptr));
}

// The destination's PPD, removed from disk once read; null for raw queues.
PpdPtr destPpd(const QString& name)
{
    const char* file = cupsGetPPD(name.toUtf8().constData());
    if (!file)
        return PpdPtr();
    const QString path = QString::fromLocal8Bit(file);
    PpdPtr ppd(ppdOpenFile(file));
    QFile::remove(path);
    if (ppd)
        ppdMarkDefaults(ppd.get());
    return ppd;
}

// What a destination says of colour: its own list of colour modes says it
// best, then its colour flag. A raw queue has neither, and no colour bit in
// its type either: that says nothing of the printer behind it.
ColourSupport colourOf(cups_dest_t* dest, cups_dinfo_t* info)
{
    if (info) {
        if (ipp_attribute_t* modes = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "print-color-mode")) {
            for (int i = 0; i < ippGetCount(modes); ++i) {
                const char* value = ippGetString(modes, i, nullptr);
                if (value && std::strcmp(value, "color") == 0)
                    return ColourSupport::Colour;
            }
            return ColourSupport::GreyOnly;
        }
        if (ipp_attribute_t* colour = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "color"))
            return ippGetBoolean(colour, 0) ? ColourSupport::Colour : ColourSupport::GreyOnly;
    }
    const char* type = cupsGetOption("printer-type", dest->num_options, dest->options);
    if (type && (std::strtoul(type, nullptr, 10) & CUPS_PRINTER_COLOR))
        return ColourSupport::Colour;
    return ColourSupport::Unknown;
}

qint16 clampTenths(double tenths)
{
    if (tenths <= 0 || tenths > 32767)
        return 0;
    return qint16(tenths);
}

} // namespace

QStringList CupsSpooler::printerNames()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (!dests[i].instance)
            names << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    names.sort();
    names.removeDuplicates();
    return names;
}

QString CupsSpooler::defaultPrinterName()
{
    DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    return dest ? QString::fromUtf8(dest->name) : QString();
}

bool CupsSpooler::open(const QString& name, QString* error)
{
    if (namedDest(name))
        return true;
    if (error) {
        const char* why = cupsLastErrorString();
        *error = why && *why ? QString::fromUtf8(why) : QStringLiteral("unknown destination");
    }
    return false;
}

bool CupsSpooler::settings(const QString& name, DevMode* mode)
{
    DestPtr dest = namedDest(name);
    if (!dest || !mode)
        return false;
    *mode = DevMode();
    InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    // A queue that says nothing of colour still gets the scheduler's stock
    // colour mode (grey); that is no one's choice, so the card's own colour
    // stands until the operator chooses.
    const bool saysColour = colourOf(dest.get(), info.get()) != ColourSupport::Unknown;
    // The destination's own description (printer-*, device-uri, marker-*)
    // is not a job option; what remains are the user's defaults.
    for (int i = 0; i < dest->num_options; ++i) {
        const QString option = QString::fromUtf8(dest->options[i].name);
        if (option.startsWith(QLatin1String("printer-")) || option.startsWith(QLatin1String("marker-"))
            || option == QLatin1String("device-uri") || option == QLatin1String("auth-info-required"))
            continue;
        if (!saysColour && option == QLatin1String("print-color-mode"))
            continue;
        mode->options.insert(option, QString::fromUtf8(dest->options[i].value));
    }

    if (info) {
        if (ipp_attribute_t* copies = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_COPIES))
            mode->dmCopies = qint16(qBound(1, ippGetInteger(copies, 0), 32767));
        mode->dmFields |= DevMode::FieldCopies;
        cups_size_t size;
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), 0, &size)) {
            // hundredths of a millimetre
            mode->dmPaperWidth = clampTenths(size.width / 10.0);
            mode->dmPaperLength = clampTenths(size.length / 10.0);
            mode->dmFields |= DevMode::FieldPaperWidth | DevMode::FieldPaperLength;
        }
        return true;
    }
    if (PpdPtr ppd = destPpd(name)) {
        mode->dmFields |= DevMode::FieldCopies;
        if (ppd_size_t* size = ppdPageSize(ppd.get(), nullptr)) {
            // points
            mode->dmPaperWidth = clampTenths(size->width * 254.0 / 72.0);
            mode->dmPaperLength = clampTenths(size->length * 254.0 / 72.0);
            mode->dmFields |= DevMode::FieldPaperWidth | DevMode::FieldPaperLength;
        }
        return true;
    }
    return false;
}

int CupsSpooler::resolution(const QString& name)
{
    if (PpdPtr ppd = destPpd(name)) {
        if (ppd_attr_t* attr = ppdFindAttr(ppd.get(), "DefaultResolution", nullptr)) {
            const int dpi = atoi(attr->value ? attr->value : "");
            if (dpi > 0)
                return dpi;
        }
    }
    DestPtr dest = namedDest(name);
    if (!dest)
        return 0;
    InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return 0;
    if (ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution")) {
        ipp_res_t units;
        int y = 0;
        const int x = ippGetResolution(attr, 0, &y, &units);
        if (x > 0)
            return units == IPP_RES_PER_CM ? int(x * 2.54 + 0.5) : x;
    }
    return 0;
}

int CupsSpooler::queuedJobCount(const QString& name)
{
    if (name.isEmpty())
        return -1;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    const ipp_status_t status = cupsLastError();
    cupsFreeJobs(count < 0 ? 0 : count, jobs);
    if (count < 0 || status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return -1;
    // An unknown queue answers with no jobs: it is unreadable, not empty.
    if (!namedDest(name))
        return -1;
    return count;
}

ColourSupport CupsSpooler::colourSupport(const QString& name)
{
    DestPtr dest = namedDest(name);
    if (!dest)
        return ColourSupport::Unknown;
    InfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    return colourOf(dest.get(), info.get());
}

Spooler* systemSpooler()
{
    static CupsSpooler spooler;
    return &spooler;
}

} // namespace printspool
