#include "render/T710LayerStore.h"

#include <atomic>

namespace t710 {
namespace VTDRAW {
namespace {

struct Registry {
    std::mutex mutex;
    std::mutex purgeMutex;  // only tried, never waited for
    std::vector<std::pair<std::unique_ptr<DrawLayerStore>, bool>> stores;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // outlives thread exits at process end
    return *registry;
}

// Thread end: purge the stores of earlier ended threads, then mark ours.
// A library clear frees every store; slots of an older generation are empty.
std::atomic<uint64_t> g_generation{1};

struct ThreadSlot {
    DrawLayerStore* store = nullptr;
    uint64_t generation = 0;
    ~ThreadSlot() {
        if (!store || generation != g_generation.load()) return;
        PurgeLayerStores();
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto& e : r.stores)
            if (e.first.get() == store) e.second = false;
    }
};

thread_local ThreadSlot t_slot;

}  // namespace

DrawLayerStore* GetTLSLayerStore() {
    if (t_slot.store && t_slot.generation == g_generation.load()) return t_slot.store;
    auto store = std::make_unique<DrawLayerStore>();
    DrawLayerStore* raw = store.get();
    Registry& r = TheRegistry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.stores.emplace_back(std::move(store), true);
    }
    t_slot.store = raw;
    t_slot.generation = g_generation.load();
    return raw;
}

void PurgeLayerStores() {
    Registry& r = TheRegistry();
    std::unique_lock<std::mutex> purge(r.purgeMutex, std::try_to_lock);
    if (!purge.owns_lock()) return;
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto it = r.stores.begin(); it != r.stores.end();) {
        if (!it->second) it = r.stores.erase(it);
        else ++it;
    }
}

void FreeAllLayerStores() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.stores.clear();
    ++g_generation;
}

size_t RegisteredLayerStores() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.stores.size();
}

}  // namespace VTDRAW
}  // namespace t710
