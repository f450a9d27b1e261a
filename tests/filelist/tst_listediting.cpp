/*
 * Tests how ListEditing takes entries out of a FileListModel shown in a FileListView, by the
 * Delete key, a double-click, "Clear List" and "Remove Converted Files". Each test builds a fresh
 * Fixture that connects the view's key and double-click signals to the editing object, so input
 * goes from a view signal to ListEditing and then to the model and the view's selection. The
 * pointer kind and a running AddFolderCommand decide whether a single removal is allowed. Fake
 * services record message boxes and settings writes, so tests can check that nothing was shown or
 * stored. Result marks set through model roles are checked to move and vanish with their entries.
 */
#include "AddFolderCommand.h"
#include "ErrorReport.h"
#include "FakeDisk.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "ListEditing.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "ReportedFailures.h"
#include "Settings.h"
#include "TestServices.h"
#include <QIcon>
#include <QTest>

namespace {

// Members are built in declaration order, so fakes, report, pointer, list and view all exist
// before editing is constructed from them; moving editing above any of them would hand it
// unconstructed objects.
struct Fixture
{
    TestServices fakes;
    ErrorReport report{fakes.messages};
    PointerState pointer;
    FileListModel list;
    FileListView view;
    ListEditing editing{list, view, pointer, report};

    explicit Fixture(const QStringList& items = {"a", "b", "c", "d"})
    {
        // The view gets its model before the rows arrive, so the selectRow calls made by the tests
        // have rows to select.
        view.setModel(&list);
        list.appendMany(items);
        // Wired as the window wires its list.
        QObject::connect(&view, &FileListView::keyDown, &view,
                         [this](int key, Qt::KeyboardModifiers) { editing.keyDown(key); });
        // A double-click anywhere in the view removes the selected entry, not the one under the
        // cursor, which is why the doubleClick test clicks once first.
        QObject::connect(&view, &FileListView::doubleClickedAnywhere, &view,
                         [this] { editing.removeSelected(); });
    }
};

} // namespace

// The Delete key, a double-click and "Clear List".
class TestListEditing : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a pointer kind, a row to select (-1 for none) and the list expected after one
    // removal attempt; the hourglass row and the row with no selection expect all four entries to
    // stay.
    void removalConditions_data()
    {
        QTest::addColumn<int>("pointerKind");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("left");
        const QStringList all{"a", "b", "c", "d"};
        // Selecting row 1 ("b") and removing it leaves a, c, d.
        QTest::newRow("arrow, second selected") << 0 << 1 << QStringList{"a", "c", "d"};
        QTest::newRow("custom pointer, first selected") << 99 << 0 << QStringList{"b", "c", "d"};
        QTest::newRow("hourglass") << 11 << 1 << all;
        QTest::newRow("nothing selected") << 0 << -1 << all;
    }
    void removalConditions()
    {
        QFETCH(int, pointerKind);
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        // Both the Delete key and the double-click handler are tried, each on a new Fixture, so
        // the first removal cannot change what the second one sees.
        for (const bool byKey : {true, false}) {
            Fixture fx;
            fx.pointer.setKind(pointerKind);
            fx.view.selectRow(selected);
            if (byKey)
                fx.editing.keyDown(Qt::Key_Delete);
            else
                fx.editing.removeSelected();
            QCOMPARE(fx.list.items(), left);
        }
    }

    // With no rows, every removal path must do nothing and must show no message box.
    void emptyList()
    {
        Fixture fx(QStringList{});
        fx.editing.keyDown(Qt::Key_Delete);
        fx.editing.removeSelected();
        fx.editing.clearList();
        QCOMPARE(fx.list.count(), 0);
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // Delete with any modifiers goes; other keys leave the list alone.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("removes");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Alt+Delete")
            << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("D") << int(Qt::Key_D) << int(Qt::NoModifier) << false;
    }
    // keyClick goes through the view's own key handling and its keyDown signal, unlike
    // removalConditions, which calls keyDown directly.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, removes);
        Fixture fx;
        // Row 2 is "c", so a removal shows as a, b, d.
        fx.view.selectRow(2);
        QTest::keyClick(&fx.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fx.list.items(),
                 removes ? QStringList({"a", "b", "d"}) : QStringList({"a", "b", "c", "d"}));
    }

    // The entry that moves up is selected next (the last when the last went), so holding the key
    // down takes entry after entry until the list is empty.
    void selectionAfterRemoval()
    {
        // Removing "b" at row 1 leaves a, c, d with row 1 ("c") selected. Removing the last entry
        // "d" from row 2 moves the selection back to row 1, the new last. Five more presses are
        // more than the two entries left, so the extra presses on an empty list must be harmless
        // and leave row -1.
        Fixture fx;
        fx.view.selectRow(1);
        fx.editing.keyDown(Qt::Key_Delete);
        QCOMPARE(fx.view.selectedRow(), 1);
        QCOMPARE(fx.list.text(1), "c");
        fx.view.selectRow(2);
        fx.editing.keyDown(Qt::Key_Delete);
        QCOMPARE(fx.list.items(), QStringList({"a", "c"}));
        QCOMPARE(fx.view.selectedRow(), 1);
        for (int repeat = 0; repeat < 5; ++repeat)
            fx.editing.keyDown(Qt::Key_Delete);
        QCOMPARE(fx.list.count(), 0);
        QCOMPARE(fx.view.selectedRow(), -1);
    }

    // The first click of a double-click selects the entry it takes away.
    void doubleClick()
    {
        Fixture fx;
        // The view must be shown and exposed so that visualRect gives real geometry for the mouse
        // events.
        fx.view.resize(300, 200);
        fx.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fx.view));
        const QRect third = fx.view.visualRect(fx.list.index(2, 0));
        // The single click selects row 2; the double-click then emits doubleClickedAnywhere, which
        // removes that selected row.
        QTest::mouseClick(fx.view.viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseDClick(fx.view.viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(fx.list.items(), QStringList({"a", "b", "d"}));
    }

    // While "Add All" scans, single removals are refused; "Clear List" works, and the command's
    // files arrive in the emptied list.
    void duringFolderScan()
    {
        // onListing runs while the command is still scanning. At that point Delete and
        // removeSelected must leave all four entries, and clearList empties the list, so only the
        // file the scan finds remains at the end.
        Fixture fx;
        fx.view.selectRow(0);
        Settings settings(fx.fakes.settings);
        FakeDisk disk;
        disk.file("C:\\Voice\\x.amr");
        disk.folder("C:\\Voice\\Sub");
        // Answers for the fake input box and folder picker, used in order by PushButton_Click.
        fx.fakes.input.answers << "amr";
        fx.fakes.folderPicker.answers << "C:\\Voice";
        QStringList seenDuringScan;
        disk.onListing = [&](const QString& folder) {
            // The hook fires for every folder listed; only the Sub listing, which arrives with a
            // trailing backslash, triggers the edits.
            if (folder != "C:\\Voice\\Sub\\")
                return;
            fx.editing.keyDown(Qt::Key_Delete);
            fx.editing.removeSelected();
            seenDuringScan = fx.list.items();
            fx.editing.clearList();
        };
        AddFolderCommand(fx.list, fx.pointer, fx.fakes.services, settings, fx.report, disk,
                         PathRoutines(PathStyle::Windows))
            .PushButton_Click();

        QCOMPARE(seenDuringScan, QStringList({"a", "b", "c", "d"}));
        QCOMPARE(fx.list.items(), QStringList{"C:\\Voice\\x.amr"});
    }

    // "Clear List" stores nothing: the recorded samples stay.
    void clearList()
    {
        // A stored value is present before clearing, so the empty writes list shows that clearList
        // leaves settings untouched.
        Fixture fx;
        fx.fakes.settings.set("Snapshot", "recorded");
        fx.editing.clearList();
        QCOMPARE(fx.list.count(), 0);
        QVERIFY(fx.fakes.settings.writes.isEmpty());
        QCOMPARE(fx.fakes.settings.value("Snapshot"), std::optional<QString>("recorded"));
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // A run's marks show beside their entries (the text stays the path), say what became of
    // the file on hover and to a screen reader, and go with their entries: removed with them,
    // none for new ones, all gone with "Clear List". "Remove Converted Files" takes the
    // converted ones off and leaves the rest to try again.
    void marksGoWithTheirEntries()
    {
        Fixture fx;
        const auto setMark = [&fx](int row, ResultMark mark, const QString& note) {
            const QModelIndex index = fx.list.index(row, 0);
            QVERIFY(fx.list.setData(index, note, ResultMarkRoles::noteRole));
            QVERIFY(fx.list.setData(index, int(mark), ResultMarkRoles::markRole));
        };
        setMark(0, ResultMark::Converted, "a.mp3");
        setMark(1, ResultMark::Failed, "it is empty");
        setMark(2, ResultMark::NotReached, {});
        const auto marks = [&fx] {
            QList<ResultMark> all;
            for (int row = 0; row < fx.list.count(); ++row)
                all << fx.list.mark(row);
            return all;
        };
        const auto said = [&fx](int row, int role) {
            return fx.list.index(row, 0).data(role).toString();
        };

        // The display text stays the bare path. The tooltip adds "Converted to" and the note for a
        // converted entry. The accessible description gives "Not converted:" and the note for a
        // failed entry, and a fixed sentence for a not-reached entry with no note.
        QCOMPARE(said(0, Qt::DisplayRole), QStringLiteral("a"));
        QCOMPARE(said(0, Qt::ToolTipRole), QStringLiteral("a\nConverted to a.mp3"));
        QCOMPARE(said(1, Qt::AccessibleDescriptionRole),
                 QStringLiteral("Not converted: it is empty"));
        QCOMPARE(said(2, Qt::AccessibleDescriptionRole),
                 QStringLiteral("Not converted: the run ended before it"));
        QCOMPARE(said(3, Qt::ToolTipRole), QStringLiteral("d"));
        QCOMPARE(said(3, Qt::AccessibleDescriptionRole), QString());
        for (int row = 0; row < 3; ++row)
            QVERIFY(!fx.list.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        // An unmarked entry has no decoration value at all, not a null icon.
        QVERIFY(!fx.list.index(3, 0).data(Qt::DecorationRole).isValid());

        using enum ResultMark;
        // Removing row 1 takes "b" and its Failed mark; the later marks move up with their rows,
        // and the new entry "e" starts unmarked.
        fx.list.removeAt(1);
        fx.list.AddSourceFile("e");
        QCOMPARE(fx.list.items(), (QStringList{"a", "c", "d", "e"}));
        QCOMPARE(marks(), (QList<ResultMark>{Converted, NotReached, None, None}));
        setMark(3, Converted, "e.mp3");

        // a and e are both Converted and go; c keeps NotReached and d keeps None.
        fx.editing.removeConverted();
        QCOMPARE(fx.list.items(), (QStringList{"c", "d"}));
        QCOMPARE(marks(), (QList<ResultMark>{NotReached, None}));
        QVERIFY(!fx.list.hasConverted());

        fx.editing.clearList();
        // The same texts added again after clearList come back with None, so marks are not kept by
        // path.
        fx.list.appendMany({"c", "d"});
        QCOMPARE(marks(), (QList<ResultMark>{None, None}));
    }
};

QTEST_MAIN(TestListEditing)
#include "tst_listediting.moc"
