// Setting-value and status description tables of the configuration.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace vtpq5x {

enum VTCardEditType : int32_t {
    VT_EDIT_CARD_POSITION = 0,
    VT_EDIT_EXIT_ACTION = 1,
    VT_EDIT_LOAD_CARD_MODE = 2,
    VT_EDIT_EJECT_SIDE = 3,
    VT_EDIT_CARD_TYPE = 4,
    VT_EDIT_RESULT_CODE = 5,
};

class CCardEditItem {
public:
    CCardEditItem() { Init(); }
    void Init();
    void Set(const std::string& series, int32_t type, const std::string& value,
             const std::string& desZh, const std::string& desEn);
    std::string GetDesc(const std::string& series, const std::string& value) const;
    void Release();

    int32_t m_type = -1;
    std::vector<std::string> m_series;
    std::string m_value;
    std::string m_desZh;
    std::string m_desEn;
};

class CCardEditList {
public:
    std::string GetDesc(const std::string& series, const std::string& value, int32_t type) const;
    void Add(std::unique_ptr<CCardEditItem> item) { m_items.push_back(std::move(item)); }
    void Clear() { m_items.clear(); }
    size_t Size() const { return m_items.size(); }

    std::list<std::unique_ptr<CCardEditItem>> m_items;
};

enum VTStatusGroup : int32_t {
    VT_STATUS_SYSTEM = 0,
    VT_STATUS_WARNING = 1,
    VT_STATUS_ERROR = 2,
    VT_STATUS_SUBCPU = 3,
    VT_STATUS_CARD = 4,
    VT_STATUS_PRINT = 5,
};
// Element names of the six groups in the configuration.
extern const char* const kVTStatusGroupNames[6];

class CStatusItem {
public:
    void Set(const std::string& series, int32_t value, const std::string& valueText,
             const std::string& meaningZh, const std::string& meaningEn, int32_t valueNumber);
    std::string GetDesc(const std::string& series, int32_t value, std::string* valueText) const;
    void Release();

    std::vector<std::string> m_series;
    int32_t m_value = 0;
    std::string m_valueText;
    std::string m_meaningZh;
    std::string m_meaningEn;
    int32_t m_valueNumber = 9999;
};

class CStatusTable {
public:
    CStatusTable() { Init(); }
    void Init();
    int32_t Add(std::unique_ptr<CStatusItem> item, int32_t group);
    void Clear();
    void Release();
    std::string GetDesc(const std::string& series, int32_t value, int32_t group,
                        std::string* valueText) const;

    std::vector<std::unique_ptr<CStatusItem>> m_groups[6];
};

}  // namespace vtpq5x
