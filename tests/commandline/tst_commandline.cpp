/*
 * Checks how CommandLine turns the program's arguments and a working folder into one of a handful
 * of modes, a list of paths, and an error text. Paths come back absolute and cleaned, in the order
 * given. In convert mode everything after --convert is handed on unread, for the batch part to
 * parse itself. Further slots check that argumentsOf drops the program name from argv, that the
 * help text names every batch option with its default, the exit statuses and its width, and that
 * the version text has its form.
 */
#include "CommandLine.h"
#include <QDir>
#include <QRegularExpression>
#include <QTest>

// The declaration lets Mode serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CommandLine::Mode)

// The command line as a shell or a file manager hands it over, read before anything else runs.
class TestCommandLine : public QObject
{
    Q_OBJECT

#ifdef Q_OS_WIN
    static inline const QString Home = QStringLiteral("C:\\Users\\ada\\memos");
#else
    // Home is handed to parse as the working folder, so relative names resolve against it and the
    // test never reads the process's real working folder.
    static inline const QString Home = QStringLiteral("/home/ada/memos");
#endif

    // A name in the working folder, in the system's own spelling.
    static QString inHome(const QString& name)
    {
        // QDir::separator is a backslash on Windows, so the expected paths use the system's own
        // spelling, as parse returns them.
        return Home + QDir::separator() + name;
    }

private slots:
    void parse_data()
    {
        using Mode = CommandLine::Mode;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("convertArguments");
        QTest::addColumn<QString>("error");

        const QStringList none;
        QTest::newRow("nothing") << none << Mode::Window << none << none << QString();
        QTest::newRow("help") << QStringList{"--help"} << Mode::Help << none << none << QString();
        QTest::newRow("-h") << QStringList{"-h"} << Mode::Help << none << none << QString();
        // Help wins even when paths come before it.
        QTest::newRow("help after a path")
            << QStringList{"a.amr", "--help"} << Mode::Help << none << none << QString();
        QTest::newRow("version") << QStringList{"--version"} << Mode::Version << none << none
                                 << QString();
        // Options are read left to right, and the first of help, version or an unknown option
        // settles the mode. That is why the unknown option further down wins over the --help
        // behind it.
        QTest::newRow("the first of help and version wins")
            << QStringList{"--version", "--help"} << Mode::Version << none << none << QString();

#ifdef Q_OS_WIN
        // Windows users and their tools write either separator.
        QTest::newRow("paths, relative and absolute, in order")
            << QStringList{"b.amr",         "D:\\data\\Calls", "sub\\..\\a.amr",
                           ".\\x\\\\y.3gp", "Folder/",         "E:/Phone/Voice"}
            << Mode::Window
            << QStringList{inHome("b.amr"),    "D:\\data\\Calls", inHome("a.amr"),
                           inHome("x\\y.3gp"), inHome("Folder"),  "E:\\Phone\\Voice"}
            << none << QString();
#else
        // Each relative name is joined to Home. "..", "." and doubled separators are folded away,
        // a trailing separator is dropped, and absolute paths stay as written.
        QTest::newRow("paths, relative and absolute, in order")
            << QStringList{"b.amr", "/data/Calls", "sub/../a.amr", "./x//y.3gp", "Folder/"}
            << Mode::Window
            << QStringList{inHome("b.amr"), "/data/Calls", inHome("a.amr"), inHome("x/y.3gp"),
                           inHome("Folder")}
            << none << QString();
#endif
        QTest::newRow("names with blanks and other scripts")
            << QStringList{"Voice memo 1.amr", "Запись.amr"} << Mode::Window
            << QStringList{inHome("Voice memo 1.amr"), inHome("Запись.amr")} << none << QString();
        // A single dash is not taken as an option; it is a file named "-".
        QTest::newRow("a lone dash is a name")
            << QStringList{"-"} << Mode::Window << QStringList{inHome("-")} << none << QString();
        // An empty argument is skipped rather than taken as Home itself.
        QTest::newRow("an empty argument names nothing")
            << QStringList{"", "a.amr"} << Mode::Window << QStringList{inHome("a.amr")} << none
            << QString();
        // After the first "--", every argument is a name, even a second "--".
        QTest::newRow("-- ends the options")
            << QStringList{"a.amr", "--", "--help", "-x.amr", "--"} << Mode::Window
            << QStringList{inHome("a.amr"), inHome("--help"), inHome("-x.amr"), inHome("--")}
            << none << QString();

        QTest::newRow("unknown long option")
            << QStringList{"a.amr", "--bitrate", "64"} << Mode::UsageError << none << none
            << QString("unknown option '--bitrate'");
        QTest::newRow("unknown short option") << QStringList{"-v"} << Mode::UsageError << none
                                              << none << QString("unknown option '-v'");
        // Options take no value attached with '=', so the whole text is reported as unknown.
        QTest::newRow("an option with a value attached is unknown")
            << QStringList{"--help=all"} << Mode::UsageError << none << none
            << QString("unknown option '--help=all'");
        QTest::newRow("unknown option before help")
            << QStringList{"--frobnicate", "--help"} << Mode::UsageError << none << none
            << QString("unknown option '--frobnicate'");

        // After --convert nothing is interpreted here: its own --help and "--" pass through
        // untouched, and paths stays empty.
        QTest::newRow("convert hands on the rest unread")
            << QStringList{"--convert", "--bitrate", "64", "--jobs", "3",
                           "--help",    "a.amr",     "--", "-b.amr"}
            << Mode::Convert << none
            << QStringList{"--bitrate", "64", "--jobs", "3", "--help", "a.amr", "--", "-b.amr"}
            << QString();
        QTest::newRow("convert alone")
            << QStringList{"--convert"} << Mode::Convert << none << none << QString();
        // --convert counts only as the very first argument; anywhere else it is a usage error.
        QTest::newRow("convert after a path")
            << QStringList{"a.amr", "--convert", "b.amr"} << Mode::UsageError << none << none
            << QString("--convert must be the first argument");
        // Behind "--" it is just a file name.
        QTest::newRow("convert after --") << QStringList{"--", "--convert"} << Mode::Window
                                          << QStringList{inHome("--convert")} << none << QString();
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Mode, mode);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, convertArguments);
        QFETCH(QString, error);

        // parse is given the arguments without the program's own name.
        const CommandLine line = CommandLine::parse(arguments, Home);
        QCOMPARE(line.mode(), mode);
        QCOMPARE(line.paths(), paths);
        QCOMPARE(line.convertArguments(), convertArguments);
        QCOMPARE(line.error(), error);
    }

    // The bytes of argv as the system gives them, without the program's own name.
    void argumentsOfArgv()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows hands argv over in its ANSI code page, so the program reads the process's "
              "wide command line instead; the program's answers show that end to end");
#endif
        QByteArray program("quillmere"), first("Запись 1.amr"), second("--help");
        // The trailing null pointer follows the C convention for argv.
        char* argv[] = {program.data(), first.data(), second.data(), nullptr};
        // argc counts the program name, so 3 yields two arguments and 1 yields none. The Cyrillic
        // name must come back whole, read from its bytes as UTF-8.
        QCOMPARE(CommandLine::argumentsOf(3, argv), QStringList({"Запись 1.amr", "--help"}));
        QCOMPARE(CommandLine::argumentsOf(1, argv), QStringList());
    }

    // The help names both uses, every batch option with its default, and the exit statuses.
    void helpText()
    {
        const QString help = CommandLine::helpText();
        QVERIFY(help.startsWith("Usage: quillmere [FILE|FOLDER]...\n"));
        QVERIFY(
            help.contains("quillmere --convert [--bitrate KBPS] [--output-folder DIR]\n"
                          "                 [--extension EXT] [--jobs N] [--keep-folders]\n"
                          "                 [--files-from LIST [--null]] [--shard K/N|auto]\n"
                          "                 [--skip-done] [--even-loudness] [--json] [--language "
                          "CODE]\n"
                          "                 PATH...\n"));
        // The space behind each entry makes it match only where the option's name ends in the
        // table.
        for (const char* option :
             {"--bitrate KBPS ", "--output-folder DIR ", "--extension EXT ", "--jobs N ",
              "--keep-folders ", "--files-from LIST ", "-0, --null ", "--shard K/N ",
              "--shard auto ", "--shard-count N ", "--skip-done ", "--even-loudness ", "--json ",
              "--language CODE ", "--help ", "--version "})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY(help.contains("(default 128)"));
        // The expected texts keep their line breaks and indentation, so they also pin down how the
        // descriptions wrap.
        QVERIFY(help.contains("at 32 and below every\n                       MP3 is mono"));
        QVERIFY(help.contains("(default: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,\n"
                              "                       opus, oga, ogg and wav; * for every file)"));
        QVERIFY(help.contains("(default: one per core)"));
        QVERIFY(help.contains("(default: beside its source);\n"));
        QVERIFY(help.contains("Exit status:\n  0  everything converted"));
        QVERIFY(help.contains("\n  1  some file could not be converted\n"));
        QVERIFY(help.contains("\n  2  usage error"));
        QVERIFY(help.contains("\n  130  interrupted (Ctrl-C)\n"));
        QVERIFY(help.contains("\n  141  standard output closed (a pipe whose reader ended)\n"));
        // Every line, wrapped descriptions included, stays under 80 characters.
        for (const QString& line : help.split('\n'))
            QVERIFY2(line.size() < 80, qPrintable(line));
    }

    void versionText()
    {
        // QUILLMERE_VERSION is a preprocessor string that the build defines. It must be three
        // dot-separated numbers.
        QCOMPARE(CommandLine::versionText(), QString("Quillmere " QUILLMERE_VERSION "\n"));
        QVERIFY(QString(QUILLMERE_VERSION).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
