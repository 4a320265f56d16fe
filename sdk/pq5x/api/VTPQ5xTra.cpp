// The translation layer behind the C exports: each routine logs its
// arguments, checks handles, sends one JSON request through the library's
// own entry and copies the reply's outputs back.
#define VT_LOG_SOURCE "VTPQ5xTra"
#include "api/VTPQ5xTra.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "VTPQ5x.h"
#include "api/Handles.h"
#include "api/TraFrame.h"
#include "api/JsonDoc.h"
#include "api/TextOut.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

using namespace tra;

namespace {

int SendCmd(const std::string& cmd) {
    CJsonDoc req;
    req.SetValue(1, "Cmd", cmd);
    Reply reply;
    return Send(req, reply);
}

const char* SeriesName(int n, bool network) {
    switch (n) {
        case -1: return network ? "" : "AutoAdapt";
        case 0: return "VQ4100";
        case 1: return "T710";
        case 2: return "M420Qe";
        case 3: return "VQ3900";
        case 4: return "M420C";
        default: return nullptr;
    }
}

// argName: the export's name of the text parameter; key: its request member.
int Connect(const char* name, int nSeries, const char* argName, const char* key, const char* value,
            VTPQ5x_HANDLE* pDevHdl, bool network) {
    Scope s(VT_LOG_LEVEL_DEBUG, name, VT_ARG(nSeries), argName, value, VT_ARG(pDevHdl));
    if (!value || !pDevHdl) return s.Done(100);
    const char* series = SeriesName(nSeries, network);
    if (!series) return s.Done(110);
    CJsonDoc req;
    req.SetValue(1, "Cmd", "OpenPrinter");
    req.SetValue(0, key, value);
    req.SetValue(0, "PrinterSeries", series);
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    out.Parse(reply.Text());
    auto* dev = new (std::nothrow) CDevContext();
    if (!dev) return s.Done(101);
    dev->m_sPrinterName = out.GetValue("RtnDetail|PrinterName");
    dev->m_sPrinterSeries = out.GetValue("RtnDetail|PrinterSeries");
    *pDevHdl = reinterpret_cast<VTPQ5x_HANDLE>(dev);
    VTLogInfo(VT_LOG_SOURCE, name, __LINE__, "pDevHdl: %llu", static_cast<unsigned long long>(*pDevHdl));
    VTCommonPara().m_registry.Add(*pDevHdl, VTHandleKind::Device);
    return s.Done(0);
}

// Maintenance: a live device handle, the binding, then the bare command.
int Maintenance(const char* name, VTPQ5x_HANDLE ullDevHdl, const char* cmd, int nMode, bool withMode) {
    Scope s = withMode ? Scope(VT_LOG_LEVEL_DEBUG, name, VT_ARG(ullDevHdl), VT_ARG(nMode)) : Scope(VT_LOG_LEVEL_DEBUG, name, VT_ARG(ullDevHdl));
    if (!ullDevHdl) return s.Done(106);
    auto dev = Device(ullDevHdl);
    if (!dev) return s.Done(113);
    const int b = TraUseConnection(dev->m_sPrinterName.c_str());
    if (b != 0) return s.Done(b);
    return s.Done(TraSendCmd(cmd));
}

int Translate(const char* name, const char* codeName, unsigned int code, const char* member, const char* outKey,
              char* szDesc, int* pLen) {
    Scope s(VT_LOG_LEVEL_DEBUG, name, codeName, code, VT_ARG(szDesc), VT_ARG(pLen));
    CJsonDoc req;
    req.SetValue(1, "Cmd", "TranslateRtnCode");
    req.SetValue(0, member, VTFormatString("%d", static_cast<int>(code)));
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!out.Parse(reply.Text()) || !szDesc || !pLen) return s.Done(0);
    // No zero behind the text: the caller reads *pLen bytes. A code without
    // a text (0, a status no bound printer gave) leaves buffer and length.
    CopyTextBytes(out.GetValue(outKey), szDesc, pLen);
    return s.Done(0);
}

// The deepest nesting of arrays and objects in node's subtree (node counted),
// walked without recursion.
int TreeDepth(const cJSON* node) {
    int deepest = 0;
    std::vector<std::pair<const cJSON*, int>> todo{{node, 1}};
    while (!todo.empty()) {
        const auto [n, depth] = todo.back();
        todo.pop_back();
        if (!cJSON_IsArray(n) && !cJSON_IsObject(n)) continue;
        deepest = std::max(deepest, depth);
        for (const cJSON* c = n->child; c; c = c->next) todo.emplace_back(c, depth + 1);
    }
    return deepest;
}

// Deletes node, its later siblings and everything below them, without recursion.
void DeleteTree(cJSON* node) {
    std::vector<cJSON*> todo{node};
    while (!todo.empty()) {
        cJSON* n = todo.back();
        todo.pop_back();
        while (n) {
            cJSON* next = n->next;
            if (n->child && !(n->type & cJSON_IsReference)) todo.push_back(n->child);
            n->child = nullptr;
            n->next = nullptr;
            cJSON_Delete(n);
            n = next;
        }
    }
}

std::string PrintNode(const cJSON* node, bool* ok) {
    // The printer recurses once a level: a tree deeper than the parser takes
    // would give a text nothing reads back, and could run the stack out.
    if (TreeDepth(node) > CJSON_NESTING_LIMIT) {
        *ok = false;
        return std::string();
    }
    char* p = cJSON_Print(node);
    *ok = p != nullptr;
    std::string t = p ? p : "";
    if (p) cJSON_free(p);
    return t;
}

cJSON* Node(VTPQ5x_HANDLE h) { return reinterpret_cast<cJSON*>(h); }

// A JSON text goes whole or not at all: a buffer shorter than the text gives
// 105 and a size of 0 with nothing written; one exactly as long holds the
// text with no zero (the size tells where it ends).
int CopyWholeOut(const std::string& text, char* out, int* size) {
    if (*size < 1 || static_cast<size_t>(*size) < text.size()) {
        *size = 0;
        return 105;
    }
    std::memset(out, 0, static_cast<size_t>(*size));
    std::memcpy(out, text.data(), text.size());
    *size = static_cast<int>(text.size());
    return 0;
}

}  // namespace

int TraUseConnection(const char* printerName) {
    CJsonDoc req;
    req.SetValue(1, "Cmd", "UseConnection");
    req.SetValue(0, "PrinterName", printerName ? printerName : "");
    Reply reply;
    return Send(req, reply);
}

int TraSendCmd(const char* cmd) { return SendCmd(cmd ? cmd : ""); }

int TraEnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraEnumDev", VT_ARG(nEnumType), VT_ARG(szEnumList), VT_ARG(pDevSize), VT_ARG(pDevNum));
    if (!szEnumList || !pDevSize || !pDevNum) return s.Done(100);
    const char* cmd = nEnumType == 1 ? "EnumUsbPrt" : nEnumType == 2 ? "EnumTcpPrt" : nullptr;
    if (!cmd) return s.Done(0);
    CJsonDoc req;
    req.SetValue(1, "Cmd", cmd);
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!out.Parse(reply.Text())) return s.Done(0);
    const std::string list = out.GetValue("RtnDetail|EnumInfo");
    // A list longer than the buffer is cut, with no zero; the count is the
    // whole list's.
    CopyTextBytes(list, szEnumList, pDevSize);
    std::vector<std::string> items;
    *pDevNum = list.empty() ? 0 : VTSplitString(list, ",", &items);
    if (!list.empty()) *pDevNum = static_cast<int>(items.size());
    return s.Done(0);
}

int TraConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl) {
    return Connect("TraConnEnumeratedDev", nSeries, "szDevName", "PrinterName", szDevName, pDevHdl, false);
}

int TraConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl) {
    return Connect("TraConnNetworkDev", nSeries, "szIpPort", "ServerIpPort", szIpPort, pDevHdl, true);
}

int TraDisconnDev(VTPQ5x_HANDLE ullDevHdl) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraDisconnDev", VT_ARG(ullDevHdl));
    if (!ullDevHdl) return s.Done(0);
    auto dev = Device(ullDevHdl);
    if (!dev) return s.Done(113);
    CJsonDoc req;
    req.SetValue(1, "Cmd", "ClosePrinter");
    req.SetValue(0, "PrinterName", dev->m_sPrinterName);
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return s.Done(r);
    // The context goes with the last call still using it.
    if (VTCommonPara().m_registry.Remove(ullDevHdl) != 0) return s.Done(113);
    return s.Done(0);
}

int TraSetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout, unsigned int unRecvTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraSetCommTimeout", VT_ARG(ullDevHdl), VT_ARG(nCommType), VT_ARG(unSendTimeout), VT_ARG(unRecvTimeout));
    if (!ullDevHdl) return s.Done(106);
    if (!Device(ullDevHdl)) return s.Done(113);
    CJsonDoc req;
    req.SetValue(1, "Cmd", "SetCommTimeout");
    req.SetValue(0, "CommType", VTIntToStr(nCommType));
    req.SetValue(0, "SendTimeout", VTIntToStr(static_cast<int32_t>(unSendTimeout)));
    req.SetValue(0, "RecvTimeout", VTIntToStr(static_cast<int32_t>(unRecvTimeout)));
    Reply reply;
    return s.Done(Send(req, reply));
}

int TraResetPrt(VTPQ5x_HANDLE h, int nMode) { return Maintenance("TraResetPrt", h, "ResetPrt", nMode, true); }
int TraRestartPrt(VTPQ5x_HANDLE h) { return Maintenance("TraRestartPrt", h, "ClearPrtCache", 0, false); }
int TraPrintTestCard(VTPQ5x_HANDLE h) { return Maintenance("TraPrintTestCard", h, "PrintTestCard", 0, false); }
int TraPrintSelfCheckCard(VTPQ5x_HANDLE h) {
    return Maintenance("TraPrintSelfCheckCard", h, "PrintSelfCheckCard", 0, false);
}

int TraSetLibLanguage(int nLanguage) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraSetLibLanguage", VT_ARG(nLanguage));
    CJsonDoc req;
    req.SetValue(1, "Cmd", "SetLanguage");
    req.SetValue(0, "Language", VTIntToStr(nLanguage));
    Reply reply;
    return s.Done(Send(req, reply));
}

int TraTranslateSDKRtnCode(unsigned int unSDKErrCode, char* szDesc, int* pLen) {
    return Translate("TraTranslateSDKRtnCode", "unSDKErrCode", unSDKErrCode, "FuncRtnCode", "RtnDetail|LibErrorCode_Desc", szDesc,
                     pLen);
}

int TraPrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen) {
    return Translate("TraPrtRtnCodeToMsg", "unPrtCode", unPrtCode, "MainStatus", "RtnDetail|MainStatus_Desc", szDesc, pLen);
}

int TraGetLibInfo(char* szLibInfo, int* pLen) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetLibInfo", VT_ARG(szLibInfo), VT_ARG(pLen));
    if (!szLibInfo || !pLen) return s.Done(100);
    CJsonDoc req;
    req.SetValue(1, "Cmd", "GetLibInfo");
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    out.Parse(reply.Text());
    // No room even for the zero: nothing is written.
    if (*pLen < 1) return s.Done(0);
    const std::string text = VTFormatString("Version: %s\n%s", out.GetValue("RtnDetail|LibVersion").c_str(),
                                            out.GetValue("RtnDetail|LibInfo").c_str());
    const size_t n = Utf8PrefixLength(text, static_cast<size_t>(*pLen) - 1);
    std::memcpy(szLibInfo, text.data(), n);
    szLibInfo[n] = '\0';
    *pLen = static_cast<int>(n);
    return s.Done(0);
}

int TraCreateCardFaceContext(int nMdlCapSet, int nOrientation, int nResolution, VTPQ5x_HANDLE* pCFC) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraCreateCardFaceContext", VT_ARG(nMdlCapSet), VT_ARG(nOrientation), VT_ARG(nResolution), VT_ARG(pCFC));
    if (!pCFC) return s.Done(100);
    auto* ctx = new (std::nothrow) CCardFaceContext();
    if (!ctx) return s.Done(101);
    if (nMdlCapSet && nOrientation) ctx->m_comm.m_text[1] = "portrait";
    *pCFC = reinterpret_cast<VTPQ5x_HANDLE>(ctx);
    VTLogInfo(VT_LOG_SOURCE, "TraCreateCardFaceContext", __LINE__, "pCFC: %llu",
              static_cast<unsigned long long>(*pCFC));
    VTCommonPara().m_registry.Add(*pCFC, VTHandleKind::CardFace);
    return s.Done(0);
}

int TraDeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraDeleteCardFaceContext", VT_ARG(ullCFCHdl));
    if (!ullCFCHdl) return s.Done(106);
    if (!VTCommonPara().m_registry.Find(ullCFCHdl, VTHandleKind::CardFace)) return s.Done(113);
    // The registry owns the face: it goes with the last call still using it.
    if (VTCommonPara().m_registry.Remove(ullCFCHdl) != 0) return s.Done(113);
    return s.Done(0);
}

// ---- JSON nodes

int TraJson_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_LoadString", VT_ARG(szJson), VT_ARG(pJsonRoot));
    if (!szJson || !pJsonRoot) return s.Done(100);
    if (!VTIsUtf8String(szJson)) {
        *pJsonRoot = 0;
        return s.Done(10214);
    }
    // Nothing may stand before the value, a byte-order mark included (the
    // JSON library would skip one).
    const bool bom = std::strncmp(szJson, "\xEF\xBB\xBF", 3) == 0;
    const char* end = nullptr;
    cJSON* root = bom ? nullptr : cJSON_ParseWithOpts(szJson, &end, 0);
    *pJsonRoot = reinterpret_cast<VTPQ5x_HANDLE>(root);
    return s.Done(root ? 0 : 10100);
}

int TraJson_CreateJson(VTPQ5x_HANDLE* pJsonRoot) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_CreateJson", VT_ARG(pJsonRoot));
    if (!pJsonRoot) return s.Done(100);
    cJSON* root = cJSON_CreateObject();
    *pJsonRoot = reinterpret_cast<VTPQ5x_HANDLE>(root);
    return s.Done(root ? 0 : 10103);
}

int TraJson_DeleteRoot(VTPQ5x_HANDLE jsonRoot) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_DeleteRoot", VT_ARG(jsonRoot));
    if (jsonRoot) DeleteTree(Node(jsonRoot));
    return s.Done(0);
}

int TraJson_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName, const char* szChildVal,
                       VTPQ5x_HANDLE* pNewItem) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_AppendItem", VT_ARG(parent), VT_ARG(nChildItemType), VT_ARG(szChildName), VT_ARG(szChildVal),
            VT_ARG(pNewItem));
    if (!parent || !szChildName) return s.Done(100);
    if (nChildItemType < 0 || nChildItemType > 6) return s.Done(103);
    if (nChildItemType < 4) return s.Done(10703);
    cJSON* p = Node(parent);
    if (cJSON_GetObjectItem(p, szChildName)) return s.Done(10101);
    cJSON* handed = nullptr;
    if (nChildItemType == 4) {
        if (!szChildVal) return s.Done(100);
        cJSON* node = cJSON_CreateString(szChildVal);
        if (!node) return s.Done(10103);
        cJSON_AddItemToObject(p, szChildName, node);
        handed = p;
    } else if (nChildItemType == 5) {
        if (szChildVal) return s.Done(10101);
        cJSON* node = cJSON_CreateArray();
        if (!node) return s.Done(10103);
        cJSON_AddItemToObject(p, szChildName, node);
        handed = node;
    } else {
        // A named object takes no value; an element of an array is an empty
        // object whatever the value says.
        if (*szChildName && szChildVal) return s.Done(10101);
        if (!*szChildName && !cJSON_IsArray(p)) return s.Done(10101);
        cJSON* node = cJSON_CreateObject();
        if (!node) return s.Done(10103);
        if (*szChildName)
            cJSON_AddItemToObject(p, szChildName, node);
        else
            cJSON_AddItemToArray(p, node);
        handed = node;
    }
    if (pNewItem) *pNewItem = reinterpret_cast<VTPQ5x_HANDLE>(handed);
    return s.Done(0);
}

int TraJson_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                         int* pJsonItemType) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_GetChildItem", VT_ARG(parent), VT_ARG(szChildName), VT_ARG(pChildItem), VT_ARG(pJsonItemType));
    if (!parent || !szChildName || !pChildItem || !pJsonItemType) return s.Done(100);
    cJSON* p = Node(parent);
    cJSON* found = nullptr;
    if (cJSON_IsArray(p)) {
        const long index = std::strtol(szChildName, nullptr, 10);
        const int count = cJSON_GetArraySize(p);
        if (index >= 0 && index < count) found = cJSON_GetArrayItem(p, static_cast<int>(index));
    } else {
        found = cJSON_GetObjectItem(p, szChildName);
    }
    if (!found) {
        *pChildItem = 0;
        return s.Done(10101);
    }
    *pChildItem = reinterpret_cast<VTPQ5x_HANDLE>(found);
    static const struct {
        int flag;
        int number;
    } kTypes[] = {{cJSON_False, 0}, {cJSON_True, 1},  {cJSON_NULL, 2},  {cJSON_Number, 3},
                  {cJSON_String, 4}, {cJSON_Array, 5}, {cJSON_Object, 6}};
    for (const auto& t : kTypes)
        if ((found->type & 0xFF) == t.flag) *pJsonItemType = t.number;
    return s.Done(0);
}

int TraJson_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_GetItemVal", VT_ARG(item), VT_ARG(szItemVal), VT_ARG(pItemValSize));
    if (!item || !szItemVal || !pItemValSize) return s.Done(100);
    cJSON* n = Node(item);
    std::string text;
    if (cJSON_IsString(n)) {
        text = n->valuestring ? n->valuestring : "";
    } else {
        bool ok = false;
        text = PrintNode(n, &ok);
        if (!ok) {
            *pItemValSize = 0;
            return s.Done(10104);
        }
    }
    return s.Done(CopyWholeOut(text, szItemVal, pItemValSize));
}

int TraJson_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraJson_OutputStr", VT_ARG(jsonRoot), VT_ARG(szJsonOut), VT_ARG(pJsonOutSize));
    if (!jsonRoot || !szJsonOut || !pJsonOutSize) return s.Done(100);
    bool ok = false;
    std::string text = PrintNode(Node(jsonRoot), &ok);
    if (!ok) {
        *pJsonOutSize = 0;
        return s.Done(10104);
    }
    if (!VTIsUtf8String(text)) {
        int32_t len = 0;
        if (VTGB2312ToUtf8(text.c_str(), nullptr, &len) == 0 && len > 0) {
            std::vector<char> buf(static_cast<size_t>(len) + 1, 0);
            int32_t cap = len + 1;
            if (VTGB2312ToUtf8(text.c_str(), buf.data(), &cap) == 0) text.assign(buf.data(), static_cast<size_t>(cap));
        }
    }
    return s.Done(CopyWholeOut(text, szJsonOut, pJsonOutSize));
}

}  // namespace vtpq5x
