// The JSON helper exports: a document from the input text, then a walk that
// the input's last bytes steer (child look-ups, values, appends, output).
#include <cstdint>
#include <string>
#include <vector>

#include "VTPQ5x.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Layout: steering bytes count (first byte, at most 32), the steering
  // bytes, then the document text.
  if (size < 1) return 0;
  size_t steer = data[0] % 33;
  if (steer > size - 1) steer = size - 1;
  const uint8_t* ops = data + 1;
  std::string text(reinterpret_cast<const char*>(data + 1 + steer), size - 1 - steer);
  VTPQ5x_HANDLE root = 0;
  if (VTPQ5x_Json_LoadString(text.c_str(), &root) != 0 || !root) {
    // Half of the time the walk runs on a document built from nothing.
    if (VTPQ5x_Json_CreateJson(&root) != 0 || !root) return 0;
  }
  std::vector<char> buf(4096);
  VTPQ5x_HANDLE cur = root;
  static const char* const kNames[] = {"Cmd", "", "a", "RtnDetail", "0", "PrinterName", nullptr, "Cmd.Sub"};
  for (size_t i = 0; i < steer; ++i) {
    const uint8_t op = ops[i];
    const char* name = kNames[(op >> 3) & 7];
    int len = static_cast<int>(op & 1 ? buf.size() : (op >> 4));
    switch (op % 5) {
      case 0: {
        VTPQ5x_HANDLE child = 0;
        int type = 0;
        if (VTPQ5x_Json_GetChildItem(cur, name, &child, &type) == 0 && child) cur = child;
        break;
      }
      case 1:
        VTPQ5x_Json_GetItemVal(cur, buf.data(), &len);
        break;
      case 2: {
        VTPQ5x_HANDLE item = 0;
        if (VTPQ5x_Json_AppendItem(cur, op % 8, name, "1", &item) == 0 && item && (op & 0x40)) cur = item;
        break;
      }
      case 3:
        VTPQ5x_Json_OutputStr(root, buf.data(), &len);
        break;
      default:
        cur = root;
        break;
    }
  }
  int len = static_cast<int>(buf.size());
  VTPQ5x_Json_OutputStr(root, buf.data(), &len);
  VTPQ5x_Json_DeleteRoot(root);
  return 0;
}
