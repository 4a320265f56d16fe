/*
 * Checks the counter panels of the text and barcode shapes, and the decimal string comparison that
 * orders counter values too long for integer types. The panel tests store the value, its bounds
 * and sometimes the digit count on a shape, select it so that the panel shows it, then drive the
 * panel's edits as a user would. Results are read back from the shape, from the undo stack and
 * from the list of messages asked through DialogAnswers. That list is shared by the tests, so it
 * is cleared before each one, and an answer is queued before a commit that is expected to be
 * refused.
 */
#include <QProcess>
#include <QRandomGenerator>
#include <QTranslator>
#include <QtTest>

#include "binding/BarcodeCounterPart.h"
#include "binding/DecimalStrings.h"
#include "binding/TextCounterPart.h"
#include "common/dialogs/DialogAnswers.h"
#include "panel_fixture.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixenums.h"
#include "scenix/scenixtext.h"

namespace {

// The modified flag is set after the text because setText on a line edit resets it. Emitting
// editingFinished by hand then stands for Enter or a loss of focus after real typing;
// focusOutKeepsStoredText emits the signal without this helper to get the untyped case.
void commit(PavoLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
}

} // namespace

// QtTest runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. setUp sits outside the slots section, so it runs only when a test calls it.
class TstCounterPanels : public QObject
{
    Q_OBJECT

private:
    struct Setup
    {
        PanelFixture f;
        ScenixBarcode* b = nullptr;
        BarcodeCounterPart* p = nullptr;
    };
    // The shape is filled directly, before it is selected, so the panel loads these values and the
    // undo stack is still empty at the end. Tests can therefore count steps from zero.
    void setUp(Setup& s, const QString& value, const QString& min, const QString& max, int digits = 2)
    {
        s.b = static_cast<ScenixBarcode*>(s.f.add(SHAPE_BARCODE_1D));
        s.b->setTextScource(0);
        s.b->setCounter(value);
        s.b->setMinValue(min);
        s.b->setMaxValue(max);
        s.b->setDigitsNum(digits);
        s.f.select({s.b});
        s.p = s.f.container->barcodeCounterPart();
        QCOMPARE(s.p->typedTarget(), s.b);
        QCOMPARE(s.f.stack()->count(), 0);
    }

private slots:
    void init() { DialogAnswers::clear(); }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("greater");
        // 25 digits are beyond a 64-bit integer, which ends at 19 or 20, so the row built on this
        // passes only if the digits themselves are compared. The two numbers differ in the last
        // digit alone.
        const QString big = "1234567890123456789012345";
        QTest::newRow("10>9") << "10" << "9" << true;
        QTest::newRow("9<10") << "9" << "10" << false;
        // Equality shows as false in both directions, hence this row and its mirror image below.
        QTest::newRow("007=7") << "007" << "7" << false;
        QTest::newRow("7=007") << "7" << "007" << false;
        QTest::newRow("5=5") << "5" << "5" << false;
        QTest::newRow("-3>-5") << "-3" << "-5" << true;
        QTest::newRow("-5<-3") << "-5" << "-3" << false;
        QTest::newRow("-5=-5") << "-5" << "-5" << false;
        QTest::newRow("-1<0") << "-1" << "0" << false;
        QTest::newRow("0>-1") << "0" << "-1" << true;
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("25 digits") << big << "1234567890123456789012344" << true;
        // Comparing character codes would give true here, as 'a' sorts after '0'.
        QTest::newRow("letters count -1") << "1a" << "10" << false;
        // Reading the leading digits as 5 would give true against 3, so false shows that a
        // misplaced minus spoils the whole text.
        QTest::newRow("minus inside") << "5-" << "3" << false;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(compareDecimalStrings(a, b), "greater");
    }

    // Random signed numbers of up to 60 digits, leading zeros included,
    // against Python's integers.
    void compareAgainstPython()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // The fixed seed gives the same pairs on every run, so a failing pair can be reproduced.
        QRandomGenerator rng(33);
        const auto number = [&rng] {
            QString s = rng.bounded(2) ? "-" : "";
            const int n = 1 + rng.bounded(60);
            // The first three digits are only 0 or 1, which makes leading zeros frequent; later
            // digits use the full range 0 to 9.
            for (int i = 0; i < n; ++i)
                s += QChar('0' + rng.bounded(i < 3 ? 2 : 10));
            return s;
        };
        QStringList pairs;
        QVector<bool> ours;
        for (int i = 0; i < 400; ++i) {
            const QString a = number();
            // Every fifth pair repeats the same number, because two random long numbers would
            // hardly ever be equal.
            const QString b = i % 5 == 0 ? a : number();
            pairs << a + " " + b;
            ours << compareDecimalStrings(a, b);
        }
        QProcess p;
        p.start(python, {"-c", "import sys\nfor l in sys.stdin:\n a,b=l.split()\n print(int(int(a)>int(b)))"});
        p.write(pairs.join('\n').toUtf8() + '\n');
        // The script reads until end of input, so without closing the channel it would never
        // finish and the wait below would time out.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        const QStringList theirs = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Equal sizes make the indexing of theirs in the loop valid, and catch a script that
        // stopped early.
        QCOMPARE(theirs.size(), pairs.size());
        for (int i = 0; i < pairs.size(); ++i) {
            const QString& a = pairs[i];
            // "-0…0" is a minus zero: negative by the sign, zero for Python.
            if (a.split(' ').first().contains(QRegularExpression("^-0+$")) ||
                a.split(' ').last().contains(QRegularExpression("^-0+$")))
                continue;
            QVERIFY2(ours[i] == (theirs[i] == "1"), qPrintable(pairs[i]));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<int>("edit"); // 0 value, 1 min, 2 max
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("value above max") << 0 << "11" << "Value should not be larger than Max value.";
        QTest::newRow("value below min") << 0 << "-3" << "Value should not be smaller than Min value.";
        QTest::newRow("min above max") << 1 << "12" << "Min value should not be larger than Max value.";
        QTest::newRow("max below min") << 2 << "-5" << "Max value should not be smaller than Min value.";
    }
    // Every row starts from value 5 within -2 to 10, so 11 and -3 miss the range by one, while a
    // minimum of 12 or a maximum of -5 would cross the other bound. A refusal asks exactly one
    // message, adds no undo step and puts the old text back in the edit.
    void refusals()
    {
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Setup s;
        setUp(s, "5", "-2", "10");
        PavoLineEdit* e = edit == 0 ? s.p->valueEdit : edit == 1 ? s.p->minEdit : s.p->maxEdit;
        DialogAnswers::queue(true);
        commit(e, typed);
        QCOMPARE(DialogAnswers::asked(), QStringList{message});
        QCOMPARE(s.f.stack()->count(), 0);
        QCOMPARE(e->text(), QStringList({"5", "-2", "10"}).at(edit));
        QCOMPARE(s.b->counter(), QString("5"));
    }

    // Each panel's refusals in the language chosen: the translation files
    // hold them under the panel's own name, where the panel looks them up.
    void refusalsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "German";
        QTest::newRow("Chinese") << "Chinese";
    }
    void refusalsInTheLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("PLAQUETTE_APP_DIR") + "/translations/" + language +
                                "_basic.qm"));
        // The translator is declared before the fixture and so outlives it. Its destructor also
        // uninstalls it, which covers a check that fails and returns before the removal at the
        // end.
        QCoreApplication::installTranslator(&translator);
        struct Refusal
        {
            int edit; // 0 value, 1 min, 2 max
            const char* typed;
            const char* text;
        };
        const Refusal refusals[] = {{0, "11", "Value should not be larger than Max value."},
                                    {0, "-3", "Value should not be smaller than Min value."},
                                    {1, "12", "Min value should not be larger than Max value."},
                                    {2, "-5", "Max value should not be smaller than Min value."}};
        PanelFixture f;
        auto* text = static_cast<ScenixText*>(f.add(SHAPE_COUNTER));
        text->setFontCounter("5");
        text->setFontMinValue("-2");
        text->setFontMaxValue("10");
        auto* barcode = static_cast<ScenixBarcode*>(f.add(SHAPE_BARCODE_1D, nullptr, QRectF(5, 40, 40, 15)));
        barcode->setTextScource(0);
        barcode->setCounter("5");
        barcode->setMinValue("-2");
        barcode->setMaxValue("10");
        const QPair<const char*, ScenixPrototype*> panels[] = {{"TextCounterPart", text},
                                                              {"BarcodeCounterPart", barcode}};
        for (const auto& [context, target] : panels) {
            f.select({target});
            // The two panels have different types, so one branch is cast to the shared base to
            // give the conditional a common type.
            CounterPart* p = target == text ? static_cast<CounterPart*>(f.container->textCounterPart())
                                            : f.container->barcodeCounterPart();
            for (const Refusal& r : refusals) {
                const QString shown = translator.translate(context, r.text);
                // A missing entry yields an empty string, and an entry equal to the English source
                // would prove nothing about the language.
                QVERIFY2(!shown.isEmpty() && shown != QLatin1String(r.text), qPrintable(QString(context) + ": " + r.text));
                DialogAnswers::clear();
                DialogAnswers::queue(true);
                commit(r.edit == 0 ? p->valueEdit : r.edit == 1 ? p->minEdit : p->maxEdit, r.typed);
                QCOMPARE(DialogAnswers::asked(), QStringList{shown});
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Raising the minimum to 5 over a value of 3 carries the value up to 5 and the digit count
    // from 0 to 1, and a single undo restores all three. Lowering the maximum to 7 pulls a value
    // of 9 down in the same way.
    void carriedValuesAreOneStep()
    {
        Setup s;
        setUp(s, "3", "0", "10", 0);
        commit(s.p->minEdit, "5");
        QCOMPARE(s.f.stack()->count(), 1);
        QCOMPARE(s.b->counter(), QString("5"));
        QCOMPARE(s.b->minValue(), QString("5"));
        QCOMPARE(s.b->digitsNum(), 1);
        s.f.undo();
        QCOMPARE(s.b->counter(), QString("3"));
        QCOMPARE(s.b->minValue(), QString("0"));
        QCOMPARE(s.b->digitsNum(), 0);

        Setup t;
        setUp(t, "9", "0", "10");
        commit(t.p->maxEdit, "7");
        QCOMPARE(t.f.stack()->count(), 1);
        QCOMPARE(t.b->counter(), QString("7"));
        t.f.undo();
        QCOMPARE(t.b->counter(), QString("9"));
        QCOMPARE(t.b->maxValue(), QString("10"));

        // Equal bounds pass both checks.
        commit(t.p->minEdit, "10");
        // The count is 1, not 2, because pushing a step discards the one just undone.
        QCOMPARE(t.f.stack()->count(), 1);
        QCOMPARE(t.b->counter(), QString("10"));
    }

    void digitsRule_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("-100") << "-100" << 2 << 4;
        QTest::newRow("5") << "5" << 0 << 1;
        QTest::newRow("above") << "5" << 6 << 6;
    }
    // The digit count cannot go below the length of the minimum's text, minus sign included:
    // "-100" turns 2 into 4 and "5" turns 0 into 1, while 6 stays. The maximum "100" does not
    // raise it. Setting and correcting the number make one undo step.
    void digitsRule()
    {
        QFETCH(QString, min);
        QFETCH(int, set);
        Setup s;
        setUp(s, "5", min, "100", 3);
        s.p->digitsBox->setValue(set);
        QTEST(s.p->digitsBox->value(), "shown");
        QTEST(s.b->digitsNum(), "shown");
        QCOMPARE(s.f.stack()->count(), 1);
    }

    // The edit shows the int32 form; a commit without typing keeps the
    // stored text, and a value beyond int32 shows as stored.
    void focusOutKeepsStoredText()
    {
        Setup s;
        setUp(s, "0042", "0", "100");
        QCOMPARE(s.p->valueEdit->text(), QString("42"));
        emit s.p->valueEdit->editingFinished();
        // The untyped commit still adds a step, although the stored text stays the same.
        QCOMPARE(s.f.stack()->count(), 1);
        QCOMPARE(s.b->counter(), QString("0042"));

        Setup t;
        const QString big = "1234567890123456789012345";
        setUp(t, big, "0", "9999999999999999999999999");
        QCOMPARE(t.p->valueEdit->text(), big);
        emit t.p->valueEdit->editingFinished();
        QCOMPARE(t.b->counter(), big);
    }

    void textCounterPadding()
    {
        PanelFixture f;
        auto* t = static_cast<ScenixText*>(f.add(SHAPE_COUNTER));
        f.select({t});
        TextCounterPart* p = f.container->textCounterPart();
        QCOMPARE(p->typedTarget(), t);
        // The starting state is read rather than assumed, so the test holds for either default.
        const bool before = t->isJustifyZero();
        p->justifyZeroCheck->click();
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(t->isJustifyZero(), !before);
        f.undo();
        QCOMPARE(t->isJustifyZero(), before);
        p->incrementBox->stepUp();
        p->incrementBox->stepUp();
        p->incrementBox->stepUp();
        // Each step up is its own undo step and is not merged with the one before; the undone
        // click is dropped by the first of them, which leaves 3 rather than 4.
        QCOMPARE(f.stack()->count(), 3);
    }
};

QTEST_MAIN(TstCounterPanels)
#include "tst_counter_panels.moc"
