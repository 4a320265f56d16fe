#include "textsurface/VTFontList.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

namespace vttext {

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 1) {
            cp = b;
        } else if (len > 1 && i + len <= n) {
            cp = b & (0x7F >> len);
            for (int k = 1; k < len; ++k) {
                if ((p[i + k] & 0xC0) != 0x80) { len = k; cp = 0xFFFD; break; }
                cp = (cp << 6) | (p[i + k] & 0x3F);
            }
            static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp != 0xFFFD && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) cp = 0xFFFD;
        } else {
            len = 1;
        }
        i += len;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ModuleDir() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleDir), &info) == 0 || info.dli_fname == nullptr) return "/";
    char* real = realpath(info.dli_fname, nullptr);
    std::string path = real ? real : info.dli_fname;
    std::free(real);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

namespace {

// "Alias=Target" lines of VTFontAlias.txt beside the library; '#' comments.
const std::map<std::string, std::string>& Aliases() {
    static std::map<std::string, std::string> aliases;
    static std::once_flag once;
    std::call_once(once, [] {
        std::ifstream in(ModuleDir() + "VTFontAlias.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            size_t eq = line.find('=');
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
            if (score < bestScore) {
                bestScore = score;
                found = true;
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
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool VTFindFallbackFont(char32_t cp, const std::u16string& family, std::string& file, int& index) {
    if (!FcInit()) return false;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (!pat || !wanted) {
        if (pat) FcPatternDestroy(pat);
        if (wanted) FcCharSetDestroy(wanted);
        return false;
    }
    const std::string name = ToUtf8(VTResolveFontAlias(family));
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcCharSetAddChar(wanted, cp);
    FcPatternAddCharSet(pat, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    bool found = false;
    for (int i = 0; set && i < set->nfont && !found; ++i) {
        FcCharSet* has = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, cp) ||
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        int idx = 0;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &idx);
        file = reinterpret_cast<const char*>(path);
        index = idx;
        found = true;
    }
    if (set) FcFontSetDestroy(set);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pat);
    return found;
}

std::u16string VTResolveFontAlias(const std::u16string& family) {
    const std::string name = ToUtf8(family);
    auto it = Aliases().find(name);
    if (it != Aliases().end() && !FindInstalled(name, nullptr, nullptr)) return ToUtf16(it->second);
    return family;
}

bool VTFindFontFile(const std::u16string& family, std::string& file, int& index) {
    if (!FcInit()) return false;
    return FindInstalled(ToUtf8(VTResolveFontAlias(family)), &file, &index);
}

}  // namespace vttext
