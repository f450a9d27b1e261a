#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the program was asked for on its command line. It is read before any application object
// exists, so that --help, --version and a usage error answer without a display.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Mode {
        Window,     // open the window, then add the paths to its list
        Help,       // print the help text
        Version,    // print the version
        Convert,    // convert without a window
        UsageError, // print the error and how to get help
    };

    // `arguments` without the program's own name; relative paths are taken from `workingFolder`.
    static CommandLine parse(const QStringList& arguments, const QString& workingFolder);
    static QStringList argumentsOf(int argc, char* argv[]);

    Mode mode() const { return m_mode; }
    // Window: the files and folders given, absolute and cleaned, in the order given.
    const QStringList& paths() const { return m_paths; }
    // Convert: everything after --convert, unread.
    const QStringList& convertArguments() const { return m_convertArguments; }
    // UsageError: what was wrong, naming the argument, in the language installed.
    QString error() const;

    static QString helpText();
    static QString versionText();

    // Help, Version and UsageError: prints the answer (the error on standard error) and gives the
    // program's exit status.
    int answer() const;

private:
    enum class Problem { None, ConvertNotFirst, UnknownOption };
    // A line that answers on its own: help, version or a usage error.
    static CommandLine answering(Mode mode, Problem problem = Problem::None,
                                 const QString& argument = QString());

    Mode m_mode = Mode::Window;
    QStringList m_paths;
    QStringList m_convertArguments;
    Problem m_problem = Problem::None;
    QString m_argument; // the one the problem is with
};
