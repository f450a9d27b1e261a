#include "CommandLine.h"
#include "FileListModel.h"
#include "Form1.h"
#include "RealTree.h"
#include "TestServices.h"
#include <memory>
#include <QMimeData>
#include <QTest>
#include <QUrl>

// Files and folders named on the command line reach the window's list exactly as a drop of the
// same files and folders does.
class TestForm1Paths : public QObject
{
    Q_OBJECT

    // A window as the program starts it, over fakes and a program folder of its own.
    struct Window
    {
        explicit Window(const QString& programFolder)
        {
            fakes.environment.programPath = programFolder;
            fakes.environment.desktopPath = programFolder;
            fakes.random.fixed = 0.5;
            form = std::make_unique<Form1>(fakes.services);
            form->Form_Load();
        }
        QStringList items() const { return form->fileList()->items(); }

        TestServices fakes;
        std::unique_ptr<Form1> form;
    };

private slots:
    void pathsAsDropped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected"); // relative to the tree

        // Files go in as given, whatever their name; a folder brings every file below it but
        // "~" names, its own files first, hidden ones included.
        QTest::newRow("one file") << QStringList{"Calls/a.amr"} << QStringList{"Calls/a.amr"};
        QTest::newRow("a folder") << QStringList{"Calls"}
                                  << QStringList{"Calls/.hidden.amr", "Calls/a.amr",
                                                 "Calls/notes.txt", "Calls/Old/b.amr",
                                                 "Calls/Old/c.wav"};
        QTest::newRow("files the folder scan leaves out, given by name")
            << QStringList{"Calls/~lock.tmp", "Calls/notes.txt", "gone.amr"}
            << QStringList{"Calls/~lock.tmp", "Calls/notes.txt", "gone.amr"};
        QTest::newRow("files and folders in the order given, twice over")
            << QStringList{"single.amr", "Calls/Old", "Calls/Old/", "./Calls/../single.amr"}
            << QStringList{"single.amr",      "Calls/Old/b.amr", "Calls/Old/c.wav",
                           "Calls/Old/b.amr", "Calls/Old/c.wav", "single.amr"};
        QTest::newRow("an empty folder adds nothing") << QStringList{"Empty"} << QStringList();
    }
    void pathsAsDropped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        RealTree tree;
        QVERIFY(tree.isValid());
        tree.file("Calls/a.amr");
        tree.file("Calls/notes.txt");
        tree.file("Calls/~lock.tmp");
        tree.file("Calls/.hidden.amr");
#ifdef Q_OS_WIN
        // Linux hides the name with a dot; Windows hides by the attribute.
        QVERIFY(tree.addAttributes("Calls/.hidden.amr", FileSystem::Hidden));
#endif
        tree.file("Calls/Old/b.amr");
        tree.file("Calls/Old/c.wav");
        tree.file("single.amr");
        tree.folder("Empty");
        const QString programFolder = tree.folder("program");

        // Typed as the system spells paths, as a shell or a file manager hands them over.
        for (QString& argument : arguments)
            argument = QDir::toNativeSeparators(argument);
        const CommandLine line = CommandLine::parse(arguments, tree.root());
        QCOMPARE(line.mode(), CommandLine::Mode::Window);
        Window given(programFolder);
        given.form->addPaths(line.paths());

        // The same files and folders dropped from a file manager, which names them cleanly.
        QMimeData dragged;
        QList<QUrl> urls;
        for (const QString& argument : std::as_const(arguments))
            urls << QUrl::fromLocalFile(QDir::cleanPath(tree.path(argument)));
        dragged.setUrls(urls);
        Window dropped(programFolder);
        QVERIFY(dropped.form->ListView1_OLEDragOver(&dragged));
        dropped.form->ListView1_OLEDragDrop(&dragged);

        QStringList expectedPaths;
        for (const QString& relative : std::as_const(expected))
            expectedPaths << tree.path(relative);
        QCOMPARE(given.items(), expectedPaths);
        QCOMPARE(dropped.items(), expectedPaths);
        QVERIFY(given.fakes.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestForm1Paths)
#include "tst_form1paths.moc"
