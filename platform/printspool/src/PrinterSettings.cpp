#include "printspool/PrinterSettings.h"

#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <cups/cups.h>

namespace printspool {

namespace {
// The print engine property the spooler's print engine takes its job
// options from: a list of alternating names and values.
const QPrintEngine::PrintEnginePropertyKey kJobOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
const char kBlackPanelOption[] = "print-black-panel";
const char kColorModeOption[] = "print-color-mode";
} // namespace

void setJobOption(QPrinter* printer, const QString& name, const QString& value)
{
    if (!printer || !printer->printEngine() || name.isEmpty())
        return;
    QStringList pairs = printer->printEngine()->property(kJobOptionsKey).toStringList();
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) == name) {
            pairs.removeAt(i);
            pairs.removeAt(i);
            break;
        }
    }
    if (!value.isEmpty())
        pairs << name << value;
    printer->printEngine()->setProperty(kJobOptionsKey, pairs);
}

QString jobOption(QPrinter* printer, const QString& name)
{
    if (!printer || !printer->printEngine())
        return QString();
    const QStringList pairs = printer->printEngine()->property(kJobOptionsKey).toStringList();
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) == name)
            return pairs.at(i + 1);
    }
    return QString();
}

void setBlackCheck(QPrinter* printer, bool on)
{
    // An unticked option is not sent at all.
    setJobOption(printer, QString::fromLatin1(kBlackPanelOption), on ? QStringLiteral("true") : QString());
}

bool blackCheck(QPrinter* printer)
{
    return jobOption(printer, QString::fromLatin1(kBlackPanelOption)) == QLatin1String("true");
}

void setColorJob(QPrinter* printer, bool colour)
{
    if (!printer)
        return;
    printer->setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
    setJobOption(printer, QString::fromLatin1(kColorModeOption),
                 colour ? QStringLiteral("color") : QStringLiteral("monochrome"));
}

bool wantsColor(const DevMode* mode, ColourSupport queue)
{
    // A queue that does not say keeps the operator's choice.
    if (queue == ColourSupport::GreyOnly)
        return false;
    const QString chosen = mode ? mode->options.value(QString::fromLatin1(kColorModeOption)) : QString();
    return chosen != QLatin1String("monochrome") && chosen != QLatin1String("bi-level");
}

QString lastSubmissionError()
{
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    const char* why = cupsLastErrorString();
    return QString::fromUtf8(why && *why ? why : "print job refused");
}

void applyToPrinter(const DevMode* mode, QPrinter* printer)
{
    if (!mode || !printer)
        return;
    if (mode->dmCopies > 0)
        printer->setCopyCount(mode->dmCopies);
    if (mode->dmPaperWidth > 0 && mode->dmPaperLength > 0) {
        const QSizeF mm(mode->dmPaperWidth / 10.0, mode->dmPaperLength / 10.0);
        // The exact page already in force wins over its cut-down tenths.
        const QSizeF current = printer->pageLayout().pageSize().size(QPageSize::Millimeter);
        if (qAbs(current.width() - mm.width()) >= 0.1 || qAbs(current.height() - mm.height()) >= 0.1)
            printer->setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    }
    // The record decides every option it names, for this job and the next:
    // the printer lives for the program and keeps what it was given.
    for (auto it = mode->options.cbegin(); it != mode->options.cend(); ++it) {
        // Options that the record's own members decide are not repeated; the
        // colour mode is the job's (setColorJob).
        if (it.key() == QLatin1String("copies") || it.key() == QLatin1String("media")
            || it.key() == QLatin1String(kColorModeOption) || it.key() == QLatin1String(kBlackPanelOption))
            continue;
        setJobOption(printer, it.key(), it.value());
    }
    setBlackCheck(printer, mode->blackPanel);
}

} // namespace printspool
