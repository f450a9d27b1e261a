/*
 * Checks two things Windows leaves to the program. CommandLineTail::afterProgramName cuts the
 * program name off a raw command line and returns the rest exactly as typed. PathWildcards expands
 * * and ? in the last part of a path against a folder listing, ignoring letter case and sorting
 * the names without regard to case. On Windows each tail is also split by CommandLineToArgvW and
 * compared with the split of the whole line. disk() replaces the file system with a fixed map, so
 * expand can be tested without touching any real folder.
 */
#include "CommandLineTail.h"
#include "PathWildcards.h"
#include <QMap>
#include <QTest>
#ifdef Q_OS_WIN
// windows.h first: shellapi.h builds on it.
#include <windows.h>

#include <shellapi.h>
#endif

// How quillmere.com hands its command line on, and how the program expands the wildcards that
// Windows' shells leave to it.
// No raw strings here: moc reads this file too, and loses its way in them.
class TestConsoleArguments : public QObject
{
    Q_OBJECT

    static QString tailOf(const QString& commandLine)
    {
        // toStdWString copes with a wchar_t of 16 bits on Windows and 32 bits elsewhere, so the
        // tail rows run on every system.
        const std::wstring line = commandLine.toStdWString();
        return QString::fromStdWString(std::wstring(CommandLineTail::afterProgramName(line)));
    }

#ifdef Q_OS_WIN
    static QStringList splitBySystem(const QString& commandLine)
    {
        QStringList arguments;
        int count = 0;
        // On Windows, wchar_t and the UTF-16 units of QString have the same size, which makes the
        // cast valid. The array the call returns is one block, released with LocalFree.
        LPWSTR* split =
            ::CommandLineToArgvW(reinterpret_cast<LPCWSTR>(commandLine.utf16()), &count);
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(split[i]);
        ::LocalFree(split);
        return arguments;
    }
#endif

    // The folders of a made-up disk; a folder not in it lists nothing.
    static PathWildcards disk()
    {
        // Keys are the folder part of a pattern as written, separator included. The empty key
        // stands for the working folder, and "C:" for the drive's own working folder.
        static const QMap<QString, QStringList> folders{
            {QString(), {"b.amr", "A.AMR", "c.Amr", "notes.txt", "a.amr.bak", "voice", "x"}},
            {"memos\\", {"Memo 2.amr", "memo 1.amr", "memo 10.awb", "sub"}},
            {"memos/", {"Memo 2.amr", "memo 1.amr"}},
            {"C:", {"one.amr"}},
            {"C:\\Users\\ada\\", {"tune.mp3", "talk.amr"}},
        };
        // QMap::value returns an empty list for a key it lacks, which is how an unknown folder
        // lists nothing.
        return PathWildcards([](const QString& folder) { return folders.value(folder); });
    }

private slots:
    void tail_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("tail");

        QTest::newRow("plain name") << "quillmere --convert a.amr"
                                    << "--convert a.amr";
        QTest::newRow("quoted name with spaces")
            << "\"C:\\Program Files\\Quillmere\\quillmere.com\" --version"
            << "--version";
        // Quotes, backslashes and escaped quotes in the arguments pass through character for
        // character. Only the program name is consumed.
        QTest::newRow("arguments keep their quotes and backslashes")
            << "quillmere --convert \"dir\\*.amr\" \"a \\\"b\\\" c\\\\\" d\\\\\\\"e"
            << "--convert \"dir\\*.amr\" \"a \\\"b\\\" c\\\\\" d\\\\\\\"e";
        // The blanks between the name and the first argument are dropped; the blanks inside and at
        // the end stay.
        QTest::newRow("tabs and runs of spaces before the first argument") << "quillmere \t  x  y "
                                                                           << "x  y ";
        // The closing quote ends the program name even without a blank after it.
        QTest::newRow("text right after the closing quote is an argument")
            << "\"C:\\q\\quillmere.com\"--help"
            << "--help";
        // Inside the quoted name a backslash escapes nothing, so the name ends at the first quote
        // after the opening one.
        QTest::newRow("backslash before a quote in the name means nothing") << "\"C:\\q\\\"x y"
                                                                            << "x y";
        // An unquoted name ends at the first blank, even with a quote in it.
        QTest::newRow("a quote inside an unquoted name does not open one") << "quill\"mere x"
                                                                           << "x";
        // With no closing quote the whole line is the name, so the tail is empty.
        QTest::newRow("unclosed quote takes the whole line") << "\"C:\\q x y"
                                                             << "";
        QTest::newRow("name alone") << "quillmere.com"
                                    << "";
        QTest::newRow("name and spaces") << "quillmere.com   "
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters outside Latin-1")
            << QString::fromUtf8("quillmere \xe8\xa8\x98\xe9\x8c\xb2.amr \xf0\x9f\x8e\x99")
            << QString::fromUtf8("\xe8\xa8\x98\xe9\x8c\xb2.amr \xf0\x9f\x8e\x99");
    }

    void tail()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, tail);
        QCOMPARE(tailOf(commandLine), tail);
#ifdef Q_OS_WIN
        // The program started with the tail behind its own name sees the arguments the whole
        // line gives, as the system splits them.
        if (!commandLine.isEmpty()) {
            const QStringList whole = splitBySystem(commandLine);
            const QStringList handedOn = splitBySystem("\"C:\\q\\quillmere.exe\" " + tail);
            // Element 0 is the program name, which differs between the two lines, so only the
            // arguments after it are compared.
            QCOMPARE(handedOn.mid(1), whole.mid(1));
        }
#endif
    }

    void expand_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("expanded");

        QTest::newRow("no wildcard") << "b.amr" << QStringList{"b.amr"};
        QTest::newRow("star, sorted without regard to case, extension in any case")
            << "*.amr" << QStringList{"A.AMR", "b.amr", "c.Amr"};
        QTest::newRow("pattern in capitals") << "*.AMR" << QStringList{"A.AMR", "b.amr", "c.Amr"};
        QTest::newRow("question mark is one character")
            << "?.amr" << QStringList{"A.AMR", "b.amr", "c.Amr"};
        // Each ? needs exactly one character, and no name here has two before ".amr". The argument
        // therefore comes back as written.
        QTest::newRow("question mark is not none") << "??.amr" << QStringList{"??.amr"};
        QTest::newRow("star in the middle") << "a*r" << QStringList{"A.AMR"};
        QTest::newRow("several stars") << "*a*.*a*" << QStringList{"A.AMR", "a.amr.bak"};
        // Taken on its own terms, "*.*" also matches names that have no dot at all.
        QTest::newRow("star dot star takes names without a dot too")
            << "*.*"
            << QStringList{"A.AMR", "a.amr.bak", "b.amr", "c.Amr", "notes.txt", "voice", "x"};
        QTest::newRow("name dot star takes the name alone") << "voice.*" << QStringList{"voice"};
        QTest::newRow("folders match as files do") << "v*" << QStringList{"voice"};
        // The folder part keeps its spelling and separator, and the names are sorted without
        // regard to case, so "memo 1" comes before "Memo 2".
        QTest::newRow("backslash folder kept as written")
            << "memos\\*.amr" << QStringList{"memos\\memo 1.amr", "memos\\Memo 2.amr"};
        QTest::newRow("slash folder kept as written")
            << "memos/m*" << QStringList{"memos/memo 1.amr", "memos/Memo 2.amr"};
        QTest::newRow("absolute folder")
            << "C:\\Users\\ada\\*.amr" << QStringList{"C:\\Users\\ada\\talk.amr"};
        // A drive letter followed directly by a pattern is looked up under "C:", and the name is
        // glued on without a separator.
        QTest::newRow("drive's working folder") << "C:*.amr" << QStringList{"C:one.amr"};
        // When nothing matches, the argument comes back unchanged, so a later message can name
        // what was typed.
        QTest::newRow("nothing matches: left for the missing-file message")
            << "memos\\*.wav" << QStringList{"memos\\*.wav"};
        QTest::newRow("folder that lists nothing") << "gone\\*.amr" << QStringList{"gone\\*.amr"};
        // Only the last part of a path is expanded; a wildcard in the folder part is left as text.
        QTest::newRow("wildcard in a folder is not expanded")
            << "mem*\\memo 1.amr" << QStringList{"mem*\\memo 1.amr"};
    }

    void expand()
    {
        QFETCH(QString, argument);
        QFETCH(QStringList, expanded);
        QCOMPARE(disk().expand(argument), expanded);
    }

    void matchesAnyLetterCase()
    {
        // Case folding beyond ASCII, as Windows' file systems compare names.
        QVERIFY(PathWildcards::matches(QString::fromUtf8("\xc3\x84*.amr"),
                                       QString::fromUtf8("\xc3\xa4nderung.AMR")));
        QVERIFY(PathWildcards::matches(QStringLiteral("?.amr"),
                                       QString::fromUtf8("\xf0\x9f\x8e\x99.amr")));
        // A pattern must match the whole name, so the trailing blank in the name makes it fail.
        QVERIFY(!PathWildcards::matches(QStringLiteral("*.amr"), QStringLiteral("a.amr ")));
    }
};

// QTEST_APPLESS_MAIN creates no application object; nothing tested here needs one.
QTEST_APPLESS_MAIN(TestConsoleArguments)
#include "tst_consolearguments.moc"
