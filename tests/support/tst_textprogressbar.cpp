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
        QCOMPARE(bar.value(), shown);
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
};

QTEST_MAIN(TestTextProgressBar)
#include "tst_textprogressbar.moc"
