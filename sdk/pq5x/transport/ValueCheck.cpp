// Checks of request values: presence, the numbered value rules, and an
// element box against the card.
#define VT_LOG_SOURCE "ToolFunction"
#include <cmath>
#include <cstdlib>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

// Judges request values that arrive as text and reports a refusal as true, so callers stop on
// true. A presence check comes first in spirit: the range check lets empty text through and leaves
// that case to it. The range check finds a numbered row in a constant table and reads the text the
// way that row says. The box check converts four texts to numbers and holds them against the card
// size known for the thread. A refusal leaves a detail message and a warning in the log.
enum class Read { Text, Int, UInt, Double, Float, IntAsUInt, Rgb, Decorate };

// One value rule: a reading and what it accepts (inclusive bounds, or a
// list of accepted texts for the text rules).
struct Rule {
    // Ids have gaps, such as 8, 10 to 16, 33, 42 and 45. An id without a row leaves just the
    // number test in IsValueOutOfRange.
    int32_t id;
    // Decides how Accepts parses the text and which of the fields below it looks at.
    Read read;
    double lo;
    double hi;
    // Under IntAsUInt it matters only whether this is null: the numbers accepted for rule 52 are
    // written out in Accepts, so both places change together.
    const char* texts;  // "|"-separated, for Read::Text
};

// A large finite number rather than infinity, so rule 23 still refuses a reading of 1e301.
constexpr double kInf = 1e300;

// FindRule takes the first row with a matching id, so ids must stay unique while row order is
// free. A new row that accepts words also needs its id in the textRule test of IsValueOutOfRange,
// or its words are refused as non-numbers.
const Rule kRules[] = {
    {0, Read::Text, 0, 0, "0|1"},
    {1, Read::Int, 0, 50, nullptr},
    {2, Read::Int, 152, 212, nullptr},
    {3, Read::Float, 0, 5, nullptr},
    {4, Read::Int, 0, 5, nullptr},
    {5, Read::Text, 0, 0, "0|1|2"},
    {6, Read::Text, 0, 0, "0|1|2|3|4|5|6|7"},
    {7, Read::Text, 0, 0, "0|1|2|3"},
    {9, Read::Int, 0, 120, nullptr},
    {17, Read::Text, 0, 0, "portrait|landscape"},
    {18, Read::Double, -360, 360, nullptr},
    {19, Read::Text, 0, 0, "String|Char"},
    {20, Read::Text, 0, 0, "0|1|2|3"},
    {21, Read::Text, 0, 0, "8|20|25|34|37|55|72"},
    {22, Read::Text, 0, 0, "1|2|3|4"},
    {23, Read::Double, 1.0, kInf, nullptr},
    {24, Read::Text, 0, 0, "0|1|2|3"},
    {25, Read::Int, 0, 20, nullptr},
    {26, Read::Int, -100, 100, nullptr},
    {27, Read::Int, -255, 255, nullptr},
    {28, Read::Int, -100, 100, nullptr},
    {29, Read::Int, 0, 5, nullptr},
    {30, Read::UInt, 0, 100, nullptr},
    {31, Read::UInt, 0, 100, nullptr},
    {32, Read::UInt, 0, 15, nullptr},
    {34, Read::IntAsUInt, 0, 32767, nullptr},
    {35, Read::UInt, 0, 2, nullptr},
    {36, Read::UInt, 0, 255, nullptr},
    {37, Read::UInt, 0, 1, nullptr},
    {38, Read::UInt, 0, 3, nullptr},
    {39, Read::Int, -64, 64, nullptr},
    {40, Read::Int, -32, 32, nullptr},
    {41, Read::Int, 0, 60, nullptr},
    {43, Read::Int, 0, 100, nullptr},
    {44, Read::Text, 0, 0, "0|1|2"},
    {46, Read::Int, 1, 12, nullptr},
    {47, Read::Rgb, 0, 255, nullptr},
    {48, Read::Decorate, 0, 1, nullptr},
    {49, Read::Int, 0, 255, nullptr},
    {50, Read::Text, 0, 0, "CreateMask|CopyBlackOnly|CutBlackOnly"},
    {51, Read::Text, 0, 0, "0|180"},
    {52, Read::IntAsUInt, 0, 4, "0|1|4"},
    {53, Read::Int, 0, 5, nullptr},
    {54, Read::Text, 0, 0, "Front|Back"},
    {55, Read::Int, 1, 5, nullptr},
    {56, Read::Double, -20.0, 20.0, nullptr},
    {57, Read::Int, 5, 120, nullptr},
    {58, Read::Int, 10, 25, nullptr},
    {59, Read::Int, 25, 50, nullptr},
    {60, Read::Int, 0, 100, nullptr},
    {61, Read::Int, 0, 5, nullptr},
    {62, Read::Int, 0, 5, nullptr},
    {63, Read::Double, 0.00001, 5.00001, nullptr},
    {64, Read::Double, -50, 50, nullptr},
    {65, Read::Double, -10, 10, nullptr},
};

// The pointer refers to the constant table and stays valid for the whole run; null means no such
// rule.
const Rule* FindRule(int32_t id) {
    for (const Rule& r : kRules)
        if (r.id == id) return &r;
    return nullptr;
}

// The match is exact and case-sensitive: under rule 17 "portrait" passes and "Portrait" does not;
// under rule 0 "01" is not "1".
bool InTexts(const char* texts, const std::string& value) {
    std::vector<std::string> list;
    VTSplitString(texts, "|", &list);
    for (const auto& t : list)
        if (t == value) return true;
    return false;
}

// True means accepted here, the opposite sense of the exported checks.
bool Accepts(const Rule& rule, const std::string& value) {
    switch (rule.read) {
        case Read::Text: return InTexts(rule.texts, value);
        case Read::Int: {
            const double v = VTStrToInt(value, 0);
            return v >= rule.lo && v <= rule.hi;
        }
        case Read::UInt: {
            // A value past 32 bits reads as the largest one, out of range
            // rather than wrapped into it ("4294967297" is not 1).
            const double v = VTStrToUInt(value);
            return v >= rule.lo && v <= rule.hi;
        }
        case Read::IntAsUInt: {
            // A negative reading is a large unsigned number: refused.
            const uint32_t v = static_cast<uint32_t>(VTStrToInt(value, 0));
            // Rule 52 has a hole in its range: 4 passes, while 2 and 3 do not.
            if (rule.texts) return v == 0 || v == 1 || v == 4;
            // For example "-1" becomes 4294967295, far above the 32767 of rule 34.
            return v <= static_cast<uint32_t>(rule.hi);
        }
        case Read::Double: {
            const double v = VTStrToDouble(value, 0.0);
            // Rule 56 is compared in hundredths against fixed limits, so editing the bounds in its
            // row changes nothing. A reading of 20.5 becomes 2050 and is refused.
            if (rule.id == 56) {
                const double c = v * 100;
                return c >= -2000 && c <= 2000;
            }
            return v >= rule.lo && v <= rule.hi;
        }
        case Read::Float: {
            // Narrowing to float comes before the comparison, so 5.0000001 rounds to 5 and passes
            // rule 3.
            const float v = static_cast<float>(VTStrToDouble(value, 0.0));
            return v >= rule.lo && v <= rule.hi;
        }
        case Read::Rgb: {
            std::vector<std::string> parts;
            VTSplitString(value, ",", &parts);
            // "255,0" has two parts and is refused before its numbers are read.
            if (parts.size() != 3) return false;
            for (const auto& p : parts) {
                const int32_t v = VTStrToInt(p, 0);
                if (v < 0 || v > 255) return false;
            }
            return true;
        }
        case Read::Decorate: {
            std::vector<std::string> parts;
            VTSplitString(value, ",", &parts);
            if (parts.empty()) return true;
            // A value of one part has no second part: it reads as the default.
            const int32_t a = parts[0].empty() ? 1 : VTStrToInt(parts[0], 0);
            const int32_t b = parts.size() < 2 || parts[1].empty() ? 0 : VTStrToInt(parts[1], 0);
            return (a == 0 || a == 1) && (b == 0 || b == 1);
        }
    }
    return true;
}

void Refuse(const std::string& message) {
    VTSetDetailMsg(message.c_str());
    // The message goes in as an argument, not as the format, because it quotes request text that
    // may hold percent signs.
    VT_LOG_WARN("%s", message.c_str());
}

// Empty text becomes -999, which is below the lower limit of all four box values, so a missing one
// is refused.
double ReadBox(const std::string& text) { return text.empty() ? -999.0 : std::strtod(text.c_str(), nullptr); }

}  // namespace

bool IsCheckStrErrorAndFieldLog(const std::string& value, const std::string& key, int32_t flags) {
    // The marker text counts as absent, exactly like an empty value.
    if (value.empty() || value == "$NotItem$") {
        const std::string m = VTFormatString("The [%s] josn field is Empty.", key.c_str());
        VTSetThreadDetailMsg(VTGetThreadId(), m.c_str());
        VT_LOG_WARN("%s", m.c_str());
        return true;
    }
    // Bit 0 alone asks for the number test: flags 3 requests it, flags 2 does not.
    if ((flags & 1) && !VTIsNumberStr(value)) {
        Refuse(VTFormatString("The key[%s]:value[%s] json field is not a number.", key.c_str(), value.c_str()));
        return true;
    }
    return false;
}

bool IsValueOutOfRange(int32_t rule, const std::string& value, const std::string& key) {
    if (value.empty()) return false;
    const Rule* r = FindRule(rule);
    // Only the rules of words and lists take texts that are not numbers.
    const bool textRule = rule == 17 || rule == 19 || rule == 47 || rule == 48 || rule == 50 || rule == 54;
    // Runs before Accepts so that "abc" under rule 1 is reported as no number instead of being
    // parsed.
    if (!textRule && !VTIsNumberStr(value)) {
        Refuse(VTFormatString("The key[%s]:value[%s] json field is not a number.", key.c_str(), value.c_str()));
        return true;
    }
    if (r && !Accepts(*r, value)) {
        Refuse(VTFormatString("The key[%s]:value[%s] out of range.", key.c_str(), value.c_str()));
        return true;
    }
    return false;
}

bool IsXYWHOutOfRange(CThreadParam* thread, int32_t swap, const std::string& x, const std::string& y,
                      const std::string& w, const std::string& h) {
    const double dx = ReadBox(x), dy = ReadBox(y), dw = ReadBox(w), dh = ReadBox(h);
    int32_t dpi = 0, wd = 0, hd = 0;
    double cw = 85.6, ch = 53.98;
    GetCardEditInfo(thread, &dpi, &wd, &hd, &cw, &ch);
    // Exchanges width and height before the limits are worked out, so the card is measured in the
    // same orientation as the box.
    if (swap == 1) std::swap(cw, ch);
    // A value that is no number ("nan", "inf") lies outside every bound.
    const bool finite = std::isfinite(dx) && std::isfinite(dy) && std::isfinite(dw) && std::isfinite(dh);
    // The finite test is needed since comparisons with NaN are false and would let it pass. With a
    // card width of 85.6, a box width of 89 exceeds it by 3.4 and passes this limit, while 90
    // exceeds it by 4.4 and is refused.
    const bool refused = !finite || dx < -2 || dy < -2 || dw < 0 || dh < 0 || dw - cw > 4 || dh - ch > 4 ||
                         std::fabs(dw - dx) > cw + 4 || std::fabs(dh - dy) > ch + 4;
    if (!refused) return false;
    Refuse(VTFormatString("The parameter out of range. x:%.2f y:%.2f dw(%.2f):%.2f dh(%.2f):%.2f.", dx, dy, cw, dw,
                          ch, dh));
    return true;
}

}  // namespace vtpq5x
