/*
 * Gives each window event one method that passes straight to the command object doing the work; a
 * drop and paths given to the program both go through the same FileDrop.
 */
#include "FileListCommands.h"

#include "Services.h"

// m_disk is declared before the commands in the class, so it is built first; the folder command
// and the drop keep references to it, and moving its declaration below them would hand them an
// unbuilt object.
FileListCommands::FileListCommands(FileListModel& list, FileListView& view, PointerState& pointer,
                                   Services& services, Settings& settings, ShellRoutines& shell,
                                   ErrorReport& report)
    : m_addFiles(list, services.fileOpen, services.messages, report),
      m_addFolder(list, pointer, services, settings, report, m_disk), m_drop(list, report, m_disk),
      m_editing(list, view, pointer, report),
      m_samples(list, services.messages, services.desktop, settings, shell, report)
{}

void FileListCommands::addFiles()
{
    m_addFiles.PushButton1_Click();
}

void FileListCommands::addFolder()
{
    m_addFolder.PushButton_Click();
}

bool FileListCommands::acceptsDrag(const QMimeData* data) const
{
    return FileDrop::accepts(data);
}

void FileListCommands::drop(const QMimeData* data)
{
    m_drop.drop(data);
}

void FileListCommands::addPaths(const QStringList& paths)
{
    m_drop.dropPaths(paths);
}

void FileListCommands::keyDown(int key)
{
    m_editing.keyDown(key);
}

void FileListCommands::removeSelected()
{
    m_editing.removeSelected();
}

void FileListCommands::clearList()
{
    m_editing.clearList();
}

void FileListCommands::removeConverted()
{
    m_editing.removeConverted();
}

void FileListCommands::loadSamples()
{
    m_samples.PushButton5_Click();
}

void FileListCommands::recordSamples()
{
    m_samples.record();
}
