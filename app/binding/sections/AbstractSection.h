#pragma once

#include <QWidget>

class ObjManage;
class QBoxLayout;
class QGraphicsScene;
class QHBoxLayout;
class QUndoCommand;
class QVBoxLayout;
class ScenixBarcode;
class WorkSpace;

// Base of the barcode panel's option sections. A section edits the target
// it was last handed; every change becomes one command on the face shown.
class AbstractSection : public QWidget
{
    Q_OBJECT

public:
    AbstractSection(int width, QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space) { m_workSpace = space; }
    WorkSpace* workSpace() const { return m_workSpace; }
    ScenixBarcode* barcode() const { return m_item; }
    ScenixBarcode* editTarget() const { return target; }

    // A null or foreign item leaves the section without a target, so a
    // hidden section never edits the item it showed last.
    virtual void setBarcode(ScenixBarcode* item);
    virtual void updateOptionVisibility() {}
    virtual void extraHook() {}

protected:
    virtual void syncFromBarcode() = 0;
    ObjManage* objManage() const;
    QGraphicsScene* canvas() const;
    // Pushes on objManage(); dropped without a manager or a target.
    void push(QUndoCommand* command) const;
    QHBoxLayout* addRow(QWidget* first, QWidget* second = nullptr);
    void addSeparator();

    QVBoxLayout* mainLayout = nullptr;
    ScenixBarcode* target = nullptr;

private:
    int m_width;
    ScenixBarcode* m_item = nullptr;
    WorkSpace* m_workSpace = nullptr;
};

// Runs a section's sync with the given widgets' signals blocked.
template <typename F, typename... W>
void withBlocked(F&& f, W*... widgets)
{
    const bool was[] = {widgets->blockSignals(true)...};
    f();
    int i = 0;
    (void)std::initializer_list<int>{(widgets->blockSignals(was[i++]), 0)...};
}
