/*
 * Declares a dialog that a caller fills through setPickedLayers() with the entries chosen earlier
 * and, once it closes with result 1, reads through pickedLayers(). Between those two calls the
 * right-hand list holds the working choice, and the pairs are produced from it only on Ok.
 */
#pragma once

#include "common/dialogs/BaseInteractDlg.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class PavoCheckBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class SelectedListWidget;

// Chooses a card's overlay layers and their order: the eight layer letters
// on the left, the picked layers (letter "_" number) on the right. Numbers
// are handed out in increasing order and never reused within one opening;
// Ok gives the ordered (number, letter) pairs.
class OverlayerDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit OverlayerDialog(QWidget *parent = nullptr);
    ~OverlayerDialog() override;

    void setPickedLayers(const QStringList &entries);
    // Holds the choice as of the last Ok, not the live list, and is empty until then.
    QList<QPair<int, QString>> pickedLayers() const { return m_pickedLayers; }

    // What tests look at.
    int pickCounter() const { return m_pickCounter; }
    // Reads the right list as it stands now, top to bottom, including changes not yet confirmed.
    QStringList pickedEntries() const;
    QLabel *summaryLabel() const { return m_summaryLabel; }
    PavoCheckBox *selectAllBox() const { return m_selectAllBox; }
    SelectedListWidget *availableList() const { return m_availableList; }
    SelectedListWidget *pickedList() const { return m_pickedList; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *removeButton() const { return m_removeButton; }
    QPushButton *moveUpButton() const { return m_moveUpButton; }
    QPushButton *moveDownButton() const { return m_moveDownButton; }
    QPushButton *deleteAllButton() const { return m_deleteAllButton; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public Q_SLOTS:
    void onClickedMovePickedLayer();
    void deleteLayerItemBySelected();
    void deleteAllLayerItems();
    void exchangeListWidget(QListWidgetItem *item);
    void onClickedMoveUpLayer();
    void onClickedMoveDownLayer();

private:
    void setupUi();
    QWidget *createHeaderWidget(const QString &name);
    QPushButton *createImageButton(const QString &tip, const QString &stem);
    void updateSelectedLabel();
    void collectPickedLayers();
    void onClickedSelectAll(bool checked);
    // True enables the remove and move buttons, false the add button.
    void setPickedMode(bool picked);
    void moveCurrent(int delta);

    QLabel *m_summaryLabel = nullptr;
    PavoCheckBox *m_selectAllBox = nullptr;
    SelectedListWidget *m_availableList = nullptr;
    SelectedListWidget *m_pickedList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_moveUpButton = nullptr;
    QPushButton *m_moveDownButton = nullptr;
    QPushButton *m_deleteAllButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    // Order follows the rows of the right list, not the numbers: P_2 above O_1 gives (2, P), then
    // (1, O).
    QList<QPair<int, QString>> m_pickedLayers;
    // The last number given out; it is raised before use, so a fresh dialog starts at 1. Deleting
    // entries does not lower it.
    int m_pickCounter = 0;
};
