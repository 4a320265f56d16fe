// Replies of the UHF reader module: the input is a script of answers, each
// optionally made to carry the opcode and CRC the module expects, read by a
// sequence of module commands.
#include <QByteArray>
#include <QList>
#include <cstdint>

#include <communication/AbstractPort.h>

#include "UHFReaderModule.h"

namespace {

class ScriptPort : public AbstractPort {
 public:
  bool open() override { return true; }
  void close() override {}
  bool isOpen() const override { return true; }
  int write(const QByteArray& data) override {
    if (data.size() >= 3) m_opcode = uchar(data[2]);
    return data.size();
  }
  QByteArray read() override {
    if (answers.isEmpty()) return QByteArray();
    auto next = answers.takeFirst();
    QByteArray a = next.first;
    if (next.second && a.size() >= 7) {
      // A well-formed frame around the fuzzed data: start, length, opcode, CRC.
      uchar n = uchar(a[1]);
      if (n + 7 > a.size()) n = uchar(a.size() - 7);
      a[0] = char(0xFF);
      a[1] = char(n);
      a[2] = char(m_opcode);
      const ushort crc = UHFReaderModule::crc16(reinterpret_cast<const uchar*>(a.constData()) + 1, n + 4);
      a[n + 5] = char(crc >> 8);
      a[n + 6] = char(crc & 0xFF);
    }
    return a;
  }
  QList<QPair<QByteArray, bool>> answers;

 private:
  uchar m_opcode = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScriptPort port;
  QList<uchar> ops;
  // Items: command byte, flags byte, length byte, that many answer bytes.
  size_t i = 0;
  while (i + 3 <= size && ops.size() < 16) {
    ops.append(data[i]);
    const bool fix = data[i + 1] & 1;
    const size_t n = data[i + 2];
    i += 3;
    const size_t take = n < size - i ? n : size - i;
    port.answers.append({QByteArray(reinterpret_cast<const char*>(data + i), int(take)), fix});
    i += take;
  }
  UHFReaderModule m;
  m.attachPort(&port);
  for (uchar op : ops) {
    QByteArray out;
    quint16 power = 0;
    uchar region = 0;
    switch (op % 12) {
      case 0: m.getVersion(); break;
      case 1: m.countTags(); break;
      case 2: m.readTagData(100, UHFReaderModule::EpcBank, op >> 4, 64, &out); break;
      case 3: m.readTagWords(100, UHFReaderModule::TidBank, op >> 4, 32, &out); break;
      case 4: m.writeTagEpc(100, QByteArray(12, 'e')); break;
      case 5: m.writeTagData(100, 2, UHFReaderModule::UserBank, QByteArray(8, 'u')); break;
      case 6: m.lockTag(100, QByteArray(4, 0), 0x3FF, 0x2AA); break;
      case 7: m.killTag(100, QByteArray(4, 1)); break;
      case 8: m.getReadPower(&power); break;
      case 9: m.getRegion(&region); break;
      case 10: m.clearTagBuffer(); break;
      default:
        m.replyFrame();
        m.replyDataLength();
        UHFReaderModule::checkInventoryReply(m.reply(), UHFReaderModule::BufferSize);
        break;
    }
  }
  return 0;
}
