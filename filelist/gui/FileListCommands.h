#pragma once

#include "AddFilesCommand.h"
#include "AddFolderCommand.h"
#include "FileDrop.h"
#include "ListEditing.h"
#include "NativeDiskAccess.h"
#include "Samples.h"
#include <QMimeData>

class ErrorReport;
class FileListModel;
class FileListView;
class PointerState;
class Settings;
class ShellRoutines;
struct Services;

// The commands that fill and edit the file list, one method per window event.
class FileListCommands
{
public:
    FileListCommands(FileListModel& list, FileListView& view, PointerState& pointer,
                     Services& services, Settings& settings, ShellRoutines& shell,
                     ErrorReport& report);

    void addFiles();  // "Add AMR File(s)"
    void addFolder(); // "Add All AMR File(s) In Folder"
    bool acceptsDrag(const QMimeData* data) const;
    void drop(const QMimeData* data);
    // Files and folders given to the program: added as a drop of them adds them.
    void addPaths(const QStringList& paths);
    void keyDown(int key);  // Delete removes the selected entry
    void removeSelected();  // double-click
    void clearList();       // "Clear List"
    void removeConverted(); // the list's "Remove Converted Files"
    void loadSamples();     // "Load Sample/Example Files"
    void recordSamples();   // start-up; throws on failure

private:
    NativeDiskAccess m_disk;
    AddFilesCommand m_addFiles;
    AddFolderCommand m_addFolder;
    FileDrop m_drop;
    ListEditing m_editing;
    Samples m_samples;
};
