#pragma once

#include "ConversionCommands.h"
#include "ErrorReport.h"
#include "FileListModel.h"
#include "PointerState.h"
#include "QtProcessStarter.h"
#include "Settings.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <chrono>
#include <functional>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>

// Hands each command to the starter of the test's choice, after letting the test act: it
// runs just before the converter for that file starts.
class HookedStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {},
                                        int programFolder = -1) override
    {
        commands << QStringList{program} + arguments;
        folders << programFolder;
        if (beforeStart)
            beforeStart(int(commands.size()), commands.constLast());
        return inner->start(program, arguments, errorFile, programFolder);
    }

    ProcessStarter* inner = nullptr;
    QList<QStringList> commands; // each the program, then its arguments
    QList<int> folders;          // the folder each was started from (-1: by its path)
    std::function<void(int number, const QStringList& command)> beforeStart;
};

// The window's conversion controls, a file list and the fakes, around one ConversionCommands.
// TEMP, the output folder and the sources all lie in a temporary folder of the fixture's own.
class RunFixture
{
    // First made, last gone: the commands below still use them while they go.
    QTemporaryDir m_root;
    HookedStarter m_hook;

public:
    RunFixture();

    // The real converter by default; any other starter on request.
    void useStarter(ProcessStarter& starter) { m_hook.inner = &starter; }
    HookedStarter& hook() { return m_hook; }

    // In the system's own spelling, as the window gets paths from dialogs and drops.
    QString tempFolder() const { return native(m_root.filePath(QStringLiteral("temp"))); }
    QString outFolder() const { return native(m_root.filePath(QStringLiteral("out"))); }
    QString inFolder() const { return native(m_root.filePath(QStringLiteral("in"))); }
    QString rootFolder() const { return native(m_root.path()); }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
    // A file that did not convert as the end box names it: its name and reason, then its folder.
    static QString failedLine(const QString& source, const QString& reason);

    // Why the cases built on symbolic links are left out on Windows.
    static constexpr const char* noLinksHere =
        "a symbolic link needs a privilege on Windows (and wine makes none); QFile::link makes a "
        "shortcut there, a file of its own";

    // Copies a recording under a new name into the source folder (or `folder`) and lists it.
    QString addCopy(const QString& recording, const QString& name, const QString& folder = {});
    void addPath(const QString& path);
    void selectFolderMode(const QString& folder);
    void selectSourceFolderMode();

    // Clicks "Start Converting" and waits for the run to end, its end box shown.
    void start();
    void waitForTheEnd();
    QStringList boxTexts() const { return fakes.messages.texts(); }
    // Whatever is left in TEMP, in the system's spelling: a run leaves nothing there.
    QStringList tempLeftovers() const;

    static QString sample(const QString& name);  // the program's own sample recordings
    static QString realAmr(const QString& name); // the shared real recordings
    static QByteArray readFile(const QString& path);
    static void writeFile(const QString& path, const QByteArray& bytes);

    TestServices fakes;
    QtProcessStarter realConverter;
    PointerState pointer;
    QList<int> pointerKinds; // every kind the pointer took
    QWidget window;
    QComboBox* combo;
    QCheckBox* check1; // "Even out loudness"
    QGroupBox* frame3;
    QRadioButton* option1;
    QRadioButton* option2;
    QGroupBox* frame1;
    QLineEdit* text1;
    TextProgressBar* bar;
    QPushButton* button;
    FileListModel list;

private:
    Services m_services;
    Settings m_settings;
    ErrorReport m_report;

public:
    std::unique_ptr<ConversionCommands> commands;
};
