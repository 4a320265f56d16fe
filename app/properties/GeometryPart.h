#pragma once

#include "properties/AbstractPart.h"

class ObjManage;
class PavoButton;
class PavoButtonGroup;
class PavoLineEdit;
class PavoSlider;

// "Common": id, printable and protected flags, position and size in
// millimetres and opacity of one object (any kind but a line).
class GeometryPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit GeometryPart(bool expanded = false);

    void setObjManage(ObjManage* manage) { faceManage = manage; }
    ObjManage* objManageOfFace() const { return faceManage; }

    void setObj(ScenixPrototype* object) override;

    PavoLineEdit* idEdit() const { return m_idEdit; }
    PavoButtonGroup* printableGroup() const { return m_printable; }
    PavoButtonGroup* protectGroup() const { return m_protect; }
    PavoLineEdit* xEdit() const { return m_x; }
    PavoLineEdit* yEdit() const { return m_y; }
    PavoLineEdit* widthEdit() const { return m_width; }
    PavoLineEdit* heightEdit() const { return m_height; }
    PavoSlider* opacitySlider() const { return m_opacity; }

    // The id rule of both common panels: an unchanged id or one the face
    // refuses shows "Duplicate ID." and puts the old id back; an accepted
    // one is pushed as ItemIdCommand. Returns whether it was accepted.
    // The common panel puts a refused id back before its box, so the box
    // stands over the id still in force; the line panel after it.
    enum class Restore { AfterMessage, BeforeMessageWhenRefused };
    static bool changeId(PavoLineEdit* edit, ScenixPrototype* object, ObjManage* face, ObjManage* stack,
                         Restore restore);
    // The "Yes"/"No" rows of both common panels.
    static PavoButtonGroup* yesNoGroup(QWidget* parent);
    static void showYesNo(PavoButtonGroup* group, bool yes);

public Q_SLOTS:
    void syncFromObj();

private Q_SLOTS:
    void onItemIdChanged();
    void onClickedPrintableYesButton();
    void onClickedPrintableNoButton();
    void onClickedProtectYesButton();
    void onClickedProtectNoButton();
    void onPositionChanged();
    void onOpacityChanged();

private:
    void blockWidgetSignals(bool block);
    void refillGeometry();

    ObjManage* faceManage = nullptr;
    PavoLineEdit* m_idEdit;
    PavoButtonGroup* m_printable;
    PavoButtonGroup* m_protect;
    PavoLineEdit* m_x;
    PavoLineEdit* m_y;
    PavoLineEdit* m_width;
    PavoLineEdit* m_height;
    PavoSlider* m_opacity;
};
