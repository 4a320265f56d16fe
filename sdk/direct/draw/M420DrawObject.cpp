// The calling thread's canvas engine object in this library: registered in
// the context's canvas map, kept in a thread slot, marked finished when its
// thread ends, and destroyed by the purge or by release. The engine sources
// of the retransfer library, built into this library, reach it through
// t710::GetTLSDrawObject.
#include "render/T710CanvasEngine.h"
#include "render/T710JobParam.h"
#include "render/T710LayerStore.h"
#include "runtime/M420CommData.h"
#include "runtime/T710CommData.h"

namespace {

void DeleteEngine(void* object) { delete static_cast<t710::VTDRAW::VTDirectDraw*>(object); }

// The slot remembers which context registered the object: a later context
// (after release and a new initialisation) starts the thread afresh.
struct ThreadSlot {
    t710::VTDRAW::VTDirectDraw* object = nullptr;
    m420::CPrtFunCommData* owner = nullptr;
    ~ThreadSlot() {
        if (!object || !owner) return;
        {
            // The release may be deleting the context right now.
            std::lock_guard<std::mutex> g(m420::ContextLock());
            if (owner != m420::g_commData) return;
            owner->MarkCanvasEnded(object);
        }
        t710::VTDRAW::PurgeLayerStores();
    }
};

thread_local ThreadSlot t_slot;

}  // namespace

namespace t710 {

VTDRAW::VTDirectDraw* GetTLSDrawObject(bool lookupOnly) {
    std::lock_guard<std::mutex> context(m420::ContextLock());
    m420::CPrtFunCommData* ctx = m420::g_commData;
    if (!ctx) return nullptr;
    if (t_slot.object && t_slot.owner == ctx) {
        // Still registered: a context made at the same address after a
        // release holds none of the old objects.
        std::lock_guard<std::mutex> lock(ctx->mapLock);
        if (ctx->canvasMap.count(t_slot.object)) return t_slot.object;
    }
    t_slot.object = nullptr;
    if (lookupOnly) return nullptr;
    try {
        VTDRAW::VTDirectDraw* object = VTDRAW::MakeDrawObject();
        ctx->AddCanvas(object, &DeleteEngine);
        t_slot.object = object;
        t_slot.owner = ctx;
        ctx->PurgeEnded();
        return object;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace t710
