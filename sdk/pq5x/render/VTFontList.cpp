// Answers which font families fontconfig has installed and which file holds a family, with a table
// of aliases standing in for families that are missing. One exact-name query, FindInstalled,
// decides both whether an alias is listed and whether it is followed. Names are UTF-16 at the
// interface and UTF-8 inside, the form fontconfig takes. The alias table is loaded on first use
// and stays unchanged for the rest of the process.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include "render/VTFontList.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "render/VTPrtDrawImpl.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

VTMutex& VTFontListLock() {
    static VTMutex lock;
    return lock;
}
// Handed out by reference and empty at first; no function here takes VTFontListLock, so code
// sharing the vector has to do the locking itself.
std::vector<std::u16string>& VTFontNames() {
    static std::vector<std::u16string> names;
    return names;
}

namespace {

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    VTUnicodeToUtf8(s, out);
    return out;
}
std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    VTUtf8ToUnicode(s, out);
    return out;
}

// "Alias=Target" lines of VTFontAlias.txt beside the library; '#' comments.
const std::map<std::string, std::string>& Aliases() {
    static std::map<std::string, std::string> aliases;
    static std::once_flag once;
    // A missing file just leaves the table empty, and later edits to it are not seen until the
    // process restarts.
    std::call_once(once, [] {
        std::ifstream in(VTGetModuleDir() + "VTFontAlias.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            size_t eq = line.find('=');
            // Both sides must be non-empty, and the first '=' splits: "A=B=C" maps A to "B=C".
            // Spaces are kept, and emplace lets the first of two lines for one alias win.
            if (eq == std::string::npos || eq == 0 || eq + 1 >= line.size()) continue;
            aliases.emplace(line.substr(0, eq), line.substr(eq + 1));
        }
    });
    return aliases;
}

// Exact family match: fontconfig's own matching would substitute anything.
bool FindInstalled(const std::string& family, std::string* file, int* index) {
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_STYLE, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = os ? FcFontList(nullptr, pat, os) : nullptr;
    bool found = false;
    int bestScore = 1 << 30;
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* f = set->fonts[i];
            FcChar8* path = nullptr;
            int idx = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            if (FcPatternGetString(f, FC_FILE, 0, &path) != FcResultMatch) continue;
            FcPatternGetInteger(f, FC_INDEX, 0, &idx);
            FcPatternGetInteger(f, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(f, FC_SLANT, 0, &slant);
            // The regular upright face of the family.
            int score = std::abs(weight - FC_WEIGHT_REGULAR) + (slant != FC_SLANT_ROMAN ? 1000 : 0);
            // Lowest score wins, the first face on a tie. Bold upright scores 200 - 80 = 120 and
            // regular italic 1000, so the upright face is taken.
            if (score < bestScore) {
                bestScore = score;
                found = true;
                // The path belongs to the font set, so it is copied before the set is destroyed.
                if (file) *file = reinterpret_cast<const char*>(path);
                if (index) *index = idx;
            }
        }
        FcFontSetDestroy(set);
    }
    if (os) FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return found;
}

}  // namespace

std::vector<std::u16string> VTEnumerateFontFamilies() {
    std::vector<std::u16string> names;
    if (!FcInit()) return names;
    FcPattern* pat = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = (pat && os) ? FcFontList(nullptr, pat, os) : nullptr;
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                names.push_back(ToUtf16(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(set);
    }
    if (os) FcObjectSetDestroy(os);
    if (pat) FcPatternDestroy(pat);
    for (const auto& [alias, target] : Aliases())
        if (FindInstalled(target, nullptr, nullptr)) names.push_back(ToUtf16(alias));
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, hence the sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::u16string VTResolveFontAlias(const std::u16string& family) {
    const std::string name = ToUtf8(family);
    auto it = Aliases().find(name);
    // An installed family beats an alias of the same name. The target is not looked up again, so
    // aliases do not chain.
    if (it != Aliases().end() && !FindInstalled(name, nullptr, nullptr)) return ToUtf16(it->second);
    return family;
}

bool VTFindFontFile(const std::u16string& family, std::string& file, int& index) {
    if (!FcInit()) return false;
    return FindInstalled(ToUtf8(VTResolveFontAlias(family)), &file, &index);
}

}  // namespace vtpq5x
