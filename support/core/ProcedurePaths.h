/*
 * Fixed procedure names, one for each handler or routine that reports its own failures. Each ends
 * in a space and is handed to NumberedSteps as the procedure path that goes to the error report
 * with the failing line's number.
 */
#pragma once

#include <QString>

// How the error report names each procedure that reports its own failures.
namespace ProcedurePaths {
inline const QString FormLoad = QStringLiteral("in Quillmere2021/08/31.Form1.Form_Load ");
inline const QString AddFiles = QStringLiteral("in Quillmere2021/08/31.Form1.PushButton1_Click ");
inline const QString AddFolder = QStringLiteral("in Quillmere2021/08/31.Form1.PushButton_Click ");
// Unlike the others, the folder walk names a routine outside the main form.
inline const QString FolderWalk =
    QStringLiteral("in Dunmarrow2021/08/31.AddFolder.GetSubDirectories2016 ");
inline const QString ClearList = QStringLiteral("in Quillmere2021/08/31.Form1.PushButton4_Click ");
inline const QString LoadSamples =
    QStringLiteral("in Quillmere2021/08/31.Form1.PushButton5_Click ");
inline const QString StartConverting =
    QStringLiteral("in Quillmere2021/08/31.Form1.PushButton2_Click ");
inline const QString GetBitrate = QStringLiteral("in Quillmere2021/08/31.Form1.GetBitrate ");
inline const QString BrowseOutput =
    QStringLiteral("in Quillmere2021/08/31.Form1.PushButton7_Click ");
} // namespace ProcedurePaths
