// The program's own accessible interfaces, read through Qt's accessibility API as the AT-SPI
// bridge reads them: a combo box is named by its name and valued by the text it shows, with its
// list, line edit, actions and state as a screen reader needs them; an option's line edit is
// labelled and controlled by its option and still reads and edits as a line edit.
#include "AccessibleFactory.h"
#include "OptionLineEdit.h"
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QRadioButton>
#include <QTest>
#include <utility>

namespace {

// Collects the accessible name of each related interface whose relation equals `kind` exactly
// (compared with ==, not as a bit test), in the order `relations` gives them; an empty list means
// no such relation.
QStringList namesOf(const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations,
                    QAccessible::Relation kind)
{
    QStringList names;
    for (const auto& [related, relation] : relations) {
        if (relation == kind)
            names << related->text(QAccessible::Name);
    }
    return names;
}

} // namespace

class TestAccessibleInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // Installed once before any test slot runs, so every queryAccessibleInterface call below goes
    // through the program's factory.
    void initTestCase() { AccessibleFactory::install(); }

    // The unnamed rows expect the name to be "48 kbps", the item at index 1, which the test makes
    // current before reading.
    void aComboBoxIsNamedByItsNameAndValuedByItsText_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("name");
        QTest::newRow("editable, named") << true << "Kilobits Per Second"
                                         << "Kilobits Per Second";
        QTest::newRow("editable, unnamed: read by what it shows") << true << ""
                                                                  << "48 kbps";
        QTest::newRow("fixed, named") << false << "Quality"
                                      << "Quality";
        QTest::newRow("fixed, unnamed: read by what it shows") << false << ""
                                                               << "48 kbps";
    }
    void aComboBoxIsNamedByItsNameAndValuedByItsText()
    {
        QFETCH(bool, editable);
        QFETCH(QString, accessibleName);
        QFETCH(QString, name);
        // The box is a local widget that is never shown; name, value and state are read without a
        // window on screen.
        QComboBox box;
        box.setEditable(editable);
        box.addItems({"64 kbps", "48 kbps", "32 kbps"});
        box.setCurrentIndex(1);
        box.setAccessibleName(accessibleName);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("48 kbps"));
        // The state flags are bitfields, so the flag is turned into a bool before it is compared
        // with the fetched column.
        QCOMPARE(bool(accessible->state().editable), editable);
        // Both editable and fixed boxes must report expandable, since either one drops down its
        // list.
        QVERIFY(accessible->state().expandable);

        // Index 2 is "32 kbps"; for an editable box, typing "40" then changes the value without
        // choosing any item.
        box.setCurrentIndex(2);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("32 kbps"));
        if (editable) {
            box.lineEdit()->setText(QStringLiteral("40"));
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("40"));
        }
        // The name stays; a box without one follows what it shows.
        const QString shown = accessible->text(QAccessible::Value);
        // At this point `shown` is "40" for the editable box and "32 kbps" for the fixed one, so
        // an unnamed box's name has followed both changes.
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName.isEmpty() ? shown : name);
    }

    // The list of entries and, when it has one, the line edit are its children, so a screen
    // reader reads the entries and the text being typed.
    void aComboBoxHasItsListAndLineEditAsChildren_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("editable") << true;
        QTest::newRow("fixed") << false;
    }
    void aComboBoxHasItsListAndLineEditAsChildren()
    {
        QFETCH(bool, editable);
        QComboBox box;
        box.setEditable(editable);
        box.addItems({"64 kbps", "48 kbps"});
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);

        // Child 0 is the drop-down view in both modes; its own children are the entries, read here
        // by name.
        QAccessibleInterface* list = accessible->child(0);
        QVERIFY(list);
        QCOMPARE(list->object(), box.view());
        QCOMPARE(list->role(), QAccessible::List);
        QStringList entries;
        for (int i = 0; i < list->childCount(); ++i)
            entries << list->child(i)->text(QAccessible::Name);
        QCOMPARE(entries, QStringList({"64 kbps", "48 kbps"}));
        QCOMPARE(accessible->indexOfChild(list), 0);

        // Child 1 is asked for before the count is checked: for a fixed box it must be null, and
        // then focusChild must be null as well.
        QAccessibleInterface* edit = accessible->child(1);
        QCOMPARE(accessible->childCount(), editable ? 2 : 1);
        QCOMPARE(accessible->focusChild(), edit);
        if (!editable) {
            QCOMPARE(edit, nullptr);
            return;
        }
        QCOMPARE(edit->object(), box.lineEdit());
        QCOMPARE(accessible->indexOfChild(edit), 1);
        QVERIFY(edit->textInterface());
        // addItems makes index 0 current, so the line edit holds "64 kbps" when it is read.
        QCOMPARE(edit->textInterface()->text(0, edit->textInterface()->characterCount()),
                 QStringLiteral("64 kbps"));
    }

    // Pressing it, or asking for its menu, opens the list and closes it again, as a click does.
    void aComboBoxsActionsOpenAndCloseItsList()
    {
        QComboBox box;
        box.setEditable(true);
        box.addItems({"64 kbps", "48 kbps"});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions);
        // The action names come in this order: show-menu first, then press.
        QCOMPARE(actions->actionNames(), QStringList({QAccessibleActionInterface::showMenuAction(),
                                                      QAccessibleActionInterface::pressAction()}));
        // Each action is done twice, once to open and once to close. QTRY waits because the popup
        // appears and hides asynchronously.
        for (const QString& action : actions->actionNames()) {
            actions->doAction(action);
            QTRY_VERIFY(box.view()->isVisible());
            QVERIFY(accessible->state().expanded);
            actions->doAction(action);
            QTRY_VERIFY(!box.view()->isVisible());
            QVERIFY(!accessible->state().expanded);
        }
    }

    // A point on the screen finds the line edit; one beside the box finds nothing.
    void aComboBoxFindsItsLineEditByAPointOnTheScreen()
    {
        QComboBox box;
        box.setEditable(true);
        box.addItem(QStringLiteral("64 kbps"));
        // Moving the window makes screen coordinates differ from the box's own, so childAt must
        // work in screen coordinates to pass.
        box.move(200, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        const QPoint onEdit = box.lineEdit()->mapToGlobal(box.lineEdit()->rect().center());
        QCOMPARE(accessible->childAt(onEdit.x(), onEdit.y()), accessible->child(1));
        // This point is 20 pixels right of the box's right edge, on its top row.
        const QPoint beside = box.mapToGlobal(QPoint(box.width() + 20, 0));
        QCOMPARE(accessible->childAt(beside.x(), beside.y()), nullptr);
    }

    void anOptionsLineEditIsLabelledAndControlledByIt()
    {
        QWidget window;
        // The '&' marks a mnemonic; the expected label name is the caption without it.
        auto* option = new QRadioButton(QStringLiteral("Save results to this &folder:"), &window);
        auto* box = new OptionLineEdit(&window);
        auto* alone = new OptionLineEdit(&window);
        box->setOption(option);
        box->setAccessibleName(QStringLiteral("Folder for the MP3s"));
        box->setAccessibleDescription(QStringLiteral("Used with the option"));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Folder for the MP3s"));
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("Used with the option"));
        const QStringList option1 = {"Save results to this folder:"};
        QCOMPARE(namesOf(accessible->relations(), QAccessible::Label), option1);
        QCOMPARE(namesOf(accessible->relations(), QAccessible::Controller), option1);
        // Filtering by one relation must not return pairs of the other kind, even though the same
        // option is both label and controller.
        QCOMPARE(namesOf(accessible->relations(QAccessible::Label), QAccessible::Controller),
                 QStringList());
        QCOMPARE(namesOf(accessible->relations(QAccessible::Controller), QAccessible::Label),
                 QStringList());

        // `alone` was never given an option, so it has neither a label nor a controller.
        const auto unrelated = QAccessible::queryAccessibleInterface(alone)->relations();
        QCOMPARE(namesOf(unrelated, QAccessible::Label), QStringList());
        QCOMPARE(namesOf(unrelated, QAccessible::Controller), QStringList());

        // An option that goes leaves no relation behind.
        delete option;
        // The interface fetched before the deletion is reused; it must drop the relation and not
        // keep pointing at a deleted option.
        QCOMPARE(namesOf(accessible->relations(), QAccessible::Label), QStringList());
    }

    // It reads and edits as any line edit does: its text, the caret, the selection.
    void anOptionsLineEditReadsAndEditsItsText()
    {
        OptionLineEdit box;
        box.setText(QStringLiteral("/home/ann/Voice memos"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QAccessibleTextInterface* text = accessible->textInterface();
        QAccessibleEditableTextInterface* editing = accessible->editableTextInterface();
        QVERIFY(text);
        QVERIFY(editing);
        QVERIFY(accessible->state().editable);
        QCOMPARE(accessible->text(QAccessible::Value), box.text());
        QCOMPARE(text->characterCount(), box.text().size());
        // In "/home/ann/Voice memos", offsets 6 to 8 are "ann"; the end offset 9 is excluded.
        QCOMPARE(text->text(6, 9), QStringLiteral("ann"));

        int start = -1, end = -1;
        // Offset 12 is the 'i' of "Voice", which spans offsets 10 to 15 (end excluded).
        QCOMPARE(text->textAtOffset(12, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("Voice"));
        QCOMPARE(std::pair(start, end), std::pair(10, 15));

        text->setCursorPosition(3);
        QCOMPARE(box.cursorPosition(), 3);
        QCOMPARE(text->cursorPosition(), 3);
        // Selection 0 is set to offsets 1 to 5, which is "home" without the leading slash.
        text->setSelection(0, 1, 5);
        QCOMPARE(box.selectedText(), QStringLiteral("home"));
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 5));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        // Each character lies in the box on the screen, the later one further right.
        const QRect onScreen(box.mapToGlobal(QPoint(0, 0)), box.size());
        const QRect first = text->characterRect(0);
        const QRect later = text->characterRect(6);
        QVERIFY2(onScreen.contains(first.center()), qPrintable(QString::number(first.x())));
        QVERIFY(onScreen.contains(later.center()));
        // QRect::right() is the last pixel inside the rectangle, so the later character may start
        // on that same column and still pass.
        QVERIFY(later.x() > first.right() - 1);
        QCOMPARE(text->offsetAtPoint(later.center()), 6);

        // After the replace, deleting offsets 0 to 10 removes "/home/bob/" (10 characters) and
        // leaves "Voice memos", which then gets "~/" in front of it.
        editing->replaceText(6, 9, QStringLiteral("bob"));
        QCOMPARE(box.text(), QStringLiteral("/home/bob/Voice memos"));
        editing->deleteText(0, 10);
        editing->insertText(0, QStringLiteral("~/"));
        QCOMPARE(box.text(), QStringLiteral("~/Voice memos"));
    }

    // A value set from outside passes the box's validator as typing does; a hidden text is
    // never read out.
    void anOptionsLineEditKeepsItsRules()
    {
        OptionLineEdit box;
        // The validator accepts 0 to 999. "loud" fails it, so the value set from outside is
        // refused and "128" stays.
        box.setValidator(new QIntValidator(0, 999, &box));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        accessible->setText(QAccessible::Value, QStringLiteral("128"));
        QCOMPARE(box.text(), QStringLiteral("128"));
        accessible->setText(QAccessible::Value, QStringLiteral("loud"));
        QCOMPARE(box.text(), QStringLiteral("128"));

        box.setEchoMode(QLineEdit::Password);
        // In password mode, the value shows one asterisk per character ("128" becomes "***"), and
        // the text interface gives out nothing.
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("***"));
        QCOMPARE(accessible->textInterface()->text(0, 3), QString());
        QVERIFY(accessible->state().passwordEdit);
    }
};

// Creates the QApplication the widgets need and runs each private slot as a test, with the data
// slots feeding their rows.
QTEST_MAIN(TestAccessibleInterfaces)
#include "tst_accessibleinterfaces.moc"
