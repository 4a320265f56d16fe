#pragma once

#include <QDialog>

#include "encoding/reader/Card_Encoder_DeCard.h"
#include "encoding/reader/IdCardInfo.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The resident ID card page: reads the card on the desktop reader and shows
// its eight texts and photo. It holds the reader open while it is shown.
class ID_Card_Dlg : public QDialog
{
    Q_OBJECT

public:
    explicit ID_Card_Dlg(QWidget* parent = nullptr);

    void onClickedRead();
    void showIdCardInfo();

    Card_Encoder_DeCard* reader() const { return m_reader; }
    QLineEdit* field(int index) const { return m_edits[index]; }
    QLabel* fieldLabel(int index) const { return m_labels[index]; }
    QLabel* photoLabel() const { return m_photo; }
    QPushButton* readButton() const { return m_readBtn; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    IdCardInfo m_info;
    Card_Encoder_DeCard* m_reader;
    QLineEdit* m_edits[8] = {};
    QLabel* m_labels[8] = {};
    QLabel* m_photo = nullptr;
    QPushButton* m_readBtn = nullptr;
};
