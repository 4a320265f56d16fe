#pragma once

#include "documents/CardDocumentHeader.h"

#include <QLabel>

// A label that paints a card preview stretched over its contents, taking
// the pixels from the pixmap cache at each paint: a tile out of view holds
// none decoded, and scrolling onto new cards never waits for a decode. A
// preview left in the store is asked for (storedPreviewWanted) and painted
// once its tile has put it in the cache.
class CardPreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CardPreviewLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    void setPreview(const CardDocumentHeader::Preview &preview);
    CardDocumentHeader::Preview preview() const { return m_preview; }

Q_SIGNALS:
    // A paint found the stored preview's pixmap at size missing.
    void storedPreviewWanted(const CardDocumentHeader::Preview &preview, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A stored preview is decoded on the pool; the label paints again once
    // the pixmap is in the cache.
    void decodeLater(const QSize &size);

    CardDocumentHeader::Preview m_preview;
};

// Makes room in the pixmap cache for a screen of tile previews, or they
// would push each other out as they come.
void makeRoomForPreviews();

// A face thumbnail under a card tile's screenshot: reports presses and the
// pointer coming and going.
class CardShotLabel : public CardPreviewLabel
{
    Q_OBJECT

public:
    explicit CardShotLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void onclickShot();
    void enterSignal();
    void leaveSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
