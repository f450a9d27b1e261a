#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(AddFolderCommand)

public:
    static QString ExtensionPrompt();
    static inline const QString ProposedExtension = QStringLiteral("amr");
    static QString FolderPrompt();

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
