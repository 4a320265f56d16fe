/*
 * Builds the design page's ribbon as five sections of buttons and reports clicks as signals.
 * Command buttons emit signalType with the number given to addButton, while drawing tools go
 * through addToolButton and emit toolChanged. The tools and the encoding button share one button
 * group, so that one of them at a time is checked. Once all buttons exist, their widths are
 * adapted to the program language by way of m_buttons, which pairs each button with its
 * untranslated text.
 */
#include "shell/TabPageCardDesign.h"

#include <QButtonGroup>
#include <QIcon>

#include "common/ribbon/ToolBarSection.h"
#include "common/ribbon/ToolBarToolButton.h"
#include "pavo/LenConverter.h"
#include "shell/AppEnvironment.h"

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void registerDesignPageArt()
{
    // Qt needs this call for resources linked in from a static library. The constructor makes it
    // before setupUi, which loads icons by resource path.
    Q_INIT_RESOURCE(designpage);
}

namespace {
// Shared by all buttons of this ribbon; only the width differs from button to button.
constexpr int kButtonHeight = 51;
constexpr int kIconSize = 24;
constexpr int kFontSize = 13;
} // namespace

TabPageCardDesign::TabPageCardDesign(QWidget* parent)
    : TabPagePro(parent)
{
    registerDesignPageArt();
    m_encodingSection = nullptr;
    m_encodingButton = nullptr;
    setupUi();
}

TabPageCardDesign::~TabPageCardDesign() = default;

// Text and tip are the source texts, marked at the call for the translation
// files and translated here.
ToolBarToolButton* TabPageCardDesign::addButton(ToolBarSection* section, const char* icon, const char* text,
                                                const char* tip, int width, int code)
{
    auto* button = new ToolBarToolButton(QIcon(QString::fromLatin1(icon)), tr(text), tr(tip),
                                         QSize(width, kButtonHeight), QSize(kIconSize, kIconSize), kFontSize, false);
    section->addLargeButton(button, 1);
    // The untranslated text is kept as the key, so that the lookup in adjustWidthsForLanguage
    // works whatever language the button shows.
    m_buttons.append({QString::fromLatin1(text), button});
    // A negative code leaves the button without a command; addToolButton passes -1 so that a tool
    // click emits toolChanged and no signalType.
    if (code >= 0)
        connect(button, &QToolButton::clicked, this, [this, code] { emit signalType(MENU_SIGNAL_TYPE(code)); });
    return button;
}

ToolBarToolButton* TabPageCardDesign::addToolButton(ToolBarSection* section, const char* icon, const char* text,
                                                    const char* tip, int width, ToolSender tool)
{
    ToolBarToolButton* button = addButton(section, icon, text, tip, width, -1);
    button->setCheckable(true);
    // A QButtonGroup is exclusive by default, so checking this button unchecks the one checked
    // before.
    m_toolGroup->addButton(button);
    // Bound to clicked, not toggled: a click on the tool already checked emits toolChanged again,
    // while setChecked from code emits nothing.
    connect(button, &QToolButton::clicked, this, [this, tool] { emit toolChanged(tool); });
    return button;
}

void TabPageCardDesign::setupUi()
{
    // Must exist before the first addToolButton call, which adds to it.
    m_toolGroup = new QButtonGroup(this);
    addSpacing(LenConverter::iniRemToPx(25));
    ToolBarSection* sections[5];
    // All sections are added up front, so their order on the ribbon is set here and not by the
    // order in which they are filled.
    for (auto& section : sections) {
        section = new ToolBarSection(this, QString(), false);
        addSection(section);
    }

    ToolBarSection* file = sections[0];
    addButton(file, ":/common/Images/Commen_save.svg", QT_TR_NOOP("Save"), QT_TR_NOOP("Save Template"), 39,
              53);
    addButton(file, ":/common/Images/Commen_Save_As.svg", QT_TR_NOOP("Save As"),
              QT_TR_NOOP("Save As Template"), 50, 54);
    addButton(file, ":/CardPrint/Edit/Images/CardPrint_Print.svg", QT_TR_NOOP("Print"),
              QT_TR_NOOP("Print Template"), 39, 55);
    addButton(file, ":/CardManagement/Design/Images/CardDesign_new.svg", QT_TR_NOOP("New"),
              QT_TR_NOOP("New Template"), 39, 56);
    addButton(file, ":/CardManagement/Design/Images/CardDesign_open.svg", QT_TR_NOOP("Open"),
              QT_TR_NOOP("Open Template"), 39, 57);

    ToolBarSection* draw = sections[1];
    m_selectorButton = addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Selector.svg",
                                     QT_TR_NOOP("Selector"), QT_TR_NOOP("Selector"), 50, TOOL_SELECTOR);
    // The page starts with the selector checked. No toolChanged goes out for it, since setChecked
    // doesn't emit clicked.
    m_selectorButton->setChecked(true);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Line.svg", QT_TR_NOOP("Line"),
                  QT_TR_NOOP("Line"), 39, TOOL_LINE);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Rectangle.svg", QT_TR_NOOP("Rectangle"),
                  QT_TR_NOOP("Rectangle"), 39, TOOL_RECTANGLE);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Ellipsee.svg", QT_TR_NOOP("Ellipse"),
                  QT_TR_NOOP("Ellipse"), 39, TOOL_ELLIPSE);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Text.svg", QT_TR_NOOP("Text"),
                  QT_TR_NOOP("Text"), 39, TOOL_TEXT);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Barcode1D.svg", QT_TR_NOOP("1D Code"),
                  QT_TR_NOOP("Barcode 1D"), 50, TOOL_BARCODE_1D);
    m_barcode2DButton = addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Barcode2D.svg",
                                      QT_TR_NOOP("2D Code"), QT_TR_NOOP("Barcode 2D"), 50, TOOL_BARCODE_2D);
    addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Image.svg", QT_TR_NOOP("Image"),
                  QT_TR_NOOP("Image"), 39, TOOL_IMAGE_FILE);
    m_databaseImageButton =
        addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_DatabaseImg.svg",
                      QT_TR_NOOP("DB Image"), QT_TR_NOOP("Database Image"), 64, TOOL_DATABASE_IMAGE);
    m_cameraButton = addToolButton(draw, ":/CardManagement/Design/Images/CardDesign_Camera.svg",
                                   QT_TR_NOOP("Camera"), QT_TR_NOOP("Camera Capture"), 39, TOOL_CAMERA);

    ToolBarSection* fill = sections[2];
    addToolButton(fill, ":/CardManagement/Design/Images/CardDesign_Date.svg", QT_TR_NOOP("Date"),
                  QT_TR_NOOP("Date"), 64, TOOL_DATE);
    m_counterButton = addToolButton(fill, ":/CardManagement/Design/Images/CardDesign_Counter.svg",
                                    QT_TR_NOOP("Counter"), QT_TR_NOOP("Counter"), 64, TOOL_COUNTER);
    m_signatureButton =
        addToolButton(fill, ":/CardManagement/Design/Images/CardDesign_Signature.svg",
                      QT_TR_NOOP("Signature"), QT_TR_NOOP("Signature Capture"), 64, TOOL_SIGNATURE);
    m_fingerprintButton =
        addToolButton(fill, ":/CardManagement/Design/Images/CardDesign_Fingerprint.svg", QT_TR_NOOP("Fp"),
                      QT_TR_NOOP("Fingerprint Capture"), 64, TOOL_FINGERPRINT);
    m_uhfButton = addToolButton(fill, ":/CardManagement/Design/Images/CardDesign_UHF.svg",
                                QT_TR_NOOP("UHF RFID"), QT_TR_NOOP("UHF RFID"), 64, TOOL_UHF_RFID);

    // Checkable in the tool group, so it unchecks the tool, but it runs a
    // command instead of choosing a tool.
    m_encodingSection = sections[3];
    // A click emits signalType with 87 and no toolChanged. The button then stays checked until
    // another one of the group is checked, for instance by backToSelector.
    m_encodingButton = addButton(m_encodingSection, ":/CardPrint/Edit/Images/CardPrint_RFID.svg",
                                 QT_TR_NOOP("Encoding"), QT_TR_NOOP("Encoding Settings"), 64, 87);
    m_encodingButton->setCheckable(true);
    m_toolGroup->addButton(m_encodingButton);

    ToolBarSection* zoom = sections[4];
    addButton(zoom, ":/common/Images/Commen_Zoom_In.svg", QT_TR_NOOP("Zoom In"), QT_TR_NOOP("Zoom In"), 64,
              74);
    addButton(zoom, ":/common/Images/Commen_Zoom_Auto.svg", QT_TR_NOOP("Auto Zoom"), QT_TR_NOOP("Auto Zoom"),
              64, 76);
    addButton(zoom, ":/common/Images/Commen_Zoom_Out.svg", QT_TR_NOOP("Zoom Out"), QT_TR_NOOP("Zoom Out"), 64,
              75);

    // Has to come last, because it reaches only the buttons already listed in m_buttons.
    adjustWidthsForLanguage(AppEnvironment::languageIndex());
}

void TabPageCardDesign::adjustWidthsForLanguage(int languageIndex)
{
    // One width and the untranslated texts of the buttons that get it. The texts must equal those
    // passed to addButton, case included; a text that matches no button is silently without
    // effect.
    struct Widths {
        int width;
        QStringList texts;
    };
    QList<Widths> table;
    switch (languageIndex) {
    case 0:
        table = {{64, {"Save As", "Rectangle", "Ellipse", "1D Code", "2D Code", "Image", "Camera"}},
                 {78, {"Auto Zoom"}}};
        break;
    case 2:
        // For index 2, "1D Code" goes from the 50 it was built with to 91, while "Line" stands in
        // neither list and keeps its 39.
        table = {{71, {"Selector", "Save As", "Text", "Zoom Out"}}, {91, {"1D Code", "2D Code"}}};
        break;
    case 3:
        table = {{84, {"Save", "Save As", "Print", "Zoom In", "Zoom Out"}},
                 {64, {"Open", "Selector", "Rectangle", "Ellipse", "1D Code", "2D Code", "Image", "Camera"}},
                 {136, {"Fp", "Auto Zoom"}}};
        break;
    case 4:
        table = {{98, {"Save", "Save As", "Camera", "Zoom In", "Zoom Out"}},
                 {64, {"Print", "New", "Open", "Selector", "Rectangle", "Ellipse", "1D Code", "2D Code", "Image"}},
                 {136, {"Auto Zoom"}}};
        break;
    case 5:
        table = {{70, {"Save", "Print", "New", "Open", "Selector", "Line", "Ellipse", "Image", "Camera", "Zoom In",
                       "Zoom Out"}},
                 {98, {"Save As", "Rectangle"}},
                 {152, {"1D Code", "2D Code", "DB Image", "Auto Zoom"}}};
        break;
    default:
        // Chinese and no language file keep the widths above.
        return;
    }
    for (const auto& entry : m_buttons) {
        for (const Widths& w : table) {
            // The search goes on after a match, so a text listed under two widths would end with
            // the later one. Within each table above, no text is listed twice.
            if (w.texts.contains(entry.first))
                entry.second->setRemWidth(w.width);
        }
    }
}

void TabPageCardDesign::setToolBarEnabled(bool enabled)
{
    // Only the UHF button follows this switch; the other buttons keep their state.
    if (m_uhfButton)
        m_uhfButton->setEnabled(enabled);
}

void TabPageCardDesign::backToSelector()
{
    // Checking the selector unchecks whichever tool or encoding button was checked, through the
    // group. As toolChanged isn't emitted, a caller that needs the tool itself changed has to do
    // that separately.
    if (m_selectorButton)
        m_selectorButton->setChecked(true);
}
