// The packet libraries' names for the shared guarded TinyXML parse.
#pragma once

#include "runtime/VTXmlText.h"

namespace t710 {

using vtpq5x::kXmlTextSlack;
using vtpq5x::XmlLoadFile;
using vtpq5x::XmlParseText;

}  // namespace t710
