// Shared set-up of the draw-context tests: a private temporary root, canvas
// access and pixel reads counted from the top.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/VTPrtDraw.h"
#include "render/VTPrtDrawImpl.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace rtest {

using namespace vtpq5x;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

inline CanvasContext* C(void* h) { return static_cast<CanvasContext*>(h); }

inline Rgb Pix(const cximage::CxImage& img, int x, int yTop) {
    const uint8_t* p = img.GetBits(img.GetHeight() - 1 - yTop) + 3 * x;
    return Rgb{p[2], p[1], p[0]};
}
inline Rgb Pix(void* h, int x, int yTop) { return Pix(*C(h)->m_pCanvas, x, yTop); }
inline void Put(cximage::CxImage& img, int x, int yTop, Rgb c) {
    uint8_t* p = img.GetBits(img.GetHeight() - 1 - yTop) + 3 * x;
    p[0] = static_cast<uint8_t>(c.b);
    p[1] = static_cast<uint8_t>(c.g);
    p[2] = static_cast<uint8_t>(c.r);
}

const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
inline std::string Fixture(const char* name) {
    const char* d = std::getenv("CXIMAGE_TEST_DATA");
    return std::string(d ? d : ".") + "/" + name;
}
inline std::string RenderFixture(const char* name) {
    const char* d = std::getenv("RENDER_TEST_DATA");
    return std::string(d ? d : ".") + "/" + name;
}

// A fresh private preview directory per test program.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pq5x-render-XXXXXX";
        const char* d = mkdtemp(tmpl);
        ASSERT_NE(d, nullptr);
        m_dir = d;
        DrawContext::SetPreViewPath((m_dir + "/").c_str());
    }
    void TearDown() override {
        for (void* h : m_canvases) m_draw.ClearCanvas(h);
        std::string cmd = "rm -rf '" + m_dir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
    }
    void* Canvas(int w, int h, int xs = 1, int ys = 1, int xo = 0, int yo = 0, int dpi = 300) {
        void* c = m_draw.CreateCanvas(w, h, xs, ys, dpi, xo, yo, 0, 0);
        m_canvases.push_back(c);
        return c;
    }
    // Commits an empty canvas, then lets the test paint the committed image.
    void* Committed(int w, int h) {
        void* c = Canvas(w, h);
        EXPECT_EQ(m_draw.CommitCanvas(c), 0u);
        return c;
    }
    void Forget(void* h) {
        for (auto& c : m_canvases)
            if (c == h) c = nullptr;
    }
    DrawContext m_draw;
    std::vector<void*> m_canvases;
    std::string m_dir;
};

inline int RunTool(const std::string& cmd) { return std::system(cmd.c_str()); }
inline std::string Capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

}  // namespace rtest
