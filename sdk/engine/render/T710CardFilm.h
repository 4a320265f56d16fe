// The card library's ribbon objects: the design of the retransfer ribbon
// objects (T710Film.h) printing straight onto the card at 300 dpi. No
// transfer, region commands always sent, step bits telling which planes of
// each side went out, a second overlay panel from the watermark, no waits
// and no resumed writes. The card library installs its exchange.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CxImage.h"
#include "render/T710CardJobParam.h"
#include "render/T710FilmParts.h"
#include "render/T710PanelPlanes.h"

namespace t710 {
namespace VTDRAW {
namespace card {

// One command or plane and its reply; the card library's port call, which
// also reports the bytes written (on failure too).
using CardExchangeFn = int (*)(const void* in, int inLen, void* out, int outCap, int* outLen, int* written);
CardExchangeFn SetCardExchange(CardExchangeFn fn);

using Img = cximage::CxImage;

enum StepBit : uint32_t { kStepY = 0x01, kStepM = 0x02, kStepC = 0x04, kStepK = 0x08, kStepO = 0x10 };

class FilmFactory {
public:
    FilmFactory();
    virtual ~FilmFactory();
    FilmFactory(const FilmFactory&) = delete;
    FilmFactory& operator=(const FilmFactory&) = delete;

    virtual int procedure(Img* frontColour, Img* frontMask, Img* backColour, Img* backMask) = 0;
    virtual int procedureEx(Img*, Img*, Img*, Img*, bool) { return 0; }
    virtual int PrepareYmcHead();
    virtual int PrepareKHead();
    virtual int PrepareOHead();
    virtual int PrepareYmcRgnCmd();
    virtual int PrepareKRgnCmd();
    virtual int PrepareORgnCmd();
    virtual int FillYmcInsData(Img* colour);
    virtual int FillKInsData(Img* mask);
    virtual int FillOInsData();
    virtual int SendYmcData();
    virtual int SendKData();
    virtual int SendOData();
    virtual int SendO2Data();
    virtual bool IsImplemented() { return true; }
    virtual int BeginTransfer() { return 0; }
    virtual int BeginReversal();
    virtual int SetPrtProcStatus(uint32_t* front, uint32_t* back);
    virtual int SetPrtProcStatusEx(uint32_t* front, uint32_t* front2, uint32_t* back, uint32_t* back2);

    // For tests.
    const std::vector<uint8_t>& YellowHead() const { return m_yHead; }
    const std::vector<uint8_t>& BlackHead() const { return m_kHead; }
    const std::vector<uint8_t>& OverlayHead() const { return m_oHead; }
    uint8_t SideByte() const { return m_side; }

protected:
    int SendRegion(const std::vector<uint8_t>& cmd);
    // Writes a headed plane; the step bit and the log line follow a success.
    int SendPlane(std::vector<uint8_t>& plane, uint32_t bit, bool second, const char* letter, bool dump);
    std::vector<uint8_t> MakeHead(const char* name, uint32_t count, int lines, uint8_t marker, int remainder) const;
    std::vector<uint8_t> MakeRegion(uint8_t cmd, int first, int second, int lines, int mode) const;

    std::vector<uint8_t> m_yHead, m_mHead, m_cHead, m_kHead, m_oHead;
    std::vector<uint8_t> m_ymcRgn, m_kRgn, m_oRgn;
    char m_kName[9] = "Black";
    char m_oName[9] = "OverCort";
    uint8_t m_colourTwoBlack = 0, m_blackTwoBlack = 0;
    uint8_t m_side = 0;
    uint32_t m_steps[4] = {0, 0, 0, 0};  // front, front second overlay, back, back second overlay
    PanelPlanes m_planes;
    std::unique_ptr<Img> m_frontWm, m_backWm;
};

class FilmNoImplement : public NoImplementFilm<FilmFactory> {};

class FilmK : public FilmFactory {
public:
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
};

class FilmYMCK : public FilmFactory {
public:
    int procedure(Img*, Img*, Img*, Img*) override { return 0; }
    virtual int printImage(Img* colour, Img* mask);

protected:
    FilmYMCK() = default;
};

class FilmYMCKO : public FilmYMCK {
public:
    FilmYMCKO() = default;
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int printImage(Img* colour, Img* mask) override;
    virtual int PrepareHeads(bool colour, bool black);
    virtual int PrepareRgnCmds(bool colour, bool black);
    virtual int PrepareHeads(bool colour, bool black, bool overlay);
    virtual int PrepareRgnCmds(bool colour, bool black, bool overlay);
};

class FilmHalfYMCKO : public FilmYMCKO {
public:
    FilmHalfYMCKO();
    ~FilmHalfYMCKO() override;

private:
    int32_t m_before[2][3] = {};  // per side: colour lines, region lines, first region value
    int32_t m_remainder[2] = {};
    bool m_applied = false;
};

class FilmYMCKOK : public FilmYMCKO {
public:
    FilmYMCKOK();
    ~FilmYMCKOK() override;
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    virtual int PrepareBlack2Head();

protected:
    int32_t m_option = 0;
};

class FilmYMCKOO : public FilmYMCKO {
public:
    int procedure(Img* fc, Img* fm, Img* bc, Img* bm) override;
    int procedureEx(Img* fc, Img* fm, Img* bc, Img* bm, bool back) override;
    int printImage(Img* colour, Img* mask) override;
    virtual int FillO1InsData();
    virtual int SendO1Data() { return SendO2Data(); }

private:
    int Side(int s, Img* colour, Img* mask);
};

// A new ribbon object for the ribbon type of the thread's job settings.
FilmFactory* FilmFactoryCreate();

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
