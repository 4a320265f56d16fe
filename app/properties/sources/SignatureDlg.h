#pragma once

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QPushButton;
class TabletWidget;

// The pen tablet's signature dialog: a drawing area of the item's size,
// Clear, "Pen Pressure", Confirm and Cancel.
class SignatureDlg : public QDialog
{
    Q_OBJECT

public:
    SignatureDlg(int itemWidth, int itemHeight);

    QPixmap pixmap() const;
    QPixmap signaturePixmap() const { return pixmap(); }
    TabletWidget* tablet() const { return m_tablet; }
    QPushButton* clearButton() const { return m_clearButton; }
    QPushButton* confirmButton() const { return m_confirmButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QCheckBox* pressureCheck() const { return m_pressureCheck; }

private:
    int m_itemWidth;
    int m_itemHeight;
    TabletWidget* m_tablet;
    QPushButton* m_clearButton;
    QPushButton* m_confirmButton;
    QPushButton* m_cancelButton;
    QCheckBox* m_pressureCheck;
};
