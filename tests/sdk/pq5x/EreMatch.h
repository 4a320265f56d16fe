// POSIX extended regular expressions for the log and file-name checks:
// std::regex costs the compiler far more than the checks it serves.
#pragma once

#include <regex.h>

#include <string>
#include <vector>

namespace eretest {

// Whether ere matches somewhere in text; groups gets the whole match and
// each group (empty where a group took no part).
inline bool EreSearch(const std::string& text, const std::string& ere, std::vector<std::string>* groups = nullptr) {
    regex_t re;
    if (regcomp(&re, ere.c_str(), REG_EXTENDED) != 0) return false;
    std::vector<regmatch_t> m(re.re_nsub + 1);
    const bool found = regexec(&re, text.c_str(), m.size(), m.data(), 0) == 0;
    if (found && groups) {
        groups->clear();
        for (const regmatch_t& g : m)
            groups->push_back(g.rm_so < 0 ? std::string()
                                          : text.substr(static_cast<size_t>(g.rm_so),
                                                        static_cast<size_t>(g.rm_eo - g.rm_so)));
    }
    regfree(&re);
    return found;
}

// Whether ere matches the whole of text.
inline bool EreMatch(const std::string& text, const std::string& ere, std::vector<std::string>* groups = nullptr) {
    return EreSearch(text, "^" + ere + "$", groups);
}

}  // namespace eretest
