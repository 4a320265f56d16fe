/*
 * Applies picture settings for undo and redo alike, since the direction flag is ignored and just
 * the value differs. Each method stores its value on the picture first; where the shown image
 * depends on it, updatePictureDisplayRect follows and works from what is stored.
 */
#include "design/commands/ImageCommand.h"

// The setting must be on the picture before this call, which passes no value on to the
// recomputation.
void ImageCommad::refreshItem(ScenixPicture* picture, const QString& text)
{
    picture->updatePictureDisplayRect();
    setText(text);
}

void ImageHorizontalCommand::applyTo(ScenixPicture* picture, const bool& value, bool)
{
    picture->setIsFlipHorizontal(value);
    refreshItem(picture, QStringLiteral("Horizontal"));
}

void ImageVerticalCommand::applyTo(ScenixPicture* picture, const bool& value, bool)
{
    picture->setIsFlipVertical(value);
    refreshItem(picture, QStringLiteral("Vertical"));
}

void ImageGrayCommand::applyTo(ScenixPicture* picture, const bool& value, bool)
{
    picture->setIsGray(value);
    refreshItem(picture, QStringLiteral("grayScale"));
}

void ImageRatioCommand::applyTo(ScenixPicture* picture, const bool& value, bool)
{
    picture->setIsKeepRatio(value);
    picture->updatePictureDisplayRect();
    setText(QStringLiteral("keepRatio"));
}

// The stored flag only; the picture is read again when a record is shown.
void ImageFromPathCommand::applyTo(ScenixPicture* picture, const bool& value, bool)
{
    picture->setIsReadImgPath(value);
}

// The source travels as an int and is cast back here, so callers must pass a Picture_Source value.
// The shown image is not recomputed.
void DbImageSource::applyTo(ScenixPicture* picture, const int& value, bool)
{
    picture->setPictureSourceType(Picture_Source(value));
}

// Puts in a whole image, so undo brings back the uncropped one as it was and no crop is calculated
// here.
void ImageCropCommand::applyTo(ScenixPicture* picture, const QImage& value, bool)
{
    picture->setPictureImage(value);
    picture->updatePictureDisplayRect();
    setText(QStringLiteral("Image Crop"));
}

void ImageGradientPrcssParam::applyTo(ScenixPicture* picture, const _PictureGradientParameters& value, bool)
{
    picture->setGradientPrcssParam(value);
    picture->updatePictureDisplayRect();
}
