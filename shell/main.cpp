#include "BatchConversion.h"
#include "ClockRandomSource.h"
#include "CommandLine.h"
#include "ConsoleMessages.h"
#include "Form1.h"
#include "MomentLog.h"
#include "QtDesktop.h"
#include "QtFileOpenDialog.h"
#include "QtFolderPicker.h"
#include "QtInputBox.h"
#include "QtMessageBoxes.h"
#include "QtProcessStarter.h"
#include "SafeFiles.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SystemEnvironment.h"
#include "Translations.h"
#include "UserSettings.h"
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Without a display Qt's platform plugin aborts the program with a message of its own; the
// window mode says so in its own words instead. Only the systems that need a display server
// are asked, and a platform named on purpose (offscreen, say) is left to Qt.
bool noDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty())
        return !x11 && !wayland;
    if (platform.startsWith(QLatin1String("xcb")))
        return !x11;
    if (platform.startsWith(QLatin1String("wayland")))
        return !wayland;
#endif
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // A disk quota or `ulimit -f` reached makes a write fail with a reason the run names, rather
    // than end the whole program mid-run; the converters get the signal back.
    SafeFiles::ignoreFileSizeSignal();
    // Read before any application object: help, version and batch runs need no display.
    const CommandLine commandLine =
        CommandLine::parse(CommandLine::argumentsOf(argc, argv), QDir::currentPath());
    if (commandLine.mode() != CommandLine::Mode::Window)
        ConsoleMessages::useStartingConsole();
    if (commandLine.mode() == CommandLine::Mode::Convert) {
        QCoreApplication app(argc, argv);
        // Before anything is said, the usage errors included.
        Translations translations;
        translations.install(app, BatchOptions::languageOf(commandLine.convertArguments()));
        return BatchConversion::run(commandLine.convertArguments());
    }
    if (commandLine.mode() != CommandLine::Mode::Window || noDisplay()) {
        QCoreApplication app(argc, argv);
        Translations translations;
        translations.install(app, QString());
        if (commandLine.mode() != CommandLine::Mode::Window)
            return commandLine.answer();
        const QString message = QCoreApplication::translate(
            "main", "no display to show the window on; quillmere --convert converts without one");
        std::fputs(qPrintable(QStringLiteral("quillmere: ") + message + QLatin1Char('\n')), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // The conversion benchmark times the window's runs from the moments the program notes.
    std::optional<MomentLog> moments;
    if (const QString path = qEnvironmentVariable(MomentLog::variable); !path.isEmpty())
        moments.emplace(path);
    const MomentLog* const momentLog = moments ? &*moments : nullptr;
    QtMessageBoxes messages(momentLog);
    QtInputBox input;
    QtFileOpenDialog fileOpen;
    QtFolderPicker folderPicker;
    const auto settings =
        UserSettings::open(QStringLiteral("Pellwick"), QStringLiteral("Quillmere"));
    // Before the first widget: every text is asked for in the language installed here.
    Translations translations;
    translations.install(app, Settings(*settings).Read(SettingsKeys::Language, QString()));
    QtDesktop desktop;
    SystemEnvironment environment;
    ClockRandomSource random;
    QtProcessStarter processes;
    Services services{messages, input,       fileOpen, folderPicker, *settings,
                      desktop,  environment, random,   processes,    momentLog};

    Form1 form(services);
    // Closing the window ends the program at once, also in the middle of a long command.
    QObject::connect(&form, &Form1::unloaded, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    form.Form_Load();
    form.show();
    // The given files arrive like a drop: once the window is up and taking events.
    if (!commandLine.paths().isEmpty())
        QTimer::singleShot(0, &form, [&form, &commandLine] { form.addPaths(commandLine.paths()); });
    return app.exec();
}
