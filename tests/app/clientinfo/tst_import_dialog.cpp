// The import mode dialog: its two choice buttons show a picture, a caption
// and a description line in the sizes and colours of the choice, and a
// click on one chooses and closes.
#include "clientinfo/tables/ImportDialog.h"
#include "common/dialogs/ModeButton.h"
#include "pavo/LenConverter.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// Searches all descendants, not just direct children, and wants the exact text, so a label showing
// another language's caption is not found and gives null.
QLabel *labelWithText(QWidget *in, const QString &text)
{
    for (QLabel *label : in->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// A font given by a style sheet reaches the widget only when it is polished, so polishing comes
// first. QFontInfo then gives pixels even for a font set in points.
int pixelSize(QWidget *w)
{
    w->ensurePolished();
    return QFontInfo(w->font()).pixelSize();
}

// As with the font, a style sheet's colour is in the palette only after polishing.
QColor textColour(QWidget *w)
{
    w->ensurePolished();
    return w->palette().color(QPalette::WindowText);
}
} // namespace

class TstImportDialog : public QObject
{
    Q_OBJECT
private slots:
    // Two scales for three languages make six rows, named like "English 1" or "French 1.5". The
    // empty language stands for the source texts, with no translator installed.
    void modeButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        for (const char *language : {"", "French", "German"}) {
            for (double scale : {1.0, 1.5})
                QTest::addRow("%s %g", *language ? language : "English", scale) << QString::fromLatin1(language)
                                                                                << scale;
        }
    }
    void modeButtons()
    {
        QFETCH(QString, language);
        QFETCH(double, scale);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(qEnvironmentVariable("PLAQUETTE_APP_DIR") + QStringLiteral("/translations/")
                                    + language + QStringLiteral("_basic.qm")));
            // Installed before the dialog is made and before the tr() calls below, so that the
            // expected texts and the dialog use the same translation.
            QCoreApplication::installTranslator(&translator);
        }
        // The scale is global, and a failing check returns from the test early. The destructor
        // resets it on that path too. It is declared before the dialog, so the dialog is destroyed
        // first, still under its own scale.
        struct RestoreScale
        {
            ~RestoreScale() { LenConverter::setRemScale(1.0); }
        } restore;
        LenConverter::setRemScale(scale);
        ImportDialog d(QStringLiteral("Import people ?"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Append starts out chosen and has the green; Cover has the grey. The strings passed to
        // tr() are lookup keys, so their spelling must stay equal to the dialog's own.
        const struct
        {
            QPushButton *button;
            QString caption, description, colour;
        } rows[] = {
            {d.appendButton(), ImportDialog::tr("Append"), ImportDialog::tr("Import table added to current data table"),
             "#08a274"},
            {d.coverButton(), ImportDialog::tr("Corver"), ImportDialog::tr("Import table replaced with current table"),
             "#595959"},
        };
        for (const auto &row : rows) {
            QLabel *caption = labelWithText(row.button, row.caption);
            QLabel *description = labelWithText(row.button, row.description);
            QVERIFY2(caption && description, qPrintable(row.caption));
            QCOMPARE(pixelSize(caption), LenConverter::iniRemToPx(16));
            QCOMPARE(pixelSize(description), LenConverter::iniRemToPx(12));
            QCOMPARE(textColour(caption).name(), row.colour);
            QCOMPARE(textColour(description).name(), row.colour);
            // Whole inside the button, on a second line where it needs one,
            // and the button inside the dialog.
            for (QLabel *label : {caption, description}) {
                const QRect inButton(label->mapTo(row.button, QPoint(0, 0)), label->size());
                QVERIFY2(row.button->rect().contains(inButton), qPrintable(label->text()));
                // A wrapping label needs more height the narrower it gets, so its need is asked
                // for at the width it really has.
                const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->sizeHint().height();
                QVERIFY2(needed <= label->height(), qPrintable(label->text() + QStringLiteral(" %1 in %2 x %3").arg(needed).arg(label->width()).arg(label->height())));
                if (!label->wordWrap())
                    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
            }
            QVERIFY(d.centerWidget()->rect().contains(row.button->geometry()));
        }

        // A click on Cover shows it chosen, and closes with its mode.
        QTimer::singleShot(0, d.coverButton(), &QPushButton::click);
        // exec() blocks in its own event loop. The click was queued beforehand with a zero timer,
        // so it is delivered inside that loop and ends it.
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.mode(), 1);
        // The two colours have changed places: choosing one button must also take the green from
        // the other.
        QCOMPARE(textColour(labelWithText(d.coverButton(), rows[1].caption)).name(), QStringLiteral("#08a274"));
        QCOMPARE(textColour(labelWithText(d.appendButton(), rows[0].caption)).name(), QStringLiteral("#595959"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TstImportDialog)
#include "tst_import_dialog.moc"
