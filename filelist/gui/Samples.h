#pragma once

#include "PathRoutines.h"
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Desktop;
class ErrorReport;
class FileListModel;
class MessageBoxes;
class Settings;
class ShellRoutines;

// The example recordings in the "Samples" folder beside the program: recorded once in the
// settings store, put into the list by "Load Sample/Example Files".
class Samples
{
    Q_DECLARE_TR_FUNCTIONS(Samples)

public:
    static inline const QString FolderName = QStringLiteral("Samples");
    // Stands between the paths of the stored sample list.
    static constexpr QLatin1Char RecordSeparator{'|'};
    static QString OpenFolderQuestion();

    Samples(FileListModel& list, MessageBoxes& messages, Desktop& desktop, Settings& settings,
            ShellRoutines& shell, ErrorReport& report, PathRoutines paths = PathRoutines());

    QString sampleFolder() const;
    // Stores the full paths of the sample folder's files, scrambled. Throws on failure (the
    // start-up reports it and tries again at the next start).
    void record();
    // The recorded paths, from the settings store.
    QStringList recordedPaths() const;
    // "Load Sample/Example Files".
    void PushButton5_Click();

private:
    FileListModel& m_list;
    MessageBoxes& m_messages;
    Desktop& m_desktop;
    Settings& m_settings;
    ShellRoutines& m_shell;
    ErrorReport& m_report;
    PathRoutines m_paths;
};
