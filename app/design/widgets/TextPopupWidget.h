#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class Canvas;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class ScenixPrototype;
class ScenixText;
class SqlProtocol;

// The small popup in which the text of a text object or the data of a
// barcode is typed after a double click. Every change applies at once: on a
// design face as an undo step, on a print face directly on the object.
class TextPopupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TextPopupWidget(QWidget* parent = nullptr);

    // Fills, places and shows the popup for the object. The record is the
    // index of the record shown, for bound objects.
    void showPopup(Canvas* scene, ScenixPrototype* obj, SqlProtocol* externalSource, bool isLocalDb, int record);

    // The screen area the popup stays inside; the primary screen's work area
    // unless the program sets the one it recorded at start.
    void setAvailableGeometry(const QRect& area) { m_availableArea = area; }
    QRect availableGeometry() const { return m_availableArea; }

    QTextEdit* editor() const { return m_textEdit; }
    QLabel* label() const { return m_label; }

Q_SIGNALS:
    void textObjContentChanged(ScenixText* textObj);

private Q_SLOTS:
    void on_ChangeText();
    QTextEdit* setTextEdit(int width, int height, const QString& objectName = QString(),
                           const QString& pattern = QString());
    void setHighlight(QWidget* widget);

private:
    void placeNear(ScenixPrototype* obj);
    QString boundValue(const QString& table, const QString& field, int record) const;

    QVBoxLayout* m_vLayout = nullptr;
    QHBoxLayout* m_hLayout = nullptr;
    QLabel* m_label = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QPushButton* m_closeButton = nullptr;
    Canvas* m_scene = nullptr;
    ScenixPrototype* m_obj = nullptr;
    SqlProtocol* m_externalSource = nullptr;
    bool m_isLocalDb = false;
    QRect m_availableArea;
};
