#pragma once

#include "PathRoutines.h"
#include <QCoreApplication>
#include <QString>

class ErrorReport;
class FileListModel;
class FileOpenDialog;
class MessageBoxes;

// "Add AMR File(s)": the file-open dialog with multiple selection; every chosen file is appended
// to the list.
class AddFilesCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddFilesCommand)

public:
    static QString DialogTitle();
    // "AMR Files (*.amr)|*.amr|" first, as ever; then every kind of recording, and anything.
    static QString dialogFilter();
    static QString TooManyFiles();

    AddFilesCommand(FileListModel& list, FileOpenDialog& dialog, MessageBoxes& messages,
                    ErrorReport& report, PathRoutines paths = PathRoutines());

    void PushButton1_Click();

private:
    FileListModel& m_list;
    FileOpenDialog& m_dialog;
    MessageBoxes& m_messages;
    ErrorReport& m_report;
    PathRoutines m_paths;
};
