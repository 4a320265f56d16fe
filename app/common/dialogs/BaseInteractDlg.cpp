/*
 * Builds a frameless dialog window around a styled frame with a title bar and an empty content
 * widget. Both constructors end in buildFrame(), which first decides whether the desktop can show
 * see-through windows, then creates the frame, sizes it through setSize() and fills it from the
 * title bar down. That decision, held in opaqueFrame, steers the corner radius, the shadow effect
 * and the extra window room alike. setSize() can also be called later and refits window and frame
 * together.
 */
#include "common/dialogs/BaseInteractDlg.h"

#include "common/dialogs/BaseTitleWidget.h"
#include "common/style/StyleSheets.h"
#include "common/style/WindowTranslucency.h"

#include "pavo/LenConverter.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BaseInteractDlg::BaseInteractDlg(const QSize &size, QWidget *parent, const int &titleHeight,
                                 const QString &backgroundImage, const QString &titleColor, const bool &closable,
                                 const QString &caption, const double &cornerRadius)
    : QDialog(parent)
    , dialogSize(size)
    , backgroundImage(backgroundImage)
    , titleHeight(titleHeight)
    , titleColor(titleColor)
    , closable(closable)
    , caption(caption)
    , cornerRadius(cornerRadius)
{
    buildFrame();
}

BaseInteractDlg::BaseInteractDlg(int width, int height, QWidget *parent, const int &titleHeight,
                                 const QString &backgroundImage, const QString &titleColor, const bool &closable,
                                 const QString &caption, const double &cornerRadius)
    : BaseInteractDlg(QSize(width, height), parent, titleHeight, backgroundImage, titleColor, closable, caption,
                      cornerRadius)
{
}

BaseInteractDlg::~BaseInteractDlg() = default;

// Uses frameWidget and opaqueFrame, so buildFrame() sets both before its own call here. The frame
// gets its full size whatever the screen; the shadow room around it gives way first.
void BaseInteractDlg::setSize(const QSize &size)
{
    dialogSize = size;
    const int width = size.width();
    const int height = size.height();
    // Room for the shadow only where the shadow can be seen, and only as
    // much as the screen leaves: the frame itself always stays whole.
    // The window is the frame plus 76 x 98.8 rem, converted as one length:
    // two conversions would round twice.
    int roomX = opaqueFrame ? 0 : LenConverter::iniRemToPx(width + 76) - LenConverter::iniRemToPx(width);
    int roomY = opaqueFrame ? 0 : LenConverter::iniRemToPx(height + 98.8) - LenConverter::iniRemToPx(height);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // A frame larger than the screen keeps the full room: nothing fits.
        const QSize area = screen->availableGeometry().size();
        // With a frame of 760 pixels on a screen 800 wide, a shadow room of 76 is cut to 40, so
        // the window just fills the screen.
        const int frameWidth = LenConverter::iniRemToPx(width), frameHeight = LenConverter::iniRemToPx(height);
        if (frameWidth <= area.width())
            roomX = qMin(roomX, area.width() - frameWidth);
        if (frameHeight <= area.height())
            roomY = qMin(roomY, area.height() - frameHeight);
    }
    // Only a side of 0 is left free; no side goes below 0 pixels.
    if (width != 0)
        setFixedWidth(qMax(0, LenConverter::iniRemToPx(width) + roomX));
    if (height != 0)
        setFixedHeight(qMax(0, LenConverter::iniRemToPx(height) + roomY));
    frameWidget->setFixedWidth(qMax(0, LenConverter::iniRemToPx(width)));
    frameWidget->setFixedHeight(qMax(0, LenConverter::iniRemToPx(height)));
}

void BaseInteractDlg::buildFrame()
{
    // This call replaces the whole flag set, so Qt::Dialog has to be named again: without it a
    // dialog with a parent would be embedded in that parent instead of being a window of its own.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without a compositor the see-through shadow and corners come out
    // black: the window is then the frame itself, square and opaque.
    opaqueFrame = !translucentWindowsAvailable();
    // Zeroed before the style sheet and the title bar read it, so both come out square.
    if (opaqueFrame)
        cornerRadius = 0;
    else
        setAttribute(Qt::WA_TranslucentBackground, true);

    frameWidget = new QWidget(this);
    setSize(dialogSize);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignHCenter);

    frameWidget->setObjectName(QStringLiteral("centerWidget"));
    // The id selector keeps the border, radius and background on the frame alone; a bare QWidget
    // rule would also match the widgets inside it.
    frameWidget->setStyleSheet(QStringLiteral("QWidget#centerWidget{background-color: #FFFFFF;border: 1px solid #9E9E9F;"
                                              "border-radius: ")
                               + LenConverter::iniRemToStrPx(cornerRadius) + QStringLiteral("px;background-image: url(")
                               + backgroundImage + QStringLiteral(");}"));

    if (!opaqueFrame) {
        auto *shadow = new QGraphicsDropShadowEffect(frameWidget);
        shadow->setBlurRadius(LenConverter::iniRemToPx(56));
        // The offset is in plain pixels, unlike the blur radius, which follows the rem scale.
        shadow->setOffset(0, 10);
        shadow->setColor(QColor(0, 0, 0, 190));
        frameWidget->setGraphicsEffect(shadow);
    }
    outer->addWidget(frameWidget);

    auto *frameLayout = new QVBoxLayout(frameWidget);
    frameLayout->setSpacing(0);
    // One pixel on the left, top and right keeps the title bar from covering the frame's border.
    frameLayout->setContentsMargins(1, 1, 1, 0);

    // The dialog is passed as the widget to drag. Adding the title bar to frameLayout makes the
    // frame its parent, but the drag target stays the dialog.
    titleBar = new BaseTitleWidget(titleHeight, this, titleColor, cornerRadius);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, LenConverter::iniRemToPx(10), 0);
    auto *captionRow = new QHBoxLayout;
    captionRow->setAlignment(Qt::AlignLeft);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignRight);
    titleLayout->addLayout(captionRow);
    titleLayout->addLayout(buttonRow);
    frameLayout->addWidget(titleBar);

    if (closable) {
        closeBtn = createPushButton(25, 25, QString());
        applyImageButtonStyle(closeBtn, QStringLiteral(":/common/Images/close_grey.svg"),
                              QStringLiteral(":/common/Images/close.svg"), QStringLiteral(":/common/Images/close.svg"),
                              0, 0);
        buttonRow->addWidget(closeBtn);
        // reject() makes exec() return 0, the same result as a Cancel button.
        connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    }

    // With an empty caption captionLabel stays null, and so does what captionWidget() returns.
    if (!caption.isEmpty()) {
        captionLabel = new QLabel(caption);
        applyFontHinting(captionLabel);
        captionLabel->setStyleSheet(QStringLiteral("QLabel{padding-left:") + LenConverter::iniRemToStrPx(28)
                                    + QStringLiteral("px;color:#595959;font-size:") + LenConverter::iniRemToStrPx(20)
                                    + QStringLiteral("px;}"));
        captionRow->addWidget(captionLabel);
    }

    // The title bar has a fixed height, so the content takes what is left of the frame.
    contentWidget = new QWidget(this);
    frameLayout->addWidget(contentWidget);
}
