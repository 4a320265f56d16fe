// Installed font families (fontconfig) and the Windows face names callers send.
// One copy for the printer SDKs; the alias file "VTFontAlias.txt" lies beside
// the library (or program) this code is linked into.
#pragma once

#include <string>
#include <vector>

namespace vttext {

// Every family name of every installed face, in every language fontconfig
// knows, plus each alias of VTFontAlias.txt whose target is installed;
// sorted, without duplicates.
std::vector<std::u16string> VTEnumerateFontFamilies();
// The file and face index of a family, through the aliases; false when the
// family is not installed.
bool VTFindFontFile(const std::u16string& family, std::string& file, int& index);
// The file and face index of an installed face that has the character, the
// closest to `family` first, as the system's text fallback picks it; false
// when no installed face has it.
bool VTFindFallbackFont(char32_t cp, const std::u16string& family, std::string& file, int& index);
// The family an alias names ("SimSun" -> "Noto Serif CJK SC"); the name
// itself when it is no alias.
std::u16string VTResolveFontAlias(const std::u16string& family);

// UTF-8 <-> UTF-16; malformed input is replaced by U+FFFD.
std::string ToUtf8(const std::u16string& s);
std::u16string ToUtf16(const std::string& s);
// Folder (with its trailing '/') of the module this code is linked into.
std::string ModuleDir();

}  // namespace vttext
