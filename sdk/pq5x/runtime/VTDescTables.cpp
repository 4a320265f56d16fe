#include "runtime/VTDescTables.h"

#include <algorithm>

#include "runtime/PrtFunCommData.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

const char* const kVTStatusGroupNames[6] = {"SystemStatus", "WarningStatus", "ErrorStatus",
                                            "SubCPU",       "CardStatus",    "PrintStatus"};

namespace {
bool HasSeries(const std::vector<std::string>& list, const std::string& series) {
    return std::find(list.begin(), list.end(), series) != list.end();
}
}  // namespace

void CCardEditItem::Init() {
    m_type = -1;
    m_series.clear();
    m_value.clear();
    m_desZh.clear();
    m_desEn.clear();
}

void CCardEditItem::Set(const std::string& series, int32_t type, const std::string& value,
                        const std::string& desZh, const std::string& desEn) {
    m_series.clear();
    VTSplitString(series, ",", &m_series, -1);
    if (m_series.empty()) {
        Init();
        return;
    }
    m_type = type;
    m_value = value;
    m_desZh = desZh;
    m_desEn = desEn;
}

std::string CCardEditItem::GetDesc(const std::string& series, const std::string& value) const {
    if (m_value != value || !HasSeries(m_series, series)) return std::string();
    return VTGetMessageLanguage() == 1 ? m_desEn : m_desZh;
}

void CCardEditItem::Release() { Init(); }

std::string CCardEditList::GetDesc(const std::string& series, const std::string& value,
                                   int32_t type) const {
    for (const auto& item : m_items) {
        if (!item || item->m_type != type) continue;
        std::string d = item->GetDesc(series, value);
        if (!d.empty()) return d;
    }
    return std::string();
}

void CStatusItem::Set(const std::string& series, int32_t value, const std::string& valueText,
                      const std::string& meaningZh, const std::string& meaningEn,
                      int32_t valueNumber) {
    m_series.clear();
    VTSplitString(series, ",", &m_series, -1);
    if (m_series.empty()) {
        Release();
        return;
    }
    m_value = value;
    m_valueText = valueText;
    m_meaningZh = meaningZh;
    m_meaningEn = meaningEn;
    m_valueNumber = valueNumber;
}

std::string CStatusItem::GetDesc(const std::string& series, int32_t value,
                                 std::string* valueText) const {
    if (m_value != value || !HasSeries(m_series, series)) return std::string();
    if (valueText) *valueText = m_valueText;
    return VTGetMessageLanguage() == 1 ? m_meaningEn : m_meaningZh;
}

void CStatusItem::Release() {
    m_series.clear();
    m_value = 0;
    m_valueText.clear();
    m_meaningZh.clear();
    m_meaningEn.clear();
    m_valueNumber = 9999;
}

void CStatusTable::Init() {
    for (auto& g : m_groups) g.clear();
}

int32_t CStatusTable::Add(std::unique_ptr<CStatusItem> item, int32_t group) {
    if (group < 0 || group > 5) return -1;
    m_groups[group].push_back(std::move(item));
    return static_cast<int32_t>(m_groups[group].size());
}

void CStatusTable::Clear() { Init(); }
void CStatusTable::Release() { Init(); }

std::string CStatusTable::GetDesc(const std::string& series, int32_t value, int32_t group,
                                  std::string* valueText) const {
    if (group < 0 || group > 5) return std::string();
    for (const auto& item : m_groups[group]) {
        if (!item) continue;
        std::string d = item->GetDesc(series, value, valueText);
        if (!d.empty()) return d;
    }
    return std::string();
}

}  // namespace vtpq5x
