// The library's JSON document: a cJSON tree with "|"-joined path access,
// every value readable as text, and the builder of the reply head.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cJSON;

namespace vtpq5x {

// Marker the library treats as a missing item.
constexpr const char* VT_JSON_NOT_ITEM = "$NotItem$";

class CJsonDoc {
public:
    CJsonDoc() = default;
    virtual ~CJsonDoc();
    CJsonDoc(const CJsonDoc&) = delete;
    CJsonDoc& operator=(const CJsonDoc&) = delete;

    bool Parse(const std::string& text);
    std::string GetError() const { return m_error; }
    // type: -1 none (also for the whole document), 0 false, 1 true, 2 null,
    // 3 number, 4 string, 5 array, 6 object.
    std::string GetValue(const std::string& path, int32_t* type = nullptr) const;
    int32_t GetItem(const std::string& path, std::vector<CJsonDoc*>& list) const;
    // mode 1 starts a new document; json appends object texts to arrays.
    int32_t SetValue(int32_t mode, const std::string& path, const std::string& value,
                     bool json = false);
    void BuildReply(const std::string& cmd, const std::string& result,
                    const std::string& reqHex = std::string(),
                    const std::string& ansHex = std::string());
    void Release();
    bool Empty() const { return m_root == nullptr; }
    cJSON* Root() const { return m_root; }

    static int32_t SplitPath(const std::string& text, const std::string& separator,
                             std::vector<std::string>& pieces);

private:
    cJSON* Find(const std::string& path) const;

    cJSON* m_root = nullptr;
    std::string m_error;
};

// Deletes the documents GetItem appended.
void FreeJsonDocs(std::vector<CJsonDoc*>& list);

}  // namespace vtpq5x
