/*
 * Runs the window's start-up against fake services and checks what the controls show, what is
 * written to the settings store, and which failures are reported at which reported line. Qt calls
 * init before every test function and data row, so each gets a fresh temporary root with its own
 * program and Desktop folders and fresh fakes. load builds a new Form1 from those fakes and runs
 * Form_Load, so a test may load several times against the same fakes. Reported failures are read
 * back from the fake message boxes, either as texts or, through reportedLines, as the numbers the
 * reports give. One test re-runs itself as an unprivileged child process so that a real settings
 * file can be made unreadable.
 */
#include "Bitrates.h"
#include "ConversionCommands.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "IniSettingsStore.h"
#include "ProductInfo.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include "UnprivilegedRun.h"
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the parent folders first so callers can name files in folders that do not exist yet. A
// failed open is recorded as a test failure by QVERIFY, but it only returns from this helper, so
// the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // The result is not checked here; a failure shows up as the open below failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The Window role is the background colour the skin test compares for each widget.
QColor background(QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

// The fake store, except that reading the keys named fails the way a file that cannot be read
// does.
class PartlyUnreadableStore : public SettingsStore
{
public:
    // Holds the memory store by reference, so it must not outlive it; every call not blocked below
    // passes straight through to it.
    explicit PartlyUnreadableStore(MemorySettingsStore& inner) : m_inner(inner) {}

    // Key names are matched without regard to case, so setting "Option1" also blocks a read of
    // "option1". A blocked key throws PlatformError with the fixed description and
    // PermissionDenied instead of giving a value.
    std::optional<QString> value(const QString& key) const override
    {
        if (unreadable.contains(key, Qt::CaseInsensitive))
            throw PlatformError(description, PlatformError::PermissionDenied);
        return m_inner.value(key);
    }
    // Writes are never blocked, so only the reads of the listed keys fail.
    void setValue(const QString& key, const QString& text) override { m_inner.setValue(key, text); }

    // Set by the test after construction; empty means the store behaves like the wrapped one.
    QStringList unreadable;
    // Each report box for a blocked read must begin with this text followed by "\r\n".
    static inline const QString description =
        QStringLiteral("Cannot read the settings file /home/u/.config/Pellwick.ini: "
                       "Permission denied");

private:
    MemorySettingsStore& m_inner;
};

// The numbers of the lines that start-up reported, in the order of the boxes.
QList<int> reportedLines(const FakeMessageBoxes& messages)
{
    static const QRegularExpression atLine(
        QStringLiteral("\\r\\nin Quillmere2021/08/31\\.Form1\\.Form_Load at line (\\d+)\\r\\r"));
    // One entry per box in the order shown; a box without the address gives an empty capture,
    // which toInt turns into 0, so it shows up in the list rather than being dropped.
    QList<int> lines;
    for (const FakeMessageBoxes::Shown& box : messages.shown)
        lines << atLine.match(box.text).captured(1).toInt();
    return lines;
}

} // namespace

// Start-up against fake services: a program folder and a desktop of its own per test.
class StartUpTest : public QObject
{
    Q_OBJECT

private:
    // Held through unique_ptr so that init and cleanup can make and destroy all three per test.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Form1> m_form;

    // In the system's own spelling, as the environment names them.
    QString programFolder() const { return native(m_root->filePath(QStringLiteral("program"))); }
    // The environment fake is given these native spellings, and the tests compare the folder box
    // against them.
    QString desktop() const { return native(m_root->filePath(QStringLiteral("Desktop"))); }
    // Turns the forward slashes of QTemporaryDir into the system's separators.
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }

    // Each sample is a small file under the program folder's Samples folder; writeFile creates
    // that folder on the first name.
    void addSamples(const QStringList& names)
    {
        for (const QString& name : names)
            writeFile(programFolder() + "/Samples/" + name, "#!AMR\n");
    }

    // Assigning a new form destroys the one a previous load made, before the test looks at the new
    // one.
    Form1& load()
    {
        m_form = std::make_unique<Form1>(m_fakes->services);
        m_form->Form_Load();
        return *m_form;
    }

    // All box texts shown by the fakes so far in this test.
    QStringList boxTexts() const { return m_fakes->messages.texts(); }

private slots:
    void init()
    {
        // A new temporary directory per test, removed again by cleanup.
        m_root = std::make_unique<QTemporaryDir>();
        QDir().mkpath(programFolder());
        QDir().mkpath(desktop());
        m_fakes = std::make_unique<TestServices>();
        m_fakes->environment.programPath = programFolder();
        m_fakes->environment.desktopPath = desktop();
        m_fakes->random.fixed = 0.5; // no home-page visit unless a test asks for one
    }

    // The form goes first, then the services it was built from, then the folders they name.
    void cleanup()
    {
        m_form.reset();
        m_fakes.reset();
        m_root.reset();
    }

    // No stored values at all: three samples exist, so the sample list must be recorded while the
    // file list stays empty.
    void firstStartWithAnEmptyStore()
    {
        addSamples({"one.amr", "two.amr", "three.amr"});
        Form1& form = load();

        QCOMPARE(form.windowTitle(), ProductInfo::Name);
        // The icon comes in each size drawn for it, the small ones not scaled from a large one.
        const QList<QSize> sizes{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                 {64, 64}, {128, 128}, {256, 256}};
        // The list must hold exactly these sizes in this order, not just include them.
        QCOMPARE(form.windowIcon().availableSizes(), sizes);
        QVERIFY(boxTexts().isEmpty());

        // The sample list is recorded, and the file list stays empty.
        QVERIFY(!m_fakes->settings.value("Snapshot").value_or(QString()).isEmpty());
        QCOMPARE(form.fileList()->count(), 0);

        // The folder box shows the desktop with a trailing separator, and the same text is written
        // back under "Text1".
        QCOMPARE(form.Text1()->text(), desktop() + QDir::separator());
        QCOMPARE(m_fakes->settings.value("Text1"),
                 std::optional<QString>(desktop() + QDir::separator()));

        QCOMPARE(form.fileList()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("AMR File(s)"));
        // The list's first column starts at this fixed width.
        QCOMPARE(form.ListView1()->columnWidth(0), 467);

        QStringList entries;
        for (int i = 0; i < form.Combo1()->count(); ++i)
            entries << form.Combo1()->itemText(i);
        // The entries come from Bitrates::entries, eighteen of them from 320 down to 8 kbps; the
        // default 128 kbps is both selected and stored under "kbps".
        QCOMPARE(entries, Bitrates::entries());
        QCOMPARE(entries.size(), 18);
        QCOMPARE(entries.first(), QStringLiteral("320 kbps"));
        QCOMPARE(entries.last(), QStringLiteral("8 kbps"));
        QCOMPARE(form.Combo1()->currentText(), QStringLiteral("128 kbps"));
        QCOMPARE(m_fakes->settings.value("kbps"), std::optional<QString>("128 kbps"));

        // The design state: Option1 selected and Frame1 enabled, since Frame1's enabled state
        // follows Option1.
        QVERIFY(form.Option1()->isChecked());
        QVERIFY(!form.Option2()->isChecked());
        QVERIFY(form.Frame1()->isEnabled());
        QCOMPARE(form.ProgressBar1()->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(form.pointer().kind(), 0);
    }

    // Pairs of stored texts for the two options and the selection each must give. Both "True"
    // leaves Option2 selected; "2" and "0" give Option1 because a nonzero number reads as true;
    // "false" twice leaves neither selected.
    void startWithStoredValues_data()
    {
        QTest::addColumn<QString>("option1");
        QTest::addColumn<QString>("option2");
        QTest::addColumn<bool>("option1Selected");
        QTest::addColumn<bool>("option2Selected");

        QTest::newRow("source-folder mode") << "False"
                                            << "True" << false << true;
        QTest::newRow("both true: the later one wins") << "True"
                                                       << "True" << false << true;
        QTest::newRow("numbers read as truth") << "2"
                                               << "0" << true << false;
        QTest::newRow("lower-case false") << "false"
                                          << "false" << false << false;
        QTest::newRow("upper-case true") << "TRUE"
                                         << "FALSE" << true << false;
    }

    // Keys are stored as "KBPS" and "option2", other casings than the form uses, and the test
    // expects them to be found all the same.
    void startWithStoredValues()
    {
        QFETCH(QString, option1);
        QFETCH(QString, option2);
        QFETCH(bool, option1Selected);
        QFETCH(bool, option2Selected);

        // A stored sample list means start-up must not record a new one.
        m_fakes->settings.set("Snapshot", "x");
        // An empty stored folder is shown as empty and stored again as empty, not replaced by the
        // desktop.
        m_fakes->settings.set("Text1", "");
        m_fakes->settings.set("KBPS", "64 kbps");
        m_fakes->settings.set("Option1", option1);
        m_fakes->settings.set("option2", option2);
        Form1& form = load();

        QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join('\n')));
        QCOMPARE(form.Text1()->text(), QString());
        QCOMPARE(m_fakes->settings.value("Text1"), std::optional<QString>(QString()));
        QCOMPARE(form.Combo1()->currentText(), QStringLiteral("64 kbps"));
        QCOMPARE(form.Option1()->isChecked(), option1Selected);
        QCOMPARE(form.Option2()->isChecked(), option2Selected);
        // Frame1 is enabled exactly when Option1 ends up selected, also when neither option is.
        QCOMPARE(form.Frame1()->isEnabled(), option1Selected);
        // A recorded sample list is left alone.
        QCOMPARE(m_fakes->settings.value("Snapshot"), std::optional<QString>("x"));
        // writtenKeys tells a value left in place apart from one written again with the same text.
        QVERIFY(!m_fakes->settings.writtenKeys().contains("Snapshot"));
    }

    // A bitrate that is not in the list is still shown as the current text and written back
    // unchanged, without any report.
    void bitrateThatIsNoEntryIsShownAsStored()
    {
        m_fakes->settings.set("kbps", "100 kbps");
        Form1& form = load();
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(form.Combo1()->currentText(), QStringLiteral("100 kbps"));
        QCOMPARE(m_fakes->settings.value("kbps"), std::optional<QString>("100 kbps"));
    }

    // Each key with the reported line its failure must name.
    void optionThatIsNoTruthValueIsReportedAndKeepsTheDesignState_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("line");
        QTest::newRow("Option1") << "Option1" << 172;
        QTest::newRow("Option2") << "Option2" << 174;
    }

    // A stored "maybe" is neither true nor false: exactly one warning titled "Application Error"
    // names the reported line, and both options keep the design state.
    void optionThatIsNoTruthValueIsReportedAndKeepsTheDesignState()
    {
        QFETCH(QString, key);
        QFETCH(int, line);
        m_fakes->settings.set(key, "maybe");
        Form1& form = load();

        QCOMPARE(m_fakes->messages.shown.size(), 1);
        const auto& box = m_fakes->messages.shown.first();
        QCOMPARE(box.title, QStringLiteral("Application Error"));
        QCOMPARE(box.kind, FakeMessageBoxes::Kind::Warning);
        QVERIFY(box.text.contains("in Quillmere2021/08/31.Form1.Form_Load at line " +
                                  QString::number(line) + "\r\r"));
        QVERIFY(form.Option1()->isChecked());
        QVERIFY(!form.Option2()->isChecked());
        QVERIFY(form.Frame1()->isEnabled());
    }

    // Reading the stored save options is part of the lines that show them: a store that fails
    // there is reported under 172 and 174, the options keep their design state, and start-up
    // goes on to its end.
    void saveOptionsThatCannotBeReadAreReportedAtTheirLines_data()
    {
        // The keys made unreadable and the reported lines expected, in the order of the boxes.
        QTest::addColumn<QStringList>("unreadable");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("Option1") << QStringList{"Option1"} << QList<int>{172};
        QTest::newRow("Option2") << QStringList{"Option2"} << QList<int>{174};
        QTest::newRow("both") << QStringList{"Option1", "Option2"} << QList<int>{172, 174};
    }
    // Builds the services by hand so that the blocking wrapper takes the store's place while every
    // other fake stays the same.
    void saveOptionsThatCannotBeReadAreReportedAtTheirLines()
    {
        QFETCH(QStringList, unreadable);
        QFETCH(QList<int>, lines);
        // With a sample list stored, no recording of it is attempted.
        m_fakes->settings.set("Snapshot", "x");
        // Stored so that a read that got through would change the options.
        m_fakes->settings.set("Option1", "False");
        m_fakes->settings.set("Option2", "True");
        // Declared before the form, so it is destroyed after it.
        PartlyUnreadableStore store(m_fakes->settings);
        store.unreadable = unreadable;
        TestServices& f = *m_fakes;
        // The fields follow the order of Services; the wrapper sits in the store's place.
        Services services{f.messages, f.input,       f.fileOpen, f.folderPicker, store,
                          f.desktop,  f.environment, f.random,   f.processes};
        Form1 form(services);
        form.Form_Load();

        // Exactly the blocked keys are reported, each at its own reported line and in the order
        // read.
        QCOMPARE(reportedLines(f.messages), lines);
        // Every box begins with the store's own failure text.
        for (const QString& text : boxTexts())
            QVERIFY2(text.startsWith(PartlyUnreadableStore::description + "\r\n"),
                     qPrintable(text));
        // What could be read is shown; what could not keeps the design state.
        const bool option1Read = !unreadable.contains("Option1");
        // Worked cases: only Option2 blocked gives Option1 read as "False" and Option2 kept
        // unselected, so neither is selected; both blocked gives the design state with Option1
        // selected; only Option1 blocked lets "True" select Option2.
        const bool option2Read = !unreadable.contains("Option2");
        QCOMPARE(form.Option1()->isChecked(), !option1Read && !option2Read);
        QCOMPARE(form.Option2()->isChecked(), option2Read);
        QCOMPARE(form.Frame1()->isEnabled(), form.Option1()->isChecked());
        // kbps was not stored, so the default is chosen.
        QCOMPARE(form.Combo1()->currentText(), QStringLiteral("128 kbps"));
    }

    // A settings file that cannot be read is named in the report, with the system's reason, at
    // every line that reads it; the window still reaches its first-start state.
    void settingsFileThatCannotBeReadIsNamedInTheReport()
    {
        QUILLMERE_NEEDS_UNPRIVILEGED_RUN();
        // In the child process the same test runs again, and only the helper below does the work
        // there.
        if (UnprivilegedRun::inChild())
            return settingsFileThatCannotBeReadAsUnprivilegedUser(UnprivilegedRun::childFolder());

        // The folder is opened with mode 0755 so the unprivileged child can enter it and find the
        // file.
        QTemporaryDir dir;
        QVERIFY(UnprivilegedRun::setMode(dir.path(), 0755));
        const QString file = dir.filePath("Pellwick.ini");
        writeFile(file, "[Quillmere]\nkbps=64 kbps\nOption2=True\n");
        // The file is handed over with giveAway and set to mode 0200: its owner may write but not
        // read it.
        QVERIFY(UnprivilegedRun::giveAway(file));
        QVERIFY(UnprivilegedRun::setMode(file, 0200));
        const auto result =
            UnprivilegedRun::run("settingsFileThatCannotBeReadIsNamedInTheReport", dir.path());
        // The child's output is shown when it did not end with exit code 0.
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }

    void noDesktopLeavesTheFolderBoxEmptyEvenWhenStored()
    {
        m_fakes->environment.desktopPath.clear();
        m_fakes->settings.set("Text1", "/stored/folder/");
        Form1& form = load();

        QCOMPARE(boxTexts().size(), 1);
        QVERIFY(boxTexts().first().contains("Form_Load at line 128"));
        QCOMPARE(form.Text1()->text(), QString());
        // Nothing was shown, so nothing was written back.
        QCOMPARE(m_fakes->settings.value("Text1"), std::optional<QString>("/stored/folder/"));
        // Start-up went on after the failure.
        QCOMPARE(form.Combo1()->count(), 18);
    }

    // Three loads in one test against the same fakes: no file, a real cursor from the sources,
    // then a file that is no picture.
    void pointerImage()
    {
        // Absent: no box, no custom image.
        Form1& plain = load();
        QVERIFY(!plain.hasCustomPointerImage());
        QVERIFY(boxTexts().isEmpty());

        // Present: the project's own hand pointer loads.
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/HAND-M.CUR"),
                            programFolder() + "/HAND-M.CUR"));
        Form1& withImage = load();
        QVERIFY(withImage.hasCustomPointerImage());
        QVERIFY(boxTexts().isEmpty());

        // A file that is no picture is a failure of the loading step.
        writeFile(programFolder() + "/HAND-M.CUR", "not a cursor");
        Form1& broken = load();
        QVERIFY(!broken.hasCustomPointerImage());
        QCOMPARE(boxTexts().size(), 1);
        QVERIFY(boxTexts().first().contains("Form_Load at line 106"));
    }

    // A folder at the skin's path must count as no skin at all.
    void skin_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("skinned");
        QTest::newRow("absent") << "none" << false;
        QTest::newRow("present") << "file" << true;
        QTest::newRow("a folder named o.cjs") << "folder" << false;
    }

    // Puts a real skin file, a folder of that name, or nothing at program/x/o.cjs before loading.
    void skin()
    {
        QFETCH(QString, kind);
        QFETCH(bool, skinned);
        const QString skinPath = programFolder() + "/x/o.cjs";
        if (kind == "file") {
            QVERIFY(QDir().mkpath(programFolder() + "/x"));
            QVERIFY(
                QFile::copy(QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/x/o.cjs"), skinPath));
        } else if (kind == "folder")
            QVERIFY(QDir().mkpath(skinPath));

        Form1& form = load();
        QVERIFY(boxTexts().isEmpty());
        // With the skin the backgrounds take the application palette's button colour; without it
        // they are white.
        const QColor expected =
            skinned ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
        // The casts give the braced list a single element type so it can be looped over.
        for (QWidget* widget :
             {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Frame1()),
              static_cast<QWidget*>(form.Frame2()), static_cast<QWidget*>(form.Frame3()),
              static_cast<QWidget*>(form.Option1()), static_cast<QWidget*>(form.Option2())})
            QCOMPARE(background(widget), expected);
        // A style sheet is set exactly when the skin is present.
        QCOMPARE(form.styleSheet().isEmpty(), !skinned);
    }

    // The random fake returns the fixed value, so the result of the draw can be chosen: 7 opens
    // the home page once, 8 opens nothing.
    void homePageOpensOnlyOnTheLuckyDraw()
    {
        m_fakes->random.fixed = 0.06; // draws 7
        load();
        QCOMPARE(m_fakes->desktop.opened.size(), 1);
        QCOMPARE(m_fakes->desktop.opened.first().toString(), ProductInfo::HomePage);

        m_fakes->desktop.opened.clear();
        m_fakes->random.fixed = 0.07; // draws 8
        load();
        QVERIFY(m_fakes->desktop.opened.isEmpty());
    }

    // Without a Samples folder the empty sample list is written under "Snapshot" twice, both times
    // as an empty text.
    void noSampleFolderRecordsAnEmptyListTwice()
    {
        load();
        QCOMPARE(m_fakes->settings.value("Snapshot"), std::optional<QString>(QString()));
        QCOMPARE(m_fakes->settings.writtenKeys().count("Snapshot"), 2);
    }

    void aStoreThatCannotBeWrittenIsReportedAndStartUpGoesOn()
    {
        addSamples({"one.amr"});
        m_fakes->settings.failWrites = true;
        Form1& form = load();

        // Both recordings of the sample list fail; the controls still reach their state.
        QCOMPARE(boxTexts().size(), 2);
        QVERIFY(boxTexts().at(0).contains("Form_Load at line 108"));
        QVERIFY(boxTexts().at(1).contains("Form_Load at line 126"));
        QCOMPARE(form.Text1()->text(), desktop() + QDir::separator());
        QCOMPARE(form.Combo1()->currentText(), QStringLiteral("128 kbps"));
        QVERIFY(form.Option1()->isChecked());
    }

    // Command1 has focus once the window is active, and one Tab moves it to the list.
    void focusStartsOnTheHiddenButtonAndTabReachesTheList()
    {
        Form1& form = load();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.Command1());
        QTest::keyClick(form.Command1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.ListView1()));
    }

    // The unloaded signal must have fired by the time close returns, and the count of writes must
    // not change.
    void closingTheWindowWritesNothing()
    {
        Form1& form = load();
        form.show();
        const auto writesBefore = m_fakes->settings.writes.size();
        bool unloaded = false;
        connect(&form, &Form1::unloaded, this, [&] { unloaded = true; });
        form.close();
        QVERIFY(unloaded);
        QCOMPARE(m_fakes->settings.writes.size(), writesBefore);
    }

private:
    // Runs only in the unprivileged child, where the settings file of the parent cannot be read.
    void settingsFileThatCannotBeReadAsUnprivilegedUser(const QString& folder)
    {
        // As root the file would be readable despite its mode, so the check would prove nothing.
        QVERIFY(!UnprivilegedRun::asRoot());
        const QString file = folder + "/Pellwick.ini";
        // The real file-backed store reads and writes the named file under the group "Quillmere".
        IniSettingsStore store(file, QStringLiteral("Quillmere"));
        TestServices& f = *m_fakes;
        Services services{f.messages, f.input,       f.fileOpen, f.folderPicker, store,
                          f.desktop,  f.environment, f.random,   f.processes};
        Form1 form(services);
        form.Form_Load();

        // The two report prefixes, each naming the file and the system's reason.
        const QString read = "Cannot read the settings file " + file + ": Permission denied\r\n";
        const QString write = "Cannot write the settings file " + file + ": Permission denied\r\n";
        QVERIFY(!boxTexts().isEmpty());
        QVERIFY2(boxTexts().first().startsWith(
                     read + "in Quillmere2021/08/31.Form1.Form_Load at line 108\r\r"),
                 qPrintable(boxTexts().first()));
        for (const QString& text : boxTexts())
            QVERIFY2(text.startsWith(read) || text.startsWith(write), qPrintable(text));
        const QList<int> lines = reportedLines(f.messages);
        // These reported lines must each appear at least once; other lines and repeats are
        // allowed.
        for (const int line : {108, 126, 128, 170, 172, 174})
            QVERIFY2(lines.contains(line), qPrintable(QString::number(line)));
        // Nothing stored could be read: the design state, and the default folder is not shown.
        QVERIFY(form.Option1()->isChecked());
        QVERIFY(!form.Option2()->isChecked());
        QVERIFY(form.Frame1()->isEnabled());
        // The bitrate list is still filled although nothing stored could be read.
        QCOMPARE(form.Combo1()->count(), 18);
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
