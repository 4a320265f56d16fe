// The calling thread's layer store: element lists of the canvas being drawn
// and the committed canvases, kept apart from the engine object in a thread
// slot of their own with a process-wide registry.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CxImage.h"

namespace t710 {
namespace VTDRAW {

enum LayerType : int32_t { LAYER_TEXT = 0, LAYER_BARCODE = 1, LAYER_QRCODE = 2, LAYER_IMAGE = 3, LAYER_FULLIMAGE = 4 };

struct LayerElement {
    std::unique_ptr<cximage::CxImage> image;
    int32_t index = 0;
    LayerType type = LAYER_TEXT;
    int32_t value = 0;
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// One special-panel element (drawn later by the panel's own layer).
struct XXXLayerItem {
    std::unique_ptr<cximage::CxImage> image;
    std::string sliceId;
    int32_t x = 0, y = 0, w = 0, h = 0;
};

struct CommittedCanvas {
    std::unique_ptr<cximage::CxImage> mask;     // 8 bits after the commit
    std::unique_ptr<cximage::CxImage> colour;   // 24 bits
    std::unique_ptr<cximage::CxImage> preview;  // made on the first request
    std::unique_ptr<cximage::CxImage> watermark;
    const void* colourKey = nullptr;
    const void* maskKey = nullptr;
    bool colourContent = false, kContent = false;
    int32_t portrait = 0;
    bool halftone = false;  // committed in a halftone mode (the preview draws the mask alone)
    std::vector<std::pair<std::string, std::unique_ptr<cximage::CxImage>>> panels;
};

struct DrawLayerStore {
    std::mutex mutex;  // guards `committed`
    std::list<std::pair<std::string, std::unique_ptr<CommittedCanvas>>> committed;
    std::map<std::string, std::vector<XXXLayerItem>> panels;
    std::vector<LayerElement> colourList;
    std::vector<LayerElement> kList;
};

// The thread's store, made and registered on first use; null when the
// thread slot cannot be set.
DrawLayerStore* GetTLSLayerStore();
// Frees the stores of ended threads when the purge lock is free.
void PurgeLayerStores();
// Library clear: every registered store.
void FreeAllLayerStores();
// Number of registered stores (tests).
size_t RegisteredLayerStores();

}  // namespace VTDRAW
}  // namespace t710
