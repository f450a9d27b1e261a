// How --convert reads a list of files and which part of a shared archive one job takes.
#include "FakeEnvironment.h"
#include "FileListReader.h"
#include "ShardChoice.h"
#include <QSet>
#include <QTest>

// QTest runs every slot below in turn, and runs a slot once for each row that the slot of the same
// name with "_data" adds. QFETCH then picks up that row's columns by name and type.
class tst_BatchLists : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the rules of the line form. A CR before the LF is dropped, blank lines give no
    // entry, and spaces around a name stay. In the NUL form only NUL ends an entry, so a line
    // break or a CR belongs to the name.
    void listEntries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("nul");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lines") << QByteArray("a.amr\nsub/b.amr\n") << false
                               << QStringList{"a.amr", "sub/b.amr"};
        QTest::newRow("no last line break")
            << QByteArray("a.amr\nb.amr") << false << QStringList{"a.amr", "b.amr"};
        QTest::newRow("blank lines skipped")
            << QByteArray("\na.amr\n\n\nb.amr\n") << false << QStringList{"a.amr", "b.amr"};
        QTest::newRow("Windows line ends")
            << QByteArray("a.amr\r\nb c.amr\r\n") << false << QStringList{"a.amr", "b c.amr"};
        QTest::newRow("spaces kept") << QByteArray("  lead.amr\ntrail.amr  \n") << false
                                     << QStringList{"  lead.amr", "trail.amr  "};
        // The length has to be given because a QByteArray built from a bare char pointer stops at
        // the first NUL. Counted: "a\nb.amr" is 7 bytes, the NUL makes 8, "c.amr" 13 and the last
        // NUL 14.
        QTest::newRow("NUL: line breaks inside names")
            << QByteArray("a\nb.amr\0c.amr\0", 14) << true << QStringList{"a\nb.amr", "c.amr"};
        // The 13 bytes are: one NUL, then "a.amr" up to 6, two NULs up to 8, and "b.amr" up to 13.
        // The last entry has no NUL behind it and is still taken.
        QTest::newRow("NUL: no last NUL, empty entries skipped")
            << QByteArray("\0a.amr\0\0b.amr", 13) << true << QStringList{"a.amr", "b.amr"};
        // The 7 bytes are "a.amr", the CR and the NUL.
        QTest::newRow("NUL: a CR is part of the name")
            << QByteArray("a.amr\r\0", 7) << true << QStringList{"a.amr\r"};
        // The literal is split in two so that the letter after the escape is not read as one more
        // hex digit of it. "\x9fe" would otherwise be a single escape.
        QTest::newRow("UTF-8 names") << QByteArray("Stra\xc3\x9f"
                                                   "e/\xc3\xbc.amr\n")
                                     << false << QStringList{QString::fromUtf8("Straße/ü.amr")};
        // This literal is split for the same reason, since the letter a is a hex digit too. The
        // byte-order mark in front is not part of the first name.
        QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                         "a.amr\r\n")
                                           << false << QStringList{"a.amr"};
        // Empty input gives an empty list, not one empty entry.
        QTest::newRow("empty list") << QByteArray() << false << QStringList{};
    }
    void listEntries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, nul);
        QFETCH(QStringList, expected);
        // entries parses bytes that are already in memory, so these rows need no file on disk.
        QCOMPARE(FileListReader::entries(bytes, nul), expected);
    }

    void missingListIsNamed()
    {
        QString error;
        // read returns false when the list cannot be opened, and it writes its message into error.
        QVERIFY(!FileListReader::read(QStringLiteral("/nonexistent/list.txt"), false, error));
        QVERIFY2(error.contains(QStringLiteral("/nonexistent/list.txt")), qPrintable(error));
    }

    void shardText_data()
    {
        QTest::addColumn<QString>("text");
        // Index 0 marks a text that parse must refuse. The rows accept only K/N with 1 <= K <= N
        // and both parts plain whole numbers.
        QTest::addColumn<int>("index"); // 0: refused
        QTest::addColumn<int>("count");
        QTest::newRow("first") << "1/4" << 1 << 4;
        QTest::newRow("last") << "4/4" << 4 << 4;
        QTest::newRow("one part") << "1/1" << 1 << 1;
        QTest::newRow("zero index") << "0/4" << 0 << 0;
        QTest::newRow("past the count") << "5/4" << 0 << 0;
        QTest::newRow("no count") << "3" << 0 << 0;
        QTest::newRow("zero count") << "1/0" << 0 << 0;
        QTest::newRow("negative") << "-1/4" << 0 << 0;
        QTest::newRow("words") << "one/four" << 0 << 0;
        QTest::newRow("three parts") << "1/2/3" << 0 << 0;
    }
    void shardText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, count);
        QString error;
        const auto shard = ShardChoice::parse(text, error);
        // has_value must match the expected index exactly, so a refused text that still gives a
        // shard fails here. A refused text must also be quoted back in the error message.
        QCOMPARE(shard.has_value(), index > 0);
        if (shard) {
            QCOMPARE(shard->index(), index);
            QCOMPARE(shard->count(), count);
        } else {
            QVERIFY2(error.contains(text), qPrintable(error));
        }
    }

    void scheduler_data()
    {
        // Each entry is split at its first '='. Index 0 again means that no shard may come out.
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE
        QTest::addColumn<int>("shardCount");
        QTest::addColumn<int>("index"); // 0: refused
        QTest::addColumn<int>("count");
        // With Slurm, a task's part follows from (ID - MIN) / STEP + 1, and the count comes from
        // SLURM_ARRAY_TASK_COUNT. Here (0 - 0) / 1 + 1 = 1 of 4.
        QTest::newRow("Slurm 0-3, task 0")
            << QStringList{"SLURM_ARRAY_TASK_ID=0", "SLURM_ARRAY_TASK_MIN=0",
                           "SLURM_ARRAY_TASK_STEP=1", "SLURM_ARRAY_TASK_COUNT=4"}
            << 0 << 1 << 4;
        // (4 - 1) / 1 + 1 gives part 4 of 4.
        QTest::newRow("Slurm 1-4, task 4")
            << QStringList{"SLURM_ARRAY_TASK_ID=4", "SLURM_ARRAY_TASK_MIN=1",
                           "SLURM_ARRAY_TASK_STEP=1", "SLURM_ARRAY_TASK_COUNT=4"}
            << 0 << 4 << 4;
        // (5 - 1) / 2 + 1 gives part 3 of 4.
        QTest::newRow("Slurm 1-7:2, task 5")
            << QStringList{"SLURM_ARRAY_TASK_ID=5", "SLURM_ARRAY_TASK_MIN=1",
                           "SLURM_ARRAY_TASK_STEP=2", "SLURM_ARRAY_TASK_COUNT=4"}
            << 0 << 3 << 4;
        // (4 - 1) / 2 does not come out whole, so the ID is not a step of the array and it is
        // refused.
        QTest::newRow("Slurm task between the steps")
            << QStringList{"SLURM_ARRAY_TASK_ID=4", "SLURM_ARRAY_TASK_MIN=1",
                           "SLURM_ARRAY_TASK_STEP=2", "SLURM_ARRAY_TASK_COUNT=4"}
            << 0 << 0 << 0;
        // Slurm's own count of 2 is used here, and the shardCount of 5 is ignored.
        QTest::newRow("Slurm wins over Kubernetes")
            << QStringList{"SLURM_ARRAY_TASK_ID=2", "SLURM_ARRAY_TASK_MIN=1",
                           "SLURM_ARRAY_TASK_STEP=1", "SLURM_ARRAY_TASK_COUNT=2",
                           "JOB_COMPLETION_INDEX=0"}
            << 5 << 2 << 2;
        // A Slurm job ID alone, without the array variables, gives no shard.
        QTest::newRow("a Slurm job that is no array")
            << QStringList{"SLURM_JOB_ID=17"} << 0 << 0 << 0;
        // Kubernetes' index starts at zero, so index 0 becomes part 1. The count has to come from
        // shardCount because no variable supplies it.
        QTest::newRow("Kubernetes index 0") << QStringList{"JOB_COMPLETION_INDEX=0"} << 3 << 1 << 3;
        QTest::newRow("Kubernetes index 2") << QStringList{"JOB_COMPLETION_INDEX=2"} << 3 << 3 << 3;
        QTest::newRow("Kubernetes without a count")
            << QStringList{"JOB_COMPLETION_INDEX=2"} << 0 << 0 << 0;
        // Index 3 would be part 4 of 3, so it is refused.
        QTest::newRow("Kubernetes index past the count")
            << QStringList{"JOB_COMPLETION_INDEX=3"} << 3 << 0 << 0;
        QTest::newRow("no scheduler") << QStringList{} << 4 << 0 << 0;
    }
    void scheduler()
    {
        QFETCH(QStringList, variables);
        QFETCH(int, shardCount);
        QFETCH(int, index);
        QFETCH(int, count);
        FakeEnvironment environment;
        for (const QString& variable : variables)
            environment.variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QString error;
        const auto shard = ShardChoice::fromScheduler(environment, shardCount, error);
        QCOMPARE(shard.has_value(), index > 0);
        if (shard) {
            QCOMPARE(shard->index(), index);
            QCOMPARE(shard->count(), count);
            // origin names where the shard came from, so each accepted row must have set it.
            QVERIFY(!shard->origin().isEmpty());
        } else {
            QVERIFY(!error.isEmpty());
        }
    }

    // Every path falls in exactly one part, for any number of parts, and the parts share the
    // paths out roughly evenly.
    void everyPathInExactlyOnePart()
    {
        QStringList keys;
        // The 2000 keys spread over 37 folders (i % 37), and the number i makes each key distinct,
        // so no set below loses a key.
        for (int i = 0; i < 2000; ++i)
            keys << QStringLiteral("%1/memo %2.amr").arg(i % 37).arg(i);
        for (int count : {1, 2, 3, 4, 7, 16}) {
            QList<QSet<QString>> parts(count);
            for (int index = 1; index <= count; ++index) {
                QString error;
                const auto shard =
                    ShardChoice::parse(QStringLiteral("%1/%2").arg(index).arg(count), error);
                QVERIFY(shard);
                for (const QString& key : std::as_const(keys)) {
                    if (shard->takes(key))
                        parts[index - 1].insert(key);
                }
            }
            qsizetype total = 0;
            for (const auto& part : std::as_const(parts)) {
                total += part.size();
                // Each part must hold more than half of an even share. For 7 parts that is more
                // than 2000 / 7 / 2 = 142 keys, in integer division.
                QVERIFY2(part.size() > keys.size() / count / 2,
                         qPrintable(
                             QStringLiteral("a part of %1 holds %2").arg(count).arg(part.size())));
            }
            QCOMPARE(total, keys.size()); // none twice, since every key was counted once
        }
    }

    // The hash is written down for other tools to share an archive out the same way: the first
    // eight bytes of the SHA-256 of the UTF-8 path, big-endian, modulo N, plus one. The expected
    // parts were worked out with Python's hashlib.
    void partsAsDocumented()
    {
        // partOf returns a part from 1 to N. The 7 for N = 7 shows the top part can be reached:
        // under the written rule the hash modulo 7 is 6 there.
        QCOMPARE(ShardChoice::partOf(QStringLiteral("memo.amr"), 4), 2);
        QCOMPARE(ShardChoice::partOf(QStringLiteral("memo.amr"), 7), 7);
        QCOMPARE(ShardChoice::partOf(QStringLiteral("2024/01/call 17.amr"), 4), 4);
        QCOMPARE(ShardChoice::partOf(QStringLiteral("2024/01/call 17.amr"), 3), 2);
        QCOMPARE(ShardChoice::partOf(QString::fromUtf8("Straße/ü.amr"), 7), 6);
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs every slot, without the widget toolkit.
QTEST_GUILESS_MAIN(tst_BatchLists)
#include "tst_batchlists.moc"
