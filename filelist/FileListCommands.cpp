/*
 * Holds references to the list model, the view, the pointer state, the services, the settings, the
 * shell routines and the error report, which the file-list commands act on. Each window event has
 * its own method.
 */
#include "FileListCommands.h"

// Placeholder bodies until the file-list commands land.
FileListCommands::FileListCommands(FileListModel& list, FileListView& view, PointerState& pointer,
                                   Services& services, Settings& settings, ShellRoutines& shell,
                                   ErrorReport& report)
    : m_list(list), m_view(view), m_pointer(pointer), m_services(services), m_settings(settings),
      m_shell(shell), m_report(report)
{}

void FileListCommands::addFiles() {}
void FileListCommands::addFolder() {}
bool FileListCommands::acceptsDrag(const QMimeData*) const
{
    return false;
}
void FileListCommands::drop(const QMimeData*) {}
void FileListCommands::keyDown(int) {}
void FileListCommands::removeSelected() {}
void FileListCommands::clearList() {}
void FileListCommands::loadSamples() {}
void FileListCommands::recordSamples() {}
