#include "common/tools/HidReportDescriptor.h"

#include <QVector>

namespace {
// Short item prefix: bSize in bits 0-1 (0, 1, 2 or 4 bytes), bType in bits
// 2-3 (0 main, 1 global, 2 local), bTag in bits 4-7. 0xFE starts a long item.
quint32 itemValue(const uchar* p, int size)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v |= quint32(p[i]) << (8 * i);
    return v;
}
} // namespace

int HidReportDescriptor::topLevelUsagePage(const QByteArray& descriptor)
{
    const auto* data = reinterpret_cast<const uchar*>(descriptor.constData());
    const int n = descriptor.size();
    int page = -1;
    int usagePage = -1; // from an extended (4-byte) usage, which carries its own page
    QVector<int> pageStack;
    int depth = 0;
    int i = 0;
    while (i < n) {
        const uchar prefix = data[i];
        if (prefix == 0xFE) { // long item: size, tag, data
            if (i + 2 >= n)
                return -1;
            i += 3 + data[i + 1];
            continue;
        }
        static const int sizes[] = {0, 1, 2, 4};
        const int size = sizes[prefix & 0x03];
        const int type = (prefix >> 2) & 0x03;
        const int tag = prefix >> 4;
        if (i + 1 + size > n)
            return -1;
        const quint32 value = itemValue(data + i + 1, size);
        i += 1 + size;
        if (type == 1) { // global
            if (tag == 0x0)
                page = int(value & 0xFFFF);
            else if (tag == 0xA) // push
                pageStack.append(page);
            else if (tag == 0xB && !pageStack.isEmpty()) // pop
                page = pageStack.takeLast();
        } else if (type == 2) { // local
            if (tag == 0x0 && size == 4 && usagePage < 0)
                usagePage = int(value >> 16);
        } else if (type == 0) { // main
            if (tag == 0xA) { // collection
                if (depth == 0)
                    return usagePage >= 0 ? usagePage : page;
                ++depth;
            } else if (tag == 0xC) { // end collection
                if (depth > 0)
                    --depth;
            }
            usagePage = -1;
        }
    }
    return -1;
}
