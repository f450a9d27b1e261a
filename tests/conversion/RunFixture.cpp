#include "RunFixture.h"

#include "Bitrates.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

RunFixture::RunFixture()
    : m_services{fakes.messages,     fakes.input,    fakes.fileOpen,
                 fakes.folderPicker, fakes.settings, fakes.desktop,
                 fakes.environment,  fakes.random,   m_hook},
      m_settings(fakes.settings), m_report(fakes.messages)
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("temp"));
    root.mkpath(QStringLiteral("out"));
    root.mkpath(QStringLiteral("in"));
    // TEMP points into the fixture, while the system temp path names a folder that is never
    // created.
    fakes.environment.variables.insert(QStringLiteral("TEMP"), tempFolder());
    fakes.environment.tempPath = m_root.filePath(QStringLiteral("no-such-system-temp"));
    // Every start passes through the hook, which records it; useStarter swaps only the inner
    // starter.
    m_hook.inner = &realConverter;

    combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems(Bitrates::entries());
    combo->setCurrentText(QStringLiteral("128 kbps"));
    check1 = new QCheckBox(&window);
    frame3 = new QGroupBox(&window);
    option1 = new QRadioButton(QStringLiteral("Save results to this folder:"), frame3);
    option2 = new QRadioButton(QStringLiteral("Save results in folder of original file"), frame3);
    frame1 = new QGroupBox(frame3);
    text1 = new QLineEdit(frame1);
    bar = new TextProgressBar(&window);
    bar->setBarText(QStringLiteral("Progress Bar"));
    button = new QPushButton(QStringLiteral("Start Converting"), &window);
    // Keeps every pointer kind in the order it was set, for checks after a run.
    QObject::connect(&pointer, &PointerState::kindChanged,
                     [this](int kind) { pointerKinds << kind; });

    commands = std::make_unique<ConversionCommands>(
        ConversionControls{*combo, *check1, *option1, *option2, *frame1, *text1, *bar, *button},
        list, pointer, m_services, m_settings, m_report);
    selectFolderMode(outFolder());
}

void RunFixture::selectFolderMode(const QString& folder)
{
    option1->setChecked(true);
    text1->setText(folder);
}

void RunFixture::selectSourceFolderMode()
{
    option2->setChecked(true);
}

void RunFixture::addPath(const QString& path)
{
    list.AddSourceFile(native(path));
}

QString RunFixture::addCopy(const QString& recording, const QString& name, const QString& folder)
{
    // An empty folder means the in folder.
    const QString target = native(QDir(folder.isEmpty() ? inFolder() : folder).filePath(name));
    writeFile(target, readFile(recording));
    addPath(target);
    return target;
}

QStringList RunFixture::tempLeftovers() const
{
    QStringList left;
    // Hidden and system entries count too. The walk does not descend, so only TEMP's own entries
    // are listed.
    QDirIterator it(tempFolder(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext())
        left << native(it.next());
    return left;
}

QString RunFixture::sample(const QString& name)
{
    // A sample next to the built program wins over the one in the source tree.
    const QString built = QStringLiteral(QUILLMERE_BIN_DIR "/Samples/") + name;
    if (QFileInfo::exists(built))
        return built;
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/Samples/") + name;
}

QString RunFixture::realAmr(const QString& name)
{
    return QStringLiteral(QUILLMERE_SHARED_DIR "/testdata/amr-real/") + name;
}

QByteArray RunFixture::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void RunFixture::writeFile(const QString& path, const QByteArray& bytes)
{
    // Missing parent folders are made first. A failed open or a short write fails the calling test
    // at this step.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

void RunFixture::start()
{
    commands->startConverting();
    waitForTheEnd();
}

void RunFixture::waitForTheEnd()
{
    // A run goes on from the event loop; the slowest recordings here take a minute or two.
    QTRY_VERIFY_WITH_TIMEOUT(!commands->converting(), 10 * 60 * 1000);
}

QString RunFixture::failedLine(const QString& source, const QString& reason)
{
    const QFileInfo file(source);
    // For the source /r/in/a.amr and the reason "bad", this gives "a.amr: bad\r\nin /r/in".
    return file.fileName() + QStringLiteral(": ") + reason + QStringLiteral("\r\nin ") +
           native(file.path());
}
