#pragma once

#include <QDialog>
#include <QSize>

class BaseTitleWidget;
class QLabel;
class QPushButton;

// Common base of the program's dialogs: a frameless translucent window
// holding a white rounded frame with a drop shadow, a title bar (optional
// caption, optional close button) and an empty content widget that the
// derived dialog fills. Sizes are in rem; the window is the frame plus
// 76 x 98.8 rem of room for the shadow, or the frame alone (square, opaque,
// no shadow) where windows cannot be see-through.
class BaseInteractDlg : public QDialog
{
    Q_OBJECT
public:
    explicit BaseInteractDlg(const QSize &size, QWidget *parent = nullptr, const int &titleHeight = 30,
                             const QString &backgroundImage = QString(),
                             const QString &titleColor = QStringLiteral("#F6F6F6"), const bool &closable = true,
                             const QString &caption = QString(), const double &cornerRadius = 6);
    // The same with the frame's width and height given apart.
    BaseInteractDlg(int width, int height, QWidget *parent = nullptr, const int &titleHeight = 30,
                    const QString &backgroundImage = QString(), const QString &titleColor = QStringLiteral("#F6F6F6"),
                    const bool &closable = true, const QString &caption = QString(), const double &cornerRadius = 6);
    ~BaseInteractDlg() override;

    QWidget *centerWidget() const { return contentWidget; }
    // A side of 0 leaves the window's side free; the frame's is fixed anyway.
    void setSize(const QSize &size);
    QSize dialogRemSize() const { return dialogSize; }

    QWidget *frame() const { return frameWidget; }
    BaseTitleWidget *titleWidget() const { return titleBar; }
    QLabel *captionWidget() const { return captionLabel; }
    // Null when the dialog is not closable.
    QPushButton *closeButton() const { return closeBtn; }
    // True when the window is drawn without see-through parts.
    bool hasOpaqueFrame() const { return opaqueFrame; }

private:
    void buildFrame();

    QWidget *contentWidget = nullptr;
    QSize dialogSize{-1, -1};
    QString backgroundImage;
    double titleHeight = 30;
    QString titleColor = QStringLiteral("#F6F6F6");
    bool closable = true;
    QString caption;
    double cornerRadius = 6;
    bool opaqueFrame = false;
    QLabel *captionLabel = nullptr;
    QWidget *frameWidget = nullptr;
    BaseTitleWidget *titleBar = nullptr;
    QPushButton *closeBtn = nullptr;
};
