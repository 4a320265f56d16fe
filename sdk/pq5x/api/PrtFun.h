// Internal interface of the API layer: library state, JSON dispatch, the
// command handlers of the library and connection groups, and the readers
// of the settings file and the configuration document.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "api/JsonDoc.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTErrorCode.h"

class TiXmlElement;

namespace vtpq5x {

constexpr const char* VT_LIB_VERSION = "1.3.0.0";
constexpr const char* VT_LIB_INFO = "Project Information: libVTPQ5x card printer SDK";

// -1 cleared, 0 initialised and idle, n > 0 calls running.
extern std::atomic<int32_t> g_libState;

// Counts one running call for its lifetime, unless the library is cleared:
// the test and the count are one step, so a clean-up cannot slip between.
class CLibCallGuard {
public:
    CLibCallGuard() {
        int32_t s = g_libState.load();
        while (s >= 0 && !g_libState.compare_exchange_weak(s, s + 1)) {
        }
        m_entered = s >= 0;
    }
    ~CLibCallGuard() {
        if (m_entered) g_libState.fetch_sub(1);
    }
    bool Entered() const { return m_entered; }
    CLibCallGuard(const CLibCallGuard&) = delete;
    CLibCallGuard& operator=(const CLibCallGuard&) = delete;

private:
    bool m_entered = false;
};

// Starts logging with its defaults unless it runs, so a refusal can be written.
void VTEnsureLogging();

void VTSetLibInited(bool on);
void VTSetTcpConnectKeep(bool on);
bool VTIsLibInited();

// Joins the layers through their hooks and seams; set-up runs it once for
// each new library context.
void InstallLayerHooks(CPrtFunCommData* data);
VTRESULT InitLibrary(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen);
VTRESULT ExitLibrary();

// `whole`, when given, receives the command's whole reply before it is cut
// to the caller's buffer (left empty by the early refusals).
int PQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen, std::string* whole = nullptr);
VTRESULT ExecuteJsonCmd(CJsonDoc* request, std::string& reply);
VTRESULT ExecuteLibCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecuteConnCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecuteInfoCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecuteSettingCmd(CJsonDoc& request, std::string& reply);
// The status layer's handlers of a group (0 connection, 1 information, 2 settings); 0 and
// no reply for a name it does not serve.
VTRESULT ExecuteStatusGroup(int32_t group, CJsonDoc& request, std::string& reply);
VTRESULT ExecuteDrawCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecutePrintCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecuteCardCmd(CJsonDoc& request, std::string& reply);
VTRESULT ExecuteTransmitCmd(CJsonDoc& request, std::string& reply);

// The first step of every printer command handler: the thread's context and
// printer, and with checkMode 1 the request's "Mode". A failure writes the
// whole reply.
VTRESULT VTCommFieldCheck(int32_t checkMode, CJsonDoc& request, std::string& reply, CThreadParam** thread);
// Card transport group.
VTRESULT LoadCard(CJsonDoc& request, std::string& reply);
VTRESULT EjectCard(CJsonDoc& request, std::string& reply);
VTRESULT MoveCard(CJsonDoc& request, std::string& reply);
VTRESULT PrtTransfer(CJsonDoc& request, std::string& reply);
VTRESULT TurnoverCard(CJsonDoc& request, std::string& reply);
VTRESULT TakebackCard(CJsonDoc& request, std::string& reply);
// Raw printer commands.
VTRESULT DirectTransmitCmd(CJsonDoc& request, std::string& reply);
// The status tables of the configuration as text; language 0 Chinese.
VTRESULT ExportStatusCodeTable(const char* path, int32_t language);

// Replaces the value of every member named "Password" by asterisks.
std::string VTMaskPasswords(const std::string& request);

// Library group.
VTRESULT GetLibVersion(CJsonDoc& request, std::string& reply);
VTRESULT TranslateReturnCode(CJsonDoc& request, std::string& reply);
VTRESULT SetLanguage(CJsonDoc& request, std::string& reply);
// Connection group.
VTRESULT EnumUsbPrt(CJsonDoc& request, std::string& reply);
VTRESULT EnumTcpPrt(CJsonDoc& request, std::string& reply);
VTRESULT VTOpenPrinter(CJsonDoc& request, std::string& reply);
VTRESULT VTClosePrinter(CJsonDoc& request, std::string& reply);
VTRESULT UseConnection(CJsonDoc& request, std::string& reply);
VTRESULT SetCommTimeout(CJsonDoc& request, std::string& reply);

namespace api {
// The text of a result in the caller's language: "succeed" for 0,
// "unknown error" for a code without a text.
std::string ErrorInfo(VTRESULT result);
// Status description of a group for the calling thread's series.
std::string StatusDesc(uint32_t value, int32_t group, std::string* hex = nullptr);
// Reply of one handler: head, then the outputs already set in doc.
std::string ReplyText(CJsonDoc& doc);
}  // namespace api

// ---- settings file VTPQ5x.xml
VTRESULT InitXmlFile();
// The same, reading dir + "VTPQ5x.xml".
VTRESULT InitXmlFileAt(const std::string& dir);
int32_t CheckXmlConfigValue(const std::string& name, const std::string& text);
bool IsPrtInSeriesList(const std::string& connection);

struct PrtSeriesItem {
    std::string factory, series, machine, name;
    bool IsMatch(const std::string& printerName) const {
        return printerName == factory + name || printerName == name;
    }
};
struct SeriesIdsItem {
    std::string series;
    std::vector<std::string> ids;
};
// Series lists of the library context: 0 profile items of VTPQ5x.xml,
// 1 canvas items of the configuration, 2 accepted network printers,
// 3 device ids.
struct SeriesInfoLists : VTConfigRecord {
    std::vector<PrtSeriesItem> prtSeries;
    std::vector<SeriesIdsItem> seriesIds;
};
// The lists held by g_commData (created on first use); null without g_commData.
SeriesInfoLists* VTGetSeriesInfoLists();
std::vector<PrtSeriesItem> VTGetPrtSeriesList();
std::vector<SeriesIdsItem> VTGetSeriesIdsList();

// ---- configuration document and command table
VTRESULT InitVTPQ5xFile(const char* fileName, int32_t type);
VTRESULT InitVTPQ5xFileAt(const std::string& dir, const char* fileName, int32_t type);
VTRESULT InitVTSDKConfig(TiXmlElement* root);

struct RibbonTypeRow {
    int32_t id = 0;
    char Serial[20] = {};
    char RibbonOpt[3] = {};
    char HalfMove[20] = {};
    char RibbonRatio[30] = {};
    int32_t XSliceDrawType = 0;
    char RbnElement[128] = {};
};
struct FilmTypeRow {
    int32_t id = 0;
    char Serial[128] = {};
    char Serial_En[128] = {};
};
struct SliceRow {
    char id[9] = {};
    char name[9] = {};
    int32_t number = 0;
};
std::vector<RibbonTypeRow>& VTRibbonTypeTable();
std::vector<FilmTypeRow>& VTFilmTypeTable();
std::vector<SliceRow>& VTSliceTable();
void ClearRibbonTypeTables();
std::string GetRibbonNameByType(int32_t id);
std::string GetFilmDescByType(int32_t id);
bool FunCheckSlice(const std::string& slice);
// Known series names of the configuration, in first-seen order.
std::vector<std::string> VTGetConfiguredSeries();

}  // namespace vtpq5x
