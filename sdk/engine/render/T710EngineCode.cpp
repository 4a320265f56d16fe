// Barcodes and QR codes: zint draws the symbol at its own size; the layer
// composition stretches it to the box without smoothing.
#include <iconv.h>
#include <zint.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

namespace {

// Lead bytes up to the six-byte forms (C0 to FD) count, as the rest of the library does.
bool IsUtf8(const char* s) {
    // Checks the byte pattern only. An empty string passes; a stray continuation byte, FE or FF as
    // a lead byte fails.
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        int n = 0;
        if (*p < 0x80) n = 0;
        else if (*p >= 0xC0 && *p <= 0xDF) n = 1;
        else if (*p >= 0xE0 && *p <= 0xEF) n = 2;
        else if (*p >= 0xF0 && *p <= 0xF7) n = 3;
        else if (*p >= 0xF8 && *p <= 0xFB) n = 4;
        else if (*p >= 0xFC && *p <= 0xFD) n = 5;
        else return false;
        ++p;
        // The terminating zero is no continuation byte, so a character cut short at the end of the
        // string returns false before anything past the end is read.
        for (int i = 0; i < n; ++i, ++p)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return true;
}

// The host's ANSI code page is GBK.
std::string AnsiToUtf8(const char* s) {
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) return s;
    // GBK characters of one or two bytes take at most three in UTF-8, so four times the input plus
    // four always leaves room.
    std::string in = s, out(in.size() * 4 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = in.size(), ol = out.size();
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    // Text that cannot be converted goes on in its own bytes, as it does when iconv has no such
    // converter.
    if (r == static_cast<size_t>(-1)) return s;
    // ol is the space left over. Two Chinese characters, 4 bytes in GBK, get a 20-byte buffer, use
    // 6, leave 14, and the string is cut to 6.
    out.resize(out.size() - ol);
    return out;
}

// Frees the zint symbol on each return path. Creation can fail, so users test s first. It must not
// be copied, since both copies would delete the same symbol.
struct Symbol {
    zint_symbol* s = ZBarcode_Create();
    ~Symbol() {
        if (s) ZBarcode_Delete(s);
    }
};

// zint writes red, green, blue; copied unchanged into blue-green-red rows,
// so the colour text lists blue first.
void SetColour(zint_symbol* s, const uint8_t rgb[3]) {
    // For rgb {255, 0, 0} the text is 0000FF. zint then writes 0, 0, 255 for each dark pixel,
    // which reads as full red in a blue-green-red row.
    std::snprintf(s->fgcolour, sizeof s->fgcolour, "%02X%02X%02X", rgb[2], rgb[1], rgb[0]);
}

// Encodes the text and turns zint's bitmap into a 24-bit picture. The data must be a
// zero-terminated string, and symbology, colour and scale must be set on the symbol beforehand.
// `out` is only assigned on success, so a failure leaves the caller's pointer as it was.
int Render(zint_symbol* s, const char* data, std::unique_ptr<cximage::CxImage>& out) {
    std::string text = IsUtf8(data) ? std::string(data) : AnsiToUtf8(data);
    const int r = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(text.c_str()),
                                             static_cast<int>(text.size()), 0);
    // Codes below ZINT_ERROR are warnings, and their symbol is still used if a bitmap was made.
    if (r >= ZINT_ERROR || !s->bitmap || s->bitmap_width <= 0 || s->bitmap_height <= 0) return -1;
    auto img = std::make_unique<cximage::CxImage>();
    if (!img->Create(s->bitmap_width, s->bitmap_height, 24)) return -1;
    // zint's rows are top first and packed without padding, while CxImage keeps its rows bottom
    // up, so each row is copied on its own to the mirrored index.
    const size_t rowBytes = static_cast<size_t>(s->bitmap_width) * 3;
    for (int y = 0; y < s->bitmap_height; ++y)
        std::memcpy(img->GetBits(s->bitmap_height - 1 - y), s->bitmap + y * rowBytes, rowBytes);
    VTDirectDrawEngine::MakeWhiteTransparent(*img);
    out = std::move(img);
    return 0;
}

const char kEncodeFail[] = "m_ErrorCode = ZBarcode_Encode(m_symbol, (unsigned char*)data, (int)strlen(data))";

}  // namespace

// A null colour makes the symbol black; otherwise this is the same path as the coloured call.
int VTDirectDrawEngine::drawBarCode(int symbology, int humanRead, const char* data,
                                    std::unique_ptr<cximage::CxImage>& out) {
    return drawBarCodeColoured(symbology, humanRead, data, nullptr, out);
}

int VTDirectDrawEngine::drawBarCodeColoured(int symbology, int humanRead, const char* data, const uint8_t* rgb,
                                            std::unique_ptr<cximage::CxImage>& out) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::drawBarCode");
    if (frame.status() != 0) return frame.status();
    if (symbology == BARCODE_CODE128) {
        // Two neighbouring bytes with the high bit set are taken as a multi-byte character and
        // refused: C4 E3 fails, while a lone E9 before an A passes. At the last character p[1] is
        // the terminator, so the look-ahead stays inside the string.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(data); p[0]; ++p)
            if ((p[0] & 0x80) && (p[1] & 0x80))
                return PrtLogFail(SDK_libVTPrtDraw_Barcode_IsInvalidParameter, "\xCC\xF5\xC2\xEB\xC4\xDA\xC8\xDD\xB2\xBB\xC4\xDC\xB0\xFC\xBA\xAC\xD6\xD0\xCE\xC4");
    }
    // zint would draw a Code 128 for a number it does not know, as a warning.
    if (!ZBarcode_ValidID(symbology))
        return PrtLogFail(SDK_libVTPrtDraw_Barcode_EncodeFailure, (std::string(kEncodeFail) + "\xCA\xA7\xB0\xDC").c_str());
    Symbol sym;
    if (!sym.s) return PrtLogFail(SDK_libVTPrtDraw_Barcode_CreateFailure, "m_symbol = ZBarcode_Create()\xCA\xA7\xB0\xDC");
    sym.s->symbology = symbology;
    sym.s->input_mode = DATA_MODE;
    sym.s->scale = 1.0f;
    sym.s->show_hrt = humanRead;
    static const uint8_t kBlack[3] = {0, 0, 0};
    SetColour(sym.s, rgb ? rgb : kBlack);
    if (Render(sym.s, data, out) != 0)
        return PrtLogFail(SDK_libVTPrtDraw_Barcode_EncodeFailure, (std::string(kEncodeFail) + "\xCA\xA7\xB0\xDC").c_str());
    return PrtLogFail(0, "\xC9\xFA\xB3\xC9\xCC\xF5\xC2\xEB\xCD\xBC\xC6\xAC");
}

int VTDirectDrawEngine::drawQR(int level, const char* data, std::unique_ptr<cximage::CxImage>& out) {
    return drawQRColoured(level, data, nullptr, out);
}

int VTDirectDrawEngine::drawQRColoured(int level, const char* data, const uint8_t* rgb,
                                       std::unique_ptr<cximage::CxImage>& out) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::drawQR");
    if (frame.status() != 0) return frame.status();
    Symbol sym;
    if (!sym.s) return PrtLogFail(SDK_libVTPrtDraw_Qrcode_CreateFailure, "m_symbol = ZBarcode_Create()\xCA\xA7\xB0\xDC");
    sym.s->symbology = BARCODE_QRCODE;
    sym.s->input_mode = DATA_MODE;
    sym.s->scale = 4.0f;
    // For a QR code option_1 is the error correction level, 1 to 4 for L, M, Q and H; anything
    // else becomes M. An option_2 of 0 lets zint choose the smallest symbol size that holds the
    // data.
    sym.s->option_1 = level >= 1 && level <= 4 ? level : 2;
    sym.s->option_2 = 0;
    static const uint8_t kBlack[3] = {0, 0, 0};
    SetColour(sym.s, rgb ? rgb : kBlack);
    if (Render(sym.s, data, out) != 0)
        return PrtLogFail(SDK_libVTPrtDraw_Barcode_EncodeFailure, (std::string(kEncodeFail) + "\xCA\xA7\xB0\xDC").c_str());
    return PrtLogFail(0, "\xC9\xFA\xB3\xC9\xB6\xFE\xCE\xAC\xC2\xEB\xCD\xBC\xC6\xAC\xB3\xC9\xB9\xA6");
}

// Checks the position first, then makes the symbol, turns it and records it as an element. x and y
// go to CheckPlacement by name, so the recorded position is whatever that call leaves in them.
int VTDirectDrawEngine::gdiDrawBarCode(const char* data, int noAbsoluteBlack, int x, int y, int w, int h) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiDrawBarCode");
    if (frame.status() != 0) return frame.status();
    if (int r = CheckPlacement(x, y, "gdiDrawBarCode"))
        return PrtLogFail(r, r == static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain) ? "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8"
                                                                                : "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    std::unique_ptr<cximage::CxImage> img;
    if (int r = drawBarCodeColoured(symbology, humanReadable, data, codeColor, img)) return PrtLogFail(r, "\xC9\xFA\xB3\xC9\xCC\xF5\xC2\xEB\xCD\xBC\xC6\xAC");
    if (!img || !img->IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC");
    // A quarter turn swaps the sides of the picture, so the box must swap too or the bars would be
    // squeezed: 300 x 80 is recorded as 80 x 300 at the same x and y. Angles other than 90, 180
    // and 270 leave the symbol unturned.
    if (barcodeRotation == 90 || barcodeRotation == 270) {
        if (barcodeRotation == 90) img->Rotate90();
        else img->RotateLeft();
        std::swap(w, h);
    } else if (barcodeRotation == 180) {
        img->Rotate180();
    }
    if (int r = RecordByColour(std::move(img), LAYER_BARCODE, 0, codeColor, noAbsoluteBlack, x, y, w, h))
        return PrtLogFail(r, "");
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xCC\xF5\xC2\xEB\xCD\xBC\xC6\xAC");
}

// Follows the same steps as gdiDrawBarCode, but without rotation. An out-of-range qrEccLevel needs
// no check here because drawQRColoured replaces it.
int VTDirectDrawEngine::gdiDrawQRCode(const char* data, int noAbsoluteBlack, int x, int y, int w, int h) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiDrawQRCode");
    if (frame.status() != 0) return frame.status();
    if (int r = CheckPlacement(x, y, "gdiDrawQRCode"))
        return PrtLogFail(r, r == static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain) ? "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8"
                                                                                : "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    std::unique_ptr<cximage::CxImage> img;
    if (int r = drawQRColoured(qrEccLevel, data, codeColor, img)) return PrtLogFail(r, "\xC9\xFA\xB3\xC9\xB6\xFE\xCE\xAC\xC2\xEB\xCD\xBC\xC6\xAC");
    if (!img || !img->IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC");
    if (int r = RecordByColour(std::move(img), LAYER_QRCODE, 0, codeColor, noAbsoluteBlack, x, y, w, h))
        return PrtLogFail(r, "");
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xB6\xFE\xCE\xAC\xC2\xEB\xCD\xBC\xC6\xAC");
}

}  // namespace VTDRAW
}  // namespace t710
