// Ribbon objects: one per print job, chosen by the ribbon type of the
// thread's job settings. They fill the panel planes of a committed card,
// put the 32-byte heads in front and send planes, transfers and reversals
// over the thread's connection.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CxImage.h"
#include "render/T710FilmParts.h"
#include "render/T710JobParam.h"
#include "render/T710PanelPlanes.h"

namespace t710 {
namespace VTDRAW {

// One exchange as VTPortWriteAndRead does it; tests put a cut-short write in.
using PlaneExchangeFn = int (*)(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen);
// Null restores VTPortWriteAndRead; returns the previous one.
PlaneExchangeFn SetPlaneExchange(PlaneExchangeFn fn);

using Img = cximage::CxImage;

class FilmFactory {
public:
    FilmFactory();
    virtual ~FilmFactory();
    FilmFactory(const FilmFactory&) = delete;
    FilmFactory& operator=(const FilmFactory&) = delete;

    virtual int procedure(Img* frontColour, Img* frontMask, Img* backColour, Img* backMask) = 0;
    virtual int procedureXXX(Img*, Img*) { return 0; }
    virtual int procedureSingle(Img*, Img*, bool) { return 0; }
    virtual int procedureXXXSingle(Img*, Img*, bool) { return 0; }

    int PrepareYmcHead();
    int PrepareKHead();
    int PrepareOHead();
    int PrepareXXXHead();
    int PrepareYmcRgnCmd();
    int PrepareKRgnCmd();
    int PrepareORgnCmd();
    int FillYmcInsData(Img* colour);
    int FillKInsData(Img* mask);
    int FillOInsData();
    int FillXXXInsData(Img* image, int fillValue);
    int SendYmcData();
    int SendKData();
    int SendOData();

    virtual bool IsImplemented() { return true; }
    int BeginTransfer();
    int BeginReversal();
    static int GetFilmType();
    virtual int ExeEmptyTransferPrintImgPre(int& done);
    virtual int ExeEmptyTransferPrintImgNext(int& done);
    virtual int ExeBackPrintImgKColor(Img* backMask, int& done);

    // For tests: the heads and names as they stand.
    const std::vector<uint8_t>& YellowHead() const { return m_yHead; }
    const std::vector<uint8_t>& BlackHead() const { return m_kHead; }
    const std::vector<uint8_t>& OverlayHead() const { return m_oHead; }
    const char* BlackName() const { return m_kName; }
    const char* OverlayName() const { return m_oName; }

protected:
    static void SetName(char (&dst)[9], const char* name);
    // The side's watermark, taken from the canvas engine for the colour image.
    void TakeWatermark(Img* colour, bool back);
    Img* SideWatermark();
    int Command16(uint8_t cmd, uint8_t sub, const char* scope);
    int SendPlane(std::vector<uint8_t>& plane, const std::vector<uint8_t>& head, char letter, const char* name);
    int SendRegionCommand(const std::vector<uint8_t>& cmd);
    std::vector<uint8_t> MakeHead(const char* name, int lines, int bytes, uint8_t marker, int remainder,
                                  bool counted) const;
    std::vector<uint8_t> MakeRegion(uint8_t cmd, const int32_t* values) const;

    std::unique_ptr<Img> m_frontWm, m_backWm;
    Img* m_xxxImage = nullptr;  // a special-panel image, the canvas engine's
    std::vector<uint8_t> m_yHead, m_mHead, m_cHead, m_kHead, m_oHead;
    char m_kName[9] = "Black";
    char m_oName[9] = "HeatSeal";
    std::vector<uint8_t> m_ymcRgn, m_kRgn, m_oRgn;
    uint8_t m_colourTwoBlack = 0, m_blackTwoBlack = 0;
    PanelPlanes m_planes;
    uint8_t m_regionsOff = 1;
    // A fill that refused its image (not an empty layer): the send reports
    // it instead of writing a plane that does not show the card.
    int m_ymcRefused = 0, m_kRefused = 0;
};

class FilmNoImplement : public NoImplementFilm<FilmFactory> {};

class FilmYMCK : public FilmFactory {
public:
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureSingle(Img* colour, Img* mask, bool back) override;
    virtual int printImage(Img* colour, Img* mask);
    virtual int PrepareHeads();
    virtual int PrepareRgnCmds();
};

class FilmHalfYMCK : public FilmYMCK {
public:
    FilmHalfYMCK();
    ~FilmHalfYMCK() override;
};

class FilmYMCKK : public FilmYMCK {
public:
    FilmYMCKK();
    ~FilmYMCKK() override;
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureSingle(Img* colour, Img* mask, bool back) override;
    int ExeBackPrintImgKColor(Img* backMask, int& done) override;
    int PrepareBlack2Head();

protected:
    int32_t m_option = 0;
};

class FilmYMCKO : public FilmYMCK {
public:
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureSingle(Img* colour, Img* mask, bool back) override;
    int printImage(Img* colour, Img* mask) override;
    int PrepareHeads() override;
    int PrepareRgnCmds() override;

protected:
    FilmYMCKO() = default;
};

class FilmYMCKH : public FilmYMCKO {
public:
    FilmYMCKH();
    ~FilmYMCKH() override;
};

class FilmYMCKS : public FilmYMCKH {
public:
    FilmYMCKS();
    ~FilmYMCKS() override;
};

class FilmYMCKI : public FilmYMCKO {
public:
    FilmYMCKI();
    ~FilmYMCKI() override;
};

class FilmYMCS : public FilmFactory {
public:
    FilmYMCS();
    ~FilmYMCS() override;
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureSingle(Img* colour, Img* mask, bool back) override;
    int ExeEmptyTransferPrintImgPre(int& done) override;
    int ExeEmptyTransferPrintImgNext(int& done) override;
    int BeginEmptyTransfer();
    int BackToPrintPosition();
    int printImage(Img* colour);
    int FillSInsData();
    int SendSData() { return SendOData(); }

protected:
    int m_mode = -1;  // 0 empty transfer before the print, 1 after, -1 none
};

class FilmK : public FilmFactory {
public:
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureSingle(Img* colour, Img* mask, bool back) override;
};

class FilmW : public FilmK {
public:
    FilmW();
    ~FilmW() override;
};

// Panels in the order of the ribbon configuration's letter sequence.
class FilmYMCKXXX : public FilmYMCK {
public:
    ~FilmYMCKXXX() override;
    int procedureXXX(Img* colour, Img* mask) override;
    int procedureXXXSingle(Img* colour, Img* mask, bool back) override;
    int PrepareBlack2Head();
    int printXXXImage(Img* colour, Img* mask);

protected:
    int32_t m_option = 0;
    bool m_halfApplied = false;  // the half-panel changes are undone only when made
};

// A new ribbon object for the ribbon type of the thread's job settings.
FilmFactory* FilmFactoryCreate();

// Grows a region by 2 pixels on every side where the plane has room.
void GrowPrintRegion(PrintRegion& r);

}  // namespace VTDRAW
}  // namespace t710
