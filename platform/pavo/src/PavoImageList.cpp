#include "pavo/PavoImageList.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr int PathRole = Qt::UserRole + 1;
}

PavoImageList::PavoImageList(QWidget *parent)
    : QListWidget(parent)
{
    TypographyTool::setFontHint(this);
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(4);
    setIconRemSz(QSizeF(6, 4));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        emit imageClicked(item->data(PathRole).toString());
    });
}

void PavoImageList::setIconRemSz(const QSizeF &size)
{
    setIconSize(QSize(qMax(0, LenConverter::remToPx(size.width())), qMax(0, LenConverter::remToPx(size.height()))));
}

void PavoImageList::setRemWidth(double width)
{
    setFixedWidth(qMax(0, LenConverter::remToPx(width)));
}

bool PavoImageList::addImage(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize box = iconSize().isValid() ? iconSize() : QSize(72, 48);
    const QSize original = reader.size();
    if (original.isValid())
        reader.setScaledSize(original.scaled(box, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString(), this);
    item->setData(PathRole, path);
    item->setToolTip(QFileInfo(path).fileName());
    return true;
}

void PavoImageList::setImages(const QStringList &paths)
{
    clear();
    for (const QString &path : paths)
        addImage(path);
}

QStringList PavoImageList::imagePaths() const
{
    QStringList paths;
    for (int i = 0; i < count(); ++i)
        paths << item(i)->data(PathRole).toString();
    return paths;
}
