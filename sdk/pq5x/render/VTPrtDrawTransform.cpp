// Mirror, canvas rotations, white-edge fixing, merge and copy to a tail canvas.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/ImageCommUtils.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Merged previews of this thread so far.
thread_local int32_t t_mergeIndex = 0;

// Every entry point that needs a committed picture passes through here first. Zero means there is
// one; a non-zero result is already logged, so callers just return it.
VTRESULT NeedCommitted(CanvasContext* canvas) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    return 0;
}

// The image library's plain rotation: nearest pixel, white outside.
bool PlainRotate(CxImage& img, double angle) {
    cximage::RGBQUAD white{255, 255, 255, 0};
    CxImage out;
    // The turn goes into a separate image, so a failure leaves img as it was.
    if (!img.Rotate2(static_cast<float>(angle), &out, cximage::IM_NEAREST_NEIGHBOUR, cximage::OM_COLOR, &white))
        return false;
    // img may now have other dimensions. A caller that needs the old width and height has to read
    // them before the call.
    img = std::move(out);
    return true;
}

// Brings a committed copy to the canvas's exact scaled size (nearest pixel).
bool ToScaledSize(CxImage& img, const CanvasContext* c, bool* portrait) {
    *portrait = false;
    // The integer division lets a picture be slightly too wide and still count as scaled: with
    // width 1000 and scale 2, a picture 2003 wide gives 2 and is brought to 2000. At a scale of 1
    // this branch is not taken.
    if (c->m_iXScale != 1 && c->m_iWidth > 0 && img.GetWidth() / c->m_iWidth == c->m_iXScale) {
        const int32_t w = c->m_iWidth * c->m_iXScale, h = c->m_iHeight * c->m_iYScale;
        return (img.GetWidth() == w && img.GetHeight() == h) || img.Resample(w, h, 1);
    }
    // Here the picture lies on its side, so its width is held against the canvas height, and the
    // target sides are swapped in the same way.
    if (c->m_iYScale != 1 && c->m_iHeight > 0 && img.GetWidth() / c->m_iHeight == c->m_iYScale) {
        *portrait = true;
        const int32_t w = c->m_iHeight * c->m_iYScale, h = c->m_iWidth * c->m_iXScale;
        return (img.GetWidth() == w && img.GetHeight() == h) || img.Resample(w, h, 1);
    }
    // A picture that fits neither case keeps its size and still counts as success, so callers
    // cannot rely on two pictures being equal in size afterwards.
    return true;
}

}  // namespace

// Flips the committed picture in place. The context's offsets stay as they were, which is why
// FixWhiteEdge takes a mirror flag and converts them itself.
VTRESULT DrawContextImpl::ImageMirror(CanvasContext* canvas) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    if (!canvas->m_pCanvas->Mirror()) {
        VT_DETAIL_ERROR("Failed to call Cximage::mirror.", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_MIRROR_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_MIRROR_FAILED;
    }
    return 0;
}

// The picture takes whatever size the rotation gives it, while m_iWidth and m_iHeight of the
// context are not updated. The variant below keeps the canvas size instead.
VTRESULT DrawContextImpl::RotateImageWithBackground(CanvasContext* canvas, double dAngle) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    if (!PlainRotate(*canvas->m_pCanvas, dAngle)) {
        VT_LOG_ERROR_CODE("CxImage Rotate failed!", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED;
    }
    return 0;
}

// Rotates a copy, draws it centred on a fresh surface of the scaled canvas size, and swaps that
// surface in only once the drawing has worked. Until then a failure leaves the committed picture
// untouched.
VTRESULT DrawContextImpl::RotateImageWithBackgroundNoChangeCanvasSize(CanvasContext* canvas, double dAngle) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    std::unique_ptr<CxImage> surface;
    if (VTRESULT r = CreateSurface(canvas->m_iWidth * canvas->m_iXScale, canvas->m_iHeight * canvas->m_iYScale,
                                   surface)) {
        VT_LOG_ERROR("CreateCanvas failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    CxImage rotated(*canvas->m_pCanvas);
    // Taken before the rotation, because PlainRotate replaces the image and with it these sizes.
    const int32_t W0 = rotated.GetWidth(), H0 = rotated.GetHeight();
    if (!PlainRotate(rotated, dAngle)) {
        VT_DETAIL_ERROR("CxImage Rotate failed!", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED;
    }
    const int32_t W1 = rotated.GetWidth(), H1 = rotated.GetHeight();
    // Puts the centre of the rotated picture on the old centre. A width growing from 1000 to 1200
    // gives x = 500 - 600 = -100, so 100 columns fall off on each side.
    const int32_t x = W0 / 2 - W1 / 2, y = H0 / 2 - H1 / 2;
    if (!rotated.Draw(*surface, x, y, W1, H1, true)) {
        std::string msg = VTFormatString(
            "CxImage draw function failed at commit canvas. iX:%d, iY:%d, iWidth:%d, iHeight:%d, DrawElementType:%d",
            x, y, W1, H1, 5);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_COMMIT_CANVAS_ERROR));
        return PRTDRAW_ERROR_COMMIT_CANVAS_ERROR;
    }
    // From here on the new picture is the canvas's own, and an error from the region step below
    // does not bring the old one back.
    canvas->m_pCanvas = std::move(surface);
    // Has to follow the swap, since it is handed the canvas and should find the rotated picture
    // there.
    if (VTRESULT r = ProcessRegionsSelf(canvas)) {
        VT_LOG_ERROR_CODE("ProcessRegionsSelf failed", r);
        return r;
    }
    return 0;
}

// Paints over the border of the centre area by repeating the row or column that lies just inside
// it. Margins, offsets and centre size come in unscaled units and are multiplied by the canvas
// scales before they meet pixel positions.
VTRESULT DrawContextImpl::FixWhiteEdge(CanvasContext* canvas, int32_t iLeft, int32_t iTop, int32_t iRight,
                                       int32_t iBottom, int32_t iIsRotated180, int32_t iIsMirror) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    CxImage& img = *canvas->m_pCanvas;
    int32_t W = 0, H = 0;
    if (VTRESULT r = GetImageSize(&img, &W, &H)) {
        VT_LOG_ERROR("GetImageSize failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
        return r;
    }
    const int32_t B = GetImageBytesPerPixel(&img);
    int32_t L = iLeft * canvas->m_iXScale, R = iRight * canvas->m_iXScale;
    int32_t T = iTop * canvas->m_iYScale, Bt = iBottom * canvas->m_iYScale;
    const int32_t CW = canvas->m_iCenterWidth * canvas->m_iXScale, CH = canvas->m_iCenterHeight * canvas->m_iYScale;
    int32_t XO = canvas->m_iXOffSet * canvas->m_iXScale, YO = canvas->m_iYOffSet * canvas->m_iYScale;
    // In a mirrored picture the offset counts from the opposite side: with W 1000, CW 800 and XO
    // 50 the centre area starts at 1000 - 800 - 50 = 150.
    if (iIsMirror) {
        XO = W - CW - XO;
        YO = H - CH - YO;
    }
    // Rotation and mirroring each exchange left and right, so with both flags set the two cancel
    // out. Top and bottom follow the mirror flag alone.
    const bool swapLR = (iIsRotated180 != 0) != (iIsMirror != 0);
    const bool swapTB = iIsMirror != 0;
    if (swapLR) std::swap(L, R);
    if (swapTB) std::swap(T, Bt);
    // Top-down row access; rows outside the picture are skipped.
    auto row = [&](int32_t yTop) -> uint8_t* {
        if (yTop < 0 || yTop >= H) return nullptr;
        // Rows are stored bottom-up, so the top row 0 is GetBits(H - 1).
        return img.GetBits(H - 1 - yTop);
    };
    auto copyRow = [&](int32_t to, int32_t from) {
        uint8_t* d = row(to);
        const uint8_t* s = row(from);
        // Copying a row onto itself is left out because memcpy must not be given overlapping
        // ranges.
        if (d && s && d != s) std::memcpy(d, s, static_cast<size_t>(W) * B);
    };
    auto copyPixel = [&](uint8_t* r, int32_t to, int32_t from) {
        if (to < 0 || to >= W || from < 0 || from >= W) return;
        // Three bytes are the colour; with four bytes per pixel the last one keeps its value.
        std::memcpy(r + static_cast<size_t>(to) * B, r + static_cast<size_t>(from) * B, 3);
    };
    // The margin is capped by the space that exists, and the extra 2 covers the first two rows of
    // the centre area. With T 3 and YO 10, n is 5 and rows 11 down to 7 are filled from row 12.
    int32_t n = std::min(T, YO) + 2;
    for (int32_t i = 0; i < n; ++i) copyRow(YO + 1 - i, YO + 2);
    // The same at the lower edge: with YO 10, CH 100, H 120 and Bt 3, rows 108 to 112 are filled
    // from row 107.
    n = std::min(Bt, H - CH - YO) + 2;
    for (int32_t i = 0; i < n; ++i) copyRow(YO + CH - 2 + i, YO + CH - 3);
    // Columns follow the same count as rows, capped by the space left and right of the centre
    // area. They run after the rows, so on the edge rows they spread pixels that have already been
    // replaced.
    const int32_t nl = std::min(L, XO) + 2, nr = std::min(R, W - CW - XO) + 2;
    for (int32_t y = YO; y <= YO + CH - 2; ++y) {
        uint8_t* r = row(y);
        if (!r) continue;
        for (int32_t i = 0; i < nl; ++i) copyPixel(r, XO + 1 - i, XO + 2);
        for (int32_t i = 0; i < nr; ++i) copyPixel(r, XO + CW - 2 + i, XO + CW - 3);
    }
    return 0;
}

// Lays the other canvases over a copy of the main one, rotates the result if asked, saves it as a
// PNG and returns the file's path in pBuffer. The canvases themselves are not changed. pBufferLen
// is read as the size of pBuffer and is not written back.
VTRESULT DrawContextImpl::MergeCanvas(CanvasContext* main, CanvasContext** others, int32_t iCount, char* pBuffer,
                                      int32_t* pBufferLen, int32_t iRotation) {
    if (!main) {
        VT_LOG_ERROR_CODE("Main CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!main->m_pCanvas) {
        VT_DETAIL_ERROR("Main canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    if (!pBuffer || !pBufferLen || *pBufferLen <= 0) {
        std::string msg = VTFormatString("The parameter is wrong. pBuffer:%p, pBufferLen:%p, BufferLen:%d.",
                                         static_cast<void*>(pBuffer), static_cast<void*>(pBufferLen),
                                         pBufferLen ? *pBufferLen : 0);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    CxImage M(*main->m_pCanvas);
    bool portrait = false;
    if (!ToScaledSize(M, main, &portrait)) {
        std::string msg = VTFormatString(portrait ? "Failed to call MainImage Resample function at portrait. "
                                                    "m_iWidth:%d, m_iHeight:%d."
                                                  : "Failed to call MainImage Resample function at landscape. "
                                                    "m_iWidth:%d, m_iHeight:%d.",
                                         main->m_iWidth, main->m_iHeight);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    // With no list, or a count of zero, the main picture is saved alone. Null or uncommitted
    // entries are skipped with a warning and do not fail the merge.
    for (int32_t i = 0; others && i < iCount; ++i) {
        CanvasContext* t = others[i];
        if (!t) {
            VT_LOG_WARN("Found one canvas context is empty!\n");
            continue;
        }
        if (!t->m_pCanvas) {
            VT_LOG_WARN("Found one canvas is empty!\n");
            continue;
        }
        // The unscaled sizes must agree, though the scales may differ. One mismatch ends the merge
        // before a file is written.
        if (t->m_iWidth != main->m_iWidth || t->m_iHeight != main->m_iHeight) {
            std::string msg = VTFormatString(
                "Tail Canvas org size not equal to main canvas failed! CanvasContext Width:%d, CanvasContext "
                "Height:%d, MainCanvasContext Width:%d, MainCanvasContext Height:%d.",
                t->m_iWidth, t->m_iHeight, main->m_iWidth, main->m_iHeight);
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_MAIN_TAIL_CANVAS_DIFFERENT));
            return PRTDRAW_ERROR_MAIN_TAIL_CANVAS_DIFFERENT;
        }
        CxImage tail(*t->m_pCanvas);
        if (!ToScaledSize(tail, t, &portrait)) {
            std::string msg = VTFormatString(portrait ? "Failed to call TailImage Resample function at portrait. "
                                                        "m_iWidth:%d, m_iHeight:%d."
                                                      : "Failed to call TailImage Resample function at landscape. "
                                                        "m_iWidth:%d, m_iHeight:%d.",
                                             t->m_iWidth, t->m_iHeight);
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED));
            return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
        }
        // Different scales can leave the two pictures unequal in size, so only the area they share
        // is merged.
        const int32_t w = std::min(M.GetWidth(), tail.GetWidth()), h = std::min(M.GetHeight(), tail.GetHeight());
        for (int32_t ty = 0; ty < h; ++ty) {
            // Each picture counts from its own height, which lines them up at the top edge
            // although rows are stored from the bottom.
            const uint8_t* s = tail.GetBits(tail.GetHeight() - 1 - ty);
            uint8_t* d = M.GetBits(M.GetHeight() - 1 - ty);
            // Pure white in the tail counts as empty and lets the main picture show, while
            // 254,255,255 is already copied. The steps of 3 take both pictures as 24 bits per
            // pixel.
            for (int32_t x = 0; x < w; ++x)
                if (!(s[3 * x] == 255 && s[3 * x + 1] == 255 && s[3 * x + 2] == 255))
                    std::memcpy(d + 3 * x, s + 3 * x, 3);
        }
    }
    // Whole turns, such as 0, 360 or -360, skip the resampling and keep the pixels exact.
    if (iRotation % 360 != 0) {
        cximage::RGBQUAD white{255, 255, 255, 0};
        CxImage out;
        if (!M.Rotate2(static_cast<float>(iRotation), &out, cximage::IM_BSPLINE, cximage::OM_BACKGROUND, &white)) {
            VT_LOG_ERROR("CxImage::Rotate2 failed![SysErr:%d ErrCode:%d]", 0, PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED);
            return PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED;
        }
        M = std::move(out);
    }
    std::string dir;
    if (VTRESULT r = VTGetPrivateDrawImgDir(dir)) {
        VT_LOG_ERROR("CheckAndCreateDir failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    // The counter belongs to the thread, not to the draw context: a job makes
    // a new context, and each preview must keep a file of its own.
    const std::string path = dir + "Merge_" + VTGetThreadIdStr() + std::to_string(t_mergeIndex++) + ".png";
    if (VTRESULT r = VTSavePrivatePng(&M, path)) {
        VT_LOG_ERROR("CxImage::Save failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     PRTDRAW_ERROR_SAVE_IMAGE_FAILED);
        // The result carries the general save error, with the system error of the real cause kept
        // beside it.
        return VTMakeResult(PRTDRAW_ERROR_SAVE_IMAGE_FAILED, VTResultSysErr(r));
    }
    // One byte is kept for the terminator: a buffer of 10 takes at most 9 characters, and a longer
    // path is cut without an error.
    const size_t n = std::min(path.size(), static_cast<size_t>(*pBufferLen - 1));
    std::memcpy(pBuffer, path.data(), n);
    pBuffer[n] = '\0';
    return 0;
}

// Appends a copy of one source element to dst. Type 0 turns the copy white, type 1 keeps only its
// black pixels, and type 2 does the same and also takes the opaque black out of the source. Other
// types copy the picture with its colours unchanged.
VTRESULT DrawContextImpl::CopyImageToTail(CanvasContext* src, int32_t iSrcIndex, CanvasContext* dst,
                                          int32_t iSrcProcessType) {
    if (!src) {
        VT_LOG_ERROR_CODE("Source canvas context is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!dst) {
        VT_LOG_ERROR_CODE("Distination canvas context is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    // This comes before the index check, so with an empty destination and type 0 even a bad index
    // returns success.
    if (dst->m_vecDrawElemets.empty() && iSrcProcessType == 0) return 0;
    if (iSrcIndex < 0 || iSrcIndex >= static_cast<int32_t>(src->m_vecDrawElemets.size())) {
        VT_LOG_ERROR_CODE("Can't found the draw index", static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_FOUND_DRAW_INDEX));
        return PRTDRAW_ERROR_NOT_FOUND_DRAW_INDEX;
    }
    tDrawElement& se = src->m_vecDrawElemets[iSrcIndex];
    if (!se.pImage) return 0;  // a rectangle has no picture to copy
    auto copy = std::make_unique<CxImage>(*se.pImage);
    CxImage& C = *copy;
    CxImage& S = *se.pImage;
    if (iSrcProcessType >= 0 && iSrcProcessType <= 2) {
        if (C.GetBpp() != 24) C.IncreaseBpp(24);
        // The source is written to only for type 2, so only then is it raised to 24 bits, which
        // the three-byte steps below need.
        if (iSrcProcessType == 2 && S.GetBpp() != 24) S.IncreaseBpp(24);
        for (int32_t y = 0; y < C.GetHeight(); ++y) {
            uint8_t* p = C.GetBits(y);
            for (int32_t x = 0; x < C.GetWidth(); ++x) {
                uint8_t* px = p + 3 * static_cast<size_t>(x);
                // Decided before the next line overwrites the pixel, as the type 2 step still
                // needs the answer.
                const bool black = px[0] == 0 && px[1] == 0 && px[2] == 0;
                if (iSrcProcessType == 0 || !black) px[0] = px[1] = px[2] = 0xFF;
                // Partly transparent pixels become fully opaque, and wholly transparent ones stay
                // so.
                if (C.AlphaIsValid() && C.AlphaGet(x, y) != 0) C.AlphaSet(x, y, 255);
                if (iSrcProcessType == 2 && black) {
                    // Read from the source, because the copy's alpha was just raised: black with
                    // alpha 128 is 255 in the copy but stays in the source.
                    const uint8_t a = S.AlphaIsValid() ? S.AlphaGet(x, y) : 255;
                    if (a == 255) {
                        uint8_t* sp = S.GetBits(y) + 3 * static_cast<size_t>(x);
                        sp[0] = sp[1] = sp[2] = 0xFF;
                    }
                }
            }
        }
        // Type 0 skips this call, its pixels being white all over by now.
        if (iSrcProcessType != 0) WhiteColor2Transparent(&C);
    }
    tDrawElement e;
    e.iDrawX = se.iDrawX;
    e.iDrawY = se.iDrawY;
    e.iDrawType = se.iDrawType;
    e.iDrawW = se.iDrawW;
    e.iDrawH = se.iDrawH;
    if (se.iDrawType == VT_DRAW_TEXT) {
        // Text is converted from the source scale to the destination's: 600 dots at scale 2 become
        // 600 / 2 * 1 = 300 at scale 1. The max keeps a zero scale from dividing. Other element
        // types keep their size.
        e.iDrawW = (se.iDrawW / std::max(1, src->m_iXScale)) * dst->m_iXScale;
        e.iDrawH = (se.iDrawH / std::max(1, src->m_iYScale)) * dst->m_iYScale;
        if (!(src->m_iXScale == 1 && dst->m_iXScale == 1) && !C.Resample(e.iDrawW, e.iDrawH, 1)) {
            std::string msg = VTFormatString("CxImage resampled failed! tDrawElement::iDrawW:%d, tDrawElement::iDrawH:%d",
                                             e.iDrawW, e.iDrawH);
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED));
            return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
        }
    }
    // C refers to the object and not to the pointer, so it must not be used once the element is
    // handed on in the next line.
    e.pImage = std::move(copy);
    dst->m_vecDrawElemets.push_back(std::move(e));
    return 0;
}

}  // namespace vtpq5x
