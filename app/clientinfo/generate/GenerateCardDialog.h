#pragma once

#include "common/dialogs/BaseInteractDlg.h"

#include <QStringList>

class PavoCheckBox;
class QListWidgetItem;
class QPushButton;
class SelectedListWidget;

// Picks the columns of a table for the front and the back of a new card.
// Every pick shows in the middle list as "<column>_F" or "<column>_B"; a
// column may be picked more than once and for both faces.
class GenerateCardDialog : public BaseInteractDlg
{
    Q_OBJECT
public:
    explicit GenerateCardDialog(QWidget *parent = nullptr);

    void setColumns(const QStringList &columns);
    QStringList frontColumns() const { return frontPicks; }
    QStringList backColumns() const { return backPicks; }

    SelectedListWidget *frontList() const { return frontListWidget; }
    SelectedListWidget *backList() const { return backListWidget; }
    SelectedListWidget *pickedList() const { return pickedListWidget; }
    PavoCheckBox *frontSelectAllBox() const { return frontAllBox; }
    PavoCheckBox *backSelectAllBox() const { return backAllBox; }
    QPushButton *frontAddButton() const { return frontAddBtn; }
    QPushButton *frontRemoveButton() const { return frontRemoveBtn; }
    QPushButton *backAddButton() const { return backAddBtn; }
    QPushButton *backRemoveButton() const { return backRemoveBtn; }
    QPushButton *okButton() const { return okBtn; }
    QPushButton *cancelButton() const { return cancelBtn; }

public slots:
    void onClickedFrontPicked();
    void onClickedBackPicked();
    void deleteFrontItemBySelected();
    void deleteBackItemBySelected();
    void onSelectedBothSideField(QListWidgetItem *item);
    void onClickedOk();

private:
    void buildUi();
    QWidget *makeHeaderWidget(const QString &objectName, double width, double height);
    void selectAll(bool front, bool checked);
    void addPicks(bool front);
    void removePicks(bool front);

    SelectedListWidget *frontListWidget = nullptr;
    PavoCheckBox *frontAllBox = nullptr;
    QPushButton *frontAddBtn = nullptr;
    QPushButton *frontRemoveBtn = nullptr;
    SelectedListWidget *pickedListWidget = nullptr;
    QPushButton *backAddBtn = nullptr;
    QPushButton *backRemoveBtn = nullptr;
    PavoCheckBox *backAllBox = nullptr;
    SelectedListWidget *backListWidget = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
    QStringList columns;
    QStringList frontPicks;
    QStringList backPicks;
};
