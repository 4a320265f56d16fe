/*
 * Paints a wrapper's symbol into an image, measures its ink, and passes images or raw data to
 * command-line tools whose output the tests compare against. The decoders and zintDump share one
 * path: write a file into a temporary directory, run a program through runTool, then parse its
 * standard output. The directory object outlives the run, so the program can still open the file.
 * EncodeCounter works apart from this: it redirects the wrapper's encoder hook to a counting
 * function for its lifetime.
 */
#include "barcode_test_util.h"

#include "scenix/zintwrapper.h"
#include "zintwrapper_p.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <zint.h>

#include <cmath>

namespace bctest {

// Fractional sizes are rounded up so the far edge stays inside the image: 99.2 wide with a margin
// of 40 gives 100 + 80 = 180 pixels.
QImage paintWithQuietZone(ZintWrapper& w, int margin)
{
    const QSizeF sz = w.getOccupiedSz();
    QImage img(int(std::ceil(sz.width())) + 2 * margin, int(std::ceil(sz.height())) + 2 * margin,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(margin, margin, sz.width(), sz.height()));
    p.end();
    return img;
}

QRect inkRect(const QImage& img)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(line[x]) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // Both corners are inclusive, so a single dark pixel gives a 1 x 1 rectangle. Without ink x1
    // is still -1 and the null rectangle is returned.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

static QByteArray runTool(const QString& program, const QStringList& args)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    proc.setProcessEnvironment(env);
    proc.start(program, args);
    // A program that does not start, or runs past 60 seconds, gives an empty array, which callers
    // see as nothing decoded.
    if (!proc.waitForFinished(60000))
        return QByteArray();
    return proc.readAllStandardOutput();
}

QStringList zbarDecode(const QImage& img)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    img.save(path);
    const QByteArray out = runTool(QStringLiteral("/usr/bin/zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

QString dmtxDecode(const QImage& img)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    img.save(path);
    const QByteArray out = runTool(QStringLiteral("/usr/bin/dmtxread"),
                                   {QStringLiteral("-N1"), QStringLiteral("-m"), QStringLiteral("20000"), path});
    return QString::fromUtf8(out);
}

QStringList zxingDecode(const QImage& img)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.pgm"));
    // A binary PGM has three header lines, then the pixels. The script splits at the first three
    // newlines only, so a pixel byte equal to a newline stays in the data.
    img.convertToFormat(QImage::Format_Grayscale8).save(path, "PGM");
    static const char script[] =
        "import sys, numpy, zxingcpp\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "magic, size, depth, pixels = data.split(b'\\n', 3)\n"
        "w, h = map(int, size.split())\n"
        "img = numpy.frombuffer(pixels[:w * h], dtype=numpy.uint8).reshape(h, w)\n"
        "for r in zxingcpp.read_barcodes(img):\n"
        "    print(r.format.name + '\\t' + r.text)\n";
    const QByteArray out = runTool(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"), QString::fromLatin1(script), path});
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

QVector<QVector<bool>> zintDump(int symbology, const QByteArray& data, const QStringList& extraArgs)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("data.bin"));
    QFile f(input);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    f.close();
    QStringList args{QStringLiteral("-b"), QString::number(symbology), QStringLiteral("--dump"),
                     QStringLiteral("--binary"), QStringLiteral("-i"), input};
    args += extraArgs;
    const QByteArray out = runTool(QStringLiteral("/usr/bin/zint"), args);
    QVector<QVector<bool>> rows;
    for (const QByteArray& line : out.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QVector<bool> bits;
        for (char c : line) {
            if (c == ' ')
                continue;
            // One hex digit holds four modules, highest bit first: A becomes 1, 0, 1, 0. Row
            // lengths are therefore multiples of four.
            const int v = QByteArray(1, c).toInt(nullptr, 16);
            for (int b = 3; b >= 0; --b)
                bits.append((v >> b) & 1);
        }
        rows.append(bits);
    }
    return rows;
}

namespace {
// Shared by every EncodeCounter: constructing a second one restarts the count, and destroying
// either puts the plain encoder back for both, so use one at a time.
int g_count = 0;
int countingEncode(zint_symbol* s, const unsigned char* d, int n)
{
    ++g_count;
    return ZBarcode_Encode(s, d, n);
}
} // namespace

EncodeCounter::EncodeCounter()
{
    g_count = 0;
    scenix::detail::zintEncode = &countingEncode;
}

EncodeCounter::~EncodeCounter()
{
    scenix::detail::zintEncode = &ZBarcode_Encode;
}

int EncodeCounter::count() const
{
    return g_count;
}

void EncodeCounter::reset()
{
    g_count = 0;
}

} // namespace bctest
