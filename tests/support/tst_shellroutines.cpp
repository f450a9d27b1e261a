/*
 * Tests ShellRoutines against fakes for the environment, the random source and the desktop, using
 * real files only for the skin. Each test sets fields of the member fakes, such as the program or
 * desktop path, and then builds a fresh ShellRoutines through routines(), so that call sees those
 * fields. The skin tests build a SkinTarget whose widgets are all painted white, lay out a
 * temporary program folder with programFolderWith, call ApplySkin on the window, and then compare
 * backgrounds and the style sheet. The unreadable-skin test reruns itself in an unprivileged
 * child, so that a file mode of 0000 really denies reading.
 */
#include "FakeDesktop.h"
#include "FakeEnvironment.h"
#include "FakeRandomSource.h"
#include "FifoGuard.h"
#include "FileFixture.h"
#include "PlatformError.h"
#include "ProductInfo.h"
#include "ShellRoutines.h"
#include "SystemPath.h"
#include "UnprivilegedRun.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The shell routines over fake outside services: desktop and temporary folders, the occasional
// home-page visit, and the skin (against real files in a temporary program folder).
class TestShellRoutines : public QObject
{
    Q_OBJECT

private:
    // QTest runs every slot on this one object, so a path set here by one test stays until another
    // test overwrites it.
    FakeEnvironment m_environment;
    FakeRandomSource m_random;
    FakeDesktop m_desktop;

    // A new ShellRoutines over the member fakes. Tests that need their own random source or
    // desktop construct ShellRoutines directly instead.
    ShellRoutines routines() { return ShellRoutines(m_environment, m_random, m_desktop); }

    // The application palette's button colour, which ApplySkin is expected to give the surfaces
    // listed in takesButtonFace().
    static QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
    // The colour the widget is filled with.
    static QColor background(const QWidget* widget)
    {
        // Reads the entry for the widget's own background role. That role need not be Window,
        // which is why the constructor paints both.
        return widget->palette().color(widget->backgroundRole());
    }

    // A window made like the main window: white surface, frame and option buttons.
    struct SkinTarget
    {
        QWidget window;
        // Each child gets window or frame as its parent, which owns and deletes it. window must
        // stay the first member so that it exists before these initializers run.
        QGroupBox* frame = new QGroupBox(QStringLiteral("Frame"), &window);
        QRadioButton* option = new QRadioButton(QStringLiteral("Option"), frame);
        QCheckBox* check = new QCheckBox(QStringLiteral("Check"), &window);
        QLabel* label = new QLabel(QStringLiteral("Label"), &window);
        QLineEdit* text = new QLineEdit(frame);
        QPushButton* button = new QPushButton(QStringLiteral("Button"), &window);
        QComboBox* combo = new QComboBox(&window);

        SkinTarget()
        {
            // Paints every widget white, both as Window and as its own background role, and turns
            // on auto-fill. Any colour that ApplySkin leaves alone therefore still reads as white
            // in background().
            for (QWidget* widget : std::initializer_list<QWidget*>{&window, frame, option, check,
                                                                   label, text, button, combo}) {
                QPalette palette = widget->palette();
                palette.setColor(QPalette::Window, Qt::white);
                palette.setColor(widget->backgroundRole(), Qt::white);
                widget->setPalette(palette);
                widget->setAutoFillBackground(true);
            }
        }
        // The surfaces expected to take the button face once a skin is present. keepsItsColour
        // lists those expected to stay white.
        QList<QWidget*> takesButtonFace() { return {&window, frame, option, check, label}; }
        QList<QWidget*> keepsItsColour() { return {text, button, combo}; }
    };

    // Makes the program folder under the fixture and points the environment at it. An empty
    // skinRelative leaves the folder empty, and asFolder creates a folder under the skin's name
    // instead of a file. The file holds one rule that gives push buttons the text colour #123456,
    // which skinPresent reads back as QColor(0x12, 0x34, 0x56).
    void programFolderWith(const QString& skinRelative, FileFixture& fx, bool asFolder = false)
    {
        m_environment.programPath = fx.path(QStringLiteral("program"));
        fx.folder(QStringLiteral("program"));
        if (skinRelative.isEmpty())
            return;
        if (asFolder)
            fx.folder(QStringLiteral("program/") + skinRelative);
        else
            fx.file(QStringLiteral("program/") + skinRelative, "QPushButton { color: #123456; }");
    }

private slots:
    void initTestCase()
    {
        // The check means something only when the button face is not white itself.
        QVERIFY(buttonFace() != QColor(Qt::white));
    }

    // ProgramFolder is the environment's path unchanged, and skinPath is x/o.cjs beneath it.
    void programFolderIsTheEnvironments()
    {
        m_environment.programPath = systemPath("/opt/quillmere");
        QCOMPARE(routines().ProgramFolder(), systemPath("/opt/quillmere"));
        QCOMPARE(routines().skinPath(), systemPath("/opt/quillmere/x/o.cjs"));
    }

    // A trailing separator is added once when missing and never doubled. The root keeps its single
    // separator.
    void desktopFolder_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << systemPath("/home/user/Desktop")
                               << systemPath("/home/user/Desktop/");
        QTest::newRow("with separator")
            << systemPath("/home/user/Desktop/") << systemPath("/home/user/Desktop/");
        // A desktop path that is just the home folder is taken as it is.
        QTest::newRow("home instead") << systemPath("/home/user") << systemPath("/home/user/");
        QTest::newRow("root") << systemPath("/") << systemPath("/");
    }
    void desktopFolder()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, expected);
        m_environment.desktopPath = desktop;
        QCOMPARE(routines().GetDesktopFolder(), expected);
    }

    // An empty desktop path must raise PlatformError with InvalidArgument and a non-empty
    // description instead of returning an empty folder.
    void noDesktopFails()
    {
        m_environment.desktopPath.clear();
        // QFAIL is reached only when no exception is thrown. Only PlatformError is caught, so any
        // other exception type still fails the test.
        try {
            routines().GetDesktopFolder();
            QFAIL("a desktop that cannot be determined must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), int(PlatformError::InvalidArgument));
            QVERIFY(!e.description().isEmpty());
        }
    }

    // The rows sit on either side of the band that opens the page. They imply the draw is the
    // fraction times 100, truncated, plus 1: 0.0599 gives 5 + 1 = 6, 0.06 and 0.06999 give 7, and
    // 0.07 gives 8.
    void homePageOnADrawOfSeven_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("opens");
        QTest::newRow("draw 1") << 0.0 << false;
        QTest::newRow("draw 6") << 0.0599 << false;
        QTest::newRow("draw 7, lowest") << 0.06 << true;
        QTest::newRow("draw 7, highest") << 0.06999 << true;
        QTest::newRow("draw 8") << 0.07 << false;
        QTest::newRow("draw 100") << 0.99999 << false;
    }
    void homePageOnADrawOfSeven()
    {
        QFETCH(double, fraction);
        QFETCH(bool, opens);
        // Fakes of its own rather than the members, so the fixed draw and the list of opened URLs
        // start fresh for each row.
        FakeRandomSource random;
        random.fixed = fraction;
        FakeDesktop desktop;
        ShellRoutines shell(m_environment, random, desktop);
        QCOMPARE(shell.VisitHomePageAtRandom(), opens);
        // The clock is seeded exactly once per visit, whether or not the page opens.
        QCOMPARE(random.clockSeeds, 1);
        QCOMPARE(desktop.opened.size(), opens ? 1 : 0);
        if (opens) {
            const QUrl url = desktop.opened.first();
            // The opened address is the product's home page, served over https on a host ending in
            // .example.
            QCOMPARE(url, QUrl(ProductInfo::HomePage));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(url.host().endsWith(QLatin1String(".example")));
        }
    }

    void homePageThatCannotBeOpenedFails()
    {
        FakeRandomSource random;
        // 0.065 lands on draw 7, so the desktop is asked to open the page. Its refusal must
        // surface as PlatformError rather than as a false return.
        random.fixed = 0.065;
        FakeDesktop desktop;
        desktop.succeed = false;
        ShellRoutines shell(m_environment, random, desktop);
        QVERIFY_THROWS_EXCEPTION(PlatformError, shell.VisitHomePageAtRandom());
    }

    void skinPresent()
    {
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        programFolderWith(QStringLiteral("x/o.cjs"), fx);
        SkinTarget target;
        routines().ApplySkin(&target.window);
        for (QWidget* widget : target.takesButtonFace())
            QCOMPARE(background(widget), buttonFace());
        // The line edit and combo box stay white while the other surfaces take the button face.
        QCOMPARE(background(target.text), QColor(Qt::white));
        QCOMPARE(background(target.combo), QColor(Qt::white));
        QCOMPARE(target.window.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
        // A style sheet reaches a child's palette only once that child is polished, so the button
        // is polished before its ButtonText colour is read.
        target.button->ensurePolished();
        QCOMPARE(target.button->palette().color(QPalette::ButtonText), QColor(0x12, 0x34, 0x56));
    }

    // Three ways the skin can be absent: no file at all, the file one level too high, and a folder
    // at the skin's path. In each case every widget stays white and no style sheet is set.
    void noSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("no file") << QString() << false;
        QTest::newRow("file elsewhere") << "o.cjs" << false;
        QTest::newRow("folder named o.cjs") << "x/o.cjs" << true;
    }
    void noSkin()
    {
        QFETCH(QString, skin);
        QFETCH(bool, asFolder);
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        programFolderWith(skin, fx, asFolder);
        SkinTarget target;
        routines().ApplySkin(&target.window);
        for (QWidget* widget : target.takesButtonFace() + target.keepsItsColour())
            QCOMPARE(background(widget), QColor(Qt::white));
        QVERIFY(target.window.styleSheet().isEmpty());
    }

    // A FIFO is no skin file, and looking at it must not wait for a writer.
    void fifoNamedLikeTheSkin()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no FIFOs");
#else
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        // An empty skin name makes just the program folder. The FIFO is then made by hand in x
        // under the skin's name.
        programFolderWith(QString(), fx);
        fx.folder(QStringLiteral("program/x"));
        const QString fifo = fx.fifo(QStringLiteral("program/x/o.cjs"));
        SkinTarget target;
        // The guard watches the FIFO while ApplySkin runs. finish() returning true counts as
        // having blocked on it.
        FifoGuard guard(fifo);
        // ApplySkin may throw on the FIFO or pass over it. Only two things are checked: the call
        // does not block, and nothing is skinned.
        try {
            routines().ApplySkin(&target.window);
        } catch (const PlatformError&) {
        }
        QVERIFY2(!guard.finish(), "blocked on the FIFO");
        QVERIFY(target.window.styleSheet().isEmpty());
        QCOMPARE(background(&target.window), QColor(Qt::white));
#endif
    }

    // A skin file that cannot be read fails after the colours changed; they stay changed.
    void unreadableSkin()
    {
        QUILLMERE_NEEDS_UNPRIVILEGED_RUN();
        // The child runs this same test in a separate process and does not share the parent's
        // m_environment. It reaches the folder the parent prepared through childFolder().
        if (UnprivilegedRun::inChild()) {
            // Running as root would read the file despite mode 0000, and then no exception would
            // be thrown.
            QVERIFY(!UnprivilegedRun::asRoot());
            m_environment.programPath = UnprivilegedRun::childFolder() + QStringLiteral("/program");
            SkinTarget target;
            QVERIFY_THROWS_EXCEPTION(PlatformError, routines().ApplySkin(&target.window));
            // The button face is applied before the read fails, and the failure does not undo it.
            for (QWidget* widget : target.takesButtonFace())
                QCOMPARE(background(widget), buttonFace());
            QVERIFY(target.window.styleSheet().isEmpty());
            return;
        }
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        // The folder must stay enterable for the unprivileged child, so it is opened to 0755
        // before the skin file is locked to 0000.
        QVERIFY(FileFixture::setMode(dir.path(), 0755));
        programFolderWith(QStringLiteral("x/o.cjs"), fx);
        QVERIFY(FileFixture::setMode(fx.path(QStringLiteral("program/x/o.cjs")), 0000));
        const auto result = UnprivilegedRun::run(QStringLiteral("unreadableSkin"), dir.path());
        // When the child reports failure through its exit code, its output is shown in the
        // message.
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
};

// Creates a QApplication, because the skin tests need widgets and the application palette.
QTEST_MAIN(TestShellRoutines)
#include "tst_shellroutines.moc"
