/*
 * Edits the text of one text object or the data of one barcode in a reused popup window.
 * showPopup() stores the object, its scene and the record source, places the window with
 * placeNear() and fills the editor. Each change of the editor's text then runs on_ChangeText(),
 * which works on that stored object and scene. Both pointers are borrowed, so they have to stay
 * valid as long as the popup can still change text.
 */
#include "design/widgets/TextPopupWidget.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "database/external/SqlProtocol.h"
#include "database/local/InfoTableService.h"
#include "design/commands/BarcodeCommand.h"
#include "design/commands/FontCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"

namespace {
// Code 128 symbols are cut to what the printers' encoder accepts.
constexpr int code128Symbology = 20;
// A 120-character entry is stored as its first 100 characters, while the editor goes on showing
// all 120.
constexpr int code128MaxLength = 100;
} // namespace

TextPopupWidget::TextPopupWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // placeNear() reads width() and height() before the popup is shown, so it relies on this size
    // being fixed here.
    setFixedSize(300, 200);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_availableArea = screen->availableGeometry();

    m_label = new QLabel(this);
    applyFontHinting(m_label);
    UIFormat::applyLabelFontSize(m_label, 11);

    m_textEdit = setTextEdit(0, 0);
    m_textEdit->setParent(this);
    connect(m_textEdit, &QTextEdit::textChanged, this, &TextPopupWidget::on_ChangeText);
    applyFontHinting(m_textEdit);

    m_closeButton = createAccentButton(90, 30, 14, tr("Close"));
    m_closeButton->setParent(this);
    m_closeButton->setText(tr("Close"));

    m_hLayout = new QHBoxLayout;
    m_hLayout->addStretch();
    m_hLayout->addWidget(m_closeButton);
    m_vLayout = new QVBoxLayout;
    m_vLayout->addWidget(m_label);
    m_vLayout->addWidget(m_textEdit);
    m_vLayout->addLayout(m_hLayout);
    setLayout(m_vLayout);

    hide();
    // Closing only hides the window, so the same popup serves the next showPopup() call.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// A width or height of 0 leaves that side free for the layout to set. The editor comes back
// without a parent, so the caller has to give it one.
QTextEdit* TextPopupWidget::setTextEdit(int width, int height, const QString& objectName, const QString&)
{
    auto* edit = new QTextEdit;
    if (width != 0)
        edit->setFixedWidth(width);
    if (height != 0)
        edit->setFixedHeight(height);
    if (!objectName.isEmpty())
        edit->setObjectName(objectName);
    setHighlight(edit);
    QFont font;
    font.setPointSize(15);
    edit->setFont(font);
    return edit;
}

void TextPopupWidget::setHighlight(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // The three groups get the same colours, so that selected text looks alike whether or not the
    // window is active.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Highlight, QBrush(QColor(176, 219, 145)));
        palette.setBrush(group, QPalette::HighlightedText, QBrush(Qt::black));
    }
    widget->setPalette(palette);
}

// Centres the popup's left edge on half the object's width and puts its top 30 below the object's
// lower edge. An object of 100 by 40 centred at (500, 300) on the screen gives x = 500 - 50 = 450
// and y = 20 + 300 + 30 = 350.
void TextPopupWidget::placeNear(ScenixPrototype* obj)
{
    const QRectF box = obj->storedRect();
    const QPoint inScene = obj->mapToScene(QPointF(box.center().toPoint())).toPoint();
    QPoint global = inScene;
    // Without a view there is no screen position; the scene position is the
    // best guess and keeps the popup usable.
    const QList<QGraphicsView*> views = m_scene ? m_scene->views() : QList<QGraphicsView*>();
    if (!views.isEmpty()) {
        QGraphicsView* view = views.first();
        global = view->mapToGlobal(view->mapFromScene(inScene));
    }
    int x = int(global.x() - box.width() / 2);
    int y = int(box.height() / 2 + global.y() + 30);
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    // With an area 1920 wide, an x of 1700 would end the 300 wide popup at 2000, so x becomes
    // 1620.
    if (x + width() > m_availableArea.width())
        x = m_availableArea.width() - width();
    if (y + height() > m_availableArea.height())
        y = m_availableArea.height() - height();
    move(x, y);
}

// An external source wins over the local database, even when isLocalDb is set. The local service
// is created for this one lookup and freed on return. With neither source, or no service, the
// value is an empty string.
QString TextPopupWidget::boundValue(const QString& table, const QString& field, int record) const
{
    if (m_externalSource)
        return m_externalSource->value(table, field, record).toString();
    if (m_isLocalDb) {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        return service ? service->value(table, field, record).toString() : QString();
    }
    return QString();
}

void TextPopupWidget::showPopup(Canvas* scene, ScenixPrototype* obj, SqlProtocol* externalSource, bool isLocalDb,
                                int record)
{
    m_scene = scene;
    m_obj = obj;
    m_externalSource = externalSource;
    m_isLocalDb = isLocalDb;
    // A null object is still stored, which turns on_ChangeText() into a no-op, and the popup is
    // not shown.
    if (!obj)
        return;

    const int shape = obj->objShape();
    if (shape == SHAPE_SIMPLE_TEXT)
        m_label->setText(tr("Please Enter Text"));
    else if (shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D)
        m_label->setText(tr("Please Enter Barcode Data"));

    placeNear(obj);

    const bool hasSource = m_externalSource || m_isLocalDb;
    if (auto* barcode = obj->objType() == OBJ_BARCODE ? qobject_cast<ScenixBarcode*>(obj) : nullptr) {
        const QString text = barcode->contentText();
        if (barcode->field().isEmpty()) {
            m_textEdit->setReadOnly(false);
            // Content of a single space is shown as an empty editor, so that the user does not
            // type behind an invisible character.
            m_textEdit->setPlainText(text == QLatin1String(" ") ? QString() : text);
        } else {
            // A bound barcode takes its value from the record, so the editor only displays it.
            // Without a source the editor keeps the text it had.
            m_textEdit->setReadOnly(true);
            if (hasSource)
                m_textEdit->setPlainText(boundValue(barcode->table(), barcode->field(), record));
        }
    } else if (auto* textObj = obj->objType() == OBJ_TEXT ? qobject_cast<ScenixText*>(obj) : nullptr) {
        // Text with pinyin output stays editable even when it is bound to a field, and shows its
        // own text instead of the record's value.
        if (textObj->fontField().isEmpty() || textObj->fontOutputType() == TEXT_OUTPUT_PINYIN) {
            m_textEdit->setReadOnly(false);
            m_textEdit->setPlainText(textObj->fontText());
        } else {
            m_textEdit->setReadOnly(true);
            if (hasSource)
                m_textEdit->setPlainText(boundValue(textObj->fontTable(), textObj->fontField(), record));
        }
    }

    show();
    activateWindow();
    // With everything selected and the focus in the editor, the first key typed replaces the old
    // content.
    m_textEdit->selectAll();
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

void TextPopupWidget::on_ChangeText()
{
    if (!m_obj || !m_scene)
        return;
    const int shape = m_obj->objShape();
    const bool design = m_obj->paintMode() == PAINT_DESIGN;
    if (shape == SHAPE_SIMPLE_TEXT) {
        if (auto* textObj = qobject_cast<ScenixText*>(m_obj)) {
            const QString text = m_textEdit->toPlainText();
            // Off the design face the object is changed directly: the new text goes in first, then
            // the displayed text is updated, then the box is resized to it.
            if (!design) {
                textObj->setFontText(text);
                textObj->updateContentTextDsp();
                textObj->resizeToByLineType();
            } else {
                ObjManage* manage = m_scene->objManage();
                // The command gets both the old and the new text, so the old one has to be read
                // from the object before anything changes it.
                manage->pushCommand(new TextContent(textObj, manage, textObj->fontText(), text));
            }
            emit textObjContentChanged(textObj);
        }
    } else if (shape == SHAPE_BARCODE_1D || shape == SHAPE_BARCODE_2D) {
        if (auto* barcode = qobject_cast<ScenixBarcode*>(m_obj)) {
            QString content = m_textEdit->toPlainText();
            if (barcode->symbology() == code128Symbology)
                content = content.left(code128MaxLength);
            if (!design) {
                barcode->setContentText(content);
                barcode->updateBarcodeWithContent();
            } else {
                m_scene->objManage()->pushCommand(new BarcodeContentCommand(barcode, barcode->contentText(), content));
            }
        }
    }
    // A null rectangle asks Qt to redraw the whole scene rather than one area.
    m_scene->update(QRectF());
}
