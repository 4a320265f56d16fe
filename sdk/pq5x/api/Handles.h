// Objects behind the handles of the C API and the registry of live handles.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/VTMutex.h"

namespace vtpq5x {

// A connected printer.
class CDevContext {
public:
    virtual ~CDevContext() = default;
    std::string m_sPrinterName;
    std::string m_sPrinterSeries;
};

// N text slots, each starting empty.
template <size_t N>
class CTextRecord {
public:
    virtual ~CTextRecord() = default;
    std::array<std::string, N> m_text;
};
// N one-time slots, each unset until a setter gives it a value for the next
// element only.
template <size_t N>
class COnceRecord {
public:
    virtual ~COnceRecord() = default;
    std::array<std::unique_ptr<std::string>, N> m_text;
    void Set(size_t slot, const std::string& value) {
        if (!m_text[slot]) m_text[slot] = std::make_unique<std::string>();
        *m_text[slot] = value;
    }
    // The one-time value when set (consumed), else the default.
    std::string Take(size_t slot, const std::string& fallback) {
        if (!m_text[slot]) return fallback;
        std::string v = std::move(*m_text[slot]);
        m_text[slot].reset();
        return v;
    }
};

class CDrawComm : public CTextRecord<8> {};
class CDrawRgn : public CTextRecord<8> {};
class CCanvasAlgorithm : public CTextRecord<10> {};
class CPrintSettings : public CTextRecord<5> {};
class CDrawText : public CTextRecord<24> {};
class CDrawBarCode : public CTextRecord<13> {};
class CDrawQRCode : public CTextRecord<12> {};
class CDrawImage : public CTextRecord<14> {};
class CDrawTextTemp : public COnceRecord<24> {};
class CDrawBarCodeTemp : public COnceRecord<13> {};
class CDrawQRCodeTemp : public COnceRecord<12> {};
class CDrawImageTemp : public COnceRecord<14> {};

// The settings and elements of one card face until it is printed.
class CCardFaceContext {
public:
    virtual ~CCardFaceContext() = default;
    CDrawComm m_comm;
    CDrawRgn m_rgn;
    CCanvasAlgorithm m_algorithm;
    CPrintSettings m_printSettings;
    CDrawText m_text;
    CDrawBarCode m_barCode;
    CDrawQRCode m_qrCode;
    CDrawImage m_image;
    CDrawTextTemp m_textTemp;
    CDrawBarCodeTemp m_barCodeTemp;
    CDrawQRCodeTemp m_qrCodeTemp;
    CDrawImageTemp m_imageTemp;
    std::vector<std::string> m_vecSliceText;
    std::vector<std::string> m_vecElementText;
    std::vector<std::string> m_vecRgnText;
    std::vector<std::string> m_vecReserved1;
    std::vector<std::string> m_vecReserved2;
    std::vector<std::pair<std::string, std::string>> m_vecSlice;  // (slice, PrnDirRes)
    int32_t m_nPrintMode = 0;
    // Held by each call that reads or changes the face: calls on one face
    // from several threads take turns.
    std::recursive_mutex m_use;
};

enum class VTHandleKind { Device, CardFace };

// The set of live handles, with the kind each was registered as. The
// registry owns each object; a call using one holds a lease, so a handle
// closed by another thread meanwhile stays valid until its last user returns.
class CDevContextRegistry {
public:
    ~CDevContextRegistry() { ReleaseAll(); }
    // 0 when added (the registry then owns the object; nothing for a null
    // handle), 1 when already registered.
    int32_t Add(uintptr_t handle, VTHandleKind kind);
    // The handle when registered with that kind, else 0.
    uintptr_t Find(uintptr_t handle, VTHandleKind kind);
    // The object when registered with that kind, kept alive by the result.
    std::shared_ptr<void> Lease(uintptr_t handle, VTHandleKind kind);
    // 0, or 113 when the handle is not registered; the object goes with its
    // last lease.
    int32_t Remove(uintptr_t handle);
    // Forgets every handle; their objects go with their last leases.
    void ReleaseAll();

private:
    struct Entry {
        VTHandleKind kind;
        std::shared_ptr<void> object;
    };
    VTMutex m_lock;
    std::map<uintptr_t, Entry> m_handles;
};

class CCommonPara {
public:
    virtual ~CCommonPara() = default;
    CDevContextRegistry m_registry;
};
// Never destroyed: a host thread may still call in while the process exits
// without the clear export.
CCommonPara& VTCommonPara();

// Card-face slice list: the first registration of a name wins.
void AddSliceToCardFace(CCardFaceContext* context, const std::string& slice, const std::string& prnDirRes);
void MakeSlicePrnDirResJsons(CCardFaceContext* context);
std::string MakeYMCSliceParamJson(CCardFaceContext* context);

}  // namespace vtpq5x
