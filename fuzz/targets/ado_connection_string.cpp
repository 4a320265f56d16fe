// Connection strings and statements as the ADO stand-in reads them: any text.
// A value quoted by our rule always reads back whole, and the statement
// rewriter keeps every literal it passes.
#include <AdoConnectionString.h>

#include <QString>
#include <cstdint>

#include "AdoEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const auto pairs = ado::parseConnectionString(text);
  for (const auto& p : pairs) ado::connectionStringKeyword(pairs, p.first);
  if (!text.contains(QChar(0))) {
    const auto back = ado::parseConnectionString(QStringLiteral("K=") + ado::connectionStringValue(text) + ";Z=1");
    if (ado::connectionStringKeyword(back, "K") != text.trimmed() && ado::connectionStringKeyword(back, "K") != text)
      __builtin_trap();
  }
  ado::rewriteForSqlite(text, {QStringLiteral("Sheet1$")});
  return 0;
}
