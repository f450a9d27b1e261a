/*
 * Tests the bitrate box: the order of Bitrates::entries, how BitrateChoice::GetBitrate turns text
 * into the number passed on, how currentBitrate reads the box at call time, and how saveChoice
 * stores the box text under "kbps". The choice works over the combo box, Settings over the memory
 * store and ErrorReport over fake boxes. init resets all of these before each test, and the
 * private members are declared in the order they depend on one another.
 */
#include "BitrateChoice.h"
#include "Bitrates.h"
#include "ErrorReport.h"
#include "FakeMessageBoxes.h"
#include "MemorySettingsStore.h"
#include "Settings.h"
#include <QComboBox>
#include <QTest>

class BitrateChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesRunFromTheTopBitrateDown()
    {
        // Eighteen entries from highest to lowest.
        const QStringList expected = {"320 kbps", "256 kbps", "224 kbps", "192 kbps", "160 kbps",
                                      "144 kbps", "128 kbps", "112 kbps", "96 kbps",  "80 kbps",
                                      "64 kbps",  "56 kbps",  "48 kbps",  "40 kbps",  "32 kbps",
                                      "24 kbps",  "16 kbps",  "8 kbps"};
        QCOMPARE(Bitrates::entries(), expected);
    }

    void getBitrateReadsTheNumber_data()
    {
        // The rows set the rules. Text without "kbps" in any case gives the default "128".
        // Otherwise the unit is dropped, blanks are skipped, digits and one point are read from
        // the start up to any other character, leading zeros and trailing fraction zeros are
        // dropped, and nothing read gives "0".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bitrate");
        QTest::newRow("an entry") << "128 kbps"
                                  << "128";
        QTest::newRow("the lowest entry") << "8 kbps"
                                          << "8";
        QTest::newRow("the highest entry") << "320 kbps"
                                           << "320";
        QTest::newRow("unit in capitals") << "64 KBPS"
                                          << "64";
        QTest::newRow("unit alone") << "kbps"
                                    << "0";
        QTest::newRow("no unit: the default") << "192"
                                              << "128";
        QTest::newRow("empty: the default") << ""
                                            << "128";
        QTest::newRow("unit without a space") << "96kbps"
                                              << "96";
        QTest::newRow("unit first") << "kbps 48"
                                    << "48";
        QTest::newRow("unit twice") << "kbps 40 kbps"
                                    << "40";
        // Blanks are skipped, so the digits 1, 2 and 8 join into 128.
        QTest::newRow("blanks between digits") << " 1 2 8 kbps"
                                               << "128";
        QTest::newRow("a fraction") << "12.50 kbps"
                                    << "12.5";
        QTest::newRow("a second point ends it") << "1.2.3 kbps"
                                                << "1.2";
        QTest::newRow("leading zeros") << "0064 kbps"
                                       << "64";
        // Reading stops at the first letter, before any digit, so the result is "0".
        QTest::newRow("words before the number") << "about 64 kbps"
                                                 << "0";
        QTest::newRow("stops at a letter") << "64k kbps"
                                           << "64";
        QTest::newRow("a point alone") << ". kbps"
                                       << "0";
        // Removing "KbPs" leaves "32".
        QTest::newRow("mixed case unit inside") << "3KbPs2"
                                                << "32";
        // Decimal text however large or small: the converter takes no exponent form.
        QTest::newRow("a large number") << "100000 kbps"
                                        << "100000";
        QTest::newRow("a very large number") << "1000000000000000000000 kbps"
                                             << "1000000000000000000000";
        QTest::newRow("a small fraction") << "0.00001 kbps"
                                          << "0.00001";
        QTest::newRow("a fraction of many digits") << "0.000000123456 kbps"
                                                   << "0.000000123456";
    }

    void getBitrateReadsTheNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, bitrate);
        QCOMPARE(m_choice.GetBitrate(text), bitrate);
        // Parsing never raises a box, whatever the text.
        QVERIFY(m_messages.shown.isEmpty());
    }

    void currentBitrateReadsTheBoxAsItIsNow()
    {
        m_combo.setCurrentText("64 kbps");
        QCOMPARE(m_choice.currentBitrate(), QStringLiteral("64"));
        // Text with no unit falls back to 128 here too.
        m_combo.setCurrentText("no unit");
        QCOMPARE(m_choice.currentBitrate(), QStringLiteral("128"));
    }

    void everyChangeStoresTheTextAsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("an entry") << "56 kbps";
        QTest::newRow("typed text") << "whatever I typed";
        QTest::newRow("empty") << "";
    }

    // Whatever is shown, including typed or empty text, is stored as is, and "kbps" is the only
    // key written.
    void everyChangeStoresTheTextAsShown()
    {
        QFETCH(QString, text);
        m_combo.setCurrentText(text);
        m_choice.saveChoice();
        QCOMPARE(m_store.value("kbps"), std::optional<QString>(text));
        QCOMPARE(m_store.writtenKeys(), QStringList{"kbps"});
    }

    // With writes failing, the old stored value stays, the box keeps its new text, and no message
    // appears.
    void aStoreThatCannotBeWrittenLeavesTheBoxAlone()
    {
        m_store.set("kbps", "128 kbps");
        m_store.failWrites = true;
        m_combo.setCurrentText("32 kbps");
        m_choice.saveChoice();
        QCOMPARE(m_combo.currentText(), QStringLiteral("32 kbps"));
        QCOMPARE(m_store.value("kbps"), std::optional<QString>("128 kbps"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // QTest calls init before each test function, so every test starts with no recorded writes, no
    // boxes shown and the full entry list.
    void init()
    {
        m_store.writes.clear();
        m_store.failWrites = false;
        m_messages.shown.clear();
        m_combo.setEditable(true);
        m_combo.clear();
        m_combo.addItems(Bitrates::entries());
    }

private:
    MemorySettingsStore m_store;
    FakeMessageBoxes m_messages;
    // Members are built in declaration order, so the store and message fakes exist before Settings
    // and ErrorReport take them, and the choice comes last.
    Settings m_settings{m_store};
    ErrorReport m_report{m_messages};
    QComboBox m_combo;
    BitrateChoice m_choice{m_combo, m_settings, m_report};
};

QTEST_MAIN(BitrateChoiceTest)
#include "tst_bitratechoice.moc"
