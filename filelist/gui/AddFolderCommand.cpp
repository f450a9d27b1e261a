/*
 * Runs the add-folder command as a chain of numbered steps. It asks for an extension and stops if
 * the answer is empty. It then opens the folder browser at the folder last saved in the settings,
 * stops if nothing is chosen, and saves the choice. With the hourglass shown, the folder scan
 * fills the folder list from the chosen folder, and a file walk appends each folder's matching
 * files to the list before the arrow returns.
 */
#include "AddFolderCommand.h"

#include "FileListModel.h"
#include "FileWalk.h"
#include "FolderBrowser.h"
#include "FolderScan.h"
#include "InputBox.h"
#include "NumberedSteps.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include <QStringList>

AddFolderCommand::AddFolderCommand(FileListModel& list, PointerState& pointer, Services& services,
                                   Settings& settings, ErrorReport& report, const DiskAccess& disk,
                                   PathRoutines paths)
    : m_list(list), m_pointer(pointer), m_services(services), m_settings(settings),
      m_report(report), m_disk(disk), m_paths(paths)
{}

QString AddFolderCommand::ExtensionPrompt()
{
    return tr("Enter file extension to load:\r\r"
              "(* for all files, txt for all txt files, doc for all doc files, etc.)");
}

QString AddFolderCommand::FolderPrompt()
{
    return tr("Please select folder:");
}

void AddFolderCommand::PushButton_Click()
{
    NumberedSteps steps(m_report, ProcedurePaths::AddFolder);
    QString extension;
    steps.step(100, [&] {
        // The box starts filled with ProposedExtension; an empty answer ends the command at the
        // next test, before any folder is asked for.
        extension = m_services.input.ask(ProductInfo::Name, ExtensionPrompt(), ProposedExtension);
    });
    if (steps.test(102, [&] { return extension.isEmpty(); }))
        return;

    QString lastFolder;
    steps.step(104, [&] { lastFolder = m_settings.Read(SettingsKeys::LastFolder, QString()); });
    QString chosen;
    steps.step(104, [&] {
        chosen = FolderBrowser(m_services.folderPicker, m_paths)
                     .BrowseForFolder(FolderPrompt(), lastFolder);
    });
    if (steps.test(106, [&] { return chosen.isEmpty(); }))
        return;
    steps.step(108, [&] { lastFolder = chosen; });
    steps.step(110, [&] { m_settings.Write(SettingsKeys::LastFolder, lastFolder); });

    steps.step(112, [&] { m_pointer.setKind(PointerState::Hourglass); });
    QStringList folders;
    // A drive root gives a doubled separator here; the walk's cleaning folds it.
    steps.step(114, [&] { folders = QStringList{chosen + m_paths.separator()}; });
    steps.step(116,
               [&] { FolderScan(m_disk, m_report, m_paths).GetSubDirectories2016(folders, true); });
    // The pattern is "*." plus the answer: "amr" gives "*.amr" and "*" gives "*.*". Each list of
    // files the walk hands back goes onto the list in one insertion.
    FileWalk(m_disk, m_paths)
        .run(folders, QLatin1String("*.") + extension, steps,
             [this](const QStringList& files) { m_list.appendMany(files); });
    steps.step(14, [&] { m_pointer.setKind(PointerState::Arrow); });
}
