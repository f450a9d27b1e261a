#pragma once

#include "PathRoutines.h"
#include <QString>

class ErrorReport;
class FileListModel;
class FileOpenDialog;
class MessageBoxes;

// "Add AMR File(s)": the file-open dialog with multiple selection; every chosen file is appended
// to the list.
class AddFilesCommand
{
public:
    static inline const QString DialogTitle =
        QStringLiteral("Add File(s) - Hold Ctrl to select multiple files");
    // "AMR Files (*.amr)|*.amr|" first, as ever; then every kind of recording, and anything.
    static QString dialogFilter();
    static inline const QString TooManyFiles =
        QStringLiteral("You've selected too many files to add.\r\r"
                       "Please try adding via the \"Add All\" button.");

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
