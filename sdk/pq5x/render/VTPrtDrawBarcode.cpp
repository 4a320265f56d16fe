// One-dimensional barcodes and QR codes through zint.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <zint.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Turns text into a bar code or QR picture and queues it on the canvas as a draw element. The
// setters only store symbology, colour and rotation; both draw calls then meet in DrawCodeCommon,
// which checks position and text, has Encode run zint with those stored settings, scales and turns
// the picture, and appends it. The element joins the queue as the last step that can change the
// canvas, so a failed draw adds nothing and earlier indices stay valid.
constexpr int kQrSymbology = 58;

// Only logs; the caller still has to return the error code. It reads the canvas, so the null check
// must come first.
void OutOfRange(const char* op, const CanvasContext* c, int32_t x, int32_t y) {
    std::string msg = VTFormatString("[%s] Out of range. x:%d, xoffset:%d, y:%d, yoffset:%d, Width:%d, Height:%d.",
                                     op, x, c->m_iXOffSet, y, c->m_iYOffSet, c->m_iWidth, c->m_iHeight);
    VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OUT_OF_REGION));
}

// Copies zint's bitmap into an image of its own, which lets the caller delete the symbol straight
// afterwards. out is set only on success.
VTRESULT ZintToImage(const zint_symbol* symbol, std::unique_ptr<CxImage>& out) {
    auto img = std::make_unique<CxImage>();
    if (!img->Create(symbol->bitmap_width, symbol->bitmap_height, 24)) {
        std::string msg = VTFormatString("Create image object failed! bitmap_width:%d, bitmap_height:%d.",
                                         symbol->bitmap_width, symbol->bitmap_height);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED;
    }
    if (!symbol->bitmap) {
        VT_LOG_ERROR("Get image data failed");
        return PRTDRAW_ERROR_CXIMAGE_GET_DATA_FAILED;
    }
    // Rows are stored bottom up in the image, hence the flipped index: with h = 100, zint's row 0
    // goes to GetBits(99) and its row 99 to GetBits(0).
    const int32_t w = symbol->bitmap_width, h = symbol->bitmap_height;
    // zint's rows are red-green-blue; the colour string was written blue
    // first, so the bytes land as blue-green-red.
    for (int32_t i = 0; i < h; ++i)
        std::memcpy(img->GetBits(h - 1 - i), symbol->bitmap + static_cast<size_t>(i) * w * 3, static_cast<size_t>(w) * 3);
    out = std::move(img);
    return 0;
}

// Owns the zint symbol for the length of the call. Each return after its creation must be preceded
// by ZBarcode_Delete, or the symbol and its bitmap leak.
VTRESULT Encode(CanvasContext* c, const char* content, bool qr, std::unique_ptr<CxImage>& out) {
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol) {
        VT_LOG_ERROR_CODE("ZBarcode_Create failed", static_cast<VTRESULT>(PRTDRAW_ERROR_ZINT_CREATE_SYMBOL_FAILED));
        return PRTDRAW_ERROR_ZINT_CREATE_SYMBOL_FAILED;
    }
    // DATA_MODE makes zint take the content as raw bytes, so the UTF-8 text is encoded byte for
    // byte.
    symbol->input_mode = DATA_MODE;
    // m_iCodeColor holds red in its high byte and blue in its low one, and the string is written
    // low byte first. Red (255, 0, 0) is stored as 0xFF0000 and written "0000FF"; zint emits the
    // bytes 00 00 FF, which read as blue, green, red give red again. Changing this order means
    // changing the row copy in ZintToImage too.
    std::snprintf(symbol->fgcolour, sizeof symbol->fgcolour, "%02X%02X%02X", c->m_iCodeColor & 0xFF,
                  (c->m_iCodeColor >> 8) & 0xFF, (c->m_iCodeColor >> 16) & 0xFF);
    if (qr) {
        symbol->symbology = kQrSymbology;
        symbol->scale = 4.0f;
        symbol->option_1 = (c->m_iErrorCorrectLevel >= 1 && c->m_iErrorCorrectLevel <= 4) ? c->m_iErrorCorrectLevel : 2;
        // Zero leaves the choice of the QR version to zint, which picks one that fits the content.
        symbol->option_2 = 0;
    } else {
        symbol->symbology = c->m_iSymbology;
        symbol->scale = 1.0f;
        symbol->show_hrt = c->m_bHumanRead ? 1 : 0;
    }
    // The first 0 is the length and tells zint to measure the NUL-terminated text itself; the
    // second is the rotation. Turning is done later by RotateImage, which also adjusts the
    // element's position and size.
    const int rc = ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(content), 0, 0);
    // zint 2.11 warns of a symbol outside the standard where 2.9 answered 0:
    // it still draws. The older warnings (option overridden, ECI) stay failures.
    const bool ok = rc == 0 || rc == ZINT_WARN_NONCOMPLIANT;
    if (!ok) {
        std::string msg = VTFormatString("ZBarcode_Encode_and_Buffer failed, RtnCdoe code:%d, Data:%s.", rc, content);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_ZINT_ENCODE_BUFFER_FAILED));
        ZBarcode_Delete(symbol);
        return PRTDRAW_ERROR_ZINT_ENCODE_BUFFER_FAILED;
    }
    VTRESULT r = ZintToImage(symbol, out);
    ZBarcode_Delete(symbol);
    if (r) VT_LOG_ERROR("ZintToImage failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
    return r;
}

}  // namespace

VTRESULT DrawContextImpl::SetBarCode(CanvasContext* canvas, int32_t iSymbology, bool bHumanRead, double dRotate,
                                     int32_t iRotateMethod) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    // Nothing is checked here: a symbology zint does not know shows up only as an encode failure
    // in DrawBarCode.
    canvas->m_iSymbology = iSymbology;
    canvas->m_bHumanRead = bHumanRead ? 1 : 0;
    canvas->m_dCodeRotate = dRotate;
    canvas->m_iCodeRotateMethod = iRotateMethod;
    return 0;
}

VTRESULT DrawContextImpl::SetCodeColor(CanvasContext* canvas, int32_t r, int32_t g, int32_t b) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    // Masking keeps an oversized part from spilling into its neighbour: 256 becomes 0 and -1
    // becomes 255.
    canvas->m_iCodeColor = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
    return 0;
}

// Shared body of DrawBarCode and DrawQRCode; qr selects the zint settings, the scaling rule, the
// element type and whether rotation applies. pImageIndex may be null and is written only on
// success.
VTRESULT DrawContextImpl::DrawCodeCommon(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                         int32_t iHeight, const char* szContent, int32_t* pImageIndex, bool qr) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!VTInCanvasRange(canvas, iX, iY)) {
        OutOfRange(qr ? "DrawQRCode" : "DrawBarCode", canvas, iX, iY);
        return PRTDRAW_ERROR_OUT_OF_REGION;
    }
    // Null content is refused with the same code as text that is not UTF-8; the message then shows
    // "null" in its place.
    if (!szContent || !VTIsUtf8String(szContent)) {
        std::string msg = VTFormatString(qr ? "QRCode content is not utf-8 string. szContent:%s."
                                            : "Barcode content is not utf-8 string. szContent:%s.",
                                         szContent ? szContent : "\"null\"");
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_UTF8_STRING));
        return PRTDRAW_ERROR_NOT_UTF8_STRING;
    }
    std::unique_ptr<CxImage> img;
    if (VTRESULT r = Encode(canvas, szContent, qr, img)) {
        VT_LOG_ERROR("DrawBarCodeInner failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
        return r;
    }
    if (qr) {
        // A QR code is first made square from the width. With 200 by 200 that is all; with 200 by
        // 100 it is scaled to 200 by 200 and then asked for 200 by 100, and this second result
        // decides the call. The first scaling, like that of a bar code, only logs its failure and
        // drawing goes on.
        if (iWidth > 0 && ScaleImage(img, iWidth, iWidth, 1))
            VT_LOG_ERROR("ScaleImage failed![SysErr:%d ErrCode:%d]", 0, PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
        // Only a size both ways stretches; the refusal of any other is the call's.
        if (iWidth != iHeight) {
            if (VTRESULT r = ScaleImage(img, iWidth, iHeight, 1)) return r;
        }
    } else if (iWidth > 0 && iHeight > 0 && ScaleImage(img, iWidth, iHeight, 1)) {
        VT_LOG_ERROR("ScaleImage failed![SysErr:%d ErrCode:%d]", 0, PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
    }
    tDrawElement e;
    e.iDrawX = canvas->m_iXOffSet + iX;
    e.iDrawY = canvas->m_iYOffSet + iY;
    // A negative width or height makes the element take the picture's own size in both directions;
    // otherwise the requested numbers are stored as given.
    if (iWidth >= 0 && iHeight >= 0) {
        e.iDrawW = iWidth;
        e.iDrawH = iHeight;
    } else {
        e.iDrawW = img->GetWidth();
        e.iDrawH = img->GetHeight();
    }
    e.iDrawType = qr ? VT_DRAW_QRCODE : VT_DRAW_BARCODE;
    // Runs after the canvas offsets are added, because RotateImage gets pointers to the element's
    // position and size and may move it. Angles within 1e-6 of zero count as no turn.
    if (!qr && std::fabs(canvas->m_dCodeRotate) > 1e-6) {
        if (VTRESULT r = RotateImage(img, canvas->m_iRotateCenterType, &e.iDrawX, &e.iDrawY, &e.iDrawW, &e.iDrawH,
                                     canvas->m_iCodeRotateMethod, canvas->m_dCodeRotate))
            return r;
    }
    // The raw pointer stays valid through both moves and through growth of the vector, since only
    // ownership of the image changes hands, not its address.
    CxImage* kept = img.get();
    e.pImage = std::move(img);
    canvas->m_vecDrawElemets.push_back(std::move(e));
    if (pImageIndex) *pImageIndex = static_cast<int32_t>(canvas->m_vecDrawElemets.size()) - 1;
    if (VTGetSaveTempImage())
        SaveTempImage(kept, qr ? "DrawQRCode" : "DrawBarCode", szContent, iX, iY, iWidth, iHeight, nullptr);
    return 0;
}

VTRESULT DrawContextImpl::DrawBarCode(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight,
                                      const char* szContent, int32_t* pImageIndex) {
    return DrawCodeCommon(canvas, iX, iY, iWidth, iHeight, szContent, pImageIndex, false);
}

VTRESULT DrawContextImpl::DrawQRCode(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight,
                                     const char* szContent, int32_t* pImageIndex) {
    return DrawCodeCommon(canvas, iX, iY, iWidth, iHeight, szContent, pImageIndex, true);
}

}  // namespace vtpq5x
