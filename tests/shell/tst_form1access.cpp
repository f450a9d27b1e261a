// The main window for the keyboard and for screen readers: Enter presses the focused button,
// the list shows where its focus is, every control that takes the focus says what it is for,
// the folder box names the option it belongs to, and what the bar says reaches assistive
// technologies as the bar's description.
#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestForm1Access : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fakes = std::make_unique<TestServices>();
        m_form = std::make_unique<Form1>(m_fakes->services);
        m_form->Form_Load();
        // Start-up with fakes has no desktop folder to offer; that box is another test's.
        m_fakes->messages.shown.clear();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_fakes.reset();
    }

    void everyFocusedControlSaysWhatItIsFor_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("hidden start-up button")
            << "Command1"
            << "Quillmere: press Tab to reach the list of recordings"
            << "";
        QTest::newRow("list") << "ListView1"
                              << "Recordings to convert"
                              << "";
        QTest::newRow("progress bar") << "ProgressBar1"
                                      << "Progress"
                                      << "Progress Bar";
        QTest::newRow("Add AMR File(s)") << "PushButton1"
                                         << "Add AMR File(s)"
                                         << "";
        QTest::newRow("Start Converting") << "PushButton2"
                                          << "Start Converting"
                                          << "";
        QTest::newRow("folder option") << "Option1"
                                       << "Save results to this folder:"
                                       << "";
        QTest::newRow("folder box") << "Text1"
                                    << "Folder for the MP3s"
                                    << "Used with \"Save results to this folder:\"";
        QTest::newRow("...") << "PushButton7"
                             << "Choose the folder for the MP3s"
                             << "";
    }
    void everyFocusedControlSaysWhatItIsFor()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto* widget = m_form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The bitrate box is named by its frame and valued by the bitrate it shows, on every system;
    // the frame stays its label as well. Another bitrate chosen with the keyboard changes the
    // value, never the name.
    void theBitrateBoxIsNamedByItsFrame()
    {
        QComboBox* combo = m_form->Combo1();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Kilobits Per Second"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("128 kbps"));
        QVERIFY(box->state().editable);
        QStringList labels;
        for (const auto& relation : box->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{"Kilobits Per Second"});

        combo->setFocus();
        QTRY_VERIFY(box->state().focused);
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_COMPARE(box->text(QAccessible::Value), QStringLiteral("112 kbps"));
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Kilobits Per Second"));
    }

    // The folder box belongs to the option "Save results to this folder:", which stands before
    // it as its label and enables it.
    void theFolderBoxIsRelatedToItsOption_data()
    {
        QTest::addColumn<int>("relation");
        QTest::newRow("labelled by") << int(QAccessible::Label);
        QTest::newRow("controlled by") << int(QAccessible::Controller);
    }
    void theFolderBoxIsRelatedToItsOption()
    {
        QFETCH(int, relation);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(m_form->Text1());
        QList<QAccessibleInterface*> related;
        for (const auto& pair : box->relations(QAccessible::Relation(relation)))
            related << pair.first;
        QCOMPARE(related, {QAccessible::queryAccessibleInterface(m_form->Option1())});
        QCOMPARE(related.first()->role(), QAccessible::RadioButton);
    }

    // The window opens with the focus on the hidden button, which a screen reader names as the
    // window; one Tab reaches the list.
    void theFirstFocusIsAnnouncedAsTheWindow()
    {
        QCOMPARE(QApplication::focusWidget(), m_form->Command1());
        QCOMPARE(QAccessible::queryAccessibleInterface(m_form->Command1())->role(),
                 QAccessible::Button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_form->ListView1()));
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        m_form->fileList()->AddSourceFile(QStringLiteral("/in/a.amr"));
        // "Clear List" empties the list, "Start Converting" with an empty list says so.
        m_form->PushButton4()->setFocus();
        QTest::keyClick(m_form->PushButton4(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_COMPARE(m_form->fileList()->rowCount(), 0);
        m_form->PushButton2()->setFocus();
        QTest::keyClick(m_form->PushButton2(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_COMPARE(m_fakes->messages.texts(), QStringList{"No files added."});
    }

    // Reached from the keyboard, the list marks its first entry as the current one, selects
    // nothing, and looks different from the list without the focus.
    void theListShowsWhereItsFocusIs()
    {
        m_form->fileList()->AddSourceFile(QStringLiteral("/in/a.amr"));
        m_form->fileList()->AddSourceFile(QStringLiteral("/in/b.amr"));
        FileListView* list = m_form->ListView1();
        const QImage without = list->grab().toImage();
        QTest::keyClick(m_form->Command1(), Qt::Key_Tab);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(list->selectedRow(), -1);
        QTRY_VERIFY(list->grab().toImage() != without);
    }

    // What the bar says is its description, for a screen reader to read: a new file's as soon
    // as the pace of announcements allows.
    void theBarsTextIsItsDescription()
    {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_form->ProgressBar1());
        TextProgressBar* progress = m_form->ProgressBar1();
        QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("Progress Bar"));
        progress->setSubject(QStringLiteral("memo 3.amr"));
        progress->setBarText(QStringLiteral("Processing: memo 3.amr"));
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Progress"));
        QTRY_COMPARE(bar->text(QAccessible::Description), QStringLiteral("Processing: memo 3.amr"));
        progress->setSubject(QString());
        progress->setBarText(QStringLiteral("Progress Bar"));
        QTRY_COMPARE(bar->text(QAccessible::Description), QStringLiteral("Progress Bar"));
    }

    // The two save options are one stop of Tab, at the checked one, as classic option groups
    // are; the arrow keys move to the other and check it, as a click would.
    void tabReachesTheCheckedOption()
    {
        QRadioButton* folder = m_form->Option1();
        QRadioButton* beside = m_form->Option2();
        for (QRadioButton* checked : {folder, beside}) {
            checked->click();
            m_form->Check1()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(checked));
            // On past the other one (to the folder box, or round to the start when the results
            // go beside the originals and the box is off).
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* const next = checked == folder ? static_cast<QWidget*>(m_form->Text1())
                                                    : static_cast<QWidget*>(m_form->Command1());
            QCOMPARE(QApplication::focusWidget(), next);
        }
        beside->setFocus();
        QTest::keyClick(beside, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(folder));
        QVERIFY(folder->isChecked());
        QCOMPARE(m_fakes->settings.value("Option1"), std::optional<QString>("True"));
    }

private:
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Form1> m_form;
};

QTEST_MAIN(TestForm1Access)
#include "tst_form1access.moc"
