#pragma once

#include <QMimeData>

class ErrorReport;
class FileListModel;
class FileListView;
class PointerState;
class QMimeData;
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
    void keyDown(int key); // Delete removes the selected entry
    void removeSelected(); // double-click
    void clearList();      // "Clear List"
    void loadSamples();    // "Load Sample/Example Files"
    void recordSamples();  // start-up; throws on failure

private:
    FileListModel& m_list;
    FileListView& m_view;
    PointerState& m_pointer;
    Services& m_services;
    Settings& m_settings;
    ShellRoutines& m_shell;
    ErrorReport& m_report;
};
