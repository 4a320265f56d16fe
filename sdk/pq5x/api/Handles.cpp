#include "api/Handles.h"

#include "api/JsonDoc.h"

namespace vtpq5x {

int32_t CDevContextRegistry::Add(uintptr_t handle, VTHandleKind kind) {
    if (!handle) return 0;
    VTMutexLock lock(m_lock);
    if (m_handles.count(handle)) return 1;
    std::shared_ptr<void> object =
        kind == VTHandleKind::Device
            ? std::shared_ptr<void>(reinterpret_cast<CDevContext*>(handle), [](void* p) {
                  delete static_cast<CDevContext*>(p);
              })
            : std::shared_ptr<void>(reinterpret_cast<CCardFaceContext*>(handle), [](void* p) {
                  delete static_cast<CCardFaceContext*>(p);
              });
    m_handles.emplace(handle, Entry{kind, std::move(object)});
    return 0;
}

uintptr_t CDevContextRegistry::Find(uintptr_t handle, VTHandleKind kind) {
    VTMutexLock lock(m_lock);
    auto it = m_handles.find(handle);
    return it != m_handles.end() && it->second.kind == kind ? handle : 0;
}

std::shared_ptr<void> CDevContextRegistry::Lease(uintptr_t handle, VTHandleKind kind) {
    VTMutexLock lock(m_lock);
    auto it = m_handles.find(handle);
    return it != m_handles.end() && it->second.kind == kind ? it->second.object : nullptr;
}

int32_t CDevContextRegistry::Remove(uintptr_t handle) {
    std::shared_ptr<void> last;
    VTMutexLock lock(m_lock);
    auto it = m_handles.find(handle);
    if (it == m_handles.end()) return 113;
    last = std::move(it->second.object);
    m_handles.erase(it);
    return 0;
}

void CDevContextRegistry::ReleaseAll() {
    std::map<uintptr_t, Entry> gone;
    {
        VTMutexLock lock(m_lock);
        gone.swap(m_handles);
    }
    gone.clear();
}

CCommonPara& VTCommonPara() {
    static CCommonPara* para = new CCommonPara();
    return *para;
}

void AddSliceToCardFace(CCardFaceContext* context, const std::string& slice, const std::string& prnDirRes) {
    if (!context) return;
    for (const auto& p : context->m_vecSlice)
        if (p.first == slice) return;
    context->m_vecSlice.emplace_back(slice, prnDirRes);
}

void MakeSlicePrnDirResJsons(CCardFaceContext* context) {
    if (!context) return;
    for (const auto& p : context->m_vecSlice) {
        CJsonDoc doc;
        doc.SetValue(1, "Slice", p.first);
        doc.SetValue(0, "PrnDirRes", p.second);
        context->m_vecSliceText.push_back(doc.GetValue(""));
    }
}

std::string MakeYMCSliceParamJson(CCardFaceContext* context) {
    if (!context) return std::string();
    bool found = false;
    for (const auto& p : context->m_vecSlice) found = found || p.first == "YMC";
    if (!found) return std::string();
    static const char* const kKeys[] = {"IcmFileManage", "HalftoneMethod", "ThresholdValue", "ImgSharpLv",
                                        "Contrast",      "Lightness",      "Saturation"};
    CJsonDoc doc;
    doc.SetValue(1, "Slice", "YMC");
    for (size_t i = 0; i < 7; ++i) doc.SetValue(0, kKeys[i], context->m_algorithm.m_text[i + 1]);
    return doc.GetValue("");
}

}  // namespace vtpq5x
