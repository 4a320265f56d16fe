#pragma once

#include <QDialog>
#include <QStringList>

class CardType;
class PavoCheckBox;
class PavoComboBox;
class PavoLineEdit;
class QLabel;
class QPushButton;
class WorkSpace;
struct MagneticEntity;
namespace printspool {
class Spooler;
}

// The magnetic-stripe page: the three track texts of the card being
// designed. It reads, writes and ejects the card in the printer through
// the magnetic job service, and prepares the card so that printing it
// writes its tracks first. From a request to its completion the card's
// track record belongs to the service's worker.
class MagStripeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MagStripeDlg(QWidget* parent = nullptr);

    void setWorkSpace(WorkSpace* space);
    // Copies the page's tracks into the card. While a request runs the
    // copy waits for its completion.
    void syncTracksToCard();
    // The spooler the printer list is taken from (the system's by default).
    void setSpooler(printspool::Spooler* spooler);

    WorkSpace* workSpace() const { return m_workSpace; }
    QStringList printerNames() const { return m_printerNames; }
    bool isBusy() const { return m_busy; }
    PavoComboBox* printerBox() const { return m_printerBox; }
    PavoCheckBox* trackCheck(int track) const { return m_checks[track - 1]; }
    PavoLineEdit* trackEdit(int track) const { return m_edits[track - 1]; }
    QLabel* trackLabel(int track) const { return m_labels[track - 1]; }
    QPushButton* readButton() const { return m_readBtn; }
    QPushButton* outButton() const { return m_outBtn; }
    QPushButton* printButton() const { return m_printBtn; }
    QPushButton* writeButton() const { return m_writeBtn; }
    QPushButton* setDatabaseButton() const { return m_setDatabaseBtn; }

Q_SIGNALS:
    void designPrintRequested();
    void setdatabaseRequested();

public Q_SLOTS:
    void on_m_reflashBtnClicked();
    void onClickedReadBtn();
    void on_outBtnClicked();
    void on_writeBtnClicked();
    void on_printBtnClicked();
    void on_setdatabaseBtnClicked();
    void on_m_trackCkx_1Changed(int state);
    void on_m_trackCkx_2Changed(int state);
    void on_m_trackCkx_3Changed(int state);
    void onClickedClearBtn();
    void onReadMagneticCardCompleted();
    void onOutCardCompleted();
    void onWriteMagneticCardCompleted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initialize();
    void fillPrinterBox();
    void trackChanged(int index, int state);
    // The track check of Write (operation 3) and Print (operation 2).
    bool checkTracks(int operation, bool forPrint);
    void setBusy(bool busy);
    // Ends a request: buttons back on, then a sync that waited for it.
    void finishRequest();

    printspool::Spooler* m_spooler;
    QStringList m_printerNames;
    WorkSpace* m_workSpace = nullptr;
    MagneticEntity* m_entity = nullptr;
    // The record handed to the running request.
    MagneticEntity* m_jobEntity = nullptr;
    WorkSpace* m_syncWorkSpace = nullptr;
    bool m_busy = false;
    bool m_syncPending = false;

    PavoComboBox* m_printerBox = nullptr;
    QPushButton* m_refreshBtn = nullptr;
    PavoCheckBox* m_checks[3] = {};
    QLabel* m_labels[3] = {};
    PavoLineEdit* m_edits[3] = {};
    QPushButton* m_readBtn = nullptr;
    QPushButton* m_outBtn = nullptr;
    QPushButton* m_setDatabaseBtn = nullptr;
    QPushButton* m_printBtn = nullptr;
    QPushButton* m_writeBtn = nullptr;
};
