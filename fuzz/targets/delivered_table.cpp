// The client table of a template delivery, as the first start reads it
// beside the program.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "documents/DeliveredClientTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  DeliveredClientTable table;
  QString why;
  const bool parsed = table.parse(bytes, &why);
  if (table.columns.size() != table.pictures.size()) __builtin_trap();
  if (!parsed && (!table.columns.isEmpty() || !table.records.isEmpty())) __builtin_trap();
  // A refusal always says why; a table read says nothing.
  if (parsed == !why.isEmpty()) __builtin_trap();
  for (const QVariantList& record : table.records) {
    if (record.size() != table.columns.size()) __builtin_trap();
  }
  return 0;
}
