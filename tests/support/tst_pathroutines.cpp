/*
 * Data-driven tests of PathRoutines: FileNameOf, FolderOf and CollapseBackslashes in each
 * PathStyle, and the static StripExtension. Each data function adds rows through row(), which
 * names a row by its style and the path's first 40 characters. The matching test slot builds
 * PathRoutines with that row's style and compares one call against the expected text. In each
 * style, the other style's separator is an ordinary character. Rows built from 40,000-character
 * runs check that positions past 32,767 are handled.
 */
#include "PathRoutines.h"
#include <QDir>
#include <QTest>

// Registering PathStyle as a metatype lets it serve as a QTest column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(PathStyle)

// The path routines in both styles: the Windows style, where "\" is the only separator and a
// leading run makes a network path, and the POSIX style the program uses here, where "/"
// separates and a leading run is one root.
class TestPathRoutines : public QObject
{
    Q_OBJECT

private:
    // Shared by the three style-driven tests; the column order must match the order row() streams
    // its values in.
    static void addColumns()
    {
        QTest::addColumn<PathStyle>("style");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
    }
    static void row(PathStyle style, const QString& path, const QString& expected)
    {
        const char* prefix = style == PathStyle::Windows ? "windows" : "posix";
        // Only the first 40 characters go into the row name, so the 40,000-character rows keep
        // readable names.
        QTest::addRow("%s: \"%s\"", prefix, qPrintable(path.left(40))) << style << path << expected;
    }
    // 40,000 is past 32,767, the largest signed 16-bit value.
    static QString longRun(QChar c) { return QString(40000, c); }

private slots:
    void nativeStyleUsesTheSystemsSeparator()
    {
        // A default-built PathRoutines takes the running system's separator.
        QCOMPARE(PathRoutines().separator(), QDir::separator());
        QCOMPARE(PathRoutines(PathStyle::Windows).separator(), QLatin1Char('\\'));
    }

    void fileNameOf_data()
    {
        addColumns();
        const auto W = PathStyle::Windows;
        const auto P = PathStyle::Posix;
        row(W, "C:\\in\\memo.amr", "memo.amr");
        row(W, "memo.amr", "memo.amr");
        // A path ending in its separator has an empty file name.
        row(W, "C:\\in\\", "");
        // In Windows style "/" does not separate, so the whole text is the name.
        row(W, "C:/in/memo.amr", "C:/in/memo.amr");
        row(W, "\\\\srv\\share\\memo.amr", "memo.amr");
        row(W, "", "");
        row(P, "/in/memo.amr", "memo.amr");
        row(P, "memo.amr", "memo.amr");
        row(P, "/in/", "");
        // Likewise, in POSIX style backslashes are part of the name.
        row(P, "C:\\in\\memo.amr", "C:\\in\\memo.amr");
        row(P, "//srv/share/memo.amr", "memo.amr");
        row(P, "", "");
        row(W, "C:\\" + longRun('a') + "\\memo.amr", "memo.amr");
        row(P, "/" + longRun('a') + "/memo.amr", "memo.amr");
    }
    void fileNameOf()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(PathRoutines(style).FileNameOf(path), expected);
    }

    void folderOf_data()
    {
        addColumns();
        const auto W = PathStyle::Windows;
        const auto P = PathStyle::Posix;
        // The folder keeps its trailing separator, e.g. "C:\in\".
        row(W, "C:\\in\\memo.amr", "C:\\in\\");
        row(W, "\\\\srv\\share\\memo.amr", "\\\\srv\\share\\");
        row(W, "memo.amr", "");
        // With no backslash, Windows style finds no folder and answers empty.
        row(W, "C:/in/memo.amr", "");
        // A path that already ends in a separator is its own folder.
        row(W, "C:\\in\\", "C:\\in\\");
        row(W, "", "");
        row(P, "/in/memo.amr", "/in/");
        row(P, "//srv/share/memo.amr", "//srv/share/");
        row(P, "memo.amr", "");
        row(P, "C:\\in\\memo.amr", "");
        row(P, "/in/", "/in/");
        row(P, "", "");
        // No 16-bit position: the last separator may stand far beyond 32,767 characters.
        row(W, "C:\\" + longRun('a') + "\\memo.amr", "C:\\" + longRun('a') + "\\");
        row(P, "/" + longRun('a') + "/memo.amr", "/" + longRun('a') + "/");
    }
    void folderOf()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(PathRoutines(style).FolderOf(path), expected);
    }

    void stripExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two dots") << "a.b.amr"
                                  << "a.b";
        QTest::newRow("no dot") << "memo"
                                << "memo";
        // A dot in the first position does not start an extension, so ".amr" stays whole, while
        // "a.amr" on a later row becomes "a".
        QTest::newRow("only dot first") << ".amr"
                                        << ".amr";
        // A final dot is removed along with the empty extension after it.
        QTest::newRow("final dot") << "memo."
                                   << "memo";
        QTest::newRow("archive") << "archive.tar.amr"
                                 << "archive.tar";
        QTest::newRow("dot at position 2") << "a.amr"
                                           << "a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only a dot") << "."
                                    << ".";
        // The last dot of the whole text counts, folders included: the routine is for bare names.
        QTest::newRow("dot in a folder") << "in.d\\memo"
                                         << "in";
        QTest::newRow("dot beyond 32767") << longRun('n') + ".amr" << longRun('n');
    }
    void stripExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(PathRoutines::StripExtension(name), expected);
    }

    void collapseBackslashes_data()
    {
        addColumns();
        const auto W = PathStyle::Windows;
        const auto P = PathStyle::Posix;
        // Windows rows show that inside a path a doubled backslash becomes one, three become two
        // and four become two. A leading run of one, two, three or five always comes out as
        // exactly two, the network prefix, so "\folder" gains a backslash.
        row(W, "C:\\out\\\\memo.mp3", "C:\\out\\memo.mp3");
        row(W, "\\\\srv\\share\\\\memo.mp3", "\\\\srv\\share\\memo.mp3");
        row(W, "\\folder\\x", "\\\\folder\\x");
        row(W, "", "");
        row(W, "D:\\out\\\\\\memo.mp3", "D:\\out\\\\memo.mp3");
        row(W, "a\\\\\\\\b", "a\\\\b");
        row(W, "\\\\\\srv\\x", "\\\\srv\\x");
        row(W, "\\\\\\\\\\srv\\\\x", "\\\\srv\\x");
        row(W, "\\\\\\", "\\\\");
        // Forward slashes are left alone in Windows style.
        row(W, "C://out//memo.mp3", "C://out//memo.mp3");
        row(W, "C:\\out\\memo.mp3", "C:\\out\\memo.mp3");
        row(P, "/out//memo.mp3", "/out/memo.mp3");
        // POSIX rows follow the same inner rule, but a leading run of any length becomes one "/",
        // the root.
        row(P, "//srv/share//memo.mp3", "/srv/share/memo.mp3");
        row(P, "/folder/x", "/folder/x");
        row(P, "", "");
        row(P, "/out///memo.mp3", "/out//memo.mp3");
        row(P, "out////memo.mp3", "out//memo.mp3");
        row(P, "/////srv//x", "/srv/x");
        row(P, "///", "/");
        // Backslashes are left alone in POSIX style.
        row(P, "C:\\\\out\\\\memo.mp3", "C:\\\\out\\\\memo.mp3");
        row(P, "out/memo.mp3", "out/memo.mp3");
    }
    void collapseBackslashes()
    {
        QFETCH(PathStyle, style);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(PathRoutines(style).CollapseBackslashes(path), expected);
    }
};

QTEST_GUILESS_MAIN(TestPathRoutines)
#include "tst_pathroutines.moc"
