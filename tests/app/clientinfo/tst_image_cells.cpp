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

QTEST_MAIN(TstImageCells)
#include "tst_image_cells.moc"
