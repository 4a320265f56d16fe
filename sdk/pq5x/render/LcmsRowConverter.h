// Rows of three-byte pixels (a transform from three bytes to three bytes)
// converted in place, each colour once while it repeats: a card face holds
// few colours over many pixels. The bytes are the transform's own. Rows
// where most colours are new go through the transform whole. One object a
// thread; the transform itself may be shared. Header only: the canvas engine
// of the packet-printer libraries uses it too.
#pragma once

#include <lcms2.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace vtpq5x {

class LcmsRowConverter {
public:
    explicit LcmsRowConverter(void* transform)
        : m_t(static_cast<cmsHTRANSFORM>(transform)), m_key(size_t{1} << kBits, kEmpty), m_value(size_t{1} << kBits) {}

    void Row(uint8_t* bgr, uint32_t pixels) {
        if (m_skip > 0) {
            --m_skip;
            cmsDoTransform(m_t, bgr, bgr, pixels);
            return;
        }
        m_miss.clear();
        for (uint32_t x = 0; x < pixels; ++x) {
            uint8_t* p = bgr + 3 * static_cast<size_t>(x);
            const uint32_t c = Colour(p);
            const uint32_t h = Slot(c);
            if (m_key[h] != c) {
                m_miss.push_back(x);
                continue;
            }
            const uint32_t v = m_value[h];
            p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8), p[2] = static_cast<uint8_t>(v >> 16);
        }
        if (m_miss.empty()) return;
        // The colours not held, in one call.
        const size_t n = m_miss.size();
        m_in.resize(3 * n);
        m_out.resize(3 * n);
        for (size_t i = 0; i < n; ++i) std::memcpy(&m_in[3 * i], bgr + 3 * static_cast<size_t>(m_miss[i]), 3);
        cmsDoTransform(m_t, m_in.data(), m_out.data(), static_cast<cmsUInt32Number>(n));
        size_t distinct = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint32_t c = Colour(&m_in[3 * i]);
            const uint32_t h = Slot(c);
            distinct += m_key[h] != c;
            m_key[h] = c;
            m_value[h] = Colour(&m_out[3 * i]);
            std::memcpy(bgr + 3 * static_cast<size_t>(m_miss[i]), &m_out[3 * i], 3);
        }
        // Mostly new colours (a photograph's noise): the memory only costs.
        if (2 * distinct > pixels) m_skip = 7;
    }

private:
    static constexpr int kBits = 14;
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;  // no colour: they have 24 bits
    static uint32_t Colour(const uint8_t* p) {
        return p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16);
    }
    static uint32_t Slot(uint32_t c) { return (c * 0x9E3779B1u) >> (32 - kBits); }

    cmsHTRANSFORM m_t;
    std::vector<uint32_t> m_key, m_value;
    std::vector<uint32_t> m_miss;
    std::vector<uint8_t> m_in, m_out;
    int m_skip = 0;  // rows left to convert whole before the held colours are tried again
};

}  // namespace vtpq5x
