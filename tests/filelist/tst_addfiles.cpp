/*
 * Tests the "Add File(s)" command. Each test builds a Fixture whose AddFilesCommand is wired to
 * the fake file-open dialog and the fake message boxes, queues one dialog answer, clicks the
 * button, and compares the list's items and the boxes shown. An answer with several names is one
 * string of NUL-separated parts: the folder first, then the names, which the command is expected
 * to join with the path style's separator. A single path is expected to come through exactly as
 * returned. The overflow and thrown-error tests cover the command's two failure paths.
 */
#include "AddFilesCommand.h"
#include "ErrorReport.h"
#include "FileListModel.h"
#include "ProcedurePaths.h"
#include "ReportedFailures.h"
#include "TestServices.h"
#include <QTest>

namespace {

// Builds an answer the way a multi-select dialog returns one, e.g. {"C:\\Voice", "a.amr"} becomes
// "C:\\Voice", NUL, "a.amr".
QString answer(const QStringList& parts)
{
    return parts.join(QChar(0));
}

} // namespace

// "Add AMR File(s)": what the dialog answers, and what reaches the list.
class TestAddFiles : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        TestServices fakes;
        // The members are built in declaration order, so fakes exists before report and command
        // take its parts; reordering these fields would hand them unbuilt objects.
        ErrorReport report{fakes.messages};
        FileListModel list;
        AddFilesCommand command;
        // Windows style by default; the style decides which separator joins the folder and each
        // name.
        explicit Fixture(PathStyle style = PathStyle::Windows)
            : command(list, fakes.fileOpen, fakes.messages, report, PathRoutines(style))
        {}
    };

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("added");
        const int windows = int(PathStyle::Windows);
        const int posix = int(PathStyle::Posix);
        QTest::newRow("cancel") << windows << QString() << QStringList();
        // A single path is kept as returned, doubled separator included; only multi-part answers
        // are joined.
        QTest::newRow("one file, as returned")
            << windows << "C:\\Voice\\\\memo 01.amr" << QStringList{"C:\\Voice\\\\memo 01.amr"};
        QTest::newRow("one typed name, any extension")
            << windows << "C:\\Voice\\notes.txt" << QStringList{"C:\\Voice\\notes.txt"};
        QTest::newRow("three files, in the dialog's order")
            << windows << answer({"C:\\Voice", "c.amr", "a.amr", "b.amr"})
            << QStringList{"C:\\Voice\\c.amr", "C:\\Voice\\a.amr", "C:\\Voice\\b.amr"};
        // "D:\\" already ends in a separator, so none is added: "D:\\a.amr", not "D:\\\\a.amr".
        QTest::newRow("drive root") << windows << answer({"D:\\", "a.amr", "b.amr"})
                                    << QStringList{"D:\\a.amr", "D:\\b.amr"};
        QTest::newRow("network folder")
            << windows << answer({"\\\\server\\voice", "a.amr", "b.amr"})
            << QStringList{"\\\\server\\voice\\a.amr", "\\\\server\\voice\\b.amr"};
        // Duplicates are not removed; each returned name becomes its own entry.
        QTest::newRow("the same file twice") << windows << answer({"C:\\V", "a.amr", "a.amr"})
                                             << QStringList{"C:\\V\\a.amr", "C:\\V\\a.amr"};
        QTest::newRow("linux folder")
            << posix << answer({"/home/ann/Voice", "a.amr", "b.amr"})
            << QStringList{"/home/ann/Voice/a.amr", "/home/ann/Voice/b.amr"};
        // Same as the drive root: "/" plus "a.amr" gives "/a.amr".
        QTest::newRow("linux root")
            << posix << answer({"/", "a.amr", "b.amr"}) << QStringList{"/a.amr", "/b.amr"};
    }
    void answers()
    {
        QFETCH(int, style);
        QFETCH(QString, answer);
        QFETCH(QStringList, added);
        Fixture fx{PathStyle(style)};
        // A prior entry shows that new names are appended after it rather than replacing the list.
        fx.list.AddSourceFile("already listed");
        fx.fakes.fileOpen.answers << answer;

        fx.command.PushButton1_Click();
        QCOMPARE(fx.list.items(), QStringList{"already listed"} + added);
        // Neither a cancel nor a successful answer may show any box.
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    void dialogRequest()
    {
        Fixture fx;
        fx.command.PushButton1_Click();
        QCOMPARE(fx.fakes.fileOpen.requests.size(), 1);
        const FileOpenRequest& request = fx.fakes.fileOpen.requests.first();
        QCOMPARE(request.title, "Add File(s) - Hold Ctrl to select multiple files");
        QCOMPARE(request.filter,
                 "AMR Files (*.amr)|*.amr|"
                 "Voice recordings (*.amr *.awb *.3gp *.3ga *.3gpp *.m4a *.mp4 *.qta *.opus *.oga "
                 "*.ogg *.wav)|*.amr;*.awb;*.3gp;*.3ga;*.3gpp;*.m4a;*.mp4;*.qta;*.opus;*.oga;*.ogg;"
                 "*.wav|All files (*)|*|");
        QVERIFY(request.multiSelect);
    }

    // Thousands of names come through whole and in order.
    void manyFiles()
    {
        // Posix style, so the joined paths use "/"; 5000 names check that a long answer is neither
        // cut nor reordered.
        Fixture fx(PathStyle::Posix);
        QStringList parts{"/srv/recordings"};
        QStringList expected;
        for (int i = 0; i < 5000; ++i) {
            parts << QStringLiteral("memo %1.amr").arg(i);
            expected << QStringLiteral("/srv/recordings/memo %1.amr").arg(i);
        }
        fx.fakes.fileOpen.answers << answer(parts);
        fx.command.PushButton1_Click();
        QCOMPARE(fx.list.items(), expected);
    }

    void tooManyFiles()
    {
        Fixture fx;
        fx.list.AddSourceFile("kept");
        // The fake dialog is set to report too many names; the list must stay as it was, and one
        // information box must show instead of an error report.
        fx.fakes.fileOpen.overflow = true;
        fx.command.PushButton1_Click();

        QCOMPARE(fx.list.items(), QStringList{"kept"});
        QCOMPARE(fx.fakes.messages.shown.size(), 1);
        const FakeMessageBoxes::Shown& box = fx.fakes.messages.shown.first();
        QCOMPARE(box.kind, FakeMessageBoxes::Kind::Information);
        QCOMPARE(box.title, "Quillmere");
        QCOMPARE(box.text, "You've selected too many files to add.\r\r"
                           "Please try adding via the \"Add All\" button.");
    }

    // Any other failure of the dialog is reported under its line, and nothing is added.
    void dialogFailure()
    {
        Fixture fx;
        // A dialog whose open always throws a PlatformError, to reach the command's general error
        // path.
        class BrokenDialog : public FileOpenDialog
        {
        public:
            QString open(const FileOpenRequest&) override
            {
                throw PlatformError(QStringLiteral("Out of memory"), 7);
            }
        } broken;
        AddFilesCommand command(fx.list, broken, fx.fakes.messages, fx.report);
        command.PushButton1_Click();
        QCOMPARE(fx.list.count(), 0);
        // Exactly one "Application Error" box must name the AddFiles procedure, and the list must
        // stay empty.
        QCOMPARE(reportedLines(fx.fakes.messages, ProcedurePaths::AddFiles), QList<int>{108});
    }
};

QTEST_GUILESS_MAIN(TestAddFiles)
#include "tst_addfiles.moc"
