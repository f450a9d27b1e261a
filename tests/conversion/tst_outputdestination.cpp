/*
 * Checks how the output-folder controls are kept in step with stored settings and how output paths
 * are derived from them. Before each test, `init` builds a fresh in-memory store and settings, a
 * widget tree with two radio buttons, a group box and a line edit, and an `OutputDestination` over
 * them, wired to clicks and text changes as the window wires them. Tests then click, type or
 * browse, and compare what reached the store, which widgets are enabled and which path comes out.
 * The static `outputPath` is also driven straight from a table with an explicit `PathStyle`, so
 * Windows and POSIX rules are both checked on any platform.
 */
#include "ErrorReport.h"
#include "FakeFolderPicker.h"
#include "FakeMessageBoxes.h"
#include "MemorySettingsStore.h"
#include "OutputDestination.h"
#include "Settings.h"
#include "SystemPath.h"
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using Mode = OutputDestination::Mode;
// These declarations let `QTest::addColumn<Mode>` and `QTest::addColumn<PathStyle>` build their
// data tables.
Q_DECLARE_METATYPE(OutputDestination::Mode)
Q_DECLARE_METATYPE(PathStyle)

namespace {

// The source file in the platform's own path form; the tests expect its `.amr` swapped for `.mp3`
// in whichever folder the mode picks.
const QString memo = systemPath("/in/memo.amr");

} // namespace

class OutputDestinationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each starts with an empty store, no
    // shown boxes and a fresh picker. The store is made before the settings, which take it by
    // reference. `m_frame3` owns both radio buttons and `m_frame1`, and `m_frame1` owns `m_text1`,
    // so resetting `m_frame3` deletes them all.
    void init()
    {
        m_store = std::make_unique<MemorySettingsStore>();
        m_settings = std::make_unique<Settings>(*m_store);
        m_messages.shown.clear();
        m_picker = FakeFolderPicker();
        m_frame3 = std::make_unique<QGroupBox>();
        // Both radio buttons share one parent, so by Qt's auto-exclusive rule checking one
        // unchecks the other.
        m_option1 = new QRadioButton(m_frame3.get());
        m_option2 = new QRadioButton(m_frame3.get());
        m_frame1 = new QGroupBox(m_frame3.get());
        m_text1 = new QLineEdit(m_frame1);
        // Checked before the destination is built so it starts in folder mode; `setChecked` emits
        // no `clicked`, so nothing is stored yet.
        m_option1->setChecked(true);
        m_destination = std::make_unique<OutputDestination>(
            *m_option1, *m_option2, *m_frame1, *m_text1, *m_settings, m_picker, m_report);
        // As the window wires them.
        connect(m_option1, &QRadioButton::clicked, this,
                [this] { m_destination->optionClicked(); });
        connect(m_option2, &QRadioButton::clicked, this,
                [this] { m_destination->optionClicked(); });
        // `textChanged` also fires on `setText`, so the tests store folder text simply by setting
        // it.
        connect(m_text1, &QLineEdit::textChanged, this,
                [this] { m_destination->folderTextChanged(); });
    }

    // Each row picks which button is clicked, the "True"/"False" strings expected for both
    // settings, and whether the folder frame ends up enabled.
    void clickingAnOptionStoresBothAndGatesTheFolderField_data()
    {
        QTest::addColumn<bool>("clickSecond");
        QTest::addColumn<QString>("option1");
        QTest::addColumn<QString>("option2");
        QTest::addColumn<bool>("frameEnabled");
        QTest::newRow("source-folder mode") << true << "False"
                                            << "True" << false;
        QTest::newRow("folder mode") << false << "True"
                                     << "False" << true;
    }

    void clickingAnOptionStoresBothAndGatesTheFolderField()
    {
        QFETCH(bool, clickSecond);
        QFETCH(QString, option1);
        QFETCH(QString, option2);
        QFETCH(bool, frameEnabled);
        const QString kept = systemPath("/kept/as/it/is/");
        m_text1->setText(kept);
        m_option2->click(); // from folder mode first, so both rows see a change
        // Only the writes from the click under test are compared.
        m_store->writes.clear();
        (clickSecond ? m_option2 : m_option1)->click();

        const QList<QPair<QString, QString>> expected = {{"Option1", option1},
                                                         {"Option2", option2}};
        // One click writes both options, `Option1` first, even though only one button was clicked.
        QCOMPARE(m_store->writes, expected);
        QCOMPARE(m_frame1->isEnabled(), frameEnabled);
        // Switching modes leaves the typed folder untouched, so switching back restores it.
        QCOMPARE(m_text1->text(), kept);
        QCOMPARE(m_destination->mode(), clickSecond ? Mode::SourceFolder : Mode::Folder);
    }

    void neitherOptionSelectedIsNoMode()
    {
        // An auto-exclusive button that is checked refuses `setChecked(false)`, so exclusivity is
        // turned off first.
        m_option1->setAutoExclusive(false);
        m_option1->setChecked(false);
        // Called by hand because `setChecked` emits no `clicked` to trigger it.
        m_destination->updateFrame();
        QCOMPARE(m_destination->mode(), Mode::None);
        QVERIFY(!m_frame1->isEnabled());
        QCOMPARE(m_destination->outputPathFor(memo), QString());
    }

    // With every write failing, the click and the typed text still take effect and no box is
    // shown, unlike browsing, which reports.
    void aStoreThatCannotBeWrittenKeepsTheWindowsState()
    {
        m_store->failWrites = true;
        m_option2->click();
        QVERIFY(m_option2->isChecked());
        QVERIFY(!m_frame1->isEnabled());
        const QString typed = systemPath("/typed");
        m_text1->setText(typed);
        QCOMPARE(m_text1->text(), typed);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The text is stored as typed: untrimmed, not checked as a path, and empty included.
    void everyChangeOfTheFolderTextIsStoredWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a folder") << systemPath("/home/me/Music/");
        QTest::newRow("no path at all") << "  not a path ";
        QTest::newRow("emptied") << "";
    }

    void everyChangeOfTheFolderTextIsStoredWhole()
    {
        QFETCH(QString, text);
        // Setting a different text first guarantees that the next `setText` emits `textChanged`,
        // even for the empty row, whose text would otherwise not change.
        m_text1->setText("something else");
        m_text1->setText(text);
        QCOMPARE(m_store->value("Text1"), std::optional<QString>(text));
    }

    // For example, in the first row nothing is stored, the picker opens at "", `/home/me/Music` is
    // picked, the text becomes `/home/me/Music/`, and `LastFolderDot` keeps the folder without the
    // separator. The root already ends in one, so it gets no second. An empty answer means cancel:
    // the text stays `before()` and the last folder is kept.
    void browsing_data()
    {
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("storedLast");
        const QString music = systemPath("/home/me/Music");
        const QString root = systemPath("/");
        const QString voice = systemPath("/srv/voice");
        const QString year = systemPath("/srv/voice/2021");
        const QString separator = QDir::separator();
        QTest::newRow("a folder gains a separator") << "" << music << music + separator << music;
        QTest::newRow("the root keeps its one") << systemPath("/home") << root << root << root;
        QTest::newRow("opens where it was left") << voice << year << year + separator << year;
        QTest::newRow("cancel changes nothing") << voice << "" << before() << voice;
    }

    void browsing()
    {
        QFETCH(QString, lastFolder);
        QFETCH(QString, picked);
        QFETCH(QString, text);
        QFETCH(QString, storedLast);
        m_text1->setText(before());
        // An empty `lastFolder` leaves the key unset, and the picker is then expected to open at
        // "".
        if (!lastFolder.isEmpty())
            m_store->set("LastFolderDot", lastFolder);
        m_picker.answers << picked;

        m_destination->browse();

        QCOMPARE(m_picker.prompts, QStringList{"Please select folder:"});
        QCOMPARE(m_picker.startFolders, QStringList{lastFolder});
        QCOMPARE(m_text1->text(), text);
        QCOMPARE(m_store->value("Text1"), std::optional<QString>(text));
        // `value_or` lets an unset key compare as an empty string.
        QCOMPARE(m_store->value("LastFolderDot").value_or(QString()), storedLast);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A failed write during browse shows exactly one error box, but the picked folder still lands
    // in the text with a separator added.
    void browsingWithAStoreThatCannotBeWrittenReportsAndGoesOn()
    {
        m_store->failWrites = true;
        m_picker.answers << systemPath("/picked");
        m_destination->browse();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Application Error"));
        QVERIFY2(m_messages.shown[0].text.contains(
                     "in Quillmere2021/08/31.Form1.PushButton7_Click at line 104\r\r"),
                 qPrintable(m_messages.shown[0].text));
        QCOMPARE(m_text1->text(), systemPath("/picked/"));
    }

    // Worked cases: `D:\out` plus `memo.amr` gives `D:\out\memo.mp3`, so a separator is added when
    // missing and the last extension is replaced. `a.b.amr` keeps `a.b`. A name that is only
    // `.amr` counts as having no extension and gains `.mp3`. In Windows style a forward slash does
    // not split, so the whole `C:/in/memo` becomes the name. No mode, an empty or blank folder, or
    // a source with no folder part each give an empty string.
    void outputPaths_data()
    {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("output");
        const auto win = PathStyle::Windows;
        const auto posix = PathStyle::Posix;
        QTest::newRow("win folder with separator") << win << Mode::Folder << R"(D:\out\)"
                                                   << R"(C:\in\memo.amr)"
                                                   << R"(D:\out\memo.mp3)";
        QTest::newRow("win folder without separator") << win << Mode::Folder << R"(D:\out)"
                                                      << R"(C:\in\memo.amr)"
                                                      << R"(D:\out\memo.mp3)";
        QTest::newRow("win drive root") << win << Mode::Folder << R"(D:\)"
                                        << R"(C:\in\memo.amr)"
                                        << R"(D:\memo.mp3)";
        QTest::newRow("win beside the source") << win << Mode::SourceFolder << R"(D:\out\)"
                                               << R"(C:\in\memo.amr)"
                                               << R"(C:\in\memo.mp3)";
        QTest::newRow("win network share") << win << Mode::SourceFolder << ""
                                           << R"(\\srv\share\memo.amr)"
                                           << R"(\\srv\share\memo.mp3)";
        QTest::newRow("win network folder") << win << Mode::Folder << R"(\\srv\out\)"
                                            << R"(C:\in\memo.amr)"
                                            << R"(\\srv\out\memo.mp3)";
        QTest::newRow("win two dots") << win << Mode::Folder << R"(D:\out)"
                                      << R"(C:\in\a.b.amr)"
                                      << R"(D:\out\a.b.mp3)";
        QTest::newRow("win dot name") << win << Mode::SourceFolder << ""
                                      << R"(C:\in\.amr)"
                                      << R"(C:\in\.amr.mp3)";
        QTest::newRow("win no extension") << win << Mode::SourceFolder << ""
                                          << R"(C:\in\memo)"
                                          << R"(C:\in\memo.mp3)";
        QTest::newRow("win slash is no separator") << win << Mode::Folder << R"(D:\out)"
                                                   << "C:/in/memo.amr"
                                                   << R"(D:\out\C:/in/memo.mp3)";
        QTest::newRow("posix folder with separator") << posix << Mode::Folder << "/out/"
                                                     << "/in/memo.amr"
                                                     << "/out/memo.mp3";
        QTest::newRow("posix folder without separator") << posix << Mode::Folder << "/out"
                                                        << "/in/memo.amr"
                                                        << "/out/memo.mp3";
        QTest::newRow("posix root") << posix << Mode::Folder << "/"
                                    << "/in/memo.amr"
                                    << "/memo.mp3";
        QTest::newRow("posix beside the source") << posix << Mode::SourceFolder << "/out"
                                                 << "/in/memo.amr"
                                                 << "/in/memo.mp3";
        QTest::newRow("posix two dots") << posix << Mode::Folder << "/out"
                                        << "/in/a.b.amr"
                                        << "/out/a.b.mp3";
        QTest::newRow("posix dot name") << posix << Mode::Folder << "/out"
                                        << "/in/.amr"
                                        << "/out/.amr.mp3";
        QTest::newRow("posix no extension") << posix << Mode::Folder << "/out"
                                            << "/in/memo"
                                            << "/out/memo.mp3";
        QTest::newRow("posix dot in a folder only") << posix << Mode::SourceFolder << ""
                                                    << "/in.d/memo"
                                                    << "/in.d/memo.mp3";
        QTest::newRow("no mode, no path") << posix << Mode::None << "/out"
                                          << "/in/memo.amr"
                                          << "";
        QTest::newRow("empty folder, no path") << posix << Mode::Folder << ""
                                               << "/in/memo.amr"
                                               << "";
        QTest::newRow("blank folder, no path") << win << Mode::Folder << "  "
                                               << R"(C:\memo.amr)"
                                               << "";
        QTest::newRow("source without folder, no path") << posix << Mode::SourceFolder << "/out"
                                                        << "memo.amr"
                                                        << "";
    }

    // `PathRoutines(style)` picks the separator rules, independent of the platform the test runs
    // on.
    void outputPaths()
    {
        QFETCH(PathStyle, style);
        QFETCH(Mode, mode);
        QFETCH(QString, folder);
        QFETCH(QString, source);
        QFETCH(QString, output);
        QCOMPARE(OutputDestination::outputPath(mode, folder, source, PathRoutines(style)), output);
    }

    // `outputPathFor` reads the widgets on each call, so a new text or mode shows at once.
    void outputPathForReadsTheGroupAsItIsNow()
    {
        m_text1->setText(systemPath("/first"));
        QCOMPARE(m_destination->outputPathFor(memo), systemPath("/first/memo.mp3"));
        m_text1->setText(systemPath("/second/"));
        QCOMPARE(m_destination->outputPathFor(memo), systemPath("/second/memo.mp3"));
        // In source-folder mode the folder text is ignored and the output sits beside the input.
        m_option2->click();
        QCOMPARE(m_destination->outputPathFor(memo), systemPath("/in/memo.mp3"));
    }

private:
    // Static so that `browsing_data` can use it when building rows, as well as the test itself.
    static QString before() { return systemPath("/before/"); }

    std::unique_ptr<MemorySettingsStore> m_store;
    std::unique_ptr<Settings> m_settings;
    FakeMessageBoxes m_messages;
    // Declared after `m_messages` so that the messages object exists when the report is built from
    // it.
    ErrorReport m_report{m_messages};
    FakeFolderPicker m_picker;
    // Owner of all the widgets below; the raw pointers are its children and are replaced in each
    // `init`.
    std::unique_ptr<QGroupBox> m_frame3;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    // Declared last so it is destroyed first, before the widgets, settings and picker it holds
    // references to.
    std::unique_ptr<OutputDestination> m_destination;
};

QTEST_MAIN(OutputDestinationTest)
#include "tst_outputdestination.moc"
