// The dialog kit, driven through its real buttons in the active modal
// dialog, and the answer seam that lets other tests skip the dialogs.

#include "common/dialogs/BaseInteractDlg.h"
#include "common/dialogs/BaseTitleWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/InputSearchWidget.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/dialogs/TipsDialog.h"
#include "common/style/KitResources.h"

#include "../../StyleParseGuard.h"
#include "common/tools/Tools.h"
#include "design/document/RecordFailure.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {
// Runs `act` on the modal dialog as soon as it is up.
void whenModal(std::function<void(QWidget *)> act)
{
    // exec() blocks its caller, so the timer has to be started before the dialog opens; the
    // dialog's own event loop then fires it. The timer has no parent and deletes itself after its
    // single use.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // A modal dialog can be registered before it is on screen, and buttons are looked up by
        // visibility, so the poll waits for both.
        if (!modal || !modal->isVisible())
            return;
        // The timer stops before `act` runs, since `act` may process events or open another dialog
        // and must not be entered twice. Deletion is deferred because this lambda belongs to the
        // connection that dies with the timer.
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

QList<QPushButton *> visibleButtons(QWidget *dialog)
{
    QList<QPushButton *> found;
    // The search is recursive and follows the object tree, not screen positions. The expected
    // button lists in the data tables depend on that order.
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->isVisible())
            found << b;
    }
    return found;
}

QStringList visibleButtonTexts(QWidget *dialog)
{
    QStringList texts;
    for (QPushButton *b : visibleButtons(dialog)) {
        // Buttons without text are left out, so the expected lists name only labelled ones.
        if (!b->text().isEmpty())
            texts << b->text();
    }
    return texts;
}

// Clicks the visible button with this text; "<close>" is the title bar's
// close button.
void press(QWidget *dialog, const QString &text)
{
    // The close button has no text to search for, so it is reached through the dialog class. The
    // cast yields null for a modal of another class, which fails the check.
    if (text == QLatin1String("<close>")) {
        auto *base = qobject_cast<BaseInteractDlg *>(dialog);
        QVERIFY(base && base->closeButton());
        QTest::mouseClick(base->closeButton(), Qt::LeftButton);
        return;
    }
    // The first visible match is clicked. Hidden buttons with the same text are not considered.
    for (QPushButton *b : visibleButtons(dialog)) {
        if (b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    // QFAIL returns from this helper only, but the failure is recorded for the running test.
    QFAIL(qPrintable("no button " + text));
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKitResources();
        // The guard is installed once for the whole run; cleanup() collects from it after every
        // test.
        StyleParseGuard::install();
    }
    void cleanup()
    {
        // Qt Test runs cleanup() after every data row, also after a failed one. Tests may
        // therefore change the scale, the language and the answer queue without restoring them,
        // and each starts at scale 1.0 and language 0.
        LenConverter::setRemScale(1.0);
        Tools::languageIndex = 0;
        DialogAnswers::clear();
        // The check comes after the resets because QVERIFY2 returns on failure, which would
        // otherwise leave the shared state behind for the next test.
        const QStringList unparsed = StyleParseGuard::take();
        QVERIFY2(unparsed.isEmpty(), qPrintable(unparsed.join('\n')));
    }

    void frameSizes_data();
    void frameSizes();
    void titleBarParts();
    void onlyLeftDragOnTitleMoves();
    void closeButtonRejects();
    void messageBox_data();
    void messageBox();
    void messageSizeShowsTheWholeDetail();
    void sourceFailureShowsItsWholeText_data();
    void sourceFailureShowsItsWholeText();
    void questions_data();
    void questions();
    void columnEditDialog();
    void columnEditWithEmptyChoices();
    void nameInputDialog();
    void linkMessageDialog();
    void answerSeam();
    void searchWidget();
    void tipsCloseThemselves();
    void tipPlateFillsItsWindow();
};

void TestDialogs::frameSizes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("remSize");
    QTest::addColumn<int>("windowWidth");   // -1: left free
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<QSize>("frameSize");
    // The window adds room around the frame: 416 + 76 = 492 wide and 188 + 98.8 = 286.8, rounded
    // to 287, high.
    QTest::newRow("standard") << 1.0 << QSize(416, 188) << 492 << 287 << QSize(416, 188);
    // The sum is scaled before rounding: 492 * 1.5 = 738 and 286.8 * 1.5 = 430.2, which gives 430.
    QTest::newRow("standard 1.5") << 1.5 << QSize(416, 188) << 738 << 430 << QSize(624, 282);
    // The window is iniRemToPx(416 + 76) x iniRemToPx(188 + 98.8): one
    // rounding, not the frame's and the margin's apart (458 + 84, 207 + 109).
    QTest::newRow("standard 1.1") << 1.1 << QSize(416, 188) << 541 << 315 << QSize(458, 207);
    // A zero side leaves the window free in that direction, while the frame itself is still fixed
    // at 0.
    QTest::newRow("no width") << 1.0 << QSize(0, 188) << -1 << 287 << QSize(0, 188);
    // The given side is computed as usual: (550 + 76) * 1.5 = 939 for the window and 550 * 1.5 =
    // 825 for the frame.
    QTest::newRow("no height") << 1.5 << QSize(550, 0) << 939 << -1 << QSize(825, 0);
    // Only 0 leaves a side free: a negative side still fixes the window
    // (the frame's own side cannot go below 0).
    QTest::newRow("negative width") << 1.0 << QSize(-6, 188) << 70 << 287 << QSize(0, 188);
}

void TestDialogs::frameSizes()
{
    QFETCH(double, scale);
    QFETCH(QSize, remSize);
    QFETCH(int, windowWidth);
    QFETCH(int, windowHeight);
    QFETCH(QSize, frameSize);
    // The sizes are worked out from the scale at construction, so it has to be set first.
    LenConverter::setRemScale(scale);
    BaseInteractDlg dialog(remSize);
    // A free side keeps QWidget's default limits, 0 and QWIDGETSIZE_MAX. A fixed side has equal
    // minimum and maximum, as with the negative width: -6 + 76 = 70.
    QCOMPARE(dialog.minimumWidth(), windowWidth < 0 ? 0 : windowWidth);
    QCOMPARE(dialog.maximumWidth(), windowWidth < 0 ? QWIDGETSIZE_MAX : windowWidth);
    QCOMPARE(dialog.minimumHeight(), windowHeight < 0 ? 0 : windowHeight);
    QCOMPARE(dialog.maximumHeight(), windowHeight < 0 ? QWIDGETSIZE_MAX : windowHeight);
    QCOMPARE(dialog.frame()->minimumSize(), frameSize);
    QCOMPARE(dialog.frame()->maximumSize(), frameSize);
    QCOMPARE(dialog.frame()->objectName(), QStringLiteral("centerWidget"));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

    // Windows with a free side are not shown, since their final size is not determined by the
    // table.
    if (windowWidth > 0 && windowHeight > 0) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The frame sits centred in the window (half a pixel off when the
        // room for the shadow is odd).
        QVERIFY(qAbs(dialog.frame()->geometry().center().x() - dialog.rect().center().x()) <= 1);
    }
}

void TestDialogs::titleBarParts()
{
    LenConverter::setRemScale(1.5);
    // The title height of 30 and the corner radius of 6 scale by 1.5 to 45 and 9 pixels. The
    // `false` leaves out the close button, and the empty caption means that no caption widget is
    // made.
    BaseInteractDlg plain(QSize(416, 188), nullptr, 30, QString(), "#F6F6F6", false, QString(), 6);
    QVERIFY(!plain.closeButton());
    QVERIFY(plain.titleWidget()->findChildren<QPushButton *>().isEmpty());
    QVERIFY(!plain.captionWidget());
    QCOMPARE(plain.titleWidget()->height(), 45);
    QVERIFY(plain.titleWidget()->styleSheet().contains("border-top-left-radius: 9px;"));

    // This is the overload with separate width and height. dialogRemSize() gives back the unscaled
    // size even at scale 1.5, while the title height of 40 becomes 60 pixels.
    BaseInteractDlg captioned(416, 188, nullptr, 40, QString(), "#123456", true, "About", 6);
    QCOMPARE(captioned.dialogRemSize(), QSize(416, 188));
    QVERIFY(captioned.closeButton());
    QVERIFY(captioned.captionWidget());
    QCOMPARE(captioned.captionWidget()->text(), QStringLiteral("About"));
    QCOMPARE(captioned.titleWidget()->maximumHeight(), 60);
}

void TestDialogs::onlyLeftDragOnTitleMoves()
{
    BaseInteractDlg dialog(QSize(416, 188));
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *title = dialog.titleWidget();
    const QPoint start = dialog.pos();

    // The events are sent straight to the widget, so no real pointer is involved. They carry
    // global positions too, because the local position alone would shift as the window moves. A
    // move event names no button of its own and reports the held one in its button set; the
    // release reports none held.
    auto drag = [](QWidget *w, Qt::MouseButton button, const QPoint &from, const QPoint &by) {
        QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        const QPoint to = from + by;
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };

    // Two drags must leave the dialog in place: the wrong button on the title and the right button
    // outside it. Both are compared with the same start, so the last drag can be measured from
    // there as well.
    drag(title, Qt::RightButton, QPoint(50, 10), QPoint(30, 20));
    QCOMPARE(dialog.pos(), start);
    drag(dialog.centerWidget(), Qt::LeftButton, QPoint(50, 10), QPoint(30, 20));
    QCOMPARE(dialog.pos(), start);
    drag(title, Qt::LeftButton, QPoint(50, 10), QPoint(30, 20));
    // A window system may apply a move late, so the position is retried rather than read once.
    QTRY_COMPARE(dialog.pos(), start + QPoint(30, 20));
}

void TestDialogs::closeButtonRejects()
{
    BaseInteractDlg dialog(QSize(416, 188));
    // The action is armed first, because exec() returns only after the dialog has closed.
    whenModal([](QWidget *modal) { press(modal, "<close>"); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestDialogs::messageBox_data()
{
    // The kind is a plain int so that the table can also hold a value outside the known kinds.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("result");
    QTest::newRow("ok") << int(Tips) << false << QStringList{"Ok"} << "Ok" << true;
    QTest::newRow("cancel") << int(Warning) << true << QStringList{"Cancel", "Ok"} << "Cancel" << false;
    QTest::newRow("ok with cancel") << int(Correct) << true << QStringList{"Cancel", "Ok"} << "Ok" << true;
    // A question changes the labels to Yes and No, but the result still says whether the accepting
    // button was pressed.
    QTest::newRow("question yes") << int(Question) << true << QStringList{"No", "Yes"} << "Yes" << true;
    QTest::newRow("question no") << int(Question) << true << QStringList{"No", "Yes"} << "No" << false;
    // Without the cancel option the refusing button is absent, not merely disabled.
    QTest::newRow("question alone") << int(Question) << false << QStringList{"Yes"} << "Yes" << true;
    // Closing by the title bar counts as refusing.
    QTest::newRow("closed") << int(Tips) << true << QStringList{"Cancel", "Ok"} << "<close>" << false;
    // An unknown kind falls back to the Ok label and, as checked below, shows no icon.
    QTest::newRow("unknown kind") << 9 << false << QStringList{"Ok"} << "Ok" << true;
}

void TestDialogs::messageBox()
{
    QFETCH(int, kind);
    QFETCH(bool, withCancel);
    QFETCH(QStringList, buttons);
    QFETCH(QString, pressed);
    QFETCH(bool, result);
    QStringList seen;
    bool iconShown = false;
    QSize windowSize;
    // Capturing locals by reference is sound here: showMessageDialog() blocks until the action has
    // run and the box has closed.
    whenModal([&](QWidget *modal) {
        seen = visibleButtonTexts(modal);
        windowSize = modal->size();
        for (QLabel *l : modal->findChildren<QLabel *>()) {
            // Any label with a non-null pixmap counts as the icon, so the test does not depend on
            // the label's name.
            if (l->pixmap() && !l->pixmap()->isNull())
                iconShown = true;
        }
        press(modal, pressed);
    });
    // That makes 560 characters, far more than one line of the box can hold.
    const QString longDetail = QString("detail ").repeated(80);
    QCOMPARE(showMessageDialog("Main text", longDetail, kind, withCancel, 416, 188), result);
    QCOMPARE(seen, buttons);
    // Kinds 0 to 3 have an icon; kind 9 must have none.
    QCOMPARE(iconShown, kind >= 0 && kind <= 3);
    QCOMPARE(windowSize, QSize(492, 287));   // a long detail wraps; the box keeps its size
}

// A list of refusals and its question: the standard box cuts them off, the
// size made for them shows all of it above the buttons.
void TestDialogs::messageSizeShowsTheWholeDetail()
{
    // Text that fits gets the standard size back, so the helper only ever needs to enlarge.
    QCOMPARE(messageDialogSizeFor("Tips", "Print anyway?", Correct, true), QSize(416, 188));
    QStringList lines{"These barcodes cannot be encoded:"};
    // Records 2 to 11 give ten lines. With the heading and the two closing lines the detail has
    // thirteen, before any wrapping.
    for (int record = 2; record < 12; ++record)
        lines << QString("Record %1: Barcode1: Error 561: Input too long for selected error correction level").arg(record);
    lines << "Records not listed: 2" << "Print anyway?";
    const QString detail = lines.join('\n');
    const QSize fitting = messageDialogSizeFor("Tips", detail, Correct, true);
    // Only the height grows; the width stays at the standard 416.
    QCOMPARE(fitting.width(), 416);
    QVERIFY2(fitting.height() > 188, qPrintable(QString::number(fitting.height())));

    // Whether the whole detail is laid out, and above the Ok button.
    auto shownWhole = [&](const QSize &size) {
        bool whole = false;
        whenModal([&](QWidget *modal) {
            QLabel *label = nullptr;
            // The label is found by its exact text, so a shortened text would leave it null and
            // `whole` false.
            for (QLabel *l : modal->findChildren<QLabel *>()) {
                if (l->text() == detail)
                    label = l;
            }
            QPushButton *ok = nullptr;
            for (QPushButton *b : visibleButtons(modal)) {
                if (b->text() == QLatin1String("Ok"))
                    ok = b;
            }
            if (label && ok) {
                // Both edges are mapped into the dialog's coordinates, since the label and the
                // button may have different parents.
                const int bottom = label->mapTo(modal, QPoint(0, label->height())).y();
                // heightForWidth() gives the height the wrapped text needs at the width the label
                // really got. A smaller label cuts lines off, and a lower edge beyond the top of
                // the button means overlap.
                whole = label->height() >= label->heightForWidth(label->width())
                        && bottom <= ok->mapTo(modal, QPoint()).y();
            }
            press(modal, "Ok");
        });
        // QVERIFY contains a plain `return;`, which a lambda returning bool does not allow. The
        // inner lambda returns nothing and so can hold it.
        [&] { QVERIFY(showMessageDialog("Tips", detail, Correct, true, size)); }();
        return whole;
    };
    // The standard size must fail the same measurement, which shows that the check can tell a cut
    // text from a whole one.
    QVERIFY(!shownWhole(QSize(416, 188)));
    QVERIFY(shownWhole(fitting));
}

void TestDialogs::sourceFailureShowsItsWholeText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("reason");
    // Reasons of the MariaDB ODBC driver as it gives them; the missing
    // column's text is the program's own, in the language.
    const QStringList reasons{
        QStringLiteral("[ma-3.1.15]Lost connection to server at 'handshake: reading initial communication packet', "
                       "system error: 110"),
        QStringLiteral("[ma-3.1.15]Can't connect to server on '127.0.0.1' (115)"),
        QStringLiteral("[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]View 'spoiled.broken' references invalid table(s) or "
                       "column(s) or function(s) or definer/invoker of view lack rights to use them"),
        QStringLiteral("column")};
    // The position in this list is the language index, and it matches the order of the file names
    // in the test function.
    const char *const languages[] = {"English", "Chinese", "Japanese", "German", "French", "Spanish"};
    for (int language = 0; language < 6; ++language) {
        // Six languages, three scales and four reasons make 72 rows, each with a name that tells
        // which combination failed.
        for (double scale : {1.0, 1.5, 2.0}) {
            for (int r = 0; r < reasons.size(); ++r)
                QTest::addRow("%s, %.1f, reason %d", languages[language], scale, r)
                    << language << scale << reasons.at(r);
        }
    }
}

// The one box of a source that cannot serve the program, in every language
// and at every scale: the headline and the whole reason are laid out,
// inside the box's edges and above its Ok button.
void TestDialogs::sourceFailureShowsItsWholeText()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(QString, reason);
    // Index 0 has no name because English is the source language and loads no translation.
    static const QStringList names{QString(), "Chinese", "Japanese", "German", "French", "Spanish"};
    QTranslator translator;
    if (language > 0) {
        const QString qm = qEnvironmentVariable("PLAQUETTE_APP_DIR") + "/translations/" + names.at(language) + "_basic.qm";
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // The translator has to be in place before the failure's texts are built, since they are
        // compared with what the box shows.
        QCoreApplication::installTranslator(&translator);
    }
    // The language index is separate from the installed translator, and the test needs both to
    // agree.
    Tools::languageIndex = language;
    LenConverter::setRemScale(scale);
    // "column" is only a marker in the table. It selects the missing-column failure; the other
    // reasons are passed on as the driver's text.
    const bool column = reason == QLatin1String("column");
    const RecordFailure failure = column
        ? RecordFailure::missing(QStringLiteral("MariaSource"), QStringLiteral("people"), QStringLiteral("name"))
        : RecordFailure::silent(reason);
    const QString headline = failure.headline();
    const QString detail = failure.detail();
    // Leftover English words in the headline would mean that the translation was not applied, and
    // the layout would then be measured with the wrong text.
    if (language > 0)
        QVERIFY2(!headline.contains(QLatin1String("not found")) && !headline.contains(QLatin1String("connect")),
                 qPrintable(headline));

    // Faults are collected instead of checked inside the action, so that the box is still closed
    // when something is wrong and one run reports every fault.
    QStringList faults;
    whenModal([&](QWidget *modal) {
        auto *base = qobject_cast<BaseInteractDlg *>(modal);
        // Positions are measured inside the frame, because the window around it also includes the
        // room for the shadow.
        QWidget *frame = base ? base->frame() : modal;
        QLabel *top = nullptr;
        QLabel *below = nullptr;
        for (QLabel *l : modal->findChildren<QLabel *>()) {
            // The labels are recognised by their full texts, so the box has to use exactly the
            // headline and detail of the failure.
            if (l->text() == headline)
                top = l;
            else if (l->text() == detail)
                below = l;
        }
        QPushButton *ok = nullptr;
        // The last visible button in tree order is taken, whatever its text, because the label may
        // be translated.
        for (QPushButton *b : visibleButtons(modal))
            ok = b;
        if (!top || !below || !ok) {
            faults << "a text or the button is missing";
        } else {
            for (QLabel *l : {top, below}) {
                // A label lower than its text needs at its actual width has lost lines.
                if (l->height() < l->heightForWidth(l->width()))
                    faults << "cut: " + l->text();
                // The label's right edge must stay at least 10 scaled units from the frame's edge,
                // which is 15 pixels at scale 1.5.
                const int right = l->mapTo(frame, QPoint(l->width(), 0)).x();
                if (right > frame->width() - LenConverter::iniRemToPx(10))
                    faults << QString("at the edge (%1 of %2): ").arg(right).arg(frame->width()) + l->text();
            }
            // The end of the detail may touch the top of the button but not pass it.
            if (below->mapTo(frame, QPoint(0, below->height())).y() > ok->mapTo(frame, QPoint()).y())
                faults << "on the button: " + detail;
        }
        press(modal, ok ? ok->text() : QString("Ok"));
    });
    // showFailedConnection() takes only the detail. The headline is still looked for in the box,
    // so that function has to supply the same one itself.
    if (column)
        showSourceFailure(headline, detail);
    else
        showFailedConnection(detail);
    // The removal precedes the check, because QVERIFY2 leaves the function on failure.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestDialogs::questions_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("result");
    const QStringList save{"Cancel", "Don't Save", "Save"};
    // Each answer has its own code: 0 saves, 1 discards and 2 cancels. Closing the dialog gives
    // the same 2 as Cancel.
    QTest::newRow("save") << "save" << save << "Save" << 0;
    QTest::newRow("don't save") << "save" << save << "Don't Save" << 1;
    QTest::newRow("save cancel") << "save" << save << "Cancel" << 2;
    QTest::newRow("save closed") << "save" << save << "<close>" << 2;
    const QStringList disconnect{"Cancel", "Don't Disconnect simultaneously", "Disconnect"};
    // The codes match the save question: 0 to go ahead, 1 to keep the connection, 2 for Cancel or
    // closing.
    QTest::newRow("disconnect") << "disconnect" << disconnect << "Disconnect" << 0;
    QTest::newRow("keep") << "disconnect" << disconnect << "Don't Disconnect simultaneously" << 1;
    QTest::newRow("disconnect cancel") << "disconnect" << disconnect << "Cancel" << 2;
    QTest::newRow("disconnect closed") << "disconnect" << disconnect << "<close>" << 2;
    const QStringList replace{"Cancel", "Rename", "Replace"};
    // Here the codes are not consecutive: 0 replaces, 3 renames and 4 cancels, so callers cannot
    // treat 1 or 2 as cancel.
    QTest::newRow("replace") << "replace" << replace << "Replace" << 0;
    QTest::newRow("rename") << "replace" << replace << "Rename" << 3;
    QTest::newRow("replace cancel") << "replace" << replace << "Cancel" << 4;
    QTest::newRow("replace closed") << "replace" << replace << "<close>" << 4;
    // Hiding Replace does not renumber the rest: Rename stays 3 and Cancel stays 4.
    QTest::newRow("replace hidden") << "rename only" << QStringList{"Cancel", "Rename"} << "Rename" << 3;
    QTest::newRow("replace hidden closed") << "rename only" << QStringList{"Cancel", "Rename"} << "<close>" << 4;
}

void TestDialogs::questions()
{
    QFETCH(QString, question);
    QFETCH(QStringList, buttons);
    QFETCH(QString, pressed);
    QFETCH(int, result);
    QStringList seen;
    whenModal([&](QWidget *modal) {
        seen = visibleButtonTexts(modal);
        press(modal, pressed);
    });
    // No question returns -1, so an unanswered call cannot pass for a valid code.
    int got = -1;
    // The last branch serves both "replace" and "rename only"; the comparison passed as the second
    // argument decides whether Replace is offered.
    if (question == "save")
        got = askSaveChanges();
    else if (question == "disconnect")
        got = askDisconnectDatabase("The card is bound to it.");
    else
        got = askReplaceOrRename("A card of that name exists.", question == "replace");
    QCOMPARE(got, result);
    QCOMPARE(seen, buttons);
}

void TestDialogs::columnEditDialog()
{
    int editWidth = 0;
    whenModal([&](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>();
        QCOMPARE(edit->text(), QStringLiteral("Card 1"));
        // The surrounding spaces are deliberate: they must come back untouched in the result.
        edit->setText("  My card ");
        // The width is read while the dialog is up, since the widgets are out of reach after the
        // call returns.
        editWidth = edit->width();
        auto *combo = modal->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->setCurrentIndex(1);
        press(modal, "Ok");
    });
    const InputDialogResult r =
        showColumnEditDialog(":/common/Images/Tips.svg", "Name", "enter a name", "Card 1", true, {"A", "B", "C"});
    QVERIFY(r.accepted);
    QCOMPARE(r.text, QStringLiteral("  My card "));   // callers check names themselves
    QCOMPARE(r.choiceIndex, 1);
    QCOMPARE(r.choiceText, QStringLiteral("B"));
    // With a choice list the edit is 139 pixels wide; without one it is 292, as the next test
    // shows. Both numbers hold at scale 1.0.
    QCOMPARE(editWidth, 139);

    // Cancelling discards everything, even the initial text "x" and the choice "A": both strings
    // come back null.
    whenModal([](QWidget *modal) { press(modal, "Cancel"); });
    const EDIT_DLG_DATA cancelled = showColumnEditDialog(QString(), "Name", QString(), "x", true, {"A"});
    QVERIFY(!cancelled.accepted);
    QVERIFY(cancelled.text.isNull());
    QVERIFY(cancelled.choiceText.isNull());
}

void TestDialogs::columnEditWithEmptyChoices()
{
    // Starting from true makes the check below fail unless the action has really run and found no
    // combo box.
    bool hasCombo = true;
    int editWidth = 0;
    whenModal([&](QWidget *modal) {
        hasCombo = modal->findChild<QComboBox *>() != nullptr;
        editWidth = modal->findChild<QLineEdit *>()->width();
        press(modal, "Ok");
    });
    // Choices are requested but the list is empty, so no combo box is built and the edit takes the
    // full width.
    const InputDialogResult r = showColumnEditDialog(QString(), "Name", QString(), QString(), true, {});
    QVERIFY(r.accepted);
    QVERIFY(!hasCombo);
    QCOMPARE(editWidth, 292);
    // Without a list the choice is null and its index -1, even though the dialog was accepted.
    QVERIFY(r.choiceText.isNull());
    QCOMPARE(r.choiceIndex, -1);
    // An accepted empty input is an empty string, not a null one. That distinguishes it from a
    // dialog without text input or one that was cancelled.
    QVERIFY(!r.text.isNull());

    whenModal([](QWidget *modal) { press(modal, "<close>"); });
    QVERIFY(!showColumnEditDialog(QString(), "Name", QString(), QString(), false, {"A"}).accepted);
}

void TestDialogs::nameInputDialog()
{
    whenModal([](QWidget *modal) {
        modal->findChild<QComboBox *>()->setCurrentIndex(2);
        press(modal, "Ok");
    });
    InputDialogResult r = showNameInputDialog(QString(), "Select card folder", {"One", "Two", "Three"});
    QVERIFY(r.accepted);
    // This dialog has no text field, so `text` stays null even on acceptance and only the choice
    // carries an answer.
    QVERIFY(r.text.isNull());
    QCOMPARE(r.choiceText, QStringLiteral("Three"));
    QCOMPARE(r.choiceIndex, 2);

    whenModal([](QWidget *modal) { press(modal, "Ok"); });
    // An empty list does not prevent acceptance, so callers have to check the index for -1 before
    // they use it.
    r = showNameInputDialog(QString(), "Delete folder", {});
    QVERIFY(r.accepted);
    QCOMPARE(r.choiceIndex, -1);

    whenModal([](QWidget *modal) { press(modal, "<close>"); });
    QVERIFY(!showNameInputDialog(QString(), "Delete folder", {"One"}).accepted);
}

void TestDialogs::linkMessageDialog()
{
    QStringList links;
    QStringList buttons;
    QSize frame;
    // The same action serves both dialogs and therefore clears the links first. It closes by the
    // title bar, since this dialog has no other button to press.
    auto lookAt = [&](QWidget *modal) {
        links.clear();
        for (QLabel *l : modal->findChildren<QLabel *>()) {
            // Labels that open external links are the link labels; the headline and detail are
            // thereby skipped.
            if (l->openExternalLinks())
                links << l->text();
        }
        buttons = visibleButtonTexts(modal);
        frame = static_cast<BaseInteractDlg *>(modal)->frame()->size();
        press(modal, "<close>");
    };
    whenModal(lookAt);
    // The second link has an empty label, so it is left out and its address goes unused.
    QVERIFY(!showLinkMessageDialog("Driver missing", "Install it.", "Site", "https://example.org/a?b=1&c=\"2\"",
                                   QString(), "https://unused", Warning));
    // The address is escaped for HTML. Its `&` and quotes would otherwise end the attribute early
    // or be read as markup.
    QCOMPARE(links, QStringList{"<a href=\"https://example.org/a?b=1&amp;c=&quot;2&quot;\"> Site"});
    QVERIFY(buttons.isEmpty());   // no accepting button
    QCOMPARE(frame, QSize(416, 188));

    // Language index 4 enlarges the frame to 510 x 220, even though 416 x 188 is passed
    // explicitly.
    Tools::languageIndex = 4;
    whenModal(lookAt);
    QVERIFY(!showLinkMessageDialog("t", "d", "One", "https://one", "Two", "https://two", Tips, 416, 188));
    QCOMPARE(links.size(), 2);
    QCOMPARE(frame, QSize(510, 220));
}

void TestDialogs::answerSeam()
{
    // Without a queue nothing is recorded.
    whenModal([](QWidget *modal) { press(modal, "Ok"); });
    // The real dialog runs here and is answered by a click, and asked() must stay empty
    // afterwards.
    QVERIFY(showMessageDialog("Unrecorded", QString(), Tips, false));
    QVERIFY(DialogAnswers::asked().isEmpty());

    // Answers are used up in the order they were queued, so this list has to match the calls below
    // one by one, including the type each dialog expects.
    DialogAnswers::queue(true);
    DialogAnswers::queue(1);
    InputDialogResult typed;
    typed.accepted = true;
    typed.text = "Typed";
    // A struct has no ready QVariant constructor, so it is wrapped with fromValue().
    DialogAnswers::queue(QVariant::fromValue(typed));
    DialogAnswers::queue(QString("/tmp/card.plx"));
    DialogAnswers::queue(QStringList{"/a", "/b"});
    // For the folder choice a bare string is enough: it comes back as an accepted result with that
    // choice and a null text.
    DialogAnswers::queue(QString("Folder"));
    QCOMPARE(DialogAnswers::queuedCount(), 6);

    // No action is armed for these calls. A real dialog would wait for input here, so returning at
    // all already shows that the queue answered.
    QVERIFY(showMessageDialog("Delete?", QString(), Question, true));
    QCOMPARE(askSaveChanges(), 1);
    const InputDialogResult r = showColumnEditDialog(QString(), "New name", QString(), QString(), false, {});
    QVERIFY(r.accepted);
    QCOMPARE(r.text, QStringLiteral("Typed"));
    QCOMPARE(openFileDialog(nullptr, "Open card"), QStringLiteral("/tmp/card.plx"));
    QCOMPARE(openFilesDialog(nullptr, "Import"), (QStringList{"/a", "/b"}));
    const InputDialogResult chosen = showNameInputDialog(QString(), "Select card folder", {"Folder"});
    QVERIFY(chosen.accepted);
    QCOMPARE(chosen.choiceText, QStringLiteral("Folder"));
    QVERIFY(chosen.text.isNull());

    QVERIFY(!DialogAnswers::hasQueued());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Each call leaves one entry in call order: the main text for messages and inputs, the title
    // for file dialogs.
    QCOMPARE(DialogAnswers::asked(),
             (QStringList{"Delete?", "Do you want to save the changes \nmade to the document?", "New name",
                          "Open card", "Import", "Select card folder"}));

    // With nothing queued the real dialog runs.
    whenModal([](QWidget *modal) { press(modal, "Ok"); });
    QVERIFY(showMessageDialog("Real", QString(), Tips, false));
    // Recording goes on after the queue has run empty, unlike before the first answer was queued.
    QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Real"));
}

void TestDialogs::searchWidget()
{
    Tools::languageIndex = 4;
    // Size 2 in language 4 gives an edit 350 wide and a button 88 wide; the small variant below
    // uses the other end of the range, size 0 in language 0.
    InputSearchWidget search(2, "Search", "Go");
    QCOMPARE(search.lineEdit()->maximumWidth(), 350);
    QCOMPARE(search.button()->maximumWidth(), 88);
    QCOMPARE(search.button()->text(), QStringLiteral("Go"));
    QCOMPARE(search.lineEdit()->placeholderText(), QStringLiteral("Search"));
    // The button is a child of the edit, so it is placed in the edit's own coordinates and moves
    // with it.
    QCOMPARE(search.button()->parentWidget(), search.lineEdit());

    QSignalSpy spy(&search, &InputSearchWidget::dosSearch);
    search.show();
    QVERIFY(QTest::qWaitForWindowExposed(&search));
    QTest::keyClicks(search.lineEdit(), "   ");
    // Neither typing nor Return starts a search; only the button does.
    QTest::keyClick(search.lineEdit(), Qt::Key_Return);
    QCOMPARE(spy.count(), 0);   // editing alone searches nothing
    QTest::mouseClick(search.button(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    // Three spaces are trimmed to nothing, and the signal is still sent with an empty text.
    QCOMPARE(spy.at(0).at(1).toString(), QString());
    search.lineEdit()->setText("  Smith  ");
    QTest::mouseClick(search.button(), Qt::LeftButton);
    // The second click is entry 1 of the spy, and its text arrives without the surrounding spaces.
    QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("Smith"));

    Tools::languageIndex = 0;
    InputSearchWidget small(0, QString(), QString());
    QCOMPARE(small.lineEdit()->maximumSize(), QSize(270, 33));
    QCOMPARE(small.button()->maximumSize(), QSize(48, 33));
}

void TestDialogs::tipsCloseThemselves()
{
    TipsDialog copied(2, "Copied");
    QVERIFY(copied.iconLabel()->isHidden());
    // In 8 bits, 0.55 becomes 140 of 255, or about 0.549, so an exact comparison would fail.
    QVERIFY(qAbs(copied.windowOpacity() - 0.55) < 0.01);   // stored in 8 bits

    TipsDialog select(1, "Please select card");
    select.setAttribute(Qt::WA_ShowModal);
    QSignalSpy finished(&select, &QDialog::finished);
    // The fade is started before exec(), which blocks; its event loop then drives the animation to
    // the end.
    select.startFadeAnimation();
    select.exec();   // returns once the tip has faded out, with no input
    // The tip must finish exactly once, so the end of the fade and the closing may not both report
    // it.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!select.iconLabel()->isHidden());
    QVERIFY(!select.isVisible());
}

// The dark plate runs from the first to the last pixel on every side: the
// right and bottom edges as solid as the left and top ones.
void TestDialogs::tipPlateFillsItsWindow()
{
    TipsDialog tip(2, "Copied");
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QImage plate(tip.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without the fill, leftover alpha values could pass for
    // a painted plate.
    plate.fill(Qt::transparent);
    // Only the window's background is drawn, without child widgets that might cover an edge. The
    // window opacity is not part of the rendering, so a solid plate reads as 255 here.
    tip.render(&plate, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int w = plate.width(), h = plate.height();
    // The middle of each side is sampled, clear of the rounded corners. The last column is w - 1
    // and the last row h - 1, so a plate one pixel short fails at the right or the bottom.
    QCOMPARE(qAlpha(plate.pixel(0, h / 2)), 255);
    QCOMPARE(qAlpha(plate.pixel(w - 1, h / 2)), 255);
    QCOMPARE(qAlpha(plate.pixel(w / 2, 0)), 255);
    QCOMPARE(qAlpha(plate.pixel(w / 2, h - 1)), 255);
    // The corners stay rounded.
    QVERIFY(qAlpha(plate.pixel(w - 1, h - 1)) < 255);
    // Opposite corners are enough to tell a rounded plate from a plain rectangle, whose corners
    // would read 255.
    QVERIFY(qAlpha(plate.pixel(0, 0)) < 255);
}

// The macro creates the QApplication that widgets need, then runs every private slot of the class
// as a test.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
