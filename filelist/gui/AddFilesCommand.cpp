#include "AddFilesCommand.h"

#include "FileListModel.h"
#include "FileOpenDialog.h"
#include "MessageBoxes.h"
#include "NumberedSteps.h"
#include "PlatformError.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "RecordingFiles.h"
#include <QStringList>

AddFilesCommand::AddFilesCommand(FileListModel& list, FileOpenDialog& dialog,
                                 MessageBoxes& messages, ErrorReport& report, PathRoutines paths)
    : m_list(list), m_dialog(dialog), m_messages(messages), m_report(report), m_paths(paths)
{}

QString AddFilesCommand::DialogTitle()
{
    return tr("Add File(s) - Hold Ctrl to select multiple files");
}

QString AddFilesCommand::TooManyFiles()
{
    return tr("You've selected too many files to add.\r\r"
              "Please try adding via the \"Add All\" button.");
}

// Only the names are the user's language; the patterns stay as the dialog reads them.
QString AddFilesCommand::dialogFilter()
{
    const QStringList patterns = RecordingFiles::patterns();
    return QStringLiteral("%1 (*.amr)|*.amr|%2 (%3)|%4|%5 (*)|*|")
        .arg(tr("AMR Files"), tr("Voice recordings"), patterns.join(QLatin1Char(' ')),
             patterns.join(QLatin1Char(';')), tr("All files"));
}

void AddFilesCommand::PushButton1_Click()
{
    NumberedSteps steps(m_report, ProcedurePaths::AddFiles);
    FileOpenRequest request;
    QString answer;
    steps.step(100, [&] { answer.clear(); });
    steps.step(102, [&] { request.multiSelect = true; });
    steps.step(104, [&] { request.title = DialogTitle(); });
    steps.step(106, [&] { request.filter = dialogFilter(); });

    bool overflow = false;
    steps.step(108, [&] {
        try {
            answer = m_dialog.open(request);
        } catch (const PlatformError& e) {
            if (e.number() != PlatformError::BufferTooSmall)
                throw;
            overflow = true;
        }
    });
    // The whole selection did not fit the dialog's answer: nothing was added yet.
    if (overflow) {
        m_messages.inform(ProductInfo::Name, TooManyFiles());
        return;
    }

    if (steps.test(110, [&] { return answer.isEmpty(); }))
        return;
    QStringList parts;
    steps.step(112, [&] { parts = answer.split(QChar(0)); });

    if (steps.test(114, [&] { return parts.size() == 1; })) {
        QString path;
        steps.step(116, [&] { path = parts.value(0); });
        steps.step(118, [&] { m_list.AddSourceFile(path); });
        return;
    }

    // The folder, then one name per selected file, in the dialog's order.
    QString folder;
    qsizetype first = 0;
    qsizetype last = -1;
    steps.step(120, [&] { folder = parts.value(0); });
    steps.step(122, [&] { first = 1; });
    steps.step(124, [&] { last = parts.size() - 1; });
    steps.reach(126);
    QStringList paths;
    paths.reserve(last - first + 1);
    for (qsizetype i = first; i <= last; ++i) {
        QString path;
        steps.step(128, [&] { path = folder + m_paths.separator() + parts.at(i); });
        steps.step(10, [&] { path = m_paths.CollapseBackslashes(path); });
        steps.step(12, [&] { paths << path; });
        steps.reach(14);
    }
    // Appended at once: nothing runs between the names, and the view takes one insertion of
    // thousands far faster than thousands of insertions.
    steps.step(12, [&] { m_list.appendMany(paths); });
}
