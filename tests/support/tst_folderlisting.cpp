/*
 * Tests two routines from FileRoutines: matchesPattern on its own, and ListFolderFiles over a
 * temporary folder filled through FileFixture. The matchesPattern rows pin down the wildcard
 * rules. Letters compare without regard to case, non-ASCII letters included. Only "*" and "?" are
 * wildcards, and every other character, regex signs included, stands for itself. A match must
 * cover the whole name, and an empty pattern matches nothing. The listing tests compare results as
 * sets or as sorted lists, so the order the listing returns is never checked. A missing folder, or
 * a path that names a file, must raise PlatformError with PathNotFound.
 */
#include "FileFixture.h"
#include "FileRoutines.h"
#include "PlatformError.h"
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace FileRoutines;

// ListFolderFiles over a real folder, and the wildcard rules it matches names with.
class TestFolderListing : public QObject
{
    Q_OBJECT

private:
    // A set ignores listing order but would hide duplicates, which is why manyMatchingFiles also
    // checks the count.
    static QSet<QString> asSet(const QStringList& names) { return {names.begin(), names.end()}; }

private slots:
    void matchesPattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");
        // Each row is named "name ~ pattern", so a failing case shows its inputs in the test
        // output.
        const auto row = [](const char* name, const char* pattern, bool expected) {
            QTest::addRow("%s ~ %s", name, pattern)
                << QString::fromUtf8(name) << QString::fromUtf8(pattern) << expected;
        };
        row("memo.amr", "*.amr", true);
        row("MEMO.AMR", "*.amr", true);
        row("memo.amr", "*.AMR", true);
        row("memo.AmR", "*.aMr", true);
        // Case folding must reach beyond ASCII: "Ä" in the name matches "ä" in the pattern.
        row("Ärger.amr", "ä*.AMR", true);
        row("memo.mp3", "*.amr", false);
        // The pattern must match the whole name, so a trailing ".txt" after ".amr" fails.
        row("memo.amr.txt", "*.amr", false);
        row("memoamr", "*.amr", false);
        // "*.*" does not require a dot: README and the dot-only name on the next row both match.
        row("README", "*.*", true);
        row(".hidden", "*.*", true);
        row("a.b.c", "*.*", true);
        row("memo.amr", "*", true);
        row("memo1.amr", "memo?.amr", true);
        row("memo12.amr", "memo?.amr", false);
        row("memo.amr", "memo.amr", true);
        // A "." in the pattern is literal, not "any character", so "X" cannot stand in for it.
        row("memoXamr", "memo.amr", false);
        row("x+y(1).amr", "x+y(1).amr", true);
        row("x[1].amr", "x[1].amr", true);
        // Brackets are literal too: "[a]" is not a character class, so "xa.amr" fails.
        row("xa.amr", "x[a].amr", false);
        row("a^b$|c.amr", "a^b$|c.amr", true);
        row("a\\b.amr", "a\\b.amr", true);
        // "*" also spans a newline inside a name.
        row("two\nlines.amr", "*.amr", true);
        row("memo.amr", "", false);
    }
    void matchesPattern()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, expected);
        QCOMPARE(FileRoutines::matchesPattern(name, pattern), expected);
    }

    // 230 matching files: more than any fixed first allotment of 100, 150 or 200 places.
    void manyMatchingFiles()
    {
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        QSet<QString> expected;
        // Names run memo001 to memo230, zero-padded to three digits; i % 3 == 0 gives "AMR", so
        // memo003.AMR must still match "*.amr".
        for (int i = 1; i <= 230; ++i) {
            const QString name = QStringLiteral("memo%1.%2")
                                     .arg(i, 3, 10, QLatin1Char('0'))
                                     .arg(i % 3 ? "amr" : "AMR");
            fx.file(name);
            expected << name;
        }
        // None of these match "*.amr", but all four match "*.*", which is what the 234 below
        // counts: 230 memos plus these four.
        for (const char* other : {"notes.txt", "amr", "memo.amr.txt", "memo.mp3"})
            fx.file(QString::fromLatin1(other));
        // A folder whose name matches must not be listed.
        fx.folder(QStringLiteral("folder.amr"));

        // A trailing separator on the folder must not change the result.
        for (const QString& folder : {dir.path(), dir.path() + QLatin1Char('/')}) {
            const QStringList names = ListFolderFiles(folder, QStringLiteral("*.amr"));
            QCOMPARE(names.size(), 230);
            QCOMPARE(asSet(names), expected);
        }
        QCOMPARE(ListFolderFiles(dir.path(), QStringLiteral("*.*")).size(), 234);
    }

    // Each row gives a pattern and the full list of names it must produce in whatListed's fixture
    // folder.
    void whatIsListed_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        // link.amr, a link to a plain file, is expected only where the fixture can make POSIX
        // links; the other links and the FIFO must never appear.
        const QStringList links =
            FileFixture::HasPosixSpecials ? QStringList{"link.amr"} : QStringList();
        QTest::newRow("*.amr") << "*.amr"
                               << QStringList{".hidden.amr", "plain.amr", "ünï.amr"} + links;
        QTest::newRow("*.*") << "*.*"
                             << QStringList{".hidden.amr", "README", "plain.amr", "ünï.amr"} +
                                    links;
        // No match gives an empty list, not an error.
        QTest::newRow("no match") << "*.wav" << QStringList();
    }
    // Hidden files count; folders, FIFOs, dangling links, links to anything but a file, and names
    // that are not valid UTF-8 do not.
    void whatIsListed()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        fx.file(QStringLiteral("plain.amr"));
        // QVERIFY makes sure the hiding worked, so the row really covers a hidden file.
        QVERIFY(FileFixture::hide(fx.file(QStringLiteral(".hidden.amr"))));
        fx.file(QStringLiteral("README"));
        fx.file(QStringLiteral("ünï.amr"));
        fx.folder(QStringLiteral("sub.amr"));
#ifndef Q_OS_WIN
        fx.link(QStringLiteral("link.amr"), fx.path(QStringLiteral("plain.amr")));
        fx.link(QStringLiteral("subLink.amr"), fx.path(QStringLiteral("sub.amr")));
        fx.fifo(QStringLiteral("pipe.amr"));
        fx.link(QStringLiteral("pipeLink.amr"), fx.path(QStringLiteral("pipe.amr")));
        fx.link(QStringLiteral("dangling.amr"), fx.path(QStringLiteral("gone.amr")));
        // A name made of raw bytes that are not valid UTF-8; it must be left out of the list.
        fx.fileWithRawName("bad\xff\xfe.amr");
#endif

        QStringList names = ListFolderFiles(dir.path(), pattern);
        // Both sides are sorted and joined with " | ", so a mismatch prints both lists whole.
        names.sort();
        expected.sort();
        QCOMPARE(names.join(QLatin1String(" | ")), expected.join(QLatin1String(" | ")));
    }

    void missingFolderFails()
    {
        QTemporaryDir dir;
        const QString file = FileFixture(dir.path()).file(QStringLiteral("file.amr"));
        // Both a path that is not there and a path to a plain file must fail the same way.
        for (const QString& folder : {dir.filePath(QStringLiteral("missing")), file}) {
            try {
                ListFolderFiles(folder, QStringLiteral("*.amr"));
                QFAIL("listing a missing folder must fail");
            } catch (const PlatformError& e) {
                QCOMPARE(e.number(), int(PlatformError::PathNotFound));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
