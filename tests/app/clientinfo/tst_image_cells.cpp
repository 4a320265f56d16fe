// Picture cells of the record tables: each cell shows its own bytes' picture,
// fitted to the cell's box, however often the table repaints; cells that
// are no picture stay empty.
#include "clientinfo/tables/ImageViewDelegate.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The stored bytes may be a lossy format: a few levels either way.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}
} // namespace

class TstImageCells : public QObject
{
    Q_OBJECT
private slots:
    void eachCellItsOwnPicture();
    void changedBytesShowTheirPicture();
};

void TstImageCells::eachCellItsOwnPicture()
{
    const QColor colours[] = {Qt::red, Qt::blue, Qt::red, QColor(0, 200, 0)};
    QStandardItemModel model(5, 1);
    for (int r = 0; r < 4; ++r) {
        // Same size, different pixels: only the content tells them apart.
        QImage photo(64, 80, QImage::Format_RGB32);
        photo.fill(colours[r]);
        model.setData(model.index(r, 0), Tools::imageToBytes(photo));
    }
    model.setData(model.index(4, 0), QByteArray("not a picture"));
    ImageViewDelegate delegate;
    const QSize box = LenConverter::iniRemToPxSz(30, 30);
    const int rowHeight = box.height() * 2;
    QImage canvas(box.width() * 3, rowHeight * 5, QImage::Format_ARGB32);
    for (int pass = 0; pass < 2; ++pass) {
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            for (int r = 0; r < 5; ++r) {
                QStyleOptionViewItem option;
                option.rect = QRect(0, r * rowHeight, canvas.width(), rowHeight);
                delegate.paint(&painter, option, model.index(r, 0));
            }
        }
        for (int r = 0; r < 4; ++r) {
            const QColor seen = canvas.pixelColor(canvas.width() / 2, r * rowHeight + rowHeight / 2 - 2);
            QVERIFY2(near(seen, colours[r]), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(seen.name())));
        }
        QCOMPARE(canvas.pixelColor(canvas.width() / 2, 4 * rowHeight + rowHeight / 2), QColor(Qt::white));
    }
}

// A cell whose bytes are replaced by others of the same size shows the new
// picture, also when the cell's bytes are borrowed storage written over.
void TstImageCells::changedBytesShowTheirPicture()
{
    const auto bytesOf = [](const QColor &c) {
        QImage photo(64, 80, QImage::Format_RGB32);
        photo.fill(c);
        return Tools::imageToBytes(photo);
    };
    QByteArray red = bytesOf(Qt::red);
    QByteArray blue = bytesOf(Qt::blue);
    // Equal sizes, so only the content tells them apart; pad the shorter.
    const int size = qMax(red.size(), blue.size());
    red.append(QByteArray(size - red.size(), '\0'));
    blue.append(QByteArray(size - blue.size(), '\0'));
    QByteArray storage = red;
    storage.detach();

    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), red);
    model.setData(model.index(1, 0), QByteArray::fromRawData(storage.constData(), storage.size()));
    ImageViewDelegate delegate;
    const QSize box = LenConverter::iniRemToPxSz(30, 30);
    const int rowHeight = box.height() * 2;
    QImage canvas(box.width() * 3, rowHeight * 2, QImage::Format_ARGB32);
    const auto paintAndSee = [&](int row) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.rect = QRect(0, row * rowHeight, canvas.width(), rowHeight);
        delegate.paint(&painter, option, model.index(row, 0));
        painter.end();
        return canvas.pixelColor(canvas.width() / 2, row * rowHeight + rowHeight / 2 - 2);
    };
    QVERIFY(near(paintAndSee(0), Qt::red));
    QVERIFY(near(paintAndSee(1), Qt::red));
    model.setData(model.index(0, 0), blue);
    QVERIFY(near(paintAndSee(0), Qt::blue));
    memcpy(storage.data(), blue.constData(), size_t(size));
    QVERIFY(near(paintAndSee(1), Qt::blue));
}

QTEST_MAIN(TstImageCells)
#include "tst_image_cells.moc"
