/*
 * Tests Settings over IniSettingsStore against a real INI file: writes and reads, key letter case,
 * values that must survive the file, text read as truth or number, and refused or blocked files.
 * Before each test, init points XDG_CONFIG_HOME at a new temporary folder and takes the store's
 * default path there as m_file, so every store built by store() works on that one file. The
 * helpers look at the disk rather than at the store: sectionOnDisk lists the program's section
 * lines, readFromCopy parses a copy as a later program would, and writeOnDisk replaces the whole
 * file. The permission tests hand their own name and folder to UnprivilegedRun::run; when inChild
 * reports the child, the same slot takes its other branch, and the parent checks the file once the
 * child has exited with code 0.
 */
#include "IniSettingsStore.h"
#include "PlatformError.h"
#include "Settings.h"
#include "UnprivilegedRun.h"
#include <memory>
#include <optional>
#include <pwd.h>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Settings over the real per-user store: an INI file in a temporary configuration folder.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Made anew in each init, so the folder of the test before is dropped and each test starts
    // with no settings file.
    std::unique_ptr<QTemporaryDir> m_config;
    // Only valid after init has set XDG_CONFIG_HOME, since the default path is taken from it.
    QString m_file;

    // Each call builds a new store on the same file and the section "Quillmere", so two stores
    // share nothing but what is on disk.
    IniSettingsStore store() const { return IniSettingsStore(m_file, QStringLiteral("Quillmere")); }

    // The lines of the program's section as they stand on disk, sorted.
    static QStringList sectionOnDisk(const QString& file)
    {
        QFile f(file);
        // A missing or unopenable file gives one marker line, so it can never compare equal to an
        // expected list, not even an empty one.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QStringLiteral("<no file>")};
        QStringList lines;
        bool inSection = false;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            // Trimming drops a trailing "\r" and indentation, so "kbps=32 kbps" compares the same
            // however the line was written.
            const QString line = QString::fromUtf8(raw).trimmed();
            // Every header switches the flag, and only an exact "[Quillmere]" turns it on, so
            // lines under "[General]" or "[Other]" are left out.
            if (line.startsWith(QLatin1Char('[')))
                inSection = line == QLatin1String("[Quillmere]");
            else if (inSection && !line.isEmpty())
                lines << line;
        }
        // Sorting makes the comparison independent of the order the store writes keys; it goes by
        // code point, so {"Option2=True", "Text1=/elsewhere/", "kbps=256 kbps"} is already sorted,
        // capitals first.
        lines.sort();
        return lines;
    }

    // What a program started later reads: a copy of the file, parsed afresh.
    std::optional<QString> readFromCopy(const QString& key) const
    {
        // The counter gives each copy a new name, because QFile::copy does not overwrite a file
        // that exists; m_copies is mutable so this const helper can count.
        const QString copy = m_config->filePath(QStringLiteral("copy-%1.ini").arg(++m_copies));
        // The marker is no value any test expects, so a missing file fails the comparison.
        if (!QFile::copy(m_file, copy))
            return QStringLiteral("<no file to copy>");
        return IniSettingsStore(copy, QStringLiteral("Quillmere")).value(key);
    }
    mutable int m_copies = 0;

    void writeOnDisk(const QByteArray& content) const
    {
        // QSaveFile writes aside and replaces the file on commit, so the store never meets a
        // half-written file.
        QSaveFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        QVERIFY(f.commit());
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        // Must come before defaultFilePath, or m_file would point into the real configuration
        // folder of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        m_file = IniSettingsStore::defaultFilePath();
    }

    void fileLiesInTheConfigurationFolder()
    {
        // The file is named Pellwick.ini while the section inside it is Quillmere.
        QCOMPARE(m_file, m_config->filePath(QStringLiteral("Pellwick.ini")));
        auto s = store();
        Settings(s).Write(QStringLiteral("kbps"), QStringLiteral("128 kbps"));
        QVERIFY(QFileInfo(m_file).isFile());
        QCOMPARE(sectionOnDisk(m_file), QStringList{"kbps=128 kbps"});
    }

    void absentIsNotEmpty()
    {
        auto s = store();
        Settings settings(s);
        // Only an absent key gives the default; once an empty value is written, Read returns the
        // empty string, in this store and in a fresh parse of a copy.
        QCOMPARE(settings.Read(QStringLiteral("Text1"), QStringLiteral("/home/u/Desktop/")),
                 QStringLiteral("/home/u/Desktop/"));
        QVERIFY(!settings.contains(QStringLiteral("Text1")));
        settings.Write(QStringLiteral("Text1"), QString());
        QVERIFY(settings.contains(QStringLiteral("Text1")));
        QCOMPARE(settings.Read(QStringLiteral("Text1"), QStringLiteral("/home/u/Desktop/")),
                 QString());
        QCOMPARE(readFromCopy(QStringLiteral("Text1")), std::optional<QString>(QString()));
    }

    void otherSectionsAreNotRead()
    {
        // The key stands only under other sections, so the read falls back to the default.
        writeOnDisk("[General]\nkbps=8 kbps\n[Other]\nkbps=16 kbps\n");
        auto s = store();
        QCOMPARE(Settings(s).Read(QStringLiteral("kbps"), QStringLiteral("128 kbps")),
                 QStringLiteral("128 kbps"));
    }

    void keysIgnoreLetterCase()
    {
        auto s = store();
        Settings settings(s);
        settings.Write(QStringLiteral("Option1"), QStringLiteral("True"));
        // The second spelling replaces the value of the first; the file keeps the spelling written
        // first and holds one line.
        settings.Write(QStringLiteral("OPTION1"), QStringLiteral("False"));
        QCOMPARE(settings.Read(QStringLiteral("option1"), QStringLiteral("x")),
                 QStringLiteral("False"));
        QCOMPARE(sectionOnDisk(m_file), QStringList{"Option1=False"});

        // A file written by hand, or by an older copy, in another spelling.
        writeOnDisk("[Quillmere]\nKBPS=64 kbps\n");
        QCOMPARE(settings.Read(QStringLiteral("kbps"), QStringLiteral("128 kbps")),
                 QStringLiteral("64 kbps"));
        // A write in another spelling goes to the existing KBPS line instead of adding a second
        // one.
        settings.Write(QStringLiteral("kbps"), QStringLiteral("96 kbps"));
        QCOMPARE(sectionOnDisk(m_file), QStringList{"KBPS=96 kbps"});
    }

    // A file that QSettings can only partly parse is no reason to call a write failed.
    void fileEditedByHand()
    {
        // The header lacks its closing bracket and a line of stray bytes follows, yet both writes
        // must succeed and a fresh parse must find both keys.
        writeOnDisk("[Quillmere\nkbps=1\n\x01\xff\n");
        auto s = store();
        Settings settings(s);
        settings.Write(QStringLiteral("Text1"), QStringLiteral("/out/"));
        settings.Write(QStringLiteral("kbps"), QStringLiteral("64 kbps"));
        QCOMPARE(readFromCopy(QStringLiteral("Text1")), std::optional<QString>("/out/"));
        QCOMPARE(readFromCopy(QStringLiteral("kbps")), std::optional<QString>("64 kbps"));
    }

    void valuesSurviveTheFile_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("bitrate") << "128 kbps";
        QTest::newRow("empty") << "";
        QTest::newRow("spaces around") << "  spaced  ";
        QTest::newRow("commas") << "a, b, c";
        QTest::newRow("one comma") << "/out/a,b/";
        QTest::newRow("semicolon") << "semi;colon";
        QTest::newRow("equals") << "key=value";
        QTest::newRow("quotes") << "\"quoted\" and 'single'";
        QTest::newRow("backslashes") << "C:\\out\\\\x\\";
        QTest::newRow("slashes") << "/home/u/Desktop/";
        QTest::newRow("brackets") << "[Quillmere]";
        QTest::newRow("variant-like") << "@Variant(\\0\\0\\0\\x7f)";
        QTest::newRow("at sign") << "@String";
        QTest::newRow("invalid-like") << "@Invalid()";
        QTest::newRow("unicode") << "Ünïcødé Ж 日本 🎙";
        QTest::newRow("line breaks") << "line1\r\nline2\rline3\n";
        QTest::newRow("tab") << "tab\there";
        QString latin1;
        // Starts at 1, so code 0 is not among the characters tested.
        for (int code = 1; code <= 255; ++code)
            latin1 += QChar(code);
        QTest::newRow("every byte 1 to 255 as a character") << latin1;
    }
    void valuesSurviveTheFile()
    {
        QFETCH(QString, value);
        auto s = store();
        Settings(s).Write(QStringLiteral("Snapshot"), value);
        // The same value must come back from a new Settings, from a parse of a copy and, below,
        // from QSettings' own INI parser under "Quillmere/Snapshot".
        QCOMPARE(Settings(s).Read(QStringLiteral("Snapshot"), QStringLiteral("<absent>")), value);
        QCOMPARE(readFromCopy(QStringLiteral("Snapshot")), std::optional<QString>(value));
        QSettings plain(m_file, QSettings::IniFormat);
        QCOMPARE(plain.value(QStringLiteral("Quillmere/Snapshot")).toString(), value);
    }

    // The write is on disk when Write returns; the next read sees what another copy wrote, and a
    // write keeps the other copy's keys.
    void storeIsSharedThroughTheDisk()
    {
        auto s = store();
        Settings settings(s);
        settings.Write(QStringLiteral("kbps"), QStringLiteral("32 kbps"));
        QCOMPARE(sectionOnDisk(m_file), QStringList{"kbps=32 kbps"});
        QCOMPARE(readFromCopy(QStringLiteral("KBPS")), std::optional<QString>("32 kbps"));

        writeOnDisk("[Quillmere]\nkbps=256 kbps\nText1=/elsewhere/\n");
        QCOMPARE(settings.Read(QStringLiteral("kbps"), QString()), QStringLiteral("256 kbps"));
        settings.Write(QStringLiteral("Option2"), QStringLiteral("True"));
        QCOMPARE(sectionOnDisk(m_file),
                 (QStringList{"Option2=True", "Text1=/elsewhere/", "kbps=256 kbps"}));
    }

    void truthReadings_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("defaultValue");
        // A row of -1 passes only if the conversion throws.
        QTest::addColumn<int>("expected"); // 0 false, 1 true, -1 type mismatch
        const auto row = [](const char* name, std::optional<QString> stored, bool fallback,
                            int expected) {
            QTest::newRow(name) << stored << fallback << expected;
        };
        // The default goes in as truthText text, so an absent key reads as "True" or "False" and
        // converts like a stored word.
        row("absent, default true", std::nullopt, true, 1);
        row("absent, default false", std::nullopt, false, 0);
        row("True", QStringLiteral("True"), false, 1);
        row("False", QStringLiteral("False"), true, 0);
        row("false", QStringLiteral("false"), true, 0);
        row("TRUE", QStringLiteral("TRUE"), false, 1);
        // Numbers count as true unless zero: "2", "-1" and "0.5" give true, "0" gives false; words
        // other than True and False in any letter case, such as "yes", "nan", "inf" or empty text,
        // throw.
        row("2", QStringLiteral("2"), false, 1);
        row("1", QStringLiteral("1"), false, 1);
        row("-1", QStringLiteral("-1"), false, 1);
        row("0", QStringLiteral("0"), true, 0);
        row("0.5", QStringLiteral("0.5"), false, 1);
        row("garbage", QStringLiteral("garbage"), true, -1);
        row("yes", QStringLiteral("yes"), true, -1);
        row("empty", QString(), true, -1);
        row("Truex", QStringLiteral("Truex"), true, -1);
        row("nan", QStringLiteral("nan"), true, -1);
        row("inf", QStringLiteral("inf"), true, -1);
    }
    void truthReadings()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, defaultValue);
        QFETCH(int, expected);
        auto s = store();
        Settings settings(s);
        // Written as Option1 and read as option1, so every row also goes through the
        // case-insensitive key lookup.
        if (stored)
            settings.Write(QStringLiteral("Option1"), *stored);
        try {
            // Read as the window reads its options at its start.
            const bool answer = Settings::toTruth(
                settings.Read(QStringLiteral("option1"), Settings::truthText(defaultValue)));
            // A mismatch row that does not throw fails here, since a bool turns into 0 or 1, never
            // -1.
            QCOMPARE(int(answer), expected);
        } catch (const PlatformError& e) {
            // Any throw must belong to a mismatch row, carry TypeMismatch and say something.
            QCOMPARE(expected, -1);
            QCOMPARE(e.number(), int(PlatformError::TypeMismatch));
            QVERIFY(!e.description().isEmpty());
        }
    }

    void numberReadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: type mismatch
        const double mismatch = qQNaN();
        QTest::newRow("128") << "128" << 128.0;
        QTest::newRow("8") << "8" << 8.0;
        QTest::newRow("-3") << "-3" << -3.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        // Trailing text such as a unit makes the whole text a mismatch, not the leading number.
        QTest::newRow("12 kbps") << "12 kbps" << mismatch;
        QTest::newRow("abc") << "abc" << mismatch;
        QTest::newRow("empty") << "" << mismatch;
        QTest::newRow("nan") << "nan" << mismatch;
    }
    void numberReadings()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        try {
            // A throw passes only for rows marked NaN, and only with the TypeMismatch number.
            QCOMPARE(Settings::toNumber(text), expected);
        } catch (const PlatformError& e) {
            QVERIFY(qIsNaN(expected));
            QCOMPARE(e.number(), int(PlatformError::TypeMismatch));
        }
    }

    void truthText()
    {
        QCOMPARE(Settings::truthText(true), QStringLiteral("True"));
        QCOMPARE(Settings::truthText(false), QStringLiteral("False"));
        // The texts truthText writes are read back by toTruth as the same truth.
        QVERIFY(Settings::toTruth(Settings::truthText(true)));
        QVERIFY(!Settings::toTruth(Settings::truthText(false)));
    }

    // A store that cannot be written: Write throws "permission denied", writeQuietly answers
    // false, the file keeps what it held, nothing unwritten is read back, and once the folder
    // can be written again writes succeed again.
    void unwritableStore()
    {
        // In the child the slot does only the unprivileged half, in the folder the parent
        // prepared.
        if (UnprivilegedRun::inChild())
            return unwritableStoreAsUnprivilegedUser(UnprivilegedRun::childFolder());

        QTemporaryDir dir;
        // 0755 lets a process of another user pass through the temporary folder to config.
        QVERIFY(UnprivilegedRun::setMode(dir.path(), 0755));
        const QString config = dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        QVERIFY(UnprivilegedRun::giveAway(config));
        const auto result = UnprivilegedRun::run(QStringLiteral("unwritableStore"), dir.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // The first write and the last are on disk and the refused ones left nothing: kbps stayed
        // 32 kbps and Text1 is /again/, not /lost/.
        QCOMPARE(sectionOnDisk(config + QStringLiteral("/Pellwick.ini")),
                 (QStringList{"Text1=/again/", "kbps=32 kbps"}));
    }

    // A store whose file is there but cannot be read is no empty store: each read fails and
    // names the file; so does a write, which could not keep the keys it cannot see. A folder in
    // the way of the file is named with its own reason.
    void unreadableStore()
    {
        if (UnprivilegedRun::inChild())
            return unreadableStoreAsUnprivilegedUser(UnprivilegedRun::childFolder());

        QTemporaryDir dir;
        QVERIFY(UnprivilegedRun::setMode(dir.path(), 0755));
        const QString config = dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        QVERIFY(UnprivilegedRun::giveAway(config));
        const QString file = config + QStringLiteral("/Pellwick.ini");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Quillmere]\nkbps=32 kbps\n");
        }
        QVERIFY(UnprivilegedRun::giveAway(file));
        // 0200 leaves the owner write permission but no read, so the file exists yet cannot be
        // read.
        QVERIFY(UnprivilegedRun::setMode(file, 0200));
        const auto result = UnprivilegedRun::run(QStringLiteral("unreadableStore"), dir.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Read permission comes back before the check, which confirms the refused write did not
        // touch the file.
        QVERIFY(UnprivilegedRun::setMode(file, 0600));
        QCOMPARE(sectionOnDisk(file), QStringList{"kbps=32 kbps"});
    }

    void folderInTheWayOfTheFile()
    {
        // Makes a folder stand where the settings file belongs.
        QVERIFY(QDir().mkpath(m_file));
        auto s = store();
        try {
            Settings(s).Write(QStringLiteral("kbps"), QStringLiteral("64 kbps"));
            QFAIL("a write where a folder stands must fail");
        } catch (const PlatformError& e) {
            QVERIFY2(e.description().startsWith(
                         QStringLiteral("Cannot write the settings file %1: ").arg(m_file)),
                     qPrintable(e.description()));
            // Something must follow the prefix, so the message gives a reason and not just the
            // path.
            QVERIFY2(e.description().size() >
                         QStringLiteral("Cannot write the settings file %1: ").arg(m_file).size(),
                     "no reason given");
        }
    }

    // Without HOME (and without a configuration folder of its own) the file lies in the home that
    // the password database names, never below "/".
    void fileWithoutHome()
    {
        const bool homeSet = qEnvironmentVariableIsSet("HOME");
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const QString path = IniSettingsStore::defaultFilePath();
        // XDG_CONFIG_HOME is not restored, because init sets it anew before every test.
        if (homeSet)
            qputenv("HOME", home);
        const passwd* entry = ::getpwuid(::geteuid());
        QVERIFY(entry && entry->pw_dir);
        const QString passwordHome = QFile::decodeName(entry->pw_dir);
        QVERIFY2(QFileInfo(passwordHome).isDir(), qPrintable(passwordHome));
        // cleanPath drops a trailing slash from the database entry, so "/home/u/" still gives
        // "/home/u/.config/Pellwick.ini".
        QCOMPARE(path, QDir::cleanPath(passwordHome) + QStringLiteral("/.config/Pellwick.ini"));
    }

private:
    void unreadableStoreAsUnprivilegedUser(const QString& folder)
    {
        // Root passes over permission bits, so as root none of the refusals below would happen.
        QVERIFY(!UnprivilegedRun::asRoot());
        const QString file = folder + QStringLiteral("/config/Pellwick.ini");
        IniSettingsStore s(file, QStringLiteral("Quillmere"));
        Settings settings(s);
        // %1 is the verb, read or write, and %2 the file's path.
        const QString refused = QStringLiteral("Cannot %1 the settings file %2: Permission denied");
        try {
            settings.Read(QStringLiteral("kbps"), QStringLiteral("128 kbps"));
            QFAIL("a read of a file that cannot be read must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.description(), refused.arg(QStringLiteral("read"), file));
        }
        try {
            // The write fails with the read's reason, since it cannot see the keys it would have
            // to keep.
            settings.Write(QStringLiteral("Text1"), QStringLiteral("/out/"));
            QFAIL("a write to a file that cannot be read must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.description(), refused.arg(QStringLiteral("write"), file));
        }
    }

    void unwritableStoreAsUnprivilegedUser(const QString& folder)
    {
        QVERIFY(!UnprivilegedRun::asRoot());
        const QString config = folder + QStringLiteral("/config");
        const QString file = config + QStringLiteral("/Pellwick.ini");
        IniSettingsStore s(file, QStringLiteral("Quillmere"));
        Settings settings(s);
        settings.Write(QStringLiteral("kbps"), QStringLiteral("32 kbps"));

        QVERIFY(UnprivilegedRun::setMode(file, 0444));
        // With the file read-only and its folder closed to writing, the file can be neither
        // rewritten in place nor replaced by a new file beside it.
        QVERIFY(UnprivilegedRun::setMode(config, 0555));
        try {
            settings.Write(QStringLiteral("kbps"), QStringLiteral("64 kbps"));
            QFAIL("a write to a store that cannot be written must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), int(PlatformError::PermissionDenied));
            // The report names the file and says why, in the system's words.
            QCOMPARE(
                e.description(),
                QStringLiteral("Cannot write the settings file %1: Permission denied").arg(file));
        }
        // writeQuietly reports the same refusal as false instead of throwing.
        QVERIFY(!settings.writeQuietly(QStringLiteral("Text1"), QStringLiteral("/lost/")));
        QCOMPARE(sectionOnDisk(file), QStringList{"kbps=32 kbps"});
        // The read shows the store kept neither refused value: kbps is still 32 kbps and Text1 is
        // absent.
        QCOMPARE(settings.Read(QStringLiteral("kbps"), QString()), QStringLiteral("32 kbps"));
        QVERIFY(!settings.contains(QStringLiteral("Text1")));

        QVERIFY(UnprivilegedRun::setMode(config, 0755));
        QVERIFY(UnprivilegedRun::setMode(file, 0644));
        // Once both modes are restored the next write succeeds and keeps the kbps line beside it.
        QVERIFY(settings.writeQuietly(QStringLiteral("Text1"), QStringLiteral("/again/")));
        QCOMPARE(sectionOnDisk(file), (QStringList{"Text1=/again/", "kbps=32 kbps"}));
    }
};

// The test needs no windows, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
