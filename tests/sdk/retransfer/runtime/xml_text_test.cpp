// The stored images' texts against the XML parser: a text that ends inside
// a character or a reference is refused, and nothing past its terminator is
// read (the text ends at an unreadable page).
#include <gtest/gtest.h>

#include <string>

#include "GuardedNew.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710Images.h"

using namespace t710;

namespace {

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VTSDKCONFIG><SettingsInit>";

}  // namespace

TEST(T710XmlText, TextEndingMidCharacterIsRefusedWithinItsBuffer) {
    const char* const endings[] = {"\xF0", "\xE4\xB8", "x\xF4\x8F", "<a b=\"\xF0", "<\xF0", "&\xF0", "&#x\xF0",
                                   "<!--\xF0", "<![CDATA[\xF0"};
    for (const char* end : endings)
        for (int type : {1, 2}) {
            CPrtFunCommData ctx;
            const std::string text = guarded::AtPageEnd(kHead + std::string(end));
            EXPECT_EQ(on_xml_load_text(ctx, text, type), type == 1 ? SDK_libVTRetransfer710_XML_T710IMGDecryptFail
                                                                   : SDK_libVTRetransfer710_XML_T710CfgDecryptFail)
                << end;
        }
    // The same texts closed are read as before.
    CPrtFunCommData ctx;
    const std::string closed = guarded::AtPageEnd(kHead + std::string("</SettingsInit></VTSDKCONFIG>"));
    EXPECT_NE(on_xml_load_text(ctx, closed, 2), SDK_libVTRetransfer710_XML_T710CfgDecryptFail);
}
