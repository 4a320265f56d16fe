// Printer status, information and maintenance commands of libVTPQ5x.
//
// Each handler serves one JSON command: connection check, printer command,
// named answer fields, reply. The JSON layer above owns the request and the
// reply document; it hands them down through CHandlerIo, so that this layer
// needs nothing of its headers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class CThreadParam;

class CHandlerIo {
public:
    virtual ~CHandlerIo() = default;
    // A request value by path ("Cmd", "Params|Key"); empty or "$NotItem$" when absent.
    virtual std::string Value(const std::string& path) const = 0;
    // The same with the value's JSON type (-1 none, 0 false, 1 true, 2 null,
    // 3 number, 4 string, 5 array, 6 object).
    virtual std::string Value(const std::string& path, int32_t* type) const = 0;
    // The connection check of every handler (Mode check with checkMode 1). On
    // failure it has written a reply of its own.
    virtual VTRESULT CommFieldCheck(int32_t checkMode, std::string& reply, CThreadParam** thread) = 0;
    // Starts a new reply: Cmd, RsltMsg, a pending detail message, and the
    // marks of exchanged frames when the hex texts are non-empty.
    virtual void BuildReply(const std::string& cmd, const std::string& result, const std::string& hexSrc,
                            const std::string& hexRev) = 0;
    // Adds a string value to the reply.
    virtual void Set(const std::string& path, const std::string& value) = 0;
    virtual std::string Text() = 0;

    // A request of its own, parsed from text, for a handler called in process.
    virtual std::unique_ptr<CHandlerIo> Nested(const std::string& requestText) = 0;
    // Changes this request (a nested one's, as a group hands it on): a string
    // value, or with `list` an item appended (an object text as an object).
    virtual void SetRequestValue(const std::string& path, const std::string& value, bool list = false) = 0;
    // A value of a reply text by path; empty when the text or the key is absent.
    virtual std::string ReplyValue(const std::string& replyText, const std::string& path) const = 0;
    // A reply text with its "Cmd" replaced.
    virtual std::string Recast(const std::string& replyText, const std::string& cmd) const = 0;
    // The items of a request array as object texts: one object counts as
    // one item, anything else as none.
    virtual std::vector<std::string> Items(const std::string& path) const = 0;
    // Appends an object text to the reply array at path.
    virtual void Append(const std::string& path, const std::string& objectText) = 0;
    // Names of the configuration's ribbon and film types ("" for an unknown
    // type); the film's in the caller's language.
    virtual std::string RibbonName(int32_t type) const = 0;
    virtual std::string FilmDesc(int32_t type) const = 0;
};

using StatusHandler = VTRESULT (*)(CHandlerIo& io, std::string& reply);

// The handlers of the information group, in dispatch order.
VTRESULT GetPrtStatus(CHandlerIo& io, std::string& reply);
VTRESULT GetCardStatus(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtInfo1(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtInfo2(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtInfo3(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtInfo4(CHandlerIo& io, std::string& reply);
VTRESULT GetSN(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtModelID(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtUCL(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtVersionInfo(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtDeviceInfo(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtSensorStatus(CHandlerIo& io, std::string& reply);
// Reached only by the composite queries.
VTRESULT GetPrtPerformanceInfo(CHandlerIo& io, std::string& reply);
// The printer's service-mode password into `password` (unchanged on failure);
// no reply.
VTRESULT GetPrtServiceModePassword(CThreadParam* thread, std::string& password);

// The maintenance commands of the connection group.
VTRESULT ResetPrt(CHandlerIo& io, std::string& reply);
VTRESULT ClearPrtCache(CHandlerIo& io, std::string& reply);
VTRESULT PrintTestCard(CHandlerIo& io, std::string& reply);
VTRESULT PrintSelfCheckCard(CHandlerIo& io, std::string& reply);
VTRESULT FWUpdate(CHandlerIo& io, std::string& reply);

// The settings group.
VTRESULT RWRbnAndFilmSettings(CHandlerIo& io, std::string& reply);
VTRESULT RWCardSettings(CHandlerIo& io, std::string& reply);
VTRESULT RWPrtNetworkSettings1(CHandlerIo& io, std::string& reply);
VTRESULT RWPrtNetworkSettings2(CHandlerIo& io, std::string& reply);
VTRESULT RWPrtSettings1(CHandlerIo& io, std::string& reply);
VTRESULT RWPrtSettings2(CHandlerIo& io, std::string& reply);
VTRESULT RWHoldCardSettings(CHandlerIo& io, std::string& reply);
VTRESULT RWHeaterSettings(CHandlerIo& io, std::string& reply);
VTRESULT RWColorBalanceSettings1(CHandlerIo& io, std::string& reply);
VTRESULT RWColorBalanceSettings2(CHandlerIo& io, std::string& reply);
VTRESULT RWColorBalanceSettings(CHandlerIo& io, std::string& reply);
VTRESULT RWMaintenanceSettings1(CHandlerIo& io, std::string& reply);
VTRESULT RWMaintenanceSettings3(CHandlerIo& io, std::string& reply);
VTRESULT RWMaintenanceSettings4(CHandlerIo& io, std::string& reply);
VTRESULT RWMaintenanceSettings5(CHandlerIo& io, std::string& reply);
VTRESULT RWMaintenanceSettings6(CHandlerIo& io, std::string& reply);
VTRESULT PrtCommonCmdParseAndSetting(CHandlerIo& io, std::string& reply);
// The basic settings groups: the VQ4100's own group command, or composed of
// the single setting handlers above.
VTRESULT BasicSettings_Func(CHandlerIo& io, std::string& reply);
VTRESULT BasicSettings_Card(CHandlerIo& io, std::string& reply);
VTRESULT BasicSettings_RibbonAndFilm(CHandlerIo& io, std::string& reply);
VTRESULT BasicSettings_Image(CHandlerIo& io, std::string& reply);
VTRESULT BasicSettings_Interface(CHandlerIo& io, std::string& reply);
// Composite queries of the information group.
VTRESULT GetPrtOptionInfo(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtRbnAndFilmInfo(CHandlerIo& io, std::string& reply);
VTRESULT GetCountInfo(CHandlerIo& io, std::string& reply);
VTRESULT GetPrtHeadInfo(CHandlerIo& io, std::string& reply);

// The handler of a JSON command of the group (0 connection, 1 information,
// 2 settings), or none.
StatusHandler FindStatusHandler(int32_t group, const std::string& cmd);

}  // namespace vtpq5x
