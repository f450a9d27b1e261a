#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "PathItemDelegate.h"
#include "RealTree.h"
#include "TestServices.h"
#include <memory>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QUrl>

namespace {

// The main window over the fakes, started as the program starts it, with a program folder of
// its own.
struct Window
{
    RealTree program;
    TestServices fakes;
    std::unique_ptr<Form1> form;

    Window()
    {
        fakes.environment.programPath = program.root();
        fakes.environment.desktopPath = program.folder("Desktop");
        form = std::make_unique<Form1>(fakes.services);
        form->Form_Load();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    FileListView& list() const { return *form->ListView1(); }
    QStringList items() const { return form->fileList()->items(); }
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
}

// A path as the list holds it: in the system's own spelling.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString longPath()
{
    QString path = QStringLiteral("/home/ann/Recordings");
    for (int i = 0; i < 12; ++i)
        path += QStringLiteral("/meetings of the year %1").arg(2000 + i);
    return native(path + QStringLiteral("/memo of the board 07.amr"));
}

} // namespace

// The file list as the window shows it: drops that only ever copy, long paths, and the sample
// folder when nothing can open it.
class TestFileListWindow : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the drag source proposes, the list answers "copy" at every step, so the source
    // never deletes what was dragged; a source that can only move is refused.
    void dropOnlyCopies_data()
    {
        QTest::addColumn<bool>("files"); // false: plain text
        QTest::addColumn<Qt::DropActions>("possible");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<Qt::DropAction>("proposed");
        QTest::addColumn<Qt::DropAction>("answer");
        const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
        QTest::newRow("copy or move, Shift proposes the move")
            << true << copyOrMove << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::MoveAction
            << Qt::CopyAction;
        QTest::newRow("copy, move or link, Shift proposes the move")
            << true << (copyOrMove | Qt::LinkAction) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << Qt::MoveAction << Qt::CopyAction;
        QTest::newRow("copy or move, the copy proposed")
            << true << copyOrMove << Qt::KeyboardModifiers() << Qt::CopyAction << Qt::CopyAction;
        QTest::newRow("move only: refused")
            << true << Qt::DropActions(Qt::MoveAction) << Qt::KeyboardModifiers() << Qt::MoveAction
            << Qt::IgnoreAction;
        QTest::newRow("text: refused")
            << false << copyOrMove << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::MoveAction
            << Qt::IgnoreAction;
    }
    void dropOnlyCopies()
    {
        QFETCH(bool, files);
        QFETCH(Qt::DropActions, possible);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(Qt::DropAction, proposed);
        QFETCH(Qt::DropAction, answer);
        RealTree dragged;
        const QString single = dragged.file("memo.amr", "single recording");
        const QString folder = dragged.folder("Voice");
        const QString inside = dragged.file("Voice/inside.amr", "recording in a folder");
        QMimeData data;
        if (files)
            data.setUrls({QUrl::fromLocalFile(single), QUrl::fromLocalFile(folder)});
        else
            data.setText(single);
        Window window;
        QWidget* target = window.list().viewport();
        const QPoint at = target->rect().center();
        const bool accepted = answer != Qt::IgnoreAction;

        QDragEnterEvent enter(at, possible, &data, Qt::LeftButton, modifiers);
        QCOMPARE(enter.proposedAction(), proposed);
        QApplication::sendEvent(target, &enter);
        QCOMPARE(enter.dropAction(), answer);
        QCOMPARE(enter.isAccepted(), accepted);

        // After a refused entry the moves and the drop never reach the list, as with a real
        // drag: they stay unaccepted, and the source is told that nothing was done.
        QDragMoveEvent move(at, possible, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &move);
        QCOMPARE(move.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(move.dropAction(), answer);

        QDropEvent drop(QPointF(at), possible, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), answer);

        QCOMPARE(window.items(), accepted ? QStringList({single, inside}) : QStringList());
        QCOMPARE(contentOf(single), QByteArray("single recording"));
        QCOMPARE(contentOf(inside), QByteArray("recording in a folder"));
    }

    // A long path gives way in its middle; the file name stays whole while it fits at all.
    void elidedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("widthInNames"); // the width, in widths of the path's file name
        QTest::addColumn<QString>("kept");     // what the elided text must end with
        QTest::newRow("fits") << native("/home/ann/memo.amr") << 20 << native("/home/ann/memo.amr");
        QTest::newRow("deep folders") << longPath() << 3 << native("/memo of the board 07.amr");
        QTest::newRow("folders barely fit")
            << native("/home/ann/long folder name/memo.amr") << 2 << native("/memo.amr");
        QTest::newRow("name alone too long")
            << native("/home/ann/" + QString(60, QLatin1Char('n')) + "x.amr") << 0 << ".amr";
        QTest::newRow("a name and no folder")
            << QString(90, QLatin1Char('z')) + ".amr" << 0 << ".amr";
    }
    void elidedPath()
    {
        QFETCH(QString, path);
        QFETCH(int, widthInNames);
        QFETCH(QString, kept);
        const QFontMetrics metrics(QApplication::font());
        const QString name = path.mid(path.lastIndexOf(QDir::separator()) + 1);
        // Zero stands for half the name: too narrow for the name itself.
        const int width = widthInNames > 0 ? widthInNames * metrics.horizontalAdvance(name)
                                           : metrics.horizontalAdvance(name) / 2;

        const QString shown = PathItemDelegate::elidedPath(path, metrics, width);
        QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
        QVERIFY2(shown.endsWith(kept), qPrintable(shown));
        if (shown == path)
            return;
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        // Whatever the width leaves, the start is shown too: of the path, or of a name that
        // is too long on its own.
        QVERIFY2(shown.startsWith(path.left(3)) || shown.startsWith(name.left(3)),
                 qPrintable(shown));
    }

    // The one column fills the list however many entries it holds; long paths are drawn by the
    // eliding delegate, and the whole path shows as the entry's tooltip.
    void columnAndTooltip()
    {
        Window window;
        FileListView& list = window.list();
        QVERIFY(qobject_cast<PathItemDelegate*>(list.itemDelegate()));
        QCOMPARE(list.textElideMode(), Qt::ElideMiddle);
        QTRY_COMPARE(list.header()->sectionSize(0), list.viewport()->width());

        const QString path = longPath();
        window.form->fileList()->AddSourceFile(path);
        for (int i = 0; i < 40; ++i)
            window.form->fileList()->AddSourceFile(
                native(QStringLiteral("/home/ann/memo %1.amr").arg(i)));
        QTRY_VERIFY(list.verticalScrollBar()->isVisible());
        QTRY_COMPARE(list.header()->sectionSize(0), list.viewport()->width());
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        QVERIFY(list.fontMetrics().horizontalAdvance(path) > list.viewport()->width());

        const QRect first = list.visualRect(window.form->fileList()->index(0, 0));
        QHelpEvent help(QEvent::ToolTip, first.center(),
                        list.viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(list.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), path);
        QToolTip::hideText();
    }

    // "Yes" to opening the sample folder: where nothing can open a folder, the user is told so
    // and where the folder is.
    void sampleFolderCannotOpen_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("nothing to open it with") << false;
    }
    void sampleFolderCannotOpen()
    {
        QFETCH(bool, opens);
        Window window;
        window.fakes.desktop.succeed = opens;
        window.fakes.messages.shown.clear();
        window.fakes.messages.answers = {true};
        window.form->PushButton5()->click();

        const QString folder = window.program.path("Samples");
        QCOMPARE(window.fakes.desktop.opened,
                 QList<QUrl>{QUrl::fromLocalFile(folder + QDir::separator())});
        QCOMPARE(window.fakes.messages.shown.size(), opens ? 1 : 2);
        if (opens)
            return;
        const FakeMessageBoxes::Shown& box = window.fakes.messages.shown.at(1);
        QCOMPARE(box.kind, FakeMessageBoxes::Kind::Information);
        QCOMPARE(box.title, QStringLiteral("Quillmere"));
        QCOMPARE(box.text, "The folder \"" + folder + "\" could not be opened.");
    }
};

QTEST_MAIN(TestFileListWindow)
#include "tst_filelistwindow.moc"
