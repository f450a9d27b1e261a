/*
 * Wires the file list's command object to a real model, view and disk tree, with fakes standing in
 * for dialogs, settings, environment and message boxes. One test then drives each command in turn,
 * and the list's contents carry over from step to step, so each expected list depends on the steps
 * before it.
 */
#include "ErrorReport.h"
#include "FileListCommands.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "PointerState.h"
#include "RealTree.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include "TestServices.h"
#include <QTest>
#include <QUrl>

// The window's handlers reach the file list through this one object: each event gets to the
// command that owns it, over the real disk.
class TestFileListCommands : public QObject
{
    Q_OBJECT

private slots:
    void everyEventReachesItsCommand()
    {
        RealTree tree;
        const QString first = tree.file("Voice/first.amr");
        const QString second = tree.file("Voice/Sub/second.amr");
        const QString sample = tree.file("Program/Samples/sample.amr");
        TestServices fakes;
        // The sample commands further down find Samples/sample.amr under this folder of the tree.
        fakes.environment.programPath = tree.path("Program");
        Settings settings(fakes.settings);
        ErrorReport report(fakes.messages);
        ShellRoutines shell(fakes.environment, fakes.random, fakes.desktop);
        PointerState pointer;
        FileListModel list;
        FileListView view;
        view.setModel(&list);
        FileListCommands commands(list, view, pointer, fakes.services, settings, shell, report);

        // Each queued answer is taken by the next dialog the command opens, so it must be queued
        // before the call.
        fakes.fileOpen.answers << first;
        commands.addFiles();
        QCOMPARE(list.items(), QStringList{first});

        fakes.input.answers << "amr";
        fakes.folderPicker.answers << tree.path("Voice");
        commands.addFolder();
        // The folder's files come after the entry already there: first again, then second from
        // Sub.
        QCOMPARE(list.items(), QStringList({first, first, second}));

        QMimeData text;
        text.setText(first);
        QVERIFY(!commands.acceptsDrag(&text));
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(tree.path("Voice/Sub"))});
        QVERIFY(commands.acceptsDrag(&files));
        commands.drop(&files);
        QCOMPARE(list.items(), QStringList({first, first, second, second}));

        // Of four entries, the key and the removal together leave only the two of second.
        view.selectRow(0);
        commands.keyDown(Qt::Key_Delete);
        commands.removeSelected();
        QCOMPARE(list.items(), QStringList({second, second}));

        commands.clearList();
        QCOMPARE(list.count(), 0);

        commands.recordSamples();
        commands.loadSamples();
        QCOMPARE(list.items(), QStringList{sample});
        // The two sample commands leave the one sample as the whole list and raise exactly one
        // box, a question.
        QVERIFY(fakes.messages.shown.size() == 1 &&
                fakes.messages.shown.first().kind == FakeMessageBoxes::Kind::Question);
    }
};

QTEST_MAIN(TestFileListCommands)
#include "tst_filelistcommands.moc"
