#pragma once

#include "common/dialogs/MenuSignalType.h"
#include "common/ribbon/TabPagePro.h"
#include "design/workspace/WorkSpace.h"

class QButtonGroup;
class ToolBarSection;
class ToolBarToolButton;

// The design page's ribbon: file commands, drawing tools, encoding settings
// and zoom. It knows nothing of the open card: buttons emit a command code
// or a tool code, and the controller passes them on.
class TabPageCardDesign : public TabPagePro
{
    Q_OBJECT

public:
    explicit TabPageCardDesign(QWidget* parent = nullptr);
    ~TabPageCardDesign() override;

    void setToolBarEnabled(bool enabled);
    QButtonGroup* toolGroup() const { return m_toolGroup; }
    ToolBarToolButton* selectorButton() const { return m_selectorButton; }
    ToolBarToolButton* uhfButton() const { return m_uhfButton; }

public Q_SLOTS:
    void backToSelector();

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);
    void toolChanged(ToolSender tool);

private:
    void setupUi();
    ToolBarToolButton* addButton(ToolBarSection* section, const char* icon, const char* text, const char* tip,
                                 int width, int code);
    ToolBarToolButton* addToolButton(ToolBarSection* section, const char* icon, const char* text, const char* tip,
                                     int width, ToolSender tool);
    void adjustWidthsForLanguage(int languageIndex);

    QButtonGroup* m_toolGroup = nullptr;
    ToolBarToolButton* m_selectorButton = nullptr;
    ToolBarToolButton* m_uhfButton = nullptr;
    ToolBarToolButton* m_barcode2DButton = nullptr;
    ToolBarToolButton* m_databaseImageButton = nullptr;
    ToolBarToolButton* m_cameraButton = nullptr;
    ToolBarToolButton* m_counterButton = nullptr;
    ToolBarToolButton* m_signatureButton = nullptr;
    ToolBarToolButton* m_fingerprintButton = nullptr;
    ToolBarSection* m_encodingSection = nullptr;
    ToolBarToolButton* m_encodingButton = nullptr;
    // Untranslated button text -> button, for the language widths.
    QList<QPair<QString, ToolBarToolButton*>> m_buttons;
};
