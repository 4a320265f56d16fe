// Printers on the local USB bus. A printer name is a CUPS queue; its device URI
// ("usb://Make/Model?serial=...") says which USB printer it is.
#include "communication/UsbDevice.h"

#include <QUrl>
#include <QUrlQuery>
#include <QDebug>

#include <cups/cups.h>
#include <libusb.h>

namespace communication {

UsbDeviceUri parseUsbDeviceUri(const QString& uri)
{
    // Split by hand: a URL parser would fold the make (its host part) to lower case.
    UsbDeviceUri out;
    const QLatin1String scheme("usb://");
    if (!uri.startsWith(scheme))
        return out;
    const QString rest = uri.mid(scheme.size());
    const int q = rest.indexOf(QLatin1Char('?'));
    const QString path = q < 0 ? rest : rest.left(q);
    const int slash = path.indexOf(QLatin1Char('/'));
    out.make = QUrl::fromPercentEncoding(path.left(slash < 0 ? path.size() : slash).toUtf8());
    out.model = slash < 0 ? QString() : QUrl::fromPercentEncoding(path.mid(slash + 1).toUtf8());
    const QUrlQuery query(q < 0 ? QString() : rest.mid(q + 1));
    out.serial = query.queryItemValue(QStringLiteral("serial"), QUrl::FullyDecoded);
    bool ok = false;
    const int iface = query.queryItemValue(QStringLiteral("interface")).toInt(&ok);
    // A missing, non-numeric or out-of-range value leaves -1, which findPrinterPipe takes as "any
    // interface".
    if (ok && iface >= 0 && iface < 256)
        out.interfaceNumber = iface;
    out.valid = !out.make.isEmpty() || !out.serial.isEmpty();
    return out;
}

namespace {

QString deviceUriOf(const QString& printerName)
{
    const QByteArray name = printerName.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return {};
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    // The option text belongs to dest, so it is copied into a QString before dest is freed. A
    // queue without the option gives an empty string, which later fails to parse.
    const QString result = uri ? QString::fromUtf8(uri) : QString();
    cupsFreeDests(1, dest);
    return result;
}

QString stringDescriptor(libusb_device_handle* h, uint8_t index)
{
    // In USB descriptors index 0 means the device has no such string, so there is nothing to ask
    // for.
    if (index == 0)
        return {};
    unsigned char buf[256];
    const int n = libusb_get_string_descriptor_ascii(h, index, buf, sizeof buf);
    return n > 0 ? QString::fromLatin1(reinterpret_cast<const char*>(buf), n) : QString();
}

// interfaceNumber stays -1 when nothing suitable was found. The endpoint fields hold full
// addresses including the direction bit; 0 can mean "none" because endpoint 0 is the control
// endpoint, never a bulk one.
struct PrinterPipe
{
    int interfaceNumber = -1;
    int altSetting = 0;
    uint8_t out = 0;
    uint8_t in = 0;
};

// The printer-class interface with a bulk pipe each way.
PrinterPipe findPrinterPipe(libusb_device* dev, int wantedInterface)
{
    PrinterPipe pipe;
    libusb_config_descriptor* cfg = nullptr;
    if (libusb_get_active_config_descriptor(dev, &cfg) != 0)
        return pipe;
    // The break below leaves only the loop over alternate settings; the interfaceNumber test here
    // is what ends the search after the first hit.
    for (int i = 0; i < cfg->bNumInterfaces && pipe.interfaceNumber < 0; ++i) {
        const libusb_interface& itf = cfg->interface[i];
        for (int a = 0; a < itf.num_altsetting; ++a) {
            const libusb_interface_descriptor& alt = itf.altsetting[a];
            if (alt.bInterfaceClass != LIBUSB_CLASS_PRINTER)
                continue;
            if (wantedInterface >= 0 && alt.bInterfaceNumber != wantedInterface)
                continue;
            uint8_t out = 0, in = 0;
            for (int e = 0; e < alt.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& ep = alt.endpoint[e];
                if ((ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                    continue;
                // The first bulk endpoint in each direction wins: with 0x01, 0x82 and 0x83, out
                // becomes 0x01 and in becomes 0x82.
                if (ep.bEndpointAddress & LIBUSB_ENDPOINT_IN)
                    in = in ? in : ep.bEndpointAddress;
                else
                    out = out ? out : ep.bEndpointAddress;
            }
            if (out && in) {
                pipe.interfaceNumber = alt.bInterfaceNumber;
                pipe.altSetting = alt.bAlternateSetting;
                pipe.out = out;
                pipe.in = in;
                break;
            }
        }
    }
    libusb_free_config_descriptor(cfg);
    return pipe;
}

// Owns the libusb context, the open handle and the claimed interface. It must be built only after
// the claim has succeeded, since the destructor undoes all three.
class LibusbLink : public UsbLink
{
public:
    LibusbLink(libusb_context* ctx, libusb_device_handle* h, const PrinterPipe& pipe,
               quint16 vid, quint16 pid, bool reattach)
        : m_ctx(ctx), m_handle(h), m_pipe(pipe), m_vid(vid), m_pid(pid), m_reattach(reattach) {}

    ~LibusbLink() override
    {
        // The order matters: the kernel driver cannot bind while the interface is still claimed,
        // reattaching needs the open handle, and the handle must be closed before its context
        // ends.
        libusb_release_interface(m_handle, m_pipe.interfaceNumber);
        if (m_reattach)
            libusb_attach_kernel_driver(m_handle, m_pipe.interfaceNumber);
        libusb_close(m_handle);
        libusb_exit(m_ctx);
    }

    quint16 vendorId() const override { return m_vid; }
    quint16 productId() const override { return m_pid; }

    int write(const QByteArray& data, int timeoutMs) override
    {
        int sent = 0;
        // libusb takes a non-const buffer for both directions, so the caller's bytes are copied
        // rather than cast.
        QByteArray copy = data;
        // A timeout of 0 means no limit to libusb, and negative values are raised to 0, so they
        // wait without limit too.
        const int rc = libusb_bulk_transfer(m_handle, m_pipe.out,
                                            reinterpret_cast<unsigned char*>(copy.data()),
                                            copy.size(), &sent, unsigned(qMax(0, timeoutMs)));
        if (rc != 0 && rc != LIBUSB_ERROR_TIMEOUT)
            qDebug() << "usb write failed:" << libusb_error_name(rc);
        // After a time-out this may be a partial count, so callers must compare it with the size
        // they passed.
        return sent;
    }

    QByteArray read(int timeoutMs) override
    {
        // One transfer of at most 4096 bytes; a short packet from the device ends it sooner. On a
        // time-out, whatever had arrived by then is returned, possibly nothing.
        QByteArray buf(4096, '\0');
        int got = 0;
        const int rc = libusb_bulk_transfer(m_handle, m_pipe.in,
                                            reinterpret_cast<unsigned char*>(buf.data()),
                                            buf.size(), &got, unsigned(qMax(0, timeoutMs)));
        if (rc != 0 && rc != LIBUSB_ERROR_TIMEOUT)
            qDebug() << "usb read failed:" << libusb_error_name(rc);
        buf.truncate(qMax(0, got));
        return buf;
    }

private:
    libusb_context* m_ctx;
    libusb_device_handle* m_handle;
    PrinterPipe m_pipe;
    quint16 m_vid;
    quint16 m_pid;
    bool m_reattach;
};

} // namespace

// Goes from queue name to device URI to a scan of the bus, and returns the first device that
// matches and can be claimed. Trouble with one device only moves the scan on to the next.
std::unique_ptr<UsbLink> openSystemUsbPrinter(const QString& printerName)
{
    const UsbDeviceUri uri = parseUsbDeviceUri(deviceUriOf(printerName));
    if (!uri.valid)
        return nullptr;

    libusb_context* ctx = nullptr;
    if (libusb_init(&ctx) != 0)
        return nullptr;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(ctx, &list);
    std::unique_ptr<UsbLink> link;
    for (ssize_t i = 0; i < count && !link; ++i) {
        libusb_device* dev = list[i];
        libusb_device_descriptor desc;
        if (libusb_get_device_descriptor(dev, &desc) != 0)
            continue;
        // Works from descriptors alone, so devices without a usable printer interface are never
        // opened.
        const PrinterPipe pipe = findPrinterPipe(dev, uri.interfaceNumber);
        if (pipe.interfaceNumber < 0)
            continue;
        libusb_device_handle* h = nullptr;
        if (libusb_open(dev, &h) != 0)
            continue;
        // A serial in the URI decides alone and must match exactly. Without one, the product
        // string is compared with the model regardless of case, and the first match that can be
        // claimed is taken.
        const bool match = !uri.serial.isEmpty()
            ? stringDescriptor(h, desc.iSerialNumber) == uri.serial
            : stringDescriptor(h, desc.iProduct).compare(uri.model, Qt::CaseInsensitive) == 0;
        if (!match) {
            libusb_close(h);
            continue;
        }
        bool reattach = false;
        // An interface held by a kernel driver cannot be claimed. reattach is set only if the
        // detach here succeeded, so a driver that was not bound before is not attached later.
        if (libusb_kernel_driver_active(h, pipe.interfaceNumber) == 1)
            reattach = libusb_detach_kernel_driver(h, pipe.interfaceNumber) == 0;
        if (libusb_claim_interface(h, pipe.interfaceNumber) != 0) {
            // No link exists yet whose destructor would do this, so the driver is given back by
            // hand.
            if (reattach)
                libusb_attach_kernel_driver(h, pipe.interfaceNumber);
            libusb_close(h);
            continue;
        }
        // The endpoints found belong to this alternate setting, and selecting it requires the
        // interface to be claimed already.
        if (pipe.altSetting != 0)
            libusb_set_interface_alt_setting(h, pipe.interfaceNumber, pipe.altSetting);
        // From here the link owns both handle and context; neither may be released below.
        link = std::make_unique<LibusbLink>(ctx, h, pipe, desc.idVendor, desc.idProduct, reattach);
    }
    // A negative count is an error and leaves no list to free. Dropping the list's device
    // references does not hurt the link, as an open handle keeps its own.
    if (count >= 0)
        libusb_free_device_list(list, 1);
    // Without a link nothing else would end the context.
    if (!link)
        libusb_exit(ctx);
    return link;
}

} // namespace communication
