#include "api/Handles.h"

#include "api/JsonDoc.h"

namespace vtpq5x {

int32_t CDevContextRegistry::Add(uintptr_t handle, VTHandleKind kind) {
    if (!handle) return 0;
    VTMutexLock lock(m_lock);
    return m_handles.emplace(handle, kind).second ? 0 : 1;
}

uintptr_t CDevContextRegistry::Find(uintptr_t handle, VTHandleKind kind) {
    VTMutexLock lock(m_lock);
    auto it = m_handles.find(handle);
    return it != m_handles.end() && it->second == kind ? handle : 0;
}

int32_t CDevContextRegistry::Remove(uintptr_t handle) {
    VTMutexLock lock(m_lock);
    return m_handles.erase(handle) ? 0 : 113;
}

void CDevContextRegistry::ReleaseAll() {
    VTMutexLock lock(m_lock);
    for (const auto& h : m_handles) {
        if (h.second == VTHandleKind::Device)
            delete reinterpret_cast<CDevContext*>(h.first);
        else
            delete reinterpret_cast<CCardFaceContext*>(h.first);
    }
    m_handles.clear();
}

CCommonPara& VTCommonPara() {
    static CCommonPara para;
    return para;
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
