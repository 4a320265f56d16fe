#include "runtime/PrtFunCommData.h"

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

#include "runtime/EnumThread.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

CPrtFunCommData* g_commData = nullptr;

namespace {

// Guards the thread-end path against the context going away under it.
std::mutex g_lifeLock;
CPrtFunCommData* g_live = nullptr;
pthread_key_t g_tlsKey;
std::atomic<bool> g_tlsKeyValid{false};

void MarkEnded(CPrtFunCommData* data, CThreadParam* ctx) {
    VTMutexLock lock(data->m_tlsLock);
    auto it = data->m_mapTlsObj.find(ctx);
    if (it != data->m_mapTlsObj.end()) it->second = false;
}

// Runs when a thread that has a context ends (the thread-detach notice).
void OnThreadEnd(void* value) {
    std::lock_guard<std::mutex> life(g_lifeLock);
    if (!g_live || !value) return;
    MarkEnded(g_live, static_cast<CThreadParam*>(value));
}

}  // namespace

// Deletes ended contexts once more than 10 are registered.
int32_t VTPruneThreadRegistry(CPrtFunCommData* data) {
    if (!data) return 0;
    VTMutexLock lock(data->m_tlsLock);
    auto& map = data->m_mapTlsObj;
    if (map.size() <= 10) return 0;
    const size_t before = map.size();
    size_t walked = 0, removed = 0, number = 0;
    bool kept = false;
    for (auto it = map.begin(); it != map.end();) {
        ++number;
        ++walked;
        if (it->second || number == 1) {
            ++it;
            continue;
        }
        CThreadParam* ctx = it->first;
        if (!kept && !ctx->m_strPrtName.empty() && !ctx->m_strSeries.empty()) {
            kept = true;
            ++it;
            continue;
        }
        delete ctx;
        it = map.erase(it);
        ++removed;
        if (number == before - 1) break;
    }
    VT_LOG_INFO("mapTlsObj number[before erase:%d  after erase:%d]", static_cast<int>(walked),
                static_cast<int>(walked - removed));
    return static_cast<int32_t>(removed);
}

CPrtFunCommData::CPrtFunCommData() {
    const std::string dir = VTGetModuleDir();
    std::strncpy(m_szModuleDir, dir.c_str(), sizeof m_szModuleDir - 1);
    std::lock_guard<std::mutex> life(g_lifeLock);
    // One slot per library context: slots of an earlier context are gone with it.
    if (g_tlsKeyValid) pthread_key_delete(g_tlsKey);
    g_tlsKeyValid = pthread_key_create(&g_tlsKey, &OnThreadEnd) == 0;
    g_live = this;
}

CPrtFunCommData::~CPrtFunCommData() {
    m_pEnumThread.reset();
    m_pCmdParseAll.reset();
    m_pConfig.reset();
    m_pCardEditList.reset();
    m_pStatusTable.reset();
    {
        VTMutexLock lock(m_prtLockListLock);
        m_prtLocks.clear();
    }
    FreeReaderModules();
    {
        std::lock_guard<std::mutex> life(g_lifeLock);
        if (g_live == this) {
            g_live = nullptr;
            if (g_tlsKeyValid) pthread_key_delete(g_tlsKey);
            g_tlsKeyValid = false;
        }
    }
    VTMutexLock lock(m_tlsLock);
    for (auto& entry : m_mapTlsObj) delete entry.first;
    m_mapTlsObj.clear();
}

CThreadParam* GetTlsThreadParam(uint8_t existingOnly) {
    CPrtFunCommData* data = g_commData;
    if (!data) {
        VTSetDetailMsg("The 'g_commData' pointer is null.");
        return nullptr;
    }
    if (g_tlsKeyValid) {
        auto* ctx = static_cast<CThreadParam*>(pthread_getspecific(g_tlsKey));
        if (ctx) {
            ctx->ApplyClosedPrinters();
            return ctx;
        }
    }
    if (existingOnly == 1) return nullptr;
    CThreadParam* ctx = new (std::nothrow) CThreadParam();
    if (!ctx) {
        VTSetDetailMsg("Failed to create 'CThreadParam' object.");
        return nullptr;
    }
    ctx->m_strPid = VTGetProcessIdStr();
    ctx->m_strTid = VTGetThreadIdStr();
    ctx->m_language = data->m_language.load();
    {
        VTMutexLock lock(data->m_tlsLock);
        data->m_mapTlsObj[ctx] = true;
    }
    const int rc = g_tlsKeyValid ? pthread_setspecific(g_tlsKey, ctx) : EINVAL;
    if (rc != 0) {
        VTSetDetailMsgF("Thread local storage failed. The index is [%d]. The pThreadParam is [%p]. Sys code:[%d]",
                        static_cast<int>(g_tlsKey), static_cast<void*>(ctx), rc);
        return nullptr;
    }
    VTPruneThreadRegistry(data);
    return ctx;
}

int32_t CPrtFunCommData::ReleaseThreadParam() {
    CPrtFunCommData* data = g_commData;
    if (!data) return -2;
    if (!g_tlsKeyValid) return -1;
    auto* ctx = static_cast<CThreadParam*>(pthread_getspecific(g_tlsKey));
    if (!ctx) return -1;
    MarkEnded(data, ctx);
    // An ended context may be pruned at any time: the thread must not find
    // it again in its slot.
    pthread_setspecific(g_tlsKey, nullptr);
    return 0;
}

void CPrtFunCommData::SetThreadLanguage(int32_t language) {
    CPrtFunCommData* data = g_commData;
    if (!data) return;
    if (language == -1) language = data->m_language.load();
    VTMutexLock lock(data->m_tlsLock);
    for (auto& entry : data->m_mapTlsObj) entry.first->m_language = language;
}

int32_t VTGetMessageLanguage() {
    if (CThreadParam* ctx = GetTlsThreadParam(0)) return ctx->m_language;
    if (g_commData) return g_commData->m_language.load();
    return 0;
}

bool CPrtFunCommData::IsPrtOpened(const std::string& connection) {
    VTMutexLock lock(m_openedLock);
    for (const auto& p : m_openedPrinters)
        if (p.second == connection) return true;
    return false;
}

int32_t AddOpenedPrinter(const std::string& connection, CThreadParam* thread) {
    CPrtFunCommData* data = g_commData;
    if (!data || connection.empty()) return -1;
    std::string series;
    if (thread) {
        thread->m_strPrtName = connection;
        series = thread->GetPrtSeries();
    }
    VTMutexLock lock(data->m_openedLock);
    for (const auto& p : data->m_openedPrinters)
        if (p.second == connection) return -1;
    data->m_openedPrinters.emplace_back(series, connection);
    return static_cast<int32_t>(data->m_openedPrinters.size());
}

void RemoveOpenedPrinter(const std::string& connection) {
    CPrtFunCommData* data = g_commData;
    if (!data || connection.empty()) return;
    VTMutexLock lock(data->m_openedLock);
    for (auto it = data->m_openedPrinters.begin(); it != data->m_openedPrinters.end(); ++it) {
        if (it->second == connection) {
            data->m_openedPrinters.erase(it);
            break;
        }
    }
    // The calling thread empties its own name now; every other thread's is
    // emptied by that thread at its next call.
    CThreadParam* own = g_tlsKeyValid ? static_cast<CThreadParam*>(pthread_getspecific(g_tlsKey)) : nullptr;
    if (own && own->m_strPrtName == connection) own->m_strPrtName.clear();
    VTMutexLock tls(data->m_tlsLock);
    for (auto& entry : data->m_mapTlsObj)
        if (entry.first != own) entry.first->NotePrinterClosed(connection);
}

std::string GetOpenedPrinterSeries(const std::string& connection) {
    CPrtFunCommData* data = g_commData;
    if (!data) return std::string();
    VTMutexLock lock(data->m_openedLock);
    for (const auto& p : data->m_openedPrinters)
        if (p.second == connection) return p.first;
    return std::string();
}

std::string GetSeriesByConnStr(const char* connection) {
    CPrtFunCommData* data = g_commData;
    if (!connection || !data) return std::string();
    const std::string c = connection;
    const size_t at = c.find('@');
    const size_t dollar = c.find('$');
    std::string search;
    if (at != std::string::npos && dollar != std::string::npos && dollar > at)
        search = c.substr(at + 1, dollar - at - 1);
    for (const auto& p : data->m_seriesNames)
        if (search.find(p.second) != std::string::npos) return p.first;
    return std::string();
}

int32_t CPrtFunCommData::CloseAllPrt() {
    std::list<std::string> usb, net;
    {
        VTMutexLock lock(m_enumLock);
        usb = m_usbEnumList;
        net = m_netEnumList;
    }
    for (const auto& conn : usb) {
        if (!IsPrtOpened(conn)) continue;
        if (m_portHooks.selectPrt) {
            const VTRESULT r = m_portHooks.selectPrt(conn.c_str());
            if (r) VT_LOG_WARN("Failed to call 'VTSelectPrt' function, Rtn code:[%lld]", static_cast<long long>(r));
        }
        if (m_portHooks.closeUsbPrt) {
            const VTRESULT r = m_portHooks.closeUsbPrt(conn.c_str());
            if (r) VT_LOG_WARN("[VTCloseUsbPrt fail][%llu]", static_cast<unsigned long long>(r));
        }
        if (m_portHooks.recoverRecvData) {
            const VTRESULT r = m_portHooks.recoverRecvData(conn.c_str());
            if (r)
                VT_LOG_WARN("Failed to call 'RecoverRecvData' function. Error Code: %llu; Prt name: %s",
                            static_cast<unsigned long long>(r), conn.c_str());
        }
    }
    if (m_options.load() & VT_OPT_TCP_CONNECT_KEEP) {
        for (const auto& conn : net) {
            if (m_portHooks.getNewConnType && m_portHooks.tcpCloseDev &&
                m_portHooks.getNewConnType(conn.c_str()) == 2)
                m_portHooks.tcpCloseDev(conn.c_str());
        }
    }
    VTMutexLock lock(m_enumLock);
    m_usbEnumList.clear();
    m_netEnumList.clear();
    m_comEnumList.clear();
    m_hidEnumList.clear();
    m_lptEnumList.clear();
    return 0;
}

CVTCmd* FindPrtCmd(CThreadParam* thread, const std::string& name, uint8_t setFlag) {
    CPrtFunCommData* data = g_commData;
    if (!thread || !data || !data->m_pCmdParseAll || data->m_pCmdParseAll->CmdCount() == 0)
        return nullptr;
    const std::string key = thread->GetPrtSeries() + (setFlag ? "_S_" : "_R_") + name;
    if (CVTCmd* cmd = data->m_pCmdParseAll->FindCmd(key)) return cmd;
    const std::string& conn = thread->m_strPrtName;
    if (conn.size() < 4) return nullptr;
    const std::string head = conn.substr(0, 3);
    if (head == "usb" || head == "tcp" || head == "com" || head == "lpt")
        return data->m_pCmdParseAll->FindCmd(head + "_" + key);
    if (head == "hid") {
        for (int i = 1; i <= 8; ++i)
            if (CVTCmd* cmd = data->m_pCmdParseAll->FindCmd(VTFormatString("hid[%d]_%s", i, key.c_str())))
                return cmd;
    }
    return nullptr;
}

int32_t GetCardEditInfo(CThreadParam* thread, int32_t* dpi, int32_t* widthDots, int32_t* heightDots,
                        double* widthMm, double* heightMm) {
    if (dpi) *dpi = 600;
    if (widthDots) *widthDots = 2112;
    if (heightDots) *heightDots = 1324;
    if (widthMm) *widthMm = 85.6;
    if (heightMm) *heightMm = 53.98;
    CPrtFunCommData* data = g_commData;
    if (!data || !data->m_pConfig) return -1;
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    for (const auto& s : data->m_pConfig->cfgSeriesInfo) {
        if (s.series != series) continue;
        if (dpi) *dpi = s.dpi;
        if (widthDots) *widthDots = s.canvasPixW;
        if (heightDots) *heightDots = s.canvasPixH;
        if (widthMm) *widthMm = s.cardW;
        if (heightMm) *heightMm = s.cardH;
        return 0;
    }
    return -1;
}

namespace {
const VTSeriesInfo* FindSeries(CThreadParam* thread) {
    CPrtFunCommData* data = g_commData;
    if (!data || !data->m_pConfig) return nullptr;
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    for (const auto& s : data->m_pConfig->xmlSeriesInfo)
        if (s.series == series) return &s;
    for (const auto& s : data->m_pConfig->cfgSeriesInfo)
        if (s.series == series) return &s;
    return nullptr;
}
}  // namespace

int32_t GetIcmSharpFirst(CThreadParam* thread) {
    const VTSeriesInfo* s = FindSeries(thread);
    return s ? s->icmSharpFirst : -1;
}

void GetSeriesIcmFiles(CThreadParam* thread, std::string* srcProfile, std::string* dstProfile,
                       int32_t* flag) {
    if (dstProfile) *dstProfile = "DODO710DOV.dat";
    if (flag) *flag = -1;
    const VTSeriesInfo* s = FindSeries(thread);
    if (!s) return;
    if (srcProfile) *srcProfile = s->srcIcmFile;
    if (dstProfile) *dstProfile = s->icmFile;
    if (flag && !s->srcIcmFile.empty()) *flag = 1;
}

// ---- reader back-ends
VTReaderModule* GetReaderModule(const std::string& vendor) {
    CPrtFunCommData* data = g_commData;
    if (!data || (vendor != "DECARD" && vendor != "ACT")) return nullptr;
    VTMutexLock lock(data->m_readerModuleLock);
    auto it = data->m_readerModules.find(vendor);
    if (it != data->m_readerModules.end() && it->second) return it->second;
    if (!data->m_readerHooks.loadReaderModule) return nullptr;
    VTReaderModule* module = nullptr;
    const VTRESULT r = data->m_readerHooks.loadReaderModule(vendor.c_str(), "dcrf32.dll", &module);
    if (!module || (vendor == "DECARD" && r != 0)) return nullptr;
    data->m_readerModules[vendor] = module;
    return module;
}

void FreeReaderModules() {
    CPrtFunCommData* data = g_commData;
    if (!data) return;
    VTMutexLock lock(data->m_readerModuleLock);
    for (auto& m : data->m_readerModules)
        if (m.second && data->m_readerHooks.freeReaderModule) data->m_readerHooks.freeReaderModule(m.second);
    data->m_readerModules.clear();
}

VTReaderContext* OpenBuiltInReader(const char* device) {
    CPrtFunCommData* data = g_commData;
    if (!data) return nullptr;
    const VTReaderHooks& h = data->m_readerHooks;
    VTReaderModule* module = GetReaderModule("DECARD");
    if (!module || !h.createCardReader || !h.openCardReader) return nullptr;
    VTReaderContext* ctx = nullptr;
    if (h.createCardReader(module, &ctx) != 0 || !ctx) return nullptr;
    const uint8_t config = 0;
    if (h.setConnMode) h.setConnMode(ctx, 0);
    if (h.setReaderConfigure) h.setReaderConfigure(ctx, &config);
    if (h.openCardReader(ctx, device) != 0) {
        CloseBuiltInReader(ctx);
        return nullptr;
    }
    return ctx;
}

VTRESULT CloseBuiltInReader(VTReaderContext* context) {
    if (!context) return 0;
    CPrtFunCommData* data = g_commData;
    if (!data) return 0;
    if (data->m_readerHooks.closeCardReader) data->m_readerHooks.closeCardReader(context);
    return data->m_readerHooks.destroyCardReader ? data->m_readerHooks.destroyCardReader(context) : 0;
}

VTReaderContext* CReaderGuard::OpenReader() {
    CloseReader();
    if (!g_commData) return nullptr;
    m_reader = OpenBuiltInReader(nullptr);
    return m_reader;
}

VTRESULT CReaderGuard::CloseReader() {
    if (!m_reader) return 0;
    const VTRESULT r = CloseBuiltInReader(m_reader);
    m_reader = nullptr;
    return r;
}

// ---- saved print jobs
void CPrintCardDrawObj::Clear() {
    if (m_pDrawContext) {
        for (auto& slice : m_slices)
            if (slice->canvas) m_pDrawContext->ClearCanvas(slice->canvas);
        m_slices.clear();
        m_pDrawContext.reset();
    }
    m_slices.clear();
    m_sendItems.clear();
    m_strPid.clear();
    m_strTid.clear();
}

int32_t CPrintCardDrawObj::SaveFiles() {
    if (m_pDrawContext) {
        for (auto& slice : m_slices)
            if (slice->canvas)
                m_pDrawContext->SaveAllTmpImgs(slice->canvas, slice->sliceName.c_str(),
                                               m_strPid.c_str(), m_strTid.c_str());
    }
    if (!m_sendItems.empty() && g_commData && g_commData->m_savePrnFile)
        g_commData->m_savePrnFile(m_sendItems, 1, m_strPid.c_str(), m_strTid.c_str());
    return 0;
}

}  // namespace vtpq5x
