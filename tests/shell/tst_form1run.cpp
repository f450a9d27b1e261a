// A conversion run through the main window itself: the start button that reads "Stop" while a
// run goes on, Escape, and the box at the end.
#include "ConversionRun.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "StandInRun.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <memory>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestForm1Run : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<StandInStarter> m_converter;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Form1> m_form;

    // In the system's own spelling, as dialogs, drops and the environment give paths.
    QString path(const QString& relative) const
    {
        return RunFixture::native(m_root->filePath(relative));
    }

    // Lists stubs of these names; the stand-in converter makes an MP3 of each, unless its name
    // says "bad".
    void list(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths << path("in/" + name);
            RunFixture::writeFile(paths.last(), name.contains("bad") ? QByteArray("#!AMR\nfail")
                                                                     : StandInRun::stubBytes(name));
        }
        m_form->fileList()->appendMany(paths);
    }

    QStringList outputs() const { return StandInRun::entries(path("out")); }

    // The run goes on from the event loop once the click has returned.
    void waitForTheEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->conversionCommands().converting(), 60000);
    }

    static int doubleClickInterval()
    {
        return QGuiApplication::styleHints()->mouseDoubleClickInterval();
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        for (const char* folder : {"in", "out", "temp", "program/Samples", "Desktop"})
            QDir().mkpath(path(folder));
        m_fakes = std::make_unique<TestServices>();
        m_fakes->environment.programPath = path("program");
        m_fakes->environment.desktopPath = path("Desktop");
        m_fakes->environment.variables.insert("TEMP", path("temp"));
        m_fakes->random.fixed = 0.5; // no home-page visit
        m_fakes->settings.set(ConversionRun::convertersKey, "1");
        m_converter = std::make_unique<StandInStarter>();
        m_converter->convert = &StandInRun::convert;
        TestServices& f = *m_fakes;
        m_services = std::make_unique<Services>(Services{f.messages, f.input, f.fileOpen,
                                                         f.folderPicker, f.settings, f.desktop,
                                                         f.environment, f.random, *m_converter});
        m_form = std::make_unique<Form1>(*m_services);
        m_form->Form_Load();
        m_form->Text1()->setText(path("out"));
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QCOMPARE(m_fakes->messages.texts(), QStringList());
    }

    void cleanup()
    {
        m_form.reset();
        m_services.reset();
        m_converter.reset();
        m_fakes.reset();
        m_root.reset();
    }

    // The button reads "Stop" while the run goes on; a click on it, or Escape wherever the
    // focus is, ends the converter at once and keeps the older MP3.
    void theRunStopsAtTheUsersWord_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on Stop") << "click";
        QTest::newRow("Space on Stop") << "space";
        QTest::newRow("Escape in the list") << "ListView1";
        QTest::newRow("Escape in the folder box") << "Text1";
        QTest::newRow("Escape in the bitrate box") << "Combo1";
    }

    void theRunStopsAtTheUsersWord()
    {
        QFETCH(QString, how);
        list({"a.amr", "b.amr", "c.amr"});
        RunFixture::writeFile(path("out/b.mp3"), "older b");
        m_converter->untilFor = [](int number) { return number < 2; };
        QString caption;
        QString barText;
        m_converter->onLook = [&] {
            if (!caption.isEmpty() || m_converter->commands.size() < 2)
                return;
            caption = m_form->PushButton2()->text();
            barText = m_form->ProgressBar1()->barText();
            // A click on Stop counts once the double-click that started the run is over.
            const bool click = how == "click" || how == "space";
            QTimer::singleShot(click ? doubleClickInterval() + 100 : 0, m_form.get(), [&] {
                QPushButton* button = m_form->PushButton2();
                if (how == "click") {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
                if (how == "space") {
                    button->setFocus();
                    QTest::keyClick(button, Qt::Key_Space);
                    return;
                }
                QWidget* focus = m_form->findChild<QWidget*>(how);
                if (auto* combo = qobject_cast<QComboBox*>(focus))
                    focus = combo->lineEdit();
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_Escape);
            });
        };

        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        waitForTheEnd();

        QCOMPARE(caption, QStringLiteral("Stop"));
        QCOMPARE(barText, QStringLiteral("Processing: b.amr"));
        QCOMPARE(m_converter->kills, 1);
        QCOMPARE(m_converter->commands.size(), 2);
        QCOMPARE(m_fakes->messages.texts(),
                 QStringList{"Stopped. 1 file converted before the stop."});
        QCOMPARE(RunFixture::readFile(path("out/b.mp3")), QByteArray("older b"));
        QCOMPARE(outputs(), (QStringList{"a.mp3", "b.mp3"}));
        QCOMPARE(StandInRun::entries(path("temp")), QStringList());
        QCOMPARE(m_form->PushButton2()->text(), QStringLiteral("Start Converting"));
        QCOMPARE(m_form->ProgressBar1()->barText(), QStringLiteral("Progress Bar"));
        QVERIFY(!m_form->conversionCommands().converting());
    }

    // Escape with no run going on does nothing at all.
    void escapeWithoutARun()
    {
        list({"a.amr"});
        m_form->ListView1()->setFocus();
        QTest::keyClick(m_form->ListView1(), Qt::Key_Escape);
        QCOMPARE(m_fakes->messages.texts(), QStringList());
        QCOMPARE(m_converter->commands.size(), 0);
        QCOMPARE(m_form->fileList()->count(), 1);
    }

    // Clear List during a run ends it as Stop does.
    void clearListEndsTheRun()
    {
        list({"a.amr", "b.amr"});
        m_converter->until = [] { return false; };
        bool cleared = false;
        m_converter->onLook = [&] {
            if (cleared)
                return;
            cleared = true;
            QTimer::singleShot(0, m_form.get(),
                               [&] { QTest::mouseClick(m_form->PushButton4(), Qt::LeftButton); });
        };
        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        waitForTheEnd();
        QCOMPARE(m_converter->kills, 1);
        QCOMPARE(m_fakes->messages.texts(),
                 QStringList{"Stopped. 0 files converted before the stop."});
        QCOMPARE(m_form->fileList()->count(), 0);
        QCOMPARE(outputs(), QStringList());
        QCOMPARE(m_form->PushButton2()->text(), QStringLiteral("Start Converting"));
    }

    // The end box counts, names the first ten failures, and has the whole list in its details.
    void theEndBoxWithManyFailures()
    {
        QStringList names{"good.amr"};
        QStringList lines;
        for (int i = 1; i <= 12; ++i) {
            names << QStringLiteral("bad %1.amr").arg(i, 2, 10, QLatin1Char('0'));
            lines << names.last() + ": it is damaged\r\nin " +
                         RunFixture::native(QFileInfo(path("in/" + names.last())).path());
        }
        list(names);
        m_fakes->settings.set(ConversionRun::convertersKey, "2");

        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        waitForTheEnd();

        QCOMPARE(m_fakes->messages.shown.size(), 1);
        const FakeMessageBoxes::Shown& box = m_fakes->messages.shown[0];
        QCOMPARE(box.kind, FakeMessageBoxes::Kind::Information);
        QCOMPARE(box.text, "12 of 13 files did not convert.\r\n\r\nNot converted (12):\r\n" +
                               lines.mid(0, 10).join("\r\n") +
                               "\r\n... and 2 more (Show Details... lists them all).");
        QCOMPARE(box.report->details.size(), 12);
        QCOMPARE(box.report->details.last().name, names.last());
        QCOMPARE(outputs(), QStringList{"good.mp3"});
    }

    // A double-click on "Start Converting" starts the run and nothing more: its second click
    // stops nothing, and the window takes its events while the run goes on.
    void aDoubleClickStartsTheRunOnly()
    {
        list({"a.amr", "b.amr", "c.amr"});
        QElapsedTimer clock;
        clock.start();
        // The first file outlasts the double-click.
        m_converter->until = [&] { return clock.elapsed() > doubleClickInterval() + 200; };
        bool stillResponding = false;
        m_converter->onLook = [&] {
            stillResponding = stillResponding || m_form->PushButton2()->text() == "Stop";
        };
        // A double-click reaches a push button as two clicks in quick succession.
        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        QVERIFY(m_form->conversionCommands().converting());
        waitForTheEnd();
        QVERIFY(stillResponding);
        QCOMPARE(m_converter->kills, 0);
        QCOMPARE(m_fakes->messages.texts(), QStringList{"Done."});
        QCOMPARE(outputs(), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
    }

    // The button reads "Start Converting" while the run has not begun: through the refusal
    // boxes and the question about a missing folder. It reads "Start Converting" again before
    // the end box shows.
    void theButtonSaysStopOnlyWhileTheRunGoesOn_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no files") << QStringList() << "out" << QList<bool>()
                                  << QStringList{"No files added."};
        QTest::newRow("missing folder, not made")
            << QStringList{"a.amr"} << "missing" << QList<bool>{false}
            << QStringList{"Folder " + RunFixture::native("MISSING") +
                               " does not exist. Create it?",
                           "Folder does not exist. Please select another folder."};
        QTest::newRow("missing folder, made")
            << QStringList{"a.amr"} << "missing" << QList<bool>{true}
            << QStringList{"Folder " + RunFixture::native("MISSING") +
                               " does not exist. Create it?",
                           "Done."};
        QTest::newRow("a run") << QStringList{"a.amr"} << "out" << QList<bool>()
                               << QStringList{"Done."};
    }

    void theButtonSaysStopOnlyWhileTheRunGoesOn()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, folder);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, boxes);
        list(names);
        m_form->Text1()->setText(path(folder));
        m_fakes->messages.answers = answers;
        QStringList captions;
        m_fakes->messages.onShow = [&](const FakeMessageBoxes::Shown&) {
            captions << m_form->PushButton2()->text();
        };
        QString whileConverting;
        m_converter->onLook = [&] { whileConverting = m_form->PushButton2()->text(); };

        QTest::mouseClick(m_form->PushButton2(), Qt::LeftButton);
        waitForTheEnd();

        QStringList expected = boxes;
        for (QString& box : expected)
            box.replace("MISSING", path(folder));
        QCOMPARE(m_fakes->messages.texts(), expected);
        QCOMPARE(captions, QStringList(boxes.size(), "Start Converting"));
        QCOMPARE(whileConverting, boxes.last() == "Done." ? QString("Stop") : QString());
        QCOMPARE(m_form->PushButton2()->text(), QStringLiteral("Start Converting"));
    }
};

QTEST_MAIN(TestForm1Run)
#include "tst_form1run.moc"
