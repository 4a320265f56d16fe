#include "api/JsonDoc.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstring>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

std::string PrintFormatted(const cJSON* node) {
    if (!node) return std::string();
    char* text = cJSON_Print(node);
    if (!text) return std::string();
    std::string out(text);
    cJSON_free(text);
    return out;
}

// First member whose name equals key without regard to letter case.
cJSON* Member(const cJSON* node, const std::string& key) {
    if (!node) return nullptr;
    return cJSON_GetObjectItem(node, key.c_str());
}

cJSON* ParseObjectText(const std::string& text) {
    const char* end = nullptr;
    return cJSON_ParseWithOpts(text.c_str(), &end, 0);
}

// A node that held a string or number and now becomes a container.
void MarkObject(cJSON* node) {
    if (cJSON_IsObject(node)) return;
    if (node->valuestring && !(node->type & cJSON_IsReference)) {
        cJSON_free(node->valuestring);
    }
    node->valuestring = nullptr;
    node->valueint = 0;
    node->valuedouble = 0;
    node->type = cJSON_Object | (node->type & cJSON_StringIsConst);
}

}  // namespace

CJsonDoc::~CJsonDoc() {
    Release();
    m_error.clear();
}

void CJsonDoc::Release() {
    if (m_root) cJSON_Delete(m_root);
    m_root = nullptr;
}

bool CJsonDoc::Parse(const std::string& text) {
    m_error.clear();
    Release();
    const char* end = nullptr;
    const char* begin = text.c_str();
    m_root = cJSON_ParseWithOpts(begin, &end, 0);
    if (m_root) return true;
    size_t pos = text.size();
    if (end && end >= begin && end <= begin + text.size()) pos = static_cast<size_t>(end - begin);
    m_error = text.substr(pos);
    if (pos > 0 && pos < text.size()) {
        int row = 1;
        size_t lastLf = std::string::npos;
        for (size_t i = 0; i < pos; ++i) {
            if (text[i] == '\n') {
                ++row;
                lastLf = i;
            }
        }
        const size_t col = lastLf == std::string::npos ? pos : pos - lastLf - 1;
        char prefix[100];
        std::snprintf(prefix, sizeof prefix, "(Row:%d,Col:%d) Error >>", row, static_cast<int>(col));
        m_error = prefix + m_error;
    }
    return false;
}

int32_t CJsonDoc::SplitPath(const std::string& text, const std::string& separator,
                            std::vector<std::string>& pieces) {
    int32_t rounds = 0;
    if (separator.empty()) {
        if (!text.empty()) {
            pieces.push_back(text);
            return 1;
        }
        return 0;
    }
    size_t start = 0;
    while (start < text.size()) {
        ++rounds;
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
        if (start >= text.size()) {
            pieces.emplace_back();
            break;
        }
    }
    return rounds;
}

cJSON* CJsonDoc::Find(const std::string& path) const {
    std::vector<std::string> keys;
    SplitPath(path, "|", keys);
    cJSON* node = m_root;
    for (const std::string& key : keys) {
        node = Member(node, key);
        if (!node || cJSON_IsNull(node)) return nullptr;
    }
    return node;
}

std::string CJsonDoc::GetValue(const std::string& path, int32_t* type) const {
    if (type) *type = -1;
    if (!m_root) return std::string();
    if (path.empty()) return PrintFormatted(m_root);
    const cJSON* node = Find(path);
    if (!node) return std::string();
    if (cJSON_IsString(node)) {
        if (type) *type = 4;
        return node->valuestring ? node->valuestring : "";
    }
    if (cJSON_IsNumber(node)) {
        if (type) *type = 3;
        // Large magnitudes print in full (1e308 has over 300 digits).
        return VTFormatString("%.3f", node->valuedouble);
    }
    if (cJSON_IsTrue(node)) {
        if (type) *type = 1;
        return "true";
    }
    if (cJSON_IsFalse(node)) {
        if (type) *type = 0;
        return "false";
    }
    if (cJSON_IsArray(node)) {
        if (type) *type = 5;
        return PrintFormatted(node);
    }
    if (cJSON_IsObject(node)) {
        if (type) *type = 6;
        return PrintFormatted(node);
    }
    return std::string();
}

int32_t CJsonDoc::GetItem(const std::string& path, std::vector<CJsonDoc*>& list) const {
    if (!m_root) return 0;
    const cJSON* node = path.empty() ? m_root : Find(path);
    if (!node) return 0;
    auto append = [&list](const cJSON* element) {
        auto* doc = new CJsonDoc();
        if (doc->Parse(PrintFormatted(element))) {
            list.push_back(doc);
        } else {
            delete doc;
        }
    };
    if (cJSON_IsArray(node)) {
        for (const cJSON* e = node->child; e; e = e->next) append(e);
    } else if (cJSON_IsObject(node)) {
        append(node);
    }
    return static_cast<int32_t>(list.size());
}

int32_t CJsonDoc::SetValue(int32_t mode, const std::string& path, const std::string& value, bool json) {
    std::vector<std::string> keys;
    SplitPath(path, "|", keys);
    if (keys.empty()) return -1;
    if (mode == 1) {
        Release();
        m_root = cJSON_CreateObject();
    } else if (!m_root) {
        m_root = cJSON_CreateObject();
    }
    const bool objectText = json && !value.empty() && value.find('{') == 0 &&
                            value.rfind('}') == value.size() - 1;
    bool append = objectText && keys.size() == 1;
    cJSON* cur = m_root;
    for (size_t i = 0; i < keys.size() && cur; ++i) {
        const std::string& key = keys[i];
        const bool last = i + 1 == keys.size();
        cJSON* found = Member(cur, key);
        if (!last && found && !cJSON_IsNull(found)) {
            cur = found;
            append = true;
            continue;
        }
        if (append && found && cJSON_IsArray(found)) {
            cJSON* element = objectText ? ParseObjectText(value) : cJSON_CreateString(value.c_str());
            if (element) cJSON_AddItemToArray(found, element);
            break;
        }
        cJSON* node = cJSON_CreateString(value.c_str());
        if (!node) return 0;
        MarkObject(cur);
        const bool replace = found && (!append || (found->string && key == found->string));
        if (replace) {
            const std::string stored = found->string ? found->string : key;
            cJSON_ReplaceItemInObjectCaseSensitive(cur, stored.c_str(), node);
        } else {
            cJSON_AddItemToObject(cur, key.c_str(), node);
        }
        if (last && json) {
            cJSON* array = cJSON_CreateArray();
            if (array) {
                if (objectText) {
                    if (cJSON* element = ParseObjectText(value)) cJSON_AddItemToArray(array, element);
                } else {
                    cJSON_AddItemToArray(array, cJSON_CreateString(value.c_str()));
                }
                const std::string stored = node->string ? node->string : key;
                cJSON_ReplaceItemInObjectCaseSensitive(cur, stored.c_str(), array);
                node = array;
            }
        }
        append = false;
        cur = node;
    }
    return 0;
}

void CJsonDoc::BuildReply(const std::string& cmd, const std::string& result, const std::string& reqHex,
                          const std::string& ansHex) {
    SetValue(1, "Cmd", cmd);
    SetValue(0, "RsltMsg", result);
    const std::string detail = VTGetDetailMsg();
    if (!detail.empty()) SetValue(0, "DetailMsg", detail);
    if (!reqHex.empty()) SetValue(0, "RtnDetail|HexSrc", "");
    if (!ansHex.empty()) SetValue(0, "RtnDetail|HexRev", "");
}

void FreeJsonDocs(std::vector<CJsonDoc*>& list) {
    for (CJsonDoc* d : list) delete d;
    list.clear();
}

}  // namespace vtpq5x
