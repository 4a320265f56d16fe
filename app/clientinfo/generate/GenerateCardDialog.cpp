#include "clientinfo/generate/GenerateCardDialog.h"

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/generate/SelectedListWidget.h"
#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kPick = QStringLiteral(":/CardManagement/NewCard/Images/Layer_Pick_%1.svg");
const QString kRemove = QStringLiteral(":/CardManagement/NewCard/Images/Layer_Remove_%1.svg");

QPushButton *moveButton(const QString &pictures, const QString &tip)
{
    auto *b = new QPushButton;
    b->setFixedSize(LenConverter::iniRemToPxSz(30, 24));
    applyImageButtonStyle(b, pictures.arg(QStringLiteral("Normal")), pictures.arg(QStringLiteral("Hover")),
                          pictures.arg(QStringLiteral("Press")), 0, 0, pictures.arg(QStringLiteral("Disabled")));
    b->setToolTip(tip);
    return b;
}

QVBoxLayout *buttonColumn(QPushButton *top, QPushButton *bottom)
{
    auto *l = new QVBoxLayout;
    l->addStretch();
    l->addWidget(top);
    l->addSpacing(LenConverter::iniRemToPx(10));
    l->addWidget(bottom);
    l->addStretch();
    return l;
}
} // namespace

GenerateCardDialog::GenerateCardDialog(QWidget *parent) : BaseInteractDlg(QSize(850, 500), parent, 30, QString(),
                                                                          QStringLiteral("#F6F6F6"))
{
    initClientInfoResources();
    buildUi();
}

QWidget *GenerateCardDialog::makeHeaderWidget(const QString &objectName, double width, double height)
{
    auto *w = new QWidget;
    w->setObjectName(objectName);
    w->setFixedSize(LenConverter::iniRemToPxSz(width, height));
    w->setStyleSheet(QStringLiteral("QWidget#") + objectName
                     + QStringLiteral("{border: 1px solid #DEDEDE; border-bottom: none;border-top-left-radius: "
                                      "4px;border-top-right-radius: 4px;}"));
    return w;
}

void GenerateCardDialog::buildUi()
{
    QWidget *content = centerWidget();
    content->setStyleSheet(QStringLiteral("background:#F6F6F6;"));
    auto *main = new QVBoxLayout(content);
    const int side = LenConverter::iniRemToPx(20);
    main->setContentsMargins(side, LenConverter::iniRemToPx(20), side, LenConverter::iniRemToPx(20));

    auto *heading = new QLabel(tr("Select the column object that generated the card"));
    heading->setFixedSize(LenConverter::iniRemToPxSz(500, 20));
    applyLabelStyle(heading, 14, QStringLiteral("#595959"));
    main->addWidget(heading);

    auto *row = new QHBoxLayout;

    auto frontColumn = new QVBoxLayout;
    frontColumn->setSpacing(0);
    QWidget *frontHead = makeHeaderWidget(QStringLiteral("frontSelectAll"), 180, 40);
    frontAllBox = new PavoCheckBox(tr("Select all Front(F)"));
    (new QHBoxLayout(frontHead))->addWidget(frontAllBox);
    frontListWidget = new SelectedListWidget(true, 180, 260);
    frontColumn->addWidget(frontHead);
    frontColumn->addWidget(frontListWidget);
    row->addLayout(frontColumn);

    frontAddBtn = moveButton(kPick, tr("Add column Object"));
    frontRemoveBtn = moveButton(kRemove, tr("Remove column Object"));
    row->addLayout(buttonColumn(frontAddBtn, frontRemoveBtn));

    auto *pickedColumn = new QVBoxLayout;
    pickedColumn->setSpacing(0);
    QWidget *pickedHead = makeHeaderWidget(QStringLiteral("bothSideHead"), 280, 40);
    (new QHBoxLayout(pickedHead))->addWidget(new PavoLabel(tr("Selected columns")));
    pickedListWidget = new SelectedListWidget(false, 280, 260);
    pickedColumn->addWidget(pickedHead);
    pickedColumn->addWidget(pickedListWidget);
    row->addLayout(pickedColumn);

    backAddBtn = moveButton(kRemove, tr("Add column Object"));
    backRemoveBtn = moveButton(kPick, tr("Remove column Object"));
    row->addLayout(buttonColumn(backAddBtn, backRemoveBtn));

    auto *backColumn = new QVBoxLayout;
    backColumn->setSpacing(0);
    QWidget *backHead = makeHeaderWidget(QStringLiteral("backSelectAll"), 180, 40);
    backAllBox = new PavoCheckBox(tr("Select all Back(B)"));
    (new QHBoxLayout(backHead))->addWidget(backAllBox);
    backListWidget = new SelectedListWidget(true, 180, 260);
    backColumn->addWidget(backHead);
    backColumn->addWidget(backListWidget);
    row->addLayout(backColumn);

    main->addLayout(row);
    main->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    okBtn = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                 QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 4);
    cancelBtn = createAccentButton(90, 30, 14, tr("Cancel"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    main->addLayout(buttons);

    frontRemoveBtn->setEnabled(false);
    backRemoveBtn->setEnabled(false);

    connect(frontAllBox, &QCheckBox::clicked, this, [this](bool on) { selectAll(true, on); });
    connect(backAllBox, &QCheckBox::clicked, this, [this](bool on) { selectAll(false, on); });
    connect(frontAddBtn, &QPushButton::clicked, this, &GenerateCardDialog::onClickedFrontPicked);
    connect(backAddBtn, &QPushButton::clicked, this, &GenerateCardDialog::onClickedBackPicked);
    connect(frontRemoveBtn, &QPushButton::clicked, this, &GenerateCardDialog::deleteFrontItemBySelected);
    connect(backRemoveBtn, &QPushButton::clicked, this, &GenerateCardDialog::deleteBackItemBySelected);
    connect(pickedListWidget, &QListWidget::itemClicked, this, &GenerateCardDialog::onSelectedBothSideField);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void GenerateCardDialog::setColumns(const QStringList &names)
{
    columns = names;
    frontListWidget->addItems(names);
    backListWidget->addItems(names);
}

void GenerateCardDialog::selectAll(bool front, bool checked)
{
    SelectedListWidget *list = front ? frontListWidget : backListWidget;
    list->setFocus();
    if (checked)
        list->selectAll();
    else
        list->clearSelection();
    (front ? frontAddBtn : backAddBtn)->setEnabled(true);
    (front ? frontRemoveBtn : backRemoveBtn)->setEnabled(false);
}

void GenerateCardDialog::addPicks(bool front)
{
    SelectedListWidget *list = front ? frontListWidget : backListWidget;
    QStringList &picks = front ? frontPicks : backPicks;
    const QString suffix = front ? QStringLiteral("_F") : QStringLiteral("_B");
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (!item->isSelected())
            continue;
        picks << item->text();
        pickedListWidget->addItem(item->text() + suffix);
    }
    list->clearSelection();
}

void GenerateCardDialog::removePicks(bool front)
{
    const QString mark = front ? QStringLiteral("_F") : QStringLiteral("_B");
    // Walk backwards so the rows still to visit keep their numbers. An
    // entry's own suffix names the face it was picked for (a back pick of
    // "X_F" shows as "X_F_B"); its rank among that face's entries is its
    // place in the face's pick list.
    for (int row = pickedListWidget->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = pickedListWidget->item(row);
        const QString text = item->text();
        if (!item->isSelected() || !text.contains(mark))
            continue;
        const QString suffix = text.right(2);
        int rank = 0;
        for (int i = 0; i < row; ++i) {
            if (pickedListWidget->item(i)->text().endsWith(suffix))
                ++rank;
        }
        QStringList &picks = suffix == QLatin1String("_F") ? frontPicks : backPicks;
        if (rank < picks.size())
            picks.removeAt(rank);
        delete pickedListWidget->takeItem(row);
    }
}

void GenerateCardDialog::onClickedFrontPicked() { addPicks(true); }
void GenerateCardDialog::onClickedBackPicked() { addPicks(false); }
void GenerateCardDialog::deleteFrontItemBySelected() { removePicks(true); }
void GenerateCardDialog::deleteBackItemBySelected() { removePicks(false); }

void GenerateCardDialog::onSelectedBothSideField(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString text = item->text();
    if (text.contains(QLatin1String("_F"))) {
        frontListWidget->clearSelection();
        frontRemoveBtn->setEnabled(true);
        backRemoveBtn->setEnabled(false);
    } else if (text.contains(QLatin1String("_B"))) {
        backListWidget->clearSelection();
        backRemoveBtn->setEnabled(true);
        frontRemoveBtn->setEnabled(false);
    }
}

void GenerateCardDialog::onClickedOk() {}
