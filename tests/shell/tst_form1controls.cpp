#include "AddFilesCommand.h"
#include "AddFolderCommand.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "Samples.h"
#include "TestServices.h"
#include <functional>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A converter that runs until it is killed, and counts the children started and killed.
class EndlessChild : public ChildProcess
{
public:
    explicit EndlessChild(int& kills) : m_kills(kills) {}
    bool isRunning() const override { return m_running; }
    int exitCode() const override { return m_running ? 259 : 1; }
    void kill() override
    {
        if (m_running)
            ++m_kills;
        end();
    }
    // Ends it without counting a kill: for a test that must not wait for ever when the program
    // forgot to.
    void end()
    {
        if (!m_running)
            return;
        m_running = false;
        QMetaObject::invokeMethod(this, &ChildProcess::ended, Qt::QueuedConnection);
    }

private:
    int& m_kills;
    bool m_running = true;
};

class EndlessStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString&, const QStringList&, const QString& = {},
                                        int = -1) override
    {
        ++started;
        if (onStart)
            onStart();
        auto child = std::make_unique<EndlessChild>(killed);
        children << child.get();
        return child;
    }
    void endAll()
    {
        for (const QPointer<EndlessChild>& child : std::as_const(children)) {
            if (child)
                child->end();
        }
    }

    QList<QPointer<EndlessChild>> children;
    int started = 0;
    int killed = 0;
    std::function<void()> onStart;
};

// What a user can do to the window, one control and one gesture at a time.
enum class Gesture {
    Click,
    SpaceKey,
    DeleteKey,
    DoubleClick,
    DragFiles,
    DragText,
    Drop,
    TypeIntoBitrate,
    KeyDownInBitrate,
    ChooseShownBitrate,
    TypeIntoFolderBox,
};

} // namespace

// Every control of the main window worked the way a user works it, through the real window and
// its wiring, over the fake services: each gesture must run its own command, and only that, so
// a connection that is missing or goes to the wrong handler shows as a different outcome.
class TestForm1Controls : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Form1> m_form;

    // Where the journal starts: only what happens after the gesture counts.
    struct Mark
    {
        qsizetype fileDialogs, inputs, folderPicks, boxes, writes, opened, converters;
        QStringList list;
        bool frame1Enabled;
    };

    // In the system's own spelling, as dialogs and drops hand paths to the window.
    QString path(const QString& relative) const
    {
        return QDir::toNativeSeparators(m_root->filePath(relative));
    }
    QString in(const QString& name) const { return path("in/" + name); }

    static void writeFile(const QString& file, const QByteArray& bytes = "#!AMR\n")
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // "{in}/sub/c.amr" and its like become the path itself, in the system's own spelling.
    QString expand(const QString& text) const
    {
        static const QRegularExpression placeholder(
            QStringLiteral("\\{(in|out|samples|desktop)\\}([^ |]*)"));
        QString expanded;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
            expanded += text.mid(done, match.capturedStart() - done);
            const QString folder = match.captured(1) == "samples"
                                       ? QStringLiteral("program/Samples")
                                   : match.captured(1) == "desktop" ? QStringLiteral("Desktop")
                                                                    : match.captured(1);
            expanded += path(folder + match.captured(2));
            done = match.capturedEnd();
        }
        return expanded + text.mid(done);
    }

    Mark mark() const
    {
        const TestServices& f = *m_fakes;
        return {f.fileOpen.requests.size(),    f.input.asked.size(),
                f.folderPicker.prompts.size(), f.messages.shown.size(),
                f.settings.writes.size(),      f.desktop.opened.size(),
                f.processes.commands.size(),   m_form->fileList()->items(),
                m_form->Frame1()->isEnabled()};
    }

    // Everything the fakes and the window saw since the mark, in a fixed order of kinds.
    QStringList happenedSince(const Mark& from) const
    {
        const TestServices& f = *m_fakes;
        QStringList seen;
        for (qsizetype i = from.fileDialogs; i < f.fileOpen.requests.size(); ++i)
            seen << "file dialog: " + f.fileOpen.requests[i].title;
        for (qsizetype i = from.inputs; i < f.input.asked.size(); ++i)
            seen << "input box: " + f.input.asked[i].prompt.section('\r', 0, 0);
        for (qsizetype i = from.folderPicks; i < f.folderPicker.prompts.size(); ++i)
            seen << "folder picker: " + f.folderPicker.prompts[i];
        for (qsizetype i = from.boxes; i < f.messages.shown.size(); ++i) {
            const auto& box = f.messages.shown[i];
            seen << (box.kind == FakeMessageBoxes::Kind::Question ? "question: " : "message: ") +
                        box.text;
        }
        for (qsizetype i = from.writes; i < f.settings.writes.size(); ++i)
            seen << "setting " + f.settings.writes[i].first + "=" + f.settings.writes[i].second;
        for (qsizetype i = from.opened; i < f.desktop.opened.size(); ++i)
            seen << "opened: " + f.desktop.opened[i].toString();
        for (qsizetype i = from.converters; i < f.processes.commands.size(); ++i)
            seen << "converter started";
        const QStringList& items = m_form->fileList()->items();
        if (items != from.list)
            seen << "list: " + (items.isEmpty() ? QStringLiteral("(empty)") : items.join(" | "));
        if (m_form->Frame1()->isEnabled() != from.frame1Enabled)
            seen << QStringLiteral("folder frame: ") +
                        (m_form->Frame1()->isEnabled() ? "enabled" : "disabled");
        return seen;
    }

    QWidget* control(const QString& name) const { return m_form->findChild<QWidget*>(name); }

    std::unique_ptr<QMimeData> filesData(const QStringList& paths) const
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data->setUrls(urls);
        return data;
    }

    // A drag as the window system delivers it to the list: entering, moving, then dropping or
    // leaving. The application sends moves and the drop to whatever took the drag when it came
    // in, so a drag always ends, or the next one would go to a window that has gone.
    QStringList drag(const QMimeData& data, bool drop)
    {
        QWidget* target = m_form->ListView1()->viewport();
        const QPoint at = target->rect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        const bool accepted = enter.isAccepted() && move.isAccepted();
        const QStringList seen{QStringLiteral("drag ") + (accepted ? "accepted" : "refused")};
        if (drop && accepted) {
            QDropEvent dropEvent(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &dropEvent);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(target, &leave);
        }
        return seen;
    }

    // Sets the window up for a gesture: what the list holds and what the fakes will answer.
    void prepare(const QString& name, Gesture gesture)
    {
        TestServices& f = *m_fakes;
        FileListModel& list = *m_form->fileList();
        if (name == "PushButton1") {
            f.fileOpen.answers << in("a.amr");
        } else if (name == "PushButton") {
            f.input.answers << "amr";
            f.folderPicker.answers << path("in");
        } else if (name == "PushButton7") {
            f.folderPicker.answers << path("out");
        } else if (name == "PushButton5") {
            f.messages.answers << false;
        } else if (name == "PushButton4" || gesture == Gesture::DeleteKey ||
                   gesture == Gesture::DoubleClick) {
            list.appendMany({in("a.amr"), in("b.amr"), in("notes.txt")});
        } else if (name == "Option1") {
            QTest::mouseClick(m_form->Option2(), Qt::LeftButton);
        }
    }

    QStringList perform(const QString& name, Gesture gesture)
    {
        QWidget* target = control(name);
        FileListView* view = m_form->ListView1();
        QComboBox* combo = m_form->Combo1();
        switch (gesture) {
        case Gesture::Click: {
            // An option button takes clicks on its round mark and its caption only.
            const QPoint at = qobject_cast<QRadioButton*>(target) ? QPoint(6, target->height() / 2)
                                                                  : target->rect().center();
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            break;
        }
        case Gesture::SpaceKey:
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case Gesture::DeleteKey:
            view->setFocus();
            view->selectRow(1);
            QTest::keyClick(view, Qt::Key_Delete);
            break;
        case Gesture::DoubleClick:
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(0, 0)).center());
            break;
        case Gesture::DragFiles:
            return drag(*filesData({in("a.amr")}), false);
        case Gesture::DragText: {
            QMimeData text;
            text.setText(in("a.amr"));
            return drag(text, true);
        }
        case Gesture::Drop:
            return drag(*filesData({in("notes.txt"), path("in/sub")}), true);
        case Gesture::TypeIntoBitrate:
            combo->lineEdit()->setFocus();
            combo->lineEdit()->end(false);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
            break;
        case Gesture::KeyDownInBitrate:
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            break;
        case Gesture::ChooseShownBitrate:
            combo->showPopup();
            if (!QTest::qWaitFor([combo] { return combo->view()->isVisible(); }))
                return {"the list of bitrates did not open"};
            QTest::keyClick(combo->view(), Qt::Key_Return);
            break;
        case Gesture::TypeIntoFolderBox:
            m_form->Text1()->setFocus();
            m_form->Text1()->end(false);
            QTest::keyClicks(m_form->Text1(), "x");
            break;
        }
        return {};
    }

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        for (const char* name : {"in/a.amr", "in/b.amr", "in/notes.txt", "in/sub/c.amr",
                                 "program/Samples/one.amr", "program/Samples/two.amr"})
            writeFile(path(name));
        for (const char* folder : {"Desktop", "out", "temp"})
            QDir().mkpath(path(folder));
        m_fakes = std::make_unique<TestServices>();
        m_fakes->environment.programPath = path("program");
        m_fakes->environment.desktopPath = path("Desktop");
        m_fakes->environment.variables.insert("TEMP", path("temp"));
        m_fakes->random.fixed = 0.5; // no home-page visit
        m_form = std::make_unique<Form1>(m_fakes->services);
        m_form->Form_Load();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }

    void cleanup()
    {
        m_form.reset();
        m_fakes.reset();
        m_root.reset();
    }

    void gestures_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QStringList>("expected");
        using G = Gesture;
        const auto row = [](const char* name, const char* control, Gesture gesture,
                            const QStringList& expected) {
            QTest::newRow(name) << QString(control) << gesture << expected;
        };
        row("Add AMR File(s)", "PushButton1", G::Click,
            {"file dialog: " + AddFilesCommand::DialogTitle(), "list: {in}/a.amr"});
        row("Add All AMR File(s) In Folder", "PushButton", G::Click,
            {"input box: Enter file extension to load:",
             "folder picker: " + AddFolderCommand::FolderPrompt(), "setting LastFolder={in}",
             "list: {in}/a.amr | {in}/b.amr | {in}/sub/c.amr"});
        row("Clear List", "PushButton4", G::Click, {"list: (empty)"});
        row("Load Sample/Example Files", "PushButton5", G::Click,
            {"question: " + Samples::OpenFolderQuestion(),
             "list: {samples}/one.amr | {samples}/two.amr"});
        row("Start Converting", "PushButton2", G::Click, {"message: No files added."});
        row("output folder \"...\"", "PushButton7", G::Click,
            {"folder picker: Please select folder:", "setting LastFolderDot={out}",
             "setting Text1={out}/"});
        // It lies outside the window, out of the mouse's reach, and holds the focus at the start.
        row("hidden Command1", "Command1", G::SpaceKey, {});
        row("Delete key in the list", "ListView1", G::DeleteKey,
            {"list: {in}/a.amr | {in}/notes.txt"});
        row("double-click in the list", "ListView1", G::DoubleClick,
            {"list: {in}/b.amr | {in}/notes.txt"});
        row("files dragged over the list", "ListView1", G::DragFiles, {"drag accepted"});
        row("text dragged over the list and let go", "ListView1", G::DragText, {"drag refused"});
        row("a file and a folder dropped on the list", "ListView1", G::Drop,
            {"drag accepted", "list: {in}/notes.txt | {in}/sub/c.amr"});
        row("typing in the bitrate box", "Combo1", G::TypeIntoBitrate, {"setting kbps=128 kbp"});
        // The next entry is both a change of the text and a choice.
        row("choosing the next bitrate with the keyboard", "Combo1", G::KeyDownInBitrate,
            {"setting kbps=112 kbps", "setting kbps=112 kbps"});
        // Choosing what is shown already changes no text: only the choice stores it.
        row("choosing the shown bitrate from the list", "Combo1", G::ChooseShownBitrate,
            {"setting kbps=128 kbps"});
        row("Even out loudness", "Check1", G::Click, {"setting EvenLoudness=True"});
        row("Even out loudness from the keyboard", "Check1", G::SpaceKey,
            {"setting EvenLoudness=True"});
        row("Save results in folder of original file", "Option2", G::Click,
            {"setting Option1=False", "setting Option2=True", "folder frame: disabled"});
        row("Save results to this folder:", "Option1", G::Click,
            {"setting Option1=True", "setting Option2=False", "folder frame: enabled"});
        row("typing in the folder box", "Text1", G::TypeIntoFolderBox,
            {"setting Text1={desktop}/x"});
    }
    void gestures()
    {
        QFETCH(QString, control);
        QFETCH(Gesture, gesture);
        QFETCH(QStringList, expected);
        QVERIFY2(this->control(control), qPrintable(control));
        prepare(control, gesture);
        const Mark before = mark();
        QStringList seen = perform(control, gesture);
        QVERIFY(!QTest::currentTestFailed());
        seen << happenedSince(before);
        for (QString& line : expected)
            line = expand(line);
        QCOMPARE(seen, expected);
    }

    // "Even out loudness" is off at the first start, and stored so; a window started again
    // shows it as it was left.
    void evenLoudnessIsRemembered()
    {
        QCOMPARE(m_fakes->settings.value("EvenLoudness"), std::optional<QString>("False"));
        QVERIFY(!m_form->Check1()->isChecked());
        m_form->Check1()->click();
        QCOMPARE(m_fakes->settings.value("EvenLoudness"), std::optional<QString>("True"));
        m_form.reset();
        m_form = std::make_unique<Form1>(m_fakes->services);
        m_form->Form_Load();
        QVERIFY(m_form->Check1()->isChecked());

        // A value that is no truth leaves it off, without a word: a click stores a good one.
        m_fakes->settings.set("EvenLoudness", "perhaps");
        m_form.reset();
        m_form = std::make_unique<Form1>(m_fakes->services);
        m_form->Form_Load();
        QVERIFY(!m_form->Check1()->isChecked());
        QVERIFY(m_fakes->messages.shown.isEmpty());
    }

    // Closing the window while a file converts ends the converter and takes the run's private
    // folder out of TEMP before the program goes: by the time the window says it is unloaded,
    // nothing is left running and nothing is left behind.
    void closingTheWindowInTheMiddleOfARun()
    {
        EndlessStarter converter;
        TestServices& f = *m_fakes;
        Services services{f.messages, f.input,       f.fileOpen, f.folderPicker, f.settings,
                          f.desktop,  f.environment, f.random,   converter};
        Form1 form(services);
        form.Form_Load();
        form.Text1()->setText(path("out"));
        form.fileList()->appendMany({in("a.amr"), in("b.amr")});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QDir temp(path("temp"));
        const auto tempEntries = [&temp] {
            return temp.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
        };
        QStringList tempWhileConverting;
        bool closeAccepted = false;
        bool closeSent = false;
        converter.onStart = [&] {
            if (closeSent)
                return;
            closeSent = true;
            // The user closes the window while the converter works.
            QTimer::singleShot(50, &form, [&] {
                tempWhileConverting = tempEntries();
                QCloseEvent close;
                QApplication::sendEvent(&form, &close);
                closeAccepted = close.isAccepted();
                // Should a converter be left running, the run would wait for it for ever.
                QTimer::singleShot(5000, &form, [&] { converter.endAll(); });
            });
        };
        bool unloaded = false;
        int startedAtUnload = -1;
        int killedAtUnload = -1;
        QStringList tempAtUnload{"<not unloaded>"};
        connect(&form, &Form1::unloaded, this, [&] {
            unloaded = true;
            startedAtUnload = converter.started;
            killedAtUnload = converter.killed;
            tempAtUnload = tempEntries();
        });

        QTest::mouseClick(form.PushButton2(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(unloaded, 20000);
        QVERIFY(closeAccepted);
        QVERIFY2(!tempWhileConverting.isEmpty(), "the run works in a folder of its own in TEMP");
        QVERIFY(startedAtUnload >= 1);
        QCOMPARE(killedAtUnload, startedAtUnload);
        QCOMPARE(tempAtUnload, QStringList());
        // And nothing is started after the window went.
        QTest::qWait(200);
        QCOMPARE(converter.started, startedAtUnload);
        QCOMPARE(tempEntries(), QStringList());
    }
};

QTEST_MAIN(TestForm1Controls)
#include "tst_form1controls.moc"
