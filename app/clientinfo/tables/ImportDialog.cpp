/*
 * Puts a question to the user with two mode buttons, Ok and Cancel, and keeps the answer for the
 * caller to read once the dialog has closed. The button group holds which mode is checked, while
 * showChoice only changes how the two buttons look, so both are updated side by side. Every way
 * out through a button writes chosenMode before it calls accept or reject.
 */
#include "clientinfo/tables/ImportDialog.h"

#include "clientinfo/ClientInfoResources.h"
#include "common/dialogs/ModeButton.h"
#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// %1 is the mode and %2 its state: "Append" with "Select" gives
// :/Info/Files/Images/Info_Import_Append_Select.svg.
const QString kPicture = QStringLiteral(":/Info/Files/Images/Info_Import_%1_%2.svg");

// The common choice button, narrowed to this dialog's width.
ModeButton *modeButton(const QString &caption, const QString &description)
{
    auto *b = new ModeButton(caption, description, QString());
    b->setFixedSize(LenConverter::iniRemToPxSz(330, 58));
    // A longer translation takes a second line rather than running out.
    b->subtitleLabel()->setWordWrap(true);
    return b;
}
} // namespace

ImportDialog::ImportDialog(const QString &text, QWidget *parent)
    : BaseInteractDlg(QSize(361, 283), parent, 30, QString(), QStringLiteral("#F6F6F6")), question(text)
{
    initClientInfoResources();
    auto *layout = new QVBoxLayout(centerWidget());
    layout->setAlignment(Qt::AlignHCenter);
    // The question is cut to a width of 220 rem, so its full text goes into the tooltip.
    auto *head = new QLabel(QFontMetrics(QFont()).elidedText(question, Qt::ElideRight, LenConverter::iniRemToPx(220)));
    head->setToolTip(question);
    applyLabelStyle(head, 16, QStringLiteral("#08A274"));
    layout->addWidget(head, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(tr("Please select an import mode"));
    applyLabelStyle(hint, 12, QStringLiteral("#595959"));
    layout->addWidget(hint, 0, Qt::AlignHCenter);

    appendBtn = modeButton(tr("Append"), tr("Import table added to current data table"));
    coverBtn = modeButton(tr("Corver"), tr("Import table replaced with current table"));
    group = new QButtonGroup(this);
    group->setExclusive(true);
    // The group ids are the ImportMode values, which lets checkedId() be stored as the mode
    // without a translation.
    group->addButton(appendBtn, Append);
    group->addButton(coverBtn, Cover);
    layout->addWidget(appendBtn, 0, Qt::AlignHCenter);
    layout->addSpacing(LenConverter::iniRemToPx(10));
    layout->addWidget(coverBtn, 0, Qt::AlignHCenter);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelBtn = createAccentButton(90, 30, 14, tr("Cancel"));
    okBtn = createColouredButton(90, 30, 14, tr("Ok"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                 QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 4);
    buttons->addWidget(cancelBtn);
    buttons->addWidget(okBtn);
    buttons->addSpacing(LenConverter::iniRemToPx(10));
    layout->addLayout(buttons);

    // setChecked does not emit clicked, so the matching look has to be set by hand.
    appendBtn->setChecked(true);
    showChoice(Append);

    // A button is already checked when clicked arrives, so checkedId() names the mode just picked.
    connect(appendBtn, &QPushButton::clicked, this, [this] {
        showChoice(Append);
        chosenMode = group->checkedId();
        accept();
    });
    connect(coverBtn, &QPushButton::clicked, this, [this] {
        showChoice(Cover);
        chosenMode = group->checkedId();
        accept();
    });
    // Ok takes whichever mode is checked, which is Append if nothing else was picked.
    connect(okBtn, &QPushButton::clicked, this, [this] {
        chosenMode = group->checkedId();
        accept();
    });
    // After a cancel mode() reads Append again, so a caller must look at the dialog's result to
    // tell the two apart.
    connect(cancelBtn, &QPushButton::clicked, this, [this] {
        chosenMode = Append;
        reject();
    });
}

// Any id other than Append shows Cover as the chosen one. The checked state of the group is not
// touched.
void ImportDialog::showChoice(int id)
{
    const bool append = id == Append;
    appendBtn->setContent(kPicture.arg(QStringLiteral("Append"), append ? QStringLiteral("Select") : QStringLiteral("UnSelect")),
                          append ? QStringLiteral("#08A274") : QStringLiteral("#595959"));
    coverBtn->setContent(kPicture.arg(QStringLiteral("Cover"), append ? QStringLiteral("UnSelect") : QStringLiteral("Select")),
                         append ? QStringLiteral("#595959") : QStringLiteral("#08A274"));
}
