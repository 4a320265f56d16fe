// .xlsx workbooks as users hand them to the import: any bytes.
#include "workbook_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  workbookfuzz::Run(data, size, true);
  return 0;
}
