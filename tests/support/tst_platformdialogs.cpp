#include "QtFileOpenDialog.h"
#include "QtFolderPicker.h"
#include <functional>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real file-open dialog and folder picker, worked as a user works them: the test acts on the
// dialog once it is open and reads what the adapter answers when it closes.
class TestPlatformDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // In the system's own spelling: what the adapters answer, and what a user types.
    QString path(const QString& name) const
    {
        return QDir::toNativeSeparators(m_dir.filePath(name));
    }

    // Runs `user` on the open dialog; a dialog still open after a while is cancelled, so a
    // gesture that fails to close it shows as a wrong answer, not a hang.
    static void whenOpen(const std::function<void(QDialog&)>& user)
    {
        QTimer::singleShot(0, [user] {
            QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QTRY_VERIFY(dialog->isVisible());
            user(*dialog);
            QPointer<QDialog> open(dialog);
            QTimer::singleShot(3000, [open] {
                if (open)
                    open->reject();
            });
        });
    }

    static QLineEdit* nameField(QDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    static QPushButton* acceptButton(QDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    }

    static QString answer(const FileOpenRequest& request)
    {
        QtFileOpenDialog dialog;
        return dialog.open(request);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char* name : {"a.amr", "b.amr"}) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // A typed name is taken as given, whether or not such a file is there, with the button and
    // with Enter alike.
    void typedNameIsTakenAsGiven_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("missing file, Open") << "ghost.amr" << false;
        QTest::newRow("missing file, Enter") << "ghost.amr" << true;
        QTest::newRow("missing file of another kind") << "memo.wav" << false;
        QTest::newRow("file that is there") << "a.amr" << false;
    }
    void typedNameIsTakenAsGiven()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        const FileOpenRequest request{QStringLiteral("Add File(s) - Hold Ctrl to select multiple "
                                                     "files"),
                                      QStringLiteral("AMR Files (*.amr)|*.amr|"), true};
        QString title;
        whenOpen([&](QDialog& dialog) {
            title = dialog.windowTitle();
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            files->setDirectory(m_dir.path());
            QLineEdit* name = nameField(dialog);
            QVERIFY(name);
            name->setFocus();
            QTest::keyClicks(name, typed);
            if (enter) {
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                QPushButton* open = acceptButton(dialog);
                QVERIFY(open);
                QVERIFY(open->isEnabled());
                QTest::mouseClick(open, Qt::LeftButton);
            }
        });
        QCOMPARE(answer(request), path(typed));
        QCOMPARE(title, request.title);
    }

    // Several files chosen at once come back in the classic form: the folder, then the names.
    void severalFiles()
    {
        whenOpen([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            files->setDirectory(m_dir.path());
            // Pasted rather than typed: the name field completes what is typed into it.
            nameField(dialog)->setText(QStringLiteral("\"a.amr\" \"b.amr\""));
            QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
        });
        const QChar nul(0);
        QCOMPARE(answer({QStringLiteral("t"), QStringLiteral("AMR Files (*.amr)|*.amr|"), true}),
                 QDir::toNativeSeparators(m_dir.path()) + nul + "a.amr" + nul + "b.amr");
    }

    // The classic filter's entries, in order, each with the patterns its description names.
    void filterEntriesKeepTheirOrder()
    {
        QStringList shown;
        whenOpen([&](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            shown = files->nameFilters();
            dialog.reject();
        });
        answer({QStringLiteral("t"),
                QStringLiteral("AMR Files (*.amr)|*.amr|Voice recordings (*.amr *.wav)|*.amr;*.wav|"
                               "All files (*)|*|"),
                true});
        QCOMPARE(shown, (QStringList{"AMR Files (*.amr)", "Voice recordings (*.amr *.wav)",
                                     "All files (*)"}));
    }

    void cancelledFileDialogAnswersNothing()
    {
        whenOpen([](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(answer({QStringLiteral("t"), QStringLiteral("AMR Files (*.amr)|*.amr|"), true}),
                 QString());
    }

    // The caller's prompt stands as text above the folders; the picker opens at the start
    // folder and answers the chosen one without a trailing separator.
    void folderPickerShowsThePrompt()
    {
        QVERIFY(QDir().mkpath(path("Voice/Inner")));
        QString shownPrompt;
        bool above = false;
        QString openedAt;
        whenOpen([&](QDialog& dialog) {
            const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
            auto* folders = dialog.findChild<QFileDialog*>();
            QVERIFY(folders);
            for (QLabel* label : labels) {
                if (label->text() != QLatin1String("Please select folder:") || !label->isVisible())
                    continue;
                shownPrompt = label->text();
                const QPoint labelBottom = label->mapTo(&dialog, label->rect().bottomLeft());
                const QPoint foldersTop = folders->mapTo(&dialog, QPoint(0, 0));
                above = labelBottom.y() <= foldersTop.y();
            }
            openedAt = QDir::toNativeSeparators(folders->directory().absolutePath());
            QLineEdit* name = nameField(*folders);
            QVERIFY(name);
            name->setText(path("Voice/Inner"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QtFolderPicker picker;
        QCOMPARE(picker.pick(QStringLiteral("Please select folder:"), path("Voice")),
                 path("Voice/Inner"));
        QCOMPARE(shownPrompt, QStringLiteral("Please select folder:"));
        QVERIFY(above);
        QCOMPARE(openedAt, path("Voice"));
    }

    void cancelledFolderPickerAnswersNothing()
    {
        whenOpen([](QDialog& dialog) {
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        });
        QCOMPARE(QtFolderPicker().pick(QStringLiteral("Please select folder:"), path("Voice")),
                 QString());
    }
};

QTEST_MAIN(TestPlatformDialogs)
#include "tst_platformdialogs.moc"
