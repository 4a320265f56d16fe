/*
 * Declares the property section for a single line, which fills its fields from the bound object
 * and turns edits into commands.
 */
#pragma once

#include "properties/AbstractPart.h"

class ObjManage;
class PavoButtonGroup;
class PavoLineEdit;

// "Common" for a line: id, printable and protected flags and the two end
// points in millimetres (the millimetre rectangle read as two corners).
class LineGeometryPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit LineGeometryPart(bool expanded = false);

    // Only stores the pointer and refreshes nothing, so set it before setObj if the first sync is
    // to update the millimetre geometry.
    void setObjManage(ObjManage* manage) { faceManage = manage; }
    ObjManage* objManageOfFace() const { return faceManage; }

    void setObj(ScenixPrototype* object) override;

    PavoLineEdit* idEdit() const { return m_idEdit; }
    PavoButtonGroup* printableGroup() const { return m_printable; }
    PavoButtonGroup* protectGroup() const { return m_protect; }
    PavoLineEdit* x1Edit() const { return m_x1; }
    PavoLineEdit* y1Edit() const { return m_y1; }
    PavoLineEdit* x2Edit() const { return m_x2; }
    PavoLineEdit* y2Edit() const { return m_y2; }

public Q_SLOTS:
    // Overwrites the fields with the object's values without raising edits; does nothing while no
    // object is bound.
    void syncFromObj();

private Q_SLOTS:
    void onItemIdChanged();
    void onClickedPrintableYesButton();
    void onClickedPrintableNoButton();
    void onClickedProtectYesButton();
    void onClickedProtectNoButton();
    void onPositionChanged();

private:
    void fillEnds();

    // Not owned here. May stay null, in which case syncFromObj shows the geometry as the object
    // holds it.
    ObjManage* faceManage = nullptr;
    PavoLineEdit* m_idEdit;
    PavoButtonGroup* m_printable;
    PavoButtonGroup* m_protect;
    PavoLineEdit* m_x1;
    PavoLineEdit* m_y1;
    PavoLineEdit* m_x2;
    PavoLineEdit* m_y2;
};
