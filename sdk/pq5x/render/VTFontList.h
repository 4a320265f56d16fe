// Installed font families (fontconfig) and the Windows face names callers send.
#pragma once

#include <string>
#include <vector>

namespace vtpq5x {

// Every family name of every installed face, in every language fontconfig
// knows, plus each alias of VTFontAlias.txt whose target is installed;
// sorted, without duplicates.
std::vector<std::u16string> VTEnumerateFontFamilies();
// The file and face index of a family, through the aliases; false when the
// family is not installed.
bool VTFindFontFile(const std::u16string& family, std::string& file, int& index);
// The family an alias names ("SimSun" -> "Noto Serif CJK SC"); the name
// itself when it is no alias.
std::u16string VTResolveFontAlias(const std::u16string& family);

}  // namespace vtpq5x
