/*
 * Builds the program's modal boxes on BaseInteractDlg and returns what the user chose. A box
 * function first asks DialogAnswers::take() for a queued answer; without one it creates a Box on
 * the stack, adds the icon and texts, then the button row if it has one, and runs exec(). Message
 * and input boxes take their result from accept() or reject(), while the questions read which
 * button is checked. Tools::languageIndex adjusts some sizes to the language.
 */
#include "common/dialogs/MessageDialogs.h"

#include "common/dialogs/BaseInteractDlg.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {
QString tr(const char *text)
{
    // Free functions have no class context, so the texts are looked up under "QObject", where
    // QObject::tr() looks as well.
    return QCoreApplication::translate("QObject", text);
}

int px(double rem) { return LenConverter::iniRemToPx(rem); }

QString iconFor(int kind)
{
    switch (kind) {
    case Tips: return QStringLiteral(":/common/Images/Tips.svg");
    case Warning: return QStringLiteral(":/common/Images/Warning.svg");
    case Correct: return QStringLiteral(":/common/Images/Correct.svg");
    case Question: return QStringLiteral(":/common/Images/Question.svg");
    // An empty path makes iconLabel() leave its square blank.
    default: return QString();
    }
}

// The frame every box shares, with a vertical content layout.
struct Box
{
    // A Box lives on the caller's stack, so leaving the function deletes the dialog with the
    // widgets laid out in it. Pointers to its edits, combo boxes and buttons must not be kept
    // beyond that.
    explicit Box(const QSize &size)
        : dialog(size, nullptr, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
        , content(new QVBoxLayout(dialog.centerWidget()))
    {
        content->setSpacing(0);
        content->setContentsMargins(0, 0, 0, 0);
    }
    // Declared before content, whose initialiser calls dialog.centerWidget(): members are built in
    // the order of declaration.
    BaseInteractDlg dialog;
    QVBoxLayout *content;
};

QPushButton *greenButton(double width, const QString &text)
{
    return createColouredButton(width, 30, 14, text, QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 3);
}

QPushButton *lightButton(double width, const QString &text)
{
    return createAccentButton(width, 30, 14, text);
}

QLabel *iconLabel(const QString &path, double side)
{
    auto *icon = new QLabel;
    icon->setFixedSize(px(side), px(side));
    icon->setScaledContents(true);
    if (!path.isEmpty())
        icon->setPixmap(QPixmap(path));
    return icon;
}

QLabel *mainTextLabel(const QString &text, int fixedHeight = 0)
{
    QLabel *label = createFixedLabel(text, 340, fixedHeight);
    applyLabelStyle(label, 18, QStringLiteral("#404040"));
    label->setWordWrap(true);
    return label;
}

QLabel *detailLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setMargin(0);
    label->setContentsMargins(0, 0, 0, 0);
    // Wrapping gives the label a height that depends on its width, which messageDialogSizeFor()
    // needs to measure a long text.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop);
    label->setMinimumHeight(px(20));
    applyLabelStyle(label, 14, QStringLiteral("#919191"));
    applyFontHinting(label);
    return label;
}

// The grid of icon, main text and (row 1) whatever the box adds.
QGridLayout *messageGrid(Box &box, const QString &iconPath, QLabel *mainText)
{
    // Column 0 holds the icon and column 1 the main text; callers add their own content in row 1,
    // column 1, so it lines up under the text.
    auto *grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    grid->setSpacing(px(5));
    grid->setContentsMargins(px(20), px(10), 0, 0);
    grid->addWidget(iconLabel(iconPath, 26), 0, 0);
    grid->addWidget(mainText, 0, 1);
    box.content->addLayout(grid);
    return grid;
}

QHBoxLayout *buttonRow(Box &box)
{
    // The stretch takes the spare height and pushes the buttons to the bottom, so this has to be
    // called after the grid and other content were added.
    box.content->addStretch();
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignRight);
    row->setSpacing(px(20));
    row->setContentsMargins(0, 0, px(20), px(15));
    box.content->addLayout(row);
    return row;
}

// The questions: checkable buttons that close the box; the first checked
// one in `order` gives its value, none the fall-back.
struct Choice
{
    QPushButton *button;
    int value;
};

// Closing gives the same exec() result for all buttons, so the checked state carries the answer: a
// click first checks the button, then closes the box. With Rename listed as 3 and a fall-back of
// 4, clicking Rename returns 3, while the title bar's close button checks none and returns 4.
int runQuestion(Box &box, const QList<Choice> &order, int fallback)
{
    for (const Choice &c : order) {
        c.button->setCheckable(true);
        QObject::connect(c.button, &QPushButton::clicked, &box.dialog, &QWidget::close);
    }
    box.dialog.exec();
    for (const Choice &c : order) {
        if (c.button->isChecked())
            return c.value;
    }
    return fallback;
}

QString linkHtml(const QString &text, const QString &url)
{
    // No closing tag, as the box has always written it; the address and the
    // text are escaped so neither can add markup of its own.
    return QStringLiteral("<a href=\"") + url.toHtmlEscaped() + QStringLiteral("\"> ") + text.toHtmlEscaped();
}

QLabel *linkLabel(const QString &text, const QString &url)
{
    auto *label = new QLabel;
    applyLabelFontStyle(label, 14, 0);
    applyFontHinting(label);
    // Qt opens a clicked address in the system's browser itself, so no signal needs handling here.
    label->setOpenExternalLinks(true);
    label->setTextFormat(Qt::RichText);
    label->setText(linkHtml(text, url));
    return label;
}

InputDialogResult answerToResult(const QVariant &answer)
{
    // canConvert() alone could also accept a type that has a converter, so the exact type is
    // checked too.
    if (answer.canConvert<InputDialogResult>() && answer.userType() == qMetaTypeId<InputDialogResult>())
        return answer.value<InputDialogResult>();
    InputDialogResult result;
    // A plain string stands for an accepted dialog and fills both text fields, so it suits the
    // edit box as well as the combo box. Another type leaves the result as constructed.
    if (answer.userType() == QMetaType::QString) {
        result.accepted = true;
        result.text = answer.toString();
        result.choiceText = result.text;
    }
    return result;
}

// The message box's content: icon, texts and buttons.
void fillMessageBox(Box &box, const QString &text, const QString &detail, int kind, bool withCancel)
{
    QGridLayout *grid = messageGrid(box, iconFor(kind), mainTextLabel(text));
    grid->addWidget(detailLabel(detail), 1, 1);
    QHBoxLayout *row = buttonRow(box);
    QPushButton *cancel = nullptr;
    if (withCancel) {
        cancel = lightButton(90, tr("Cancel"));
        QObject::connect(cancel, &QPushButton::clicked, &box.dialog, &QDialog::reject);
        row->addWidget(cancel);
    }
    QPushButton *ok = greenButton(90, tr("Ok"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box.dialog, &QDialog::accept);
    row->addWidget(ok);
    // Just the labels change: Yes still accepts and No still rejects.
    if (kind == Question) {
        ok->setText(tr("Yes"));
        if (cancel)
            cancel->setText(tr("No"));
    }
}
} // namespace

bool showMessageDialog(const QString &text, const QString &detail, int kind, bool withCancel, QSize size)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toBool();

    Box box(size);
    fillMessageBox(box, text, detail, kind, withCancel);
    // The title bar's close button and Escape also give false, even in a box without Cancel.
    return box.dialog.exec() != 0;
}

QSize messageDialogSizeFor(const QString &text, const QString &detail, int kind, bool withCancel, QSize size)
{
    // The box itself, laid out but never shown, tells the height its texts
    // take at the box's fixed width.
    Box box(size);
    fillMessageBox(box, text, detail, kind, withCancel);
    QWidget *frame = box.dialog.frame();
    QLayout *layout = frame->layout();
    const double scale = LenConverter::remScale();
    // Without a height that depends on the width there is nothing to measure, and a scale of 0
    // could not be divided by; the given size is kept.
    if (!layout || !layout->hasHeightForWidth() || scale <= 0)
        return size;
    // setSize() fixed the frame's width, so its minimum width is the width the texts have to wrap
    // in.
    const int needed = layout->totalHeightForWidth(frame->minimumWidth());
    if (needed <= LenConverter::iniRemToPx(size.height()))
        return size;
    // Back to rem, rounded up so that no pixel row is lost: 401 pixels at a scale of 1.25 are
    // 320.8, so 321 rem.
    double height = std::ceil(needed / scale);
    // The screen limit is rounded down instead, to stay within the screen: 1079 pixels at 1.25 are
    // 863.2, so 863 rem.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        height = qMin(height, std::floor(screen->availableGeometry().height() / scale));
    // The given height is the lower bound, even on a screen that is smaller; the width does not
    // change.
    return QSize(size.width(), qMax(size.height(), int(height)));
}

bool showMessageDialog(const QString &text, const QString &detail, int kind, bool withCancel, int width, int height)
{
    return showMessageDialog(text, detail, kind, withCancel, QSize(width, height));
}

bool showLinkMessageDialog(const QString &text, const QString &detail, const QString &linkText1,
                           const QString &url1, const QString &linkText2, const QString &url2, int kind,
                           QSize size)
{
    QVariant answer;
    // The answer is taken off the queue but not used: this box has no choice to report and returns
    // false on either path.
    if (DialogAnswers::take(text, &answer))
        return false;

    // These sizes replace the one the caller passed; for other languages the caller's size holds.
    if (Tools::languageIndex == 3)
        size = QSize(468, 220);
    else if (Tools::languageIndex == 4 || Tools::languageIndex == 5)
        size = QSize(510, 220);
    Box box(size);
    const QString icon = kind == Question ? QString() : iconFor(kind);
    QGridLayout *grid = messageGrid(box, icon, mainTextLabel(text));

    auto *column = new QVBoxLayout;
    column->setSpacing(px(10));
    QLabel *detailText = new QLabel(detail);
    applyLabelStyle(detailText, 14, QStringLiteral("#919191"));
    applyFontHinting(detailText);
    detailText->setWordWrap(true);
    column->addWidget(detailText);
    auto *links = new QVBoxLayout;
    links->setSpacing(px(10));
    QLabel *reference = new QLabel(tr("Reference URL:"));
    applyLabelStyle(reference, 14, QStringLiteral("#919191"));
    applyFontHinting(reference);
    links->addWidget(reference);
    links->addWidget(linkLabel(linkText1, url1));
    // The second link is optional, and its text decides, not its address.
    if (!linkText2.isEmpty())
        links->addWidget(linkLabel(linkText2, url2));
    links->addStretch();
    column->addLayout(links);
    column->addStretch();
    grid->addLayout(column, 1, 1);
    // There is no button row here: the box is closed from its title bar.
    box.content->addStretch();
    box.dialog.exec();
    return false;
}

bool showLinkMessageDialog(const QString &text, const QString &detail, const QString &linkText1,
                           const QString &url1, const QString &linkText2, const QString &url2, int kind, int width,
                           int height)
{
    return showLinkMessageDialog(text, detail, linkText1, url1, linkText2, url2, kind, QSize(width, height));
}

InputDialogResult showColumnEditDialog(const QString &iconPath, const QString &label, const QString &placeholder,
                                       const QString &initialText, const bool &withChoice,
                                       const QStringList &choices)
{
    QVariant answer;
    if (DialogAnswers::take(label, &answer))
        return answerToResult(answer);

    Box box(QSize(416, 188));
    auto *first = new QHBoxLayout;
    first->setSpacing(px(5));
    first->setContentsMargins(px(20), px(10), 0, 0);
    first->addWidget(iconLabel(iconPath, 62), 1);
    QLineEdit *edit = createLineEdit(292, 30, 14, placeholder, nullptr);
    if (!initialText.isEmpty())
        edit->setText(initialText);
    first->addWidget(edit, 2);

    auto *second = new QHBoxLayout;
    second->setAlignment(Qt::AlignLeft);
    second->setSpacing(px(5));
    second->setContentsMargins(px(20), px(5), 0, 0);
    auto *caption = new QLabel(label);
    caption->setFixedHeight(px(25));
    applyLabelStyle(caption, 14, QStringLiteral("#595959"));
    second->addWidget(caption);

    QComboBox *combo = nullptr;
    // combo stays null without choices, and the null is what later tells that no choice was
    // offered.
    if (withChoice && !choices.isEmpty()) {
        combo = createComboBox(139, 30, false, nullptr);
        combo->setView(new QListView(combo));
        applyComboBoxStyle(combo, 12, QStringLiteral("14"));
        combo->addItems(choices);
        second->addSpacing(px(10));
        second->addWidget(combo);
        second->addStretch();
        edit->setFixedWidth(px(139));
    }

    box.content->addLayout(first);
    box.content->addLayout(second);
    QHBoxLayout *row = buttonRow(box);
    QPushButton *cancel = lightButton(90, tr("Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, &box.dialog, &QDialog::reject);
    row->addWidget(cancel);
    QPushButton *ok = greenButton(90, tr("Ok"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box.dialog, &QDialog::accept);
    row->addWidget(ok);

    InputDialogResult result;
    // Read before the function ends, as box deletes the edit and the combo box. A cancelled dialog
    // returns the result as constructed, whatever was typed.
    if (box.dialog.exec() != 0) {
        result.accepted = true;
        result.text = edit->text();
        if (combo) {
            result.choiceIndex = combo->currentIndex();
            result.choiceText = combo->currentText();
        }
    }
    return result;
}

InputDialogResult showNameInputDialog(const QString &iconPath, const QString &label, const QStringList &choices)
{
    QVariant answer;
    if (DialogAnswers::take(label, &answer)) {
        InputDialogResult result = answerToResult(answer);
        // This dialog has no line edit, so text stays empty and the name travels in choiceText,
        // for a queued answer as for a real one.
        result.text = QString();
        return result;
    }

    Box box(QSize(416, 188));
    auto *first = new QHBoxLayout;
    first->setSpacing(px(5));
    first->setContentsMargins(px(20), px(10), 0, 0);
    first->addWidget(iconLabel(iconPath, 62), 1);
    auto *combo = new PavoComboBox(0);
    combo->setFixedSize(LenConverter::iniRemToPxSz(292, 30));
    if (!choices.isEmpty())
        combo->insertItems(0, choices);
    first->addWidget(combo, 2);

    auto *second = new QHBoxLayout;
    second->setAlignment(Qt::AlignLeft);
    second->setSpacing(px(5));
    second->setContentsMargins(px(20), px(5), 0, 0);
    auto *caption = new QLabel(label);
    applyLabelStyle(caption, 14, QStringLiteral("#595959"));
    second->addWidget(caption);

    box.content->addLayout(first);
    box.content->addLayout(second);
    QHBoxLayout *row = buttonRow(box);
    QPushButton *cancel = lightButton(90, tr("Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, &box.dialog, &QDialog::reject);
    row->addWidget(cancel);
    QPushButton *ok = greenButton(90, tr("Ok"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box.dialog, &QDialog::accept);
    row->addWidget(ok);

    InputDialogResult result;
    if (box.dialog.exec() != 0) {
        result.choiceText = combo->currentText();
        result.accepted = true;
        // With no choices given, the index keeps its initial value and choiceText alone carries
        // the entry.
        if (!choices.isEmpty())
            result.choiceIndex = combo->currentIndex();
    }
    return result;
}

int askSaveChanges()
{
    // The translated text is what take() records, so the record differs with the language.
    const QString text = tr("Do you want to save the changes \nmade to the document?");
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toInt();

    Box box(Tools::languageIndex == 4 ? QSize(436, 188) : QSize(416, 188));
    messageGrid(box, iconFor(Tips), mainTextLabel(text, 50));
    QHBoxLayout *row = buttonRow(box);
    // The width follows the language. With 140, the row takes 90 + 140 + 90, two gaps of 20 and a
    // right inset of 20, so 380 of the box's 436.
    const int dontSaveWidth = Tools::languageIndex == 3 ? 120 : Tools::languageIndex == 4 ? 140 : 130;
    QPushButton *cancel = lightButton(90, tr("Cancel"));
    QPushButton *dontSave = lightButton(dontSaveWidth, tr("Don't Save"));
    QPushButton *save = greenButton(90, tr("Save"));
    save->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(dontSave);
    row->addWidget(save);
    // Save gives 0, Don't Save 1 and Cancel 2; closing the box counts as Cancel.
    return runQuestion(box, {{save, 0}, {dontSave, 1}, {cancel, 2}}, 2);
}

int askDisconnectDatabase(const QString &detail)
{
    const QString text = tr("Do you want to disconnect current database ?");
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toInt();

    Box box(QSize(550, 230));
    QGridLayout *grid = messageGrid(box, iconFor(Tips), mainTextLabel(text));
    grid->addWidget(detailLabel(detail), 1, 1);
    QHBoxLayout *row = buttonRow(box);
    QPushButton *cancel = lightButton(90, tr("Cancel"));
    QPushButton *keep = lightButton(225, tr("Don't Disconnect simultaneously"));
    QPushButton *disconnect = greenButton(90, tr("Disconnect"));
    disconnect->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(keep);
    row->addWidget(disconnect);
    // Disconnect gives 0, the keep button 1, and Cancel or closing the box 2.
    return runQuestion(box, {{disconnect, 0}, {keep, 1}, {cancel, 2}}, 2);
}

int askReplaceOrRename(const QString &text, bool allowReplace)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return answer.toInt();

    Box box(QSize(416, 188));
    messageGrid(box, iconFor(Tips), mainTextLabel(text, 45));
    QHBoxLayout *row = buttonRow(box);
    QPushButton *cancel = lightButton(90, tr("Cancel"));
    QPushButton *rename = greenButton(90, tr("Rename"));
    QPushButton *replace = greenButton(90, tr("Replace"));
    replace->setDefault(true);
    row->addWidget(cancel);
    row->addWidget(rename);
    row->addWidget(replace);
    // A hidden button cannot be clicked, so the shown box then returns 3 or 4.
    if (!allowReplace)
        replace->hide();
    // The values skip 1 and 2, so they do not match those of the other questions.
    return runQuestion(box, {{replace, 0}, {rename, 3}, {cancel, 4}}, 4);
}

void showFailedConnection(const QString &reason)
{
    showSourceFailure(QObject::tr("Failed to connect!"), reason);
}

void showSourceFailure(const QString &headline, const QString &detail)
{
    const bool wide = Tools::languageIndex == 4 || Tools::languageIndex == 5;
    // This is the starting height; messageDialogSizeFor() raises it when the texts need more room.
    const QSize size(506, wide ? 298 : 248);
    // The measuring runs first, so a box is laid out even when a queued answer means none is
    // shown. Texts, kind and withCancel are the same in both calls; otherwise the measured height
    // would belong to another layout.
    showMessageDialog(headline, detail, Warning, false, messageDialogSizeFor(headline, detail, Warning, false, size));
}
