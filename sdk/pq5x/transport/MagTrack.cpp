// Reading and writing the tracks of a card's magnetic stripe through the
// printer's encoder.
#define VT_LOG_SOURCE "ToolFunction"
#include <cstring>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

constexpr uint32_t kTrackLimits[3] = {76, 37, 104};

VTRESULT MoveToEncoder(CThreadParam* thread) {
    MoveCardParam move;
    move.DestPos = 5;
    move.SyncType = 1;
    move.Timeout = 30000;
    std::string s, r;
    const VTRESULT rc = FunMoveCard(thread, &move, &s, &r);
    if (rc != 0)
        VT_LOG_ERROR_CODE(VTFormatString("Failed to move card to pre-brush mag card! Send data: %s, Recv data: %s",
                                         s.c_str(), r.c_str())
                              .c_str(),
                          rc);
    return rc;
}

}  // namespace

VTRESULT FuncMagReadTracksData(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* track1,
                               uint32_t* len1, uint8_t* track2, uint32_t* len2, uint8_t* track3, uint32_t* len3,
                               const uint8_t* retryCount) {
    uint8_t* buffers[3] = {track1, track2, track3};
    uint32_t* lengths[3] = {len1, len2, len3};
    uint8_t mask = 0;
    for (int i = 0; i < 3; ++i)
        if (buffers[i]) mask |= static_cast<uint8_t>(1u << i);
    if (!mask) {
        const bool none = !len1 && !len2 && !len3;
        VT_LOG_ERROR_CODE(none ? "All track buffers and lengths are null" : "All track buffers are null",
                          VTMakeResult(100));
        return VTMakeResult(100);
    }
    int32_t retries = retryCount ? *retryCount : thread ? thread->m_magReadRetries : 0;
    VTRESULT result = 0;
    VTMagTrackRecord record{};
    for (int32_t attempt = 0;; ++attempt) {
        VTRESULT rc = MoveToEncoder(thread);
        if (rc != 0) return rc;
        std::memset(&record, 0, sizeof record);
        uint32_t error = 0;
        rc = HookedMAGCardRead(reader, mask, &record, &error, timeout);
        if (rc == 0) {
            result = 0;
            break;
        }
        VT_LOG_ERROR_CODE("Failed to call 'VTMAGCardRead' function", rc);
        if (retries > 0) {
            VT_LOG_INFO(" ********** Start to [%d] th retry read magnetic ********** ", attempt);
            --retries;
            continue;
        }
        if (attempt > 0) {
            result = VTMakeResult(10805);
            VT_LOG_ERROR_CODE("Failed to call magnetic stripe card reading", result);
        } else {
            result = rc;
        }
        break;
    }
    bool anyRead = false;
    for (int i = 0; i < 3; ++i) {
        if (!(mask >> i & 1)) continue;
        if (lengths[i] && record.length[i] > 0 && *lengths[i] > 0) {
            const uint32_t n = std::min<uint32_t>(*lengths[i], std::min<uint32_t>(record.length[i], 128));
            std::memcpy(buffers[i], record.data[i], n);
            *lengths[i] = n;
            VT_LOG_INFO("Track%dData: %s", i + 1, VTMaskSecret(buffers[i], n).c_str());
        }
        // The record is zeroed before each call, so after a failed call a
        // status of 0 alone may be a track the encoder never reached: such a
        // track counts as read only when data came back with it.
        if (record.status[i] == 0 && (result == 0 || record.length[i] > 0)) anyRead = true;
    }
    if (anyRead) {
        VT_LOG_INFO("A certain magnetic stripe card track has data");
        return 0;
    }
    return result;
}

VTRESULT FuncMagWriteTracksData(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, const char* track1,
                                uint32_t len1, const char* track2, uint32_t len2, const char* track3,
                                uint32_t len3) {
    const char* texts[3] = {track1, track2, track3};
    const uint32_t sizes[3] = {len1, len2, len3};
    if (!track1 && !track2 && !track3 && !len1 && !len2 && !len3) {
        VT_LOG_ERROR_CODE("No track data to write", VTMakeResult(100));
        return 0;
    }
    uint32_t n[3] = {0, 0, 0};
    uint8_t mask = 0;
    for (int i = 0; i < 3; ++i) {
        if (!texts[i]) continue;
        // Never past one byte beyond the track's limit.
        n[i] = static_cast<uint32_t>(strnlen(texts[i], kTrackLimits[i] + 1));
        if (n[i] > kTrackLimits[i]) {
            VT_LOG_ERROR_CODE(VTFormatString("Track %d data is longer than %u bytes", i + 1, kTrackLimits[i]).c_str(),
                              VTMakeResult(103));
            return VTMakeResult(103);
        }
        if (n[i] > sizes[i]) {
            VT_LOG_ERROR_CODE(VTFormatString("Track %d data is longer than its buffer [%u]", i + 1, sizes[i]).c_str(),
                              VTMakeResult(105));
            return VTMakeResult(105);
        }
        mask |= static_cast<uint8_t>(1u << i);
    }
    const int32_t allowed = thread ? thread->m_magWriteRetries : 0;
    int32_t retries = allowed;
    VTRESULT result = 0;
    for (int32_t attempt = 0;; ++attempt) {
        VTRESULT rc = MoveToEncoder(thread);
        if (rc != 0) return rc;
        if (thread && thread->m_magMode == 0) {
            rc = HookedMagCardSettings(reader, 0, timeout);
            if (rc != 0) VT_LOG_ERROR_CODE("Failed to call 'VTMagCardSettings' function", rc);
        }
        VTMagTrackRecord record{};
        for (int i = 0; i < 3; ++i) {
            if (!(mask >> i & 1)) continue;
            std::memcpy(record.data[i], texts[i], n[i]);
            record.length[i] = static_cast<uint16_t>(n[i]);
        }
        uint32_t error = 0;
        rc = HookedMAGCardWrite(reader, mask, &record, &error, timeout);
        if (rc != 0) {
            VT_LOG_ERROR_CODE("Failed to call 'VTMAGCardWrite' function", rc);
            return rc;
        }
        uint8_t back[3][128] = {};
        uint32_t backLen[3] = {127, 127, 127};
        const uint8_t noRetry = 0;
        rc = FuncMagReadTracksData(thread, reader, 3, texts[0] ? back[0] : nullptr, &backLen[0],
                                   texts[1] ? back[1] : nullptr, &backLen[1], texts[2] ? back[2] : nullptr,
                                   &backLen[2], &noRetry);
        if (rc != 0)
            VT_LOG_ERROR("Failed to read magnteic after write magnteic, RtnCode: %lld, Track 1 data: %s, Track 2 data: "
                         "%s, Track 3 data: %s",
                         static_cast<long long>(rc), VTMaskSecret(back[0], strnlen(reinterpret_cast<char*>(back[0]), 127)).c_str(),
                         VTMaskSecret(back[1], strnlen(reinterpret_cast<char*>(back[1]), 127)).c_str(),
                         VTMaskSecret(back[2], strnlen(reinterpret_cast<char*>(back[2]), 127)).c_str());
        result = 0;
        for (int i = 0; i < 3; ++i) {
            if (!(mask >> i & 1)) continue;
            // Compared up to the written text's end, never beyond it: a
            // read-back longer than the text cannot match it, and with
            // nothing read back only an empty text verifies.
            const uint32_t got = backLen[i];
            const bool verified = got <= n[i] ? std::memcmp(texts[i], back[i], got) == 0 && (got > 0 || n[i] == 0)
                                              : (got == 127 && n[i] == 0);
            if (verified) {
                VT_LOG_INFO("Successfully verified track %d", i + 1);
                mask &= static_cast<uint8_t>(~(1u << i));
            } else {
                VT_LOG_ERROR("Failed to verify track %d, WriteTrack%dData: %s, ReadTrack%dData: %s", i + 1, i + 1,
                             VTMaskSecret(texts[i], n[i]).c_str(), i + 1,
                             VTMaskSecret(back[i], got > 127 ? 127 : got).c_str());
                result = VTMakeResult(10804);
            }
        }
        if (result != 0 && retries > 0) {
            VT_LOG_INFO(" ********** Start to [%d] th retry write magnetic ********** ", attempt);
            --retries;
            continue;
        }
        if (result != 0 && attempt == allowed) result = VTMakeResult(10806);
        return result;
    }
}

}  // namespace vtpq5x
