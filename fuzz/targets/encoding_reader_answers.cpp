// What the card-printer library, the in-printer reader and the print
// scheduler hand the encoding code: any bytes in the reader buffers (no
// terminator, any length out), in the identity card's expiry text and in a
// queue's device URI are read within their buffers and never crash.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <algorithm>
#include <cstring>

#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterLibraryBinding.h"
#include "encoding/printer/PrinterPortInfo.h"
#include "encoding/printer/SINCardReaderInternal.h"
#include "encoding/printer/SinReaderLibraryBinding.h"
#include "encoding/reader/Card_Encoder_DeCard.h"

namespace {

QByteArray g_input;

// Fills a buffer of the given size from the input, cycling, no terminator.
void fill(void* buffer, size_t size)
{
    auto* out = static_cast<unsigned char*>(buffer);
    // Three input bytes fill eight as 0,1,2,0,1,2,0,1. The empty case needs its own byte, since a
    // modulo by zero is undefined.
    for (size_t i = 0; i < size; ++i)
        out[i] = g_input.isEmpty() ? 'A' : static_cast<unsigned char>(g_input.at(int(i % size_t(g_input.size()))));
}

// A first byte of 0x25 gives 37 % 16 = 5, so 0xFFFFFFF5: far beyond any buffer, and -11 once read
// as a signed int. Empty input reports 0.
unsigned lengthOut()
{
    return g_input.isEmpty() ? 0u : 0xFFFFFFF0u + static_cast<unsigned char>(g_input.at(0)) % 16;
}

int fakeOpen(char, char, char, const char*, char* key) { fill(key, 1024); return 0; }
int fakeClose(char*) { return 0; }
int fakeRead(char*, unsigned char, unsigned char* a, unsigned* la, unsigned char* b, unsigned* lb, unsigned char* c,
             unsigned* lc)
{
    // The lengths come in as capacities, so the fills must run before they are overwritten.
    fill(a, *la);
    fill(b, *lb);
    fill(c, *lc);
    *la = *lb = *lc = lengthOut();
    // Odd input sizes return 1 and even ones 0, so the caller meets both results.
    return g_input.size() % 2;
}
int fakeFind(char*, int, int, unsigned char, unsigned char, char* snr, unsigned* len)
{
    fill(snr, *len);
    *len = lengthOut();
    return 0;
}
// The length here is a single byte, so 255 is the most it can claim.
int fakeReset(char*, int, unsigned char, char* info, unsigned char* len)
{
    fill(info, *len);
    *len = 255;
    return 0;
}
int fakeApdu(char*, int, unsigned char, unsigned char*, unsigned, unsigned char* r, unsigned* len)
{
    fill(r, *len);
    *len = lengthOut();
    // Returns 1 when the size is a multiple of 3, empty input included.
    return g_input.size() % 3 == 0;
}
int fakeMessage(unsigned, char* text, int* cap)
{
    fill(text, size_t(*cap));
    return 0;
}
int fakeDevice(char* buffer) { fill(buffer, 256); return 0; }
int fakeSend(const char*, char* response, char* buffer)
{
    fill(response, 512);
    fill(buffer, 256);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_input = QByteArray(reinterpret_cast<const char*>(data), int(size));
  // The binding is static and outlives each run's printer, which holds a pointer to it.
  static PrinterLibraryBinding binding(QStringLiteral("/nonexistent/libVTPQ5x"));
  binding.fnRwOpen = fakeOpen;
  binding.fnRwClose = fakeClose;
  binding.fnRwMagRead = fakeRead;
  binding.fnRwFindCard = fakeFind;
  binding.fnRwCpuReset = fakeReset;
  binding.fnRwCpuApdu = fakeApdu;
  binding.fnApiRtnCodeToMsg = fakeMessage;
  binding.setLibraryInitialised(true);
  CardPrinterPQ5X printer(&binding);
  QString t1, t2, t3, atr, uid, response;
  printer.readMagneticTracks(3, &t1, &t2, &t3);
  if (t1.size() > 512 || t2.size() > 512 || t3.size() > 512) __builtin_trap();
  printer.contactlessCpuReset(&atr, &uid);
  if (uid.size() > 64 || atr.size() > 240) __builtin_trap();
  printer.contactlessApdu(QStringLiteral("0084000004"), &response);
  if (response.size() > CardPrinterPQ5X::kApduAnswerChars) __builtin_trap();
  printer.closeAll();

  static SinReaderLibraryBinding sin(QStringLiteral("/nonexistent/SINCardReaderInternal_VT"));
  sin.fnDeviceOpen = fakeDevice;
  sin.fnDeviceClose = fakeDevice;
  sin.fnSendAPDU_NotContact = fakeSend;
  sin.loaded = true;
  SINCardReaderInternal reader(&sin);
  QString answer;
  reader.sendContactlessApdu(QStringLiteral("FFCA000000"), &answer);
  if (answer.size() > 512) __builtin_trap();

  const QString text = QString::fromUtf8(g_input);
  const QString validity = Card_Encoder_DeCard::formatValidity(text);
  // Counted in QString characters, not input bytes: 8 characters count as 14 and give 19, while 20
  // give 25.
  if (validity.size() < 19 || validity.size() != std::max(text.size(), 14) + 5) __builtin_trap();
  PrinterUsbInterface usb;
  // Taking the serial from the text itself lets the URI contain it, which arbitrary bytes would
  // seldom do against a fixed serial.
  usb.serial = text.left(8);
  usb.manufacturer = QStringLiteral("Vortan");
  usb.model = QStringLiteral("Card Printer");
  PrinterPortInfo::matchesInterface(QStringLiteral("usb://") + text, usb);
  PrinterPortInfo::matchesInterface(text, usb);
  return 0;
}
