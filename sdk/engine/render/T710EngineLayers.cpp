// The watermark layer (printed with the overlay panel) and the special-panel
// layers of ribbons with an extra panel.
#include <algorithm>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

// Each exported method opens with this: it creates a local called frame and leaves the method at
// once with the frame's status if that is not 0. The name has to be a string literal, because it
// is joined to the prefix at compile time. It expands to two statements, so it belongs at the top
// of a function body that returns int, not under an unbraced if.
#define LAYER_SCOPE(name)                                   \
    T710OpFrame frame("VTDRAW::VTDirectDraw::" name);       \
    if (frame.status() != 0) return frame.status()

int VTDirectDrawEngine::setWaterMarkParam(int rotation, int mirror) {
    LAYER_SCOPE("setWaterMarkParam");
    // Rotation takes effect when a picture is drawn, so a change touches later pictures only; the
    // mirror is applied to the whole layer when it is read out. Other angles than 90, 180 and 270
    // are stored too, and TurnClockwise ignores them.
    waterMarkRotation = rotation;
    // The whole print is mirrored for the film already: a mirror undoes it.
    waterMarkMirror = SharedMirrorOutput() ? mirror == 0 : mirror != 0;
    return PrtLogFail(0, "\xC9\xE8\xD6\xC3\xCB\xAE\xD3\xA1\xB2\xCE\xCA\xFD\xB3\xC9\xB9\xA6");
}

int VTDirectDrawEngine::setWaterMarkThreshold(int threshold) {
    LAYER_SCOPE("setWaterMarkThreshold");
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    // A value out of range is replaced, not refused: 256 gives 170 and still returns success. 0 is
    // kept, and makes HalftoneLayerImage skip its fixed threshold.
    waterMarkThreshold = threshold >= 0 && threshold <= 255 ? threshold : 170;
    return PrtLogFail(0, "\xC9\xE8\xD6\xC3\xCB\xAE\xD3\xA1\xB2\xE3\xE3\xD0\xD6\xB5\xB3\xC9\xB9\xA6");
}

int VTDirectDrawEngine::setWaterMarkHalftoneAlgorithm(int algorithm) {
    LAYER_SCOPE("setWaterMarkHalftoneAlgorithm");
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    // 1 selects image2EDF, 2 image2OrderDither and 3 the fixed threshold. Another value is refused
    // and the earlier choice stays in force.
    if (algorithm < 1 || algorithm > 3)
        return PrtLogFail(SDK_libVTPrtDraw_GDI_InvalidParam, "\xC9\xE8\xD6\xC3\xCB\xAE\xD3\xA1\xB2\xE3\xB0\xEB\xC9\xAB\xB5\xF7\xB7\xBD\xB7\xA8\xC9\xE8\xD6\xC3\xCA\xA7\xB0\xDC\xA3\xAC\xD6\xB5\xB1\xBB\xBA\xF6\xC2\xD4");
    waterMarkAlgorithm = algorithm;
    return PrtLogFail(0, "\xC9\xE8\xD6\xC3\xCB\xAE\xD3\xA1\xB2\xE3\xB0\xEB\xC9\xAB\xB5\xF7\xB7\xBD\xB7\xA8\xC9\xE8\xD6\xC3\xB3\xC9\xB9\xA6");
}

// Works in place on the caller's picture. The widening to 24 bits comes first because the loop
// below steps three bytes per pixel.
void VTDirectDrawEngine::HalftoneLayerImage(cximage::CxImage& image) {
    image.IncreaseBpp(24);
    if (waterMarkAlgorithm == 1) {
        image2EDF(image);
    } else if (waterMarkAlgorithm == 2) {
        image2OrderDither(image);
    } else if (waterMarkThreshold != 0) {
        const int32_t w = image.GetWidth();
        for (int32_t y = 0; y < image.GetHeight(); ++y) {
            uint8_t* p = image.GetBits(y);
            for (int32_t x = 0; x < w; ++x, p += 3) {
                // The weights add up to 1024, so the shift by 10 divides by their sum and white
                // stays 255. The bytes lie in blue, green, red order: pure red gives 255 * 306 >>
                // 10 = 76, which a threshold of 170 turns black.
                const int grey = (p[0] * 117 + p[1] * 601 + p[2] * 306) >> 10;
                // The comparison is strict: with a threshold of 170, grey 170 becomes black and
                // 171 white. A threshold of 255 makes the whole picture black.
                p[0] = p[1] = p[2] = grey > waterMarkThreshold ? 255 : 0;
            }
        }
    }
}

namespace {
// Turns the picture in place. A turn by 90 or 270 exchanges its width and height, so the callers
// exchange the target box as well.
void TurnClockwise(cximage::CxImage& img, int angle) {
    if (angle == 90) img.Rotate90();
    else if (angle == 180) img.Rotate180();
    else if (angle == 270) img.RotateLeft();
}
}  // namespace

int VTDirectDrawEngine::gdiDrawWaterMark(const char* path, int x, int y, int w, int h) {
    LAYER_SCOPE("gdiDrawWaterMark");
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    // The layer is made by the first watermark and kept, so further calls add to the same surface.
    // The member is set only after Create has succeeded; a failure leaves it null and the next
    // call tries again.
    if (!m_waterMark) {
        auto surface = std::make_unique<cximage::CxImage>();
        int sw = 0, sh = 0;
        GetCanvasSize(sw, sh);  // the watermark lies in card space
        if (!surface->Create(sw, sh, 24))
            return PrtLogFail(SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError, "\xB4\xB4\xBD\xA8\xBC\xE6\xC8\xDD\xCE\xBB\xCD\xBC\xCA\xA7\xB0\xDC");
        surface->Clear(0xFF);
        m_waterMark = std::move(surface);
    }
    std::unique_ptr<cximage::CxImage> img;
    if (int r = handleImage1(path, img)) return PrtLogFail(r, "");
    // Four zeros stand for the whole canvas. A zero size at any other position does not.
    const bool full = x == 0 && y == 0 && w == 0 && h == 0;
    int px = x, py = y;
    if (int r = CheckPlacement(px, py, "gdiDrawWaterMark"))
        return PrtLogFail(r, "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    int tw = w, th = h;
    if (full) {
        px = py = 0;
        GetCanvasSize(tw, th);
    } else if (waterMarkRotation == 90 || waterMarkRotation == 270) {
        // The caller gives the box for the unturned picture: 200 by 100 at 90 degrees is drawn as
        // 100 by 200. The full canvas case needs no exchange, since the turned picture is
        // stretched to the canvas as it lies.
        std::swap(tw, th);
    }
    // The turn comes before the resample because tw and th are sizes after the turn. Halftoning
    // runs at the picture's own size, so its pattern is scaled together with the picture.
    TurnClockwise(*img, waterMarkRotation);
    HalftoneLayerImage(*img);
    // Drawn through its alpha: clear parts leave the layer as it was.
    if (tw > 0 && th > 0 && img->Resample(tw, th, 1)) img->Draw(*m_waterMark, px, py, tw, th, false);
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xCB\xAE\xD3\xA1\xB2\xE3\xB3\xC9\xB9\xA6");
}

int VTDirectDrawEngine::GetWaterMarkFromHBitmap(std::unique_ptr<cximage::CxImage>& out) {
    LAYER_SCOPE("GetWaterMarkFromHBitmap");
    if (!m_waterMark) return PrtLogFail(SDK_libVTPrtDraw_GDI_WaterMarkDCIsNull, "\xCB\xAE\xD3\xA1" "DC\xCE\xAA\xBF\xD5");
    // The turns below work on a copy: the layer itself stays in card space, so it can be drawn on
    // further and read out again.
    auto img = std::make_unique<cximage::CxImage>(*m_waterMark);
    img->GrayScale();
    if (portrait == 1) img->RotateLeft();
    // The mirror has to follow the portrait turn, so that it flips along the horizontal axis of
    // the print. Flipping first would give a result that differs by half a turn.
    if (waterMarkMirror) img->Mirror();
    if (PrtRotate180()) img->Rotate180();
    out = std::move(img);
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xCB\xAE\xD3\xA1\xB2\xE3\xB3\xC9\xB9\xA6");
}

int VTDirectDrawEngine::getCurrentLayerWatermark(const void* colourKey, std::unique_ptr<cximage::CxImage>& out) {
    LAYER_SCOPE("getCurrentLayerWatermark");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    std::lock_guard<std::mutex> lock(store->mutex);
    // The canvas is found by the address of its colour key, not by content. With no match, or no
    // watermark left, out keeps what the caller put there and the status is still 0, so the caller
    // has to test out.
    for (auto& [n, c] : store->committed)
        if (c->colourKey == colourKey) {
            // Handed over: the canvas no longer holds it.
            if (c->watermark) out = std::move(c->watermark);
            break;
        }
    return PrtLogFail(0, "\xBB\xF1\xC8\xA1\xB5\xB1\xC7\xB0\xB2\xE3\xB5\xC4\xCB\xAE\xD3\xA1\xCA\xFD\xBE\xDD");
}

// Nothing is composed here: the prepared picture is queued under its panel, and GetXXXWaterMarkMix
// later paints such a list onto one surface.
int VTDirectDrawEngine::DrawXXXWaterMarkImpr(const char* path, const std::string& panel, int x, int y, int w,
                                              int h) {
    LAYER_SCOPE("DrawXXXWaterMarkImpr");
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    std::unique_ptr<cximage::CxImage> img;
    if (int r = handleImage1(path, img)) return PrtLogFail(r, "handleImage1 \xCA\xA7\xB0\xDC");
    int px = x, py = y;
    if (int r = CheckPlacement(px, py, "DrawXXXWaterMarkImpr"))
        return PrtLogFail(r, "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        px = py = 0;
        w = m_colourW;
        h = m_colourH;
    }
    TurnClockwise(*img, waterMarkRotation);
    HalftoneLayerImage(*img);
    if (waterMarkRotation == 90 || waterMarkRotation == 270) std::swap(w, h);
    // The picture is brought to its final size now, so the item's w and h equal the size of its
    // image. An empty box is an error here, whereas gdiDrawWaterMark draws nothing and reports
    // success.
    if (w <= 0 || h <= 0 || !img->Resample(w, h, 1)) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "");
    XXXLayerItem item;
    item.image = std::move(img);
    item.sliceId = panel;
    item.x = px;
    item.y = py;
    item.w = w;
    item.h = h;
    // The first item of a panel creates its list. Items keep the order of the calls, which decides
    // what lies on top when they are mixed.
    store->panels[panel].push_back(std::move(item));
    return PrtLogFail(0, "");
}

// An empty list returns 0 without touching image, so status 0 alone does not mean that there is a
// picture.
int VTDirectDrawEngine::GetXXXWaterMarkMix(cximage::CxImage& image, const std::vector<XXXLayerItem>& items) {
    if (items.empty()) return 0;
    cximage::CxImage surface;
    if (!surface.Create(m_colourW, m_colourH, 24))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError, "\xB4\xB4\xBD\xA8XXX\xBC\xE6\xC8\xDD\xCE\xBB\xCD\xBC\xCA\xA7\xB0\xDC");
    surface.Clear(0xFF);
    for (size_t i = 0; i < items.size(); ++i) {
        const XXXLayerItem& it = items[i];
        // image is assigned only after the last item is drawn. If one fails, it is logged and
        // image stays as passed in: no half-finished panel is handed out.
        if (!it.image->Draw(surface, it.x, it.y, it.w, it.h, false)) {
            PrtLogPrintf(kLogError, "pImage->Draw[%d] failed!", static_cast<int>(i));
            return 0;
        }
    }
    image = std::move(surface);
    return 0;
}

int VTDirectDrawEngine::OutPutXXXWatermark(cximage::CxImage& image, const std::vector<XXXLayerItem>& items) {
    LAYER_SCOPE("OutPutXXXWatermark");
    if (int r = GetXXXWaterMarkMix(image, items)) return PrtLogFail(r, "");
    // The mix may return 0 without a picture, hence the test. The caller should pass in an empty
    // image, as one already filled would be turned again when there are no items. The mirror
    // follows SharedMirrorOutput directly; waterMarkMirror plays no part.
    if (image.IsValid()) {
        if (portrait == 1) image.RotateLeft();
        if (SharedMirrorOutput()) image.Mirror();
        if (PrtRotate180()) image.Rotate180();
    }
    return PrtLogFail(0, "");
}

int VTDirectDrawEngine::GetCurrentLayerXXXWatermark(const void* colourKey, const std::string& panel,
                                                     cximage::CxImage*& out) {
    LAYER_SCOPE("GetCurrentLayerXXXWatermark");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    std::lock_guard<std::mutex> lock(store->mutex);
    for (auto& [n, c] : store->committed) {
        if (c->colourKey != colourKey) continue;
        for (auto& [name, img] : c->panels)
            if (name == panel) {
                // A borrowed pointer: the committed canvas goes on owning the picture, unlike in
                // getCurrentLayerWatermark, which moves it out. The caller must not delete it or
                // use it after the canvas has gone.
                out = img.get();
                break;
            }
        break;
    }
    return PrtLogFail(0, "\xBB\xF1\xC8\xA1\xB5\xB1\xC7\xB0\xB2\xE3\xB5\xC4XXX\xCB\xAE\xD3\xA1\xCA\xFD\xBE\xDD");
}

// Drops the queued items of all panels; pictures of committed canvases stay. Having no store
// counts as nothing to clear.
int VTDirectDrawEngine::ClearXXXCanvas() {
    if (DrawLayerStore* store = GetTLSLayerStore()) store->panels.clear();
    return 0;
}

}  // namespace VTDRAW
}  // namespace t710
