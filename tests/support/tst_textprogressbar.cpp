#include "TextProgressBar.h"
#include <QStyleOptionProgressBar>
#include <QTest>

// The progress bar with a free text: values past the top show a full bar and are kept.
class TestTextProgressBar : public QObject
{
    Q_OBJECT

private:
    // Opens up what the style is told to draw.
    class Probe : public TextProgressBar
    {
    public:
        QStyleOptionProgressBar drawn() const
        {
            QStyleOptionProgressBar option;
            initStyleOption(&option);
            return option;
        }
    };

private slots:
    void values_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("fraction") << 100.0 / 3 << 33;
        QTest::newRow("100") << 100.0 << 100;
        QTest::newRow("past the top") << 150.0 << 100;
        QTest::newRow("far past the top") << 1e9 << 100;
        QTest::newRow("below 0") << -5.0 << 0;
    }
    void values()
    {
        QFETCH(double, value);
        QFETCH(int, shown);
        Probe bar;
        bar.setBarValue(value);
        QCOMPARE(bar.barValue(), value);
        QTRY_COMPARE(bar.value(), shown);
        const QStyleOptionProgressBar option = bar.drawn();
        QCOMPARE(option.progress, shown);
        QCOMPARE(option.minimum, 0);
        QCOMPARE(option.maximum, 100);
    }

    void pastTheTopLooksFull()
    {
        TextProgressBar full;
        TextProgressBar past;
        for (TextProgressBar* bar : {&full, &past}) {
            bar->resize(520, 27);
            bar->setBarText(QStringLiteral("Processing: memo.amr"));
        }
        full.setBarValue(100);
        past.setBarValue(180);
        QCOMPARE(past.grab().toImage(), full.grab().toImage());
    }

    void textShownAsItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("caption") << "Progress Bar";
        QTest::newRow("percent") << "50% done";
        QTest::newRow("format codes") << "%p% %v %m";
        QTest::newRow("empty") << "";
    }
    void textShownAsItIs()
    {
        QFETCH(QString, text);
        Probe bar;
        bar.setBarValue(42);
        bar.setBarText(text);
        QCOMPARE(bar.barText(), text);
        QCOMPARE(bar.text(), text);
        QCOMPARE(bar.drawn().text, text);
        QVERIFY(bar.drawn().textVisible);
    }

    // The bar shows every change at once, but a screen reader hears of them at a pace: a new
    // subject as soon as the least gap allows, anything else at most once per longer pace.
    // What it has heard is the bar's accessible description and value (each change of them is
    // an event for it).
    void aScreenReaderHearsAtAPace()
    {
        TextProgressBar bar;
        // A pace long enough that only a new subject can be heard within the test.
        bar.setPacing(std::chrono::milliseconds(200), std::chrono::seconds(600));
        bar.show();
        bar.setSubject(QStringLiteral("a.amr"));
        bar.setBarText(QStringLiteral("Processing: a.amr"));
        QTRY_COMPARE(bar.accessibleDescription(), QStringLiteral("Processing: a.amr"));
        QCOMPARE(bar.value(), 0);

        const auto busy = [&bar](const QString& name, int tick) {
            bar.setBarValue(tick * 5);
            bar.setBarText(QStringLiteral("Processing: %1, Please wait.. %2").arg(name).arg(tick));
            bar.setSpokenNote(QStringLiteral("counting"));
        };
        for (int tick = 1; tick <= 5; ++tick) {
            busy(QStringLiteral("a.amr"), tick);
            QTest::qWait(100);
        }
        // Shown at once, unheard.
        QCOMPARE(bar.barText(), QStringLiteral("Processing: a.amr, Please wait.. 5"));
        QCOMPARE(bar.accessibleDescription(), QStringLiteral("Processing: a.amr"));
        QCOMPARE(bar.value(), 0);

        bar.setSubject(QStringLiteral("b.amr"));
        busy(QStringLiteral("b.amr"), 6);
        // The new subject is heard with what the bar says then, its note after the text.
        QTRY_COMPARE(bar.accessibleDescription(),
                     QStringLiteral("Processing: b.amr, Please wait.. 6 (counting)"));
        QCOMPARE(bar.value(), 30);
        for (int tick = 7; tick <= 10; ++tick) {
            busy(QStringLiteral("b.amr"), tick);
            QTest::qWait(100);
        }
        QCOMPARE(bar.accessibleDescription(),
                 QStringLiteral("Processing: b.amr, Please wait.. 6 (counting)"));
        QCOMPARE(bar.value(), 30);
        QCOMPARE(bar.barValue(), 50.0);
    }
};

QTEST_MAIN(TestTextProgressBar)
#include "tst_textprogressbar.moc"
