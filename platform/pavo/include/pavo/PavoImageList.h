#pragma once

#include <QListWidget>
#include <QSizeF>

// Thumbnail list of image files; each item keeps its file path.
class PavoImageList : public QListWidget
{
    Q_OBJECT
public:
    explicit PavoImageList(QWidget *parent = nullptr);

    void setIconRemSz(const QSizeF &size);
    void setRemWidth(double width);
    // False when the file is not an image.
    bool addImage(const QString &path);
    void setImages(const QStringList &paths);
    QStringList imagePaths() const;

signals:
    void imageClicked(QString path);
};
