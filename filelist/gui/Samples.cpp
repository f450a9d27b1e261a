#include "Samples.h"

#include "Desktop.h"
#include "FileListModel.h"
#include "FileRoutines.h"
#include "MessageBoxes.h"
#include "NumberedSteps.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "SampleScrambler.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "ShellRoutines.h"
#include <QDir>
#include <QUrl>

Samples::Samples(FileListModel& list, MessageBoxes& messages, Desktop& desktop, Settings& settings,
                 ShellRoutines& shell, ErrorReport& report, PathRoutines paths)
    : m_list(list), m_messages(messages), m_desktop(desktop), m_settings(settings), m_shell(shell),
      m_report(report), m_paths(paths)
{}

QString Samples::OpenFolderQuestion()
{
    return tr("Would you like this software to open the folder where these sample files are "
              "stored (so that you can view them before working with them)?");
}

QString Samples::sampleFolder() const
{
    return m_shell.ProgramFolder() + m_paths.separator() + FolderName;
}

void Samples::record()
{
    const QString folder = sampleFolder();
    // No sample folder is no failure: an empty list is recorded, and the next start looks again.
    const QStringList names = FileRoutines::FolderExists(folder)
                                  ? FileRoutines::ListFolderFiles(folder, QStringLiteral("*.*"))
                                  : QStringList();
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) {
        // The record keeps "|" between its paths; a name holding one (Linux allows it) would come
        // back as two paths that do not exist, so it stays out of the record.
        if (name.contains(RecordSeparator)) {
            qWarning("The sample %s is left out of the sample list: its name holds \"|\"",
                     qPrintable(folder + m_paths.separator() + name));
            continue;
        }
        paths << folder + m_paths.separator() + name;
    }
    m_settings.Write(SettingsKeys::Snapshot,
                     SampleScrambler::scramble(paths.join(RecordSeparator)));
}

QStringList Samples::recordedPaths() const
{
    const QString text =
        SampleScrambler::unscramble(m_settings.Read(SettingsKeys::Snapshot, QString()));
    return text.isEmpty() ? QStringList() : text.split(RecordSeparator);
}

void Samples::PushButton5_Click()
{
    NumberedSteps steps(m_report, ProcedurePaths::LoadSamples);
    steps.step(100, [&] {
        for (const QString& path : recordedPaths()) {
            // Samples removed since they were recorded, and those already listed, are skipped.
            if (!FileRoutines::FileExists(path) || m_list.ListContains(path))
                continue;
            m_list.AddSourceFile(path);
        }
        if (m_messages.askYesNo(ProductInfo::Name, OpenFolderQuestion())) {
            const QString folder = sampleFolder() + m_paths.separator();
            // Without a file manager to hand it to, the user is told where to look instead.
            if (!m_desktop.openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(folder))))
                m_messages.inform(ProductInfo::Name,
                                  tr("The folder \"%1\" could not be opened.").arg(sampleFolder()));
        }
    });
}
