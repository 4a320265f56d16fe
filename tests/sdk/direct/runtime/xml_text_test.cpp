// The settings text and the stored images' texts against the XML parser: a
// text that ends inside a character or a reference is refused, and nothing
// past its terminator is read (the text ends at an unreadable page).
#include <gtest/gtest.h>

#include <string>

#include "GuardedNew.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Config.h"
#include "runtime/M420Error.h"
#include "runtime/M420Images.h"

using namespace m420;

TEST(M420XmlText, TextEndingMidCharacterIsRefusedWithinItsBuffer) {
    const std::string head = "<?xml version=\"1.0\"?>\n<VTSDKCONFIG><SettingsInit>";
    const char* const endings[] = {"\xF0", "\xE4\xB8", "x\xF4\x8F", "<a b=\"\xF0", "<\xF0", "&\xF0", "&#x\xF0",
                                   "<!--\xF0", "<![CDATA[\xF0"};
    for (const char* end : endings) {
        for (int type : {0, 1}) {
            CPrtFunCommData ctx;
            const std::string text = guarded::AtPageEnd(head + end);
            EXPECT_EQ(on_xml_load_text(ctx, text, type), SDK_libVTDirect420_XML_IMGCfgDecryptFail) << end;
        }
        CPrtFunCommData ctx;
        const std::string settings = guarded::AtPageEnd("<Direct420Qe><Log>" + std::string(end));
        EXPECT_EQ(InitXmlText(ctx, settings), SDK_libVTDirect420_XML_OpenXMLError) << end;
    }
}
