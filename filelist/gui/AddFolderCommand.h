#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <QString>

class ErrorReport;
class FileListModel;
class PointerState;
class Settings;
struct Services;

// "Add All AMR File(s) In Folder": asks for an extension and a folder, scans the folder's whole
// tree and appends every file with that extension.
class AddFolderCommand
{
public:
    static inline const QString ExtensionPrompt =
        QStringLiteral("Enter file extension to load:\r\r"
                       "(* for all files, txt for all txt files, doc for all doc files, etc.)");
    static inline const QString ProposedExtension = QStringLiteral("amr");
    static inline const QString FolderPrompt = QStringLiteral("Please select folder:");

    AddFolderCommand(FileListModel& list, PointerState& pointer, Services& services,
                     Settings& settings, ErrorReport& report, const DiskAccess& disk,
                     PathRoutines paths = PathRoutines());

    void PushButton_Click();

private:
    FileListModel& m_list;
    PointerState& m_pointer;
    Services& m_services;
    Settings& m_settings;
    ErrorReport& m_report;
    const DiskAccess& m_disk;
    PathRoutines m_paths;
};
