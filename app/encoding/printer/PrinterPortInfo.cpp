#include "encoding/printer/PrinterPortInfo.h"

#include "printspool/Spooler.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <cups/cups.h>
#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>

namespace {

QMutex g_listerLock;
PrinterPortInfo::InterfaceLister g_lister;

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// Printer-class interfaces (07) of present USB devices, as the printer
// library enumerates them; the node is the interface's printer node when
// the kernel made one, else the device's.
QList<PrinterUsbInterface> udevInterfaces()
{
    QList<PrinterUsbInterface> out;
    udev* u = udev_new();
    if (!u)
        return out;
    udev_enumerate* e = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(e, "usb");
    udev_enumerate_add_match_property(e, "DEVTYPE", "usb_interface");
    udev_enumerate_scan_devices(e);
    udev_list_entry* it;
    udev_list_entry_foreach(it, udev_enumerate_get_list_entry(e))
    {
        udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(it));
        if (!d)
            continue;
        const char* cls = udev_device_get_sysattr_value(d, "bInterfaceClass");
        udev_device* p = udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device");
        if (cls && qstrcmp(cls, "07") == 0 && p) {
            PrinterUsbInterface i;
            i.serial = text(udev_device_get_sysattr_value(p, "serial"));
            i.manufacturer = text(udev_device_get_sysattr_value(p, "manufacturer"));
            i.model = text(udev_device_get_sysattr_value(p, "product"));
            i.node = text(udev_device_get_devnode(p));
            udev_enumerate* c = udev_enumerate_new(u);
            udev_enumerate_add_match_parent(c, d);
            udev_enumerate_add_match_subsystem(c, "usbmisc");
            udev_enumerate_scan_devices(c);
            udev_list_entry* ci;
            udev_list_entry_foreach(ci, udev_enumerate_get_list_entry(c))
            {
                if (udev_device* m = udev_device_new_from_syspath(u, udev_list_entry_get_name(ci))) {
                    if (const char* node = udev_device_get_devnode(m))
                        i.node = text(node);
                    udev_device_unref(m);
                }
            }
            udev_enumerate_unref(c);
            out << i;
        }
        udev_device_unref(d);
    }
    udev_enumerate_unref(e);
    udev_unref(u);
    return out;
}

// The queue's device URI and whether the queue is a remote one; false when
// the scheduler does not know the queue.
bool queueAttributes(const QString& printerName, QString* deviceUri, bool* remote)
{
    const QByteArray name = printerName.toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"device-uri", "printer-type"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return false;
    const bool ok = ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (ok) {
        ipp_attribute_t* a = ippFindAttribute(response, "device-uri", IPP_TAG_URI);
        *deviceUri = a ? text(ippGetString(a, 0, nullptr)) : QString();
        ipp_attribute_t* t = ippFindAttribute(response, "printer-type", IPP_TAG_ENUM);
        *remote = t && (ippGetInteger(t, 0) & CUPS_PRINTER_REMOTE) != 0;
    }
    ippDelete(response);
    return ok;
}

} // namespace

// usb://<maker>/<model>?serial=<serial>: the serial number when the URI
// has one, else maker and model (read from the text: a URL host would be
// folded to lower case).
bool PrinterPortInfo::matchesInterface(const QString& deviceUri, const PrinterUsbInterface& i)
{
    const QUrlQuery query(QUrl(deviceUri).query());
    if (query.hasQueryItem(QStringLiteral("serial")))
        return query.queryItemValue(QStringLiteral("serial"), QUrl::FullyDecoded) == i.serial;
    const QString rest = deviceUri.mid(int(qstrlen("usb://"))).section(QLatin1Char('?'), 0, 0);
    const QString maker = QUrl::fromPercentEncoding(rest.section(QLatin1Char('/'), 0, 0).toUtf8());
    const QString model = QUrl::fromPercentEncoding(rest.section(QLatin1Char('/'), 1).toUtf8());
    return maker == i.manufacturer && model == i.model;
}

namespace {

// The present interface of the queue's printer, opened for reading and
// writing once to prove it is there. Every interface is examined.
bool usbSearch(const QString& deviceUri)
{
    for (const PrinterUsbInterface& i : PrinterPortInfo::presentInterfaces()) {
        if (!PrinterPortInfo::matchesInterface(deviceUri, i))
            continue;
        const int fd = ::open(i.node.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    return false;
}

} // namespace

QStringList PrinterPortInfo::makerNetworkSchemes()
{
    const QString value =
        QSettings().value(QStringLiteral("Encoding/MakerNetworkSchemes"), QStringLiteral("vtnet")).toString();
    QStringList out;
    for (const QString& s : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.trimmed();
    return out;
}

void PrinterPortInfo::setInterfaceLister(InterfaceLister lister)
{
    QMutexLocker l(&g_listerLock);
    g_lister = std::move(lister);
}

QList<PrinterUsbInterface> PrinterPortInfo::presentInterfaces()
{
    InterfaceLister lister;
    {
        QMutexLocker l(&g_listerLock);
        lister = g_lister;
    }
    return lister ? lister() : udevInterfaces();
}

bool PrinterPortInfo::resolve(const QString& printerName, QString* portName)
{
    if (printerName.isEmpty())
        return false;
    QString deviceUri;
    bool remote = false;
    if (!queueAttributes(printerName, &deviceUri, &remote))
        return false;
    const QString scheme = deviceUri.section(QLatin1Char(':'), 0, 0);
    auto handOut = [&] {
        if (portName)
            *portName = deviceUri;
    };
    if (scheme == QLatin1String("usb")) {
        handOut();
        return usbSearch(deviceUri);
    }
    if (scheme == QLatin1String("parallel") || scheme == QLatin1String("serial")
        || makerNetworkSchemes().contains(scheme)) {
        handOut();
        return false;
    }
    if (remote) {
        handOut();
        return true;
    }
    return false;
}

int printerQueueJobCount(const QString& printerName)
{
    return printspool::systemSpooler()->queuedJobCount(printerName);
}

bool isPrinterQueueEmpty(const QString& printerName)
{
    return printerQueueJobCount(printerName) == 0;
}
