/*
 * Puts content into a card's objects from outside sources: a chosen picture file, a signature or
 * fingerprint device, a camera, dialogs, crops and an identity-card reader. The capture methods go
 * through the function hooks in m_sources, where an unset hook counts as an absent source. A
 * chosen file comes back through a task callback, while the other captures finish within the call.
 * Crops and edited texts depend on a bound database: with one they are kept under the record's
 * field value, without one a crop becomes an undo step. The reader's record is cut into
 * fixed-width fields that fill front-face objects by id.
 */
#include "design/workspace/WorkSpace.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSettings>
#include <QUndoStack>

#include "common/jobs/PoolImageTask.h"
#include "common/settings/ConfigSettings.h"
#include "common/tools/PinyinConverter.h"
#include "design/commands/ImageCommand.h"
#include "design/document/CardType.h"
#include "design/document/PictureCropCache.h"
#include "design/document/RecordFailure.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/widgets/EncodingDialogHooks.h"
#include "design/widgets/TextPopupWidget.h"
#include "Salvia.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

// Where the content of a work space's objects comes from: picture files,
// signature pads, fingerprints, the camera, the UHF dialog, the text popup,
// crops, and the identity-card reader.

// ------------------------------------------------------------ content sources ---

namespace {

// The face that holds the object: its requests are handled there, whichever
// work space or face shows them.
Canvas* holdingFace(ScenixPrototype* object, Canvas* fallback)
{
    // A null object, an object in no scene and a scene that is not a Canvas all end at the
    // fallback. The fallback can itself be null, so callers that dereference the result test it
    // first.
    if (auto* face = object ? qobject_cast<Canvas*>(object->scene()) : nullptr)
        return face;
    return fallback;
}

// True for the sources whose content is found through a table and field of the current record. The
// crop methods ask this before they use pictureTable and pictureField to build a cache key.
bool isTablePicture(ScenixPicture* picture)
{
    const int source = picture->pictureScourceType();
    return source == PICTURE_SOURCE_DATABASE || source == PICTURE_SOURCE_FILE_RULE
           || source == PICTURE_SOURCE_TABLE_FIELD;
}

QString setting(const QString& key)
{
    // A key that is not stored gives an empty string, since value() then returns an invalid
    // QVariant.
    return QSettings().value(key).toString();
}

// yyyyMMdd as yyyy年MM月dd日.
QString chineseDate(QString digits)
{
    // Works from the end to the front, so an insertion never shifts a position still to be used:
    // 20240131 becomes 20240131日, then 202401月31日, then 2024年01月31日. The fixed positions expect
    // eight digits.
    digits.append(QStringLiteral("日"));
    digits.insert(6, QStringLiteral("月"));
    digits.insert(4, QStringLiteral("年"));
    return digits;
}

} // namespace

// The user's place for pictures, shared with the other picture dialogs of
// the program and kept in Sconfig.ini from one run to the next.
QString WorkSpace::lastImageDirectory()
{
    return programSettings.dirBrowseImg;
}

void WorkSpace::setLastImageDirectory(const QString& dir)
{
    programSettings.dirBrowseImg = dir;
}

void WorkSpace::openFileDlg(ScenixPicture* pictureObj)
{
    if (!m_sources.chooseFile)
        return;
    const QString filter = tr("All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)")
                           + QStringLiteral(";;BMP Files(*.bmp);;PNG Files(*.png);;JPG Files(*.jpg);;SVG Files(*.svg)"
                                            ";;TIF Files(*.tif);;TIFF Files(*.tiff)");
    const QString file = m_sources.chooseFile(this, tr("Please Browse Image"), lastImageDirectory(), filter);
    // The dialog is shown even without a picture; the choice is then dropped and the remembered
    // folder stays. A cancelled dialog returns an empty path and ends here too.
    if (!pictureObj || file.isEmpty())
        return;
    setLastImageDirectory(QFileInfo(file).absolutePath());
    // The picture's own task: a later choice for it wins, and the picture
    // going drops the result.
    QPointer<WorkSpace> self(this);
    // The callback can run after this method has returned, when the work space or the picture may
    // already be deleted. QPointer turns null in that case, whereas a captured raw pointer would
    // dangle.
    QPointer<ScenixPicture> picture(pictureObj);
    PoolImageTask::of(pictureObj)->requestColourTransform(file, [self, picture, file](const QImage &image) {
        if (!self || !picture)
            return;
        // A file that is no image leaves the picture as it was, and says so.
        if (image.isNull()) {
            if (self->m_sources.message)
                self->m_sources.message(
                    tr("Warning"),
                    tr("The file \"%1\" cannot be read as a picture.\nPlease choose a BMP, PNG, JPG, SVG or TIFF image.")
                        .arg(QFileInfo(file).fileName()),
                    QSize(416, 188));
            return;
        }
        picture->setPictureImage(image);
    });
}

// A digitizer is tried first and the signature pad only when there is none. With neither, the
// message offers the driver links and the picture is left alone. A capture that returns false
// keeps the old image, but the display rectangle is still refreshed.
void WorkSpace::openSignature(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    // The shape the picture shows, also when dragged past its opposite side.
    const QSize size = pictureObj->boundingRect().size().toSize();
    QImage image;
    if (m_sources.hasDigitizer && m_sources.hasDigitizer()) {
        if (m_sources.penSignature && m_sources.penSignature(size, &image))
            pictureObj->setPictureImage(image);
    } else if (!m_sources.padAvailable || !m_sources.padAvailable()) {
        // A missing padAvailable hook is treated like a pad that is not there, so the last branch
        // runs only when a pad has reported itself available.
        if (m_sources.linkMessage)
            m_sources.linkMessage(tr("Tips"),
                                  tr("This feature only supports Topaz and Wacom devices.\n"
                                     "Please download and install the current device SDK."),
                                  {tr("Download Topaz SDK"), setting(QStringLiteral("Links/TopazSdk")),
                                   tr("Download Wacom Driver"), setting(QStringLiteral("Links/WacomDriver"))},
                                  QSize(418, 220));
        return;
    } else if (m_sources.padSignature && m_sources.padSignature(size, &image)) {
        pictureObj->setPictureImage(image);
    }
    pictureObj->updatePictureDisplayRect();
}

void WorkSpace::openFingerprint(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    // Taken before the capture so that bytes which do not decode can be answered with the picture
    // shown until now.
    const QImage previous = pictureObj->pictureDisplayImage();
    QByteArray bytes;
    // Two failures are kept apart: no bytes at all means no usable device and leads to the SDK
    // message, while bytes that form no image lead to the warning below.
    if (!m_sources.fingerprintBytes || !m_sources.fingerprintBytes(&bytes)) {
        if (m_sources.linkMessage)
            m_sources.linkMessage(tr("Tips"),
                                  tr("This feature only supports Topaz devices.\n"
                                     "Please download and install the current device SDK."),
                                  {tr("Download Topaz SDK"), setting(QStringLiteral("Links/TopazSdk"))},
                                  QSize(416, 188));
        return;
    }
    const QImage captured = QImage::fromData(bytes);
    if (captured.isNull()) {
        if (m_sources.message)
            m_sources.message(tr("Warning"), tr("No fingerprint image detected!"), QSize(416, 188));
        // Puts back the earlier display image, or the built-in fingerprint placeholder when the
        // picture had none to show.
        pictureObj->setPictureImage(previous.isNull() ? QImage(QStringLiteral(":/image/image/PictureFingerprint.png"))
                                                      : previous);
    } else {
        pictureObj->setPictureImage(captured);
    }
    pictureObj->updatePictureDisplayRect();
}

void WorkSpace::openCamera(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    // The shape the picture shows, also when dragged past its opposite side:
    // the head frame has no negative side.
    const QRectF box = pictureObj->boundingRect();
    QImage image;
    // Only a result of exactly 1 accepts the photo; any other value keeps the present image. Width
    // and height are rounded separately to whole pixels for the requested size.
    if (m_sources.camera && m_sources.camera(QSize(qRound(box.width()), qRound(box.height())), &image) == 1)
        pictureObj->setPictureImage(image);
    pictureObj->updatePictureDisplayRect();
}

// The dialog lives above this floor: without the encoding page's hook there
// is nothing to show. The hook is copied: the dialog's modal loop may see
// the hooks installed anew.
void WorkSpace::openUHFRFIDDialog(ScenixPicture* pictureObj)
{
    const auto open = EncodingDialogHooks::installed().openForItem;
    if (!m_uhfDialog || !open)
        return;
    // Without a given picture the card's own UHF item is used. Without a card, or when the card
    // has no such item, the hook receives null.
    ScenixPicture* item = pictureObj ? pictureObj : (m_card ? m_card->uhfRfidItem() : nullptr);
    open(m_uhfDialog, m_externalSource, m_isLocalDb, item);
}

// Moves the card's UHF item, not the dialog window: position (-11, 4), with both its size and its
// bounding size set to 8 by 8. The physical values are set first, because refreshItemGeometry on
// the holding face is called to apply them.
void WorkSpace::resetUHFRFIDDlgPosition()
{
    ScenixPicture* item = m_card ? m_card->uhfRfidItem() : nullptr;
    if (!item)
        return;
    item->setPhyX(-11);
    item->setPhyY(4);
    item->setPhyWidth(8);
    item->setPhyHeight(8);
    item->setPhyBoundingRectWidth(8);
    item->setPhyBoundingRectHeight(8);
    if (Canvas* face = holdingFace(item, m_currentCanvas))
        face->objManage()->refreshItemGeometry(item);
}

void WorkSpace::textPopup(ScenixPrototype* obj)
{
    if (!m_textPopup || !obj)
        return;
    m_textPopup->showPopup(holdingFace(obj, m_currentCanvas), obj, m_externalSource, m_isLocalDb,
                           m_shownRecordIndex);
}

// Remembers a hand-corrected pinyin text under the raw field value it was made from, so the
// correction belongs to that value and not to this object. Texts with another output type, and
// cards without a bound database, have no such value and are skipped.
void WorkSpace::onTextObjContentChanged(ScenixText* textObj)
{
    if (!textObj || !m_card || (!m_isLocalDb && !m_externalSource))
        return;
    if (textObj->fontOutputType() != TEXT_OUTPUT_PINYIN)
        return;
    const QString key = m_card->fieldValue(textObj->fontTable(), textObj->fontField());
    m_card->pinyinConverter()->addCorrection(key, textObj->fontText());
}

void WorkSpace::onImageObjCropped(ScenixPicture* pictureObj, QImage croppedImg)
{
    if (!pictureObj)
        return;
    // The crop replaces a record's picture still being read.
    PoolImageTask::cancelFor(pictureObj);
    // With a database bound the crop is shown directly and handed to the crop cache, with no undo
    // step. The key is the field's value in the current record, so the crop goes with that value.
    if (m_isLocalDb || m_externalSource) {
        pictureObj->setPictureImage(croppedImg);
        pictureObj->updatePictureDisplayRect();
        QString key;
        if (isTablePicture(pictureObj) && m_card)
            key = m_card->fieldValue(pictureObj->pictureTable(), pictureObj->pictureField());
        if (m_card)
            m_card->pictureCropCache()->saveCrop(key, croppedImg);
        return;
    }
    // Without a database the crop goes through the undo stack of the face that holds the picture.
    // The command receives the image before and after, which is what
    // onReloadFromDirectoryRequested later takes back.
    if (Canvas* face = holdingFace(pictureObj, m_currentCanvas))
        face->objManage()->pushCommand(new ImageCropCommand(pictureObj, pictureObj->pictureImage(), croppedImg));
}

void WorkSpace::onReloadFromDirectoryRequested(ScenixPicture* pictureObj)
{
    if (!pictureObj)
        return;
    if (!m_isLocalDb && !m_externalSource) {
        // Only a crop of this picture is taken back; any other step on top
        // of the stack stays.
        Canvas* face = holdingFace(pictureObj, m_currentCanvas);
        QUndoStack* stack = face ? face->objManage()->undoStack() : nullptr;
        // index() is the number of steps currently done, so 0 leaves nothing to undo and index() -
        // 1 is the latest done step: at index 3 that is command(2).
        if (!stack || stack->index() == 0)
            return;
        const auto* crop = dynamic_cast<const ImageCropCommand*>(stack->command(stack->index() - 1));
        if (crop && crop->object() == pictureObj)
            face->objManage()->onUndoRequested();
        return;
    }
    if (!isTablePicture(pictureObj) || !m_card)
        return;
    const QString key = m_card->fieldValue(pictureObj->pictureTable(), pictureObj->pictureField());
    // The crop is dropped before the record is filled in again, so that the refill cannot find it
    // under this key. Of the two refill routes, only the external one returns a result, and its
    // failure is reported.
    m_card->pictureCropCache()->dropCrop(key);
    if (m_isLocalDb)
        m_card->fillItemsFromRecord();
    else if (!m_card->refreshRecord())
        reportRecordFailure(m_card->recordFailure());
}

void WorkSpace::startReadSalvia()
{
    if (m_cardReader)
        m_cardReader->startRead();
}

void WorkSpace::stopReadSalvia()
{
    if (m_cardReader)
        m_cardReader->stopRead();
}

void WorkSpace::setSalviaPort(int indx)
{
    if (m_cardReader)
        m_cardReader->setUsbPortSerial(indx);
}

// The item must not be null. The text is set first, since the displayed content and then the size
// are updated from it.
void WorkSpace::setItemText(ScenixText* item, const QString& text)
{
    item->setFontText(text);
    item->updateContentTextDsp();
    item->resizeToByLineType();
}

void WorkSpace::updateSalviaObj()
{
    if (!m_cardReader || !m_card)
        return;
    const QString photo = QDir::current().filePath(QStringLiteral("tmp.bmp"));
    // getInfo comes before isSuccess, which is asked about this read. The length test guards the
    // fixed-width cutting below, where mid() past the end would quietly give empty fields.
    const QString record = m_cardReader->getInfo();
    // A short record is a failed read; the photo it left must not stay on
    // disk either way.
    if (!m_cardReader->isSuccess() || record.size() < Salvia::RecordLength) {
        QFile::remove(photo);
        return;
    }
    int at = 0;
    // Cuts the next field and moves on by its full width, even when trimming shortens the text.
    // The calls below must therefore keep the record's order: name takes 0 to 14, sex 15, nation
    // 16 and 17, birth 18 to 25. Leaving one out would shift all that follow.
    auto take = [&record, &at](int width) {
        const QString field = record.mid(at, width).trimmed();
        at += width;
        return field;
    };
    const QString name = take(15);
    // Only "1" gives 男; any other character, a blank included, gives 女.
    const QString sex = take(1) == QLatin1String("1") ? QStringLiteral("男") : QStringLiteral("女");
    const QString nation = nationName(take(2));
    const QString birth = take(8);
    const QString address = take(35);
    const QString idNumber = take(18);
    const QString authority = take(15);
    const QString validFrom = take(8);
    const QString validUntil = take(8);

    // The first of each pair is the object id looked up on the front face, so these strings must
    // match the ids in the card exactly.
    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral("姓名"), name},
        {QStringLiteral("年龄"), ageFromBirthDate(birth)},
        {QStringLiteral("性别"), sex},
        {QStringLiteral("有效日期"), chineseDate(validUntil)},
        {QStringLiteral("起始日期"), chineseDate(validFrom)},
        {QStringLiteral("证件号码"), idNumber},
        {QStringLiteral("地址信息"), address},
        {QStringLiteral("发证机关"), authority},
        {QStringLiteral("出生日期"), chineseDate(birth)},
        {QStringLiteral("民族"), nation},
    };
    ObjManage* front = m_card->frontCanvas() ? m_card->frontCanvas()->objManage() : nullptr;
    if (!front)
        return;
    for (const auto& entry : texts) {
        // qobject_cast gives null both for an id that is absent and for an object that is not a
        // text, so a card may use just some of the fields.
        if (auto* text = qobject_cast<ScenixText*>(front->objectById(entry.first)))
            setItemText(text, entry.second);
    }
    if (QFile::exists(photo)) {
        if (auto* picture = qobject_cast<ScenixPicture*>(front->objectById(QStringLiteral("照片")))) {
            picture->loadPicture(photo);
            picture->updatePictureDisplayRect();
        }
        // The file is removed even when the front face has no picture with the id 照片.
        QFile::remove(photo);
    }
}

QString WorkSpace::ageFromBirthDate(const QString& birthDate)
{
    return ageFromBirthDate(birthDate, QDate::currentDate().year());
}

// Subtracts calendar years and ignores month and day: 19901231 with currentYear 2024 gives 34.
// Input that is not eight characters after trimming, or whose first four are not a number, gives
// an empty string. Passing the year in makes the result independent of the clock.
QString WorkSpace::ageFromBirthDate(const QString& birthDate, int currentYear)
{
    const QString date = birthDate.trimmed();
    if (date.size() != 8)
        return QString();
    bool ok = false;
    const int year = date.left(4).toInt(&ok);
    if (!ok)
        return QString();
    return QString::number(currentYear - year);
}

QString WorkSpace::nationName(const QString& code)
{
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, QString> names = [] {
        const char* const table[] = {
            "汉", "蒙古", "回", "藏", "维吾尔", "苗", "彝", "壮", "布依", "朝鲜", "满", "侗", "瑶", "白",
            "土家", "哈尼", "哈萨克", "傣", "黎", "傈僳", "佤", "畲", "高山", "拉祜", "水", "东乡", "纳西", "景颇",
            "柯尔克孜", "土", "达斡尔", "仫佬", "羌", "布朗", "撒拉", "毛南", "仡佬", "锡伯", "阿昌", "普米",
            "塔吉克", "怒", "乌孜别克", "俄罗斯", "鄂温克", "德昂", "保安", "裕固", "京", "塔塔尔", "独龙",
            "鄂伦春", "赫哲", "门巴", "珞巴", "基诺"};
        QHash<QString, QString> h;
        int n = 1;
        // The position in the table is the code, counted from 1 and padded to two digits: 汉
        // becomes "01" and 基诺, the 56th, "56". Reordering or inserting a name would shift the
        // codes after it. An unpadded "1" finds nothing and gives 未知.
        for (const char* name : table)
            h.insert(QStringLiteral("%1").arg(n++, 2, 10, QLatin1Char('0')), QString::fromUtf8(name));
        h.insert(QStringLiteral("99"), QStringLiteral("其他"));
        return h;
    }();
    return names.value(code, QStringLiteral("未知"));
}

