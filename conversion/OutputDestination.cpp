#include "OutputDestination.h"

#include <QDir>

#include "FolderPicker.h"
#include "NumberedSteps.h"
#include "ProcedurePaths.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SystemEnvironment.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

OutputDestination::OutputDestination(QRadioButton& option1, QRadioButton& option2,
                                     QGroupBox& frame1, QLineEdit& text1, Settings& settings,
                                     FolderPicker& picker, ErrorReport& report, PathRoutines paths)
    : m_option1(option1), m_option2(option2), m_frame1(frame1), m_text1(text1),
      m_settings(settings), m_picker(picker), m_report(report), m_paths(paths)
{}

void OutputDestination::optionClicked()
{
    // No report of its own: a store that cannot be written leaves the window as the user set it.
    m_settings.writeQuietly(SettingsKeys::Option1, Settings::truthText(m_option1.isChecked()));
    m_settings.writeQuietly(SettingsKeys::Option2, Settings::truthText(m_option2.isChecked()));
    updateFrame();
}

void OutputDestination::updateFrame()
{
    m_frame1.setEnabled(m_option1.isChecked());
}

void OutputDestination::folderTextChanged()
{
    m_settings.writeQuietly(SettingsKeys::Text1, m_text1.text());
}

void OutputDestination::browse()
{
    NumberedSteps steps(m_report, ProcedurePaths::BrowseOutput);
    QString chosen;
    steps.step(100, [&] {
        const QString start = m_settings.Read(SettingsKeys::LastFolderDot, QString());
        chosen = m_picker.pick(QStringLiteral("Please select folder:"), start);
    });
    if (steps.test(102, [&] { return chosen.isEmpty(); }))
        return;
    steps.step(104, [&] { m_settings.Write(SettingsKeys::LastFolderDot, chosen); });
    // A root already ends in its separator and keeps just that one.
    if (steps.test(106, [&] { return !chosen.endsWith(m_paths.separator()); }))
        steps.step(108, [&] { m_text1.setText(chosen + m_paths.separator()); });
    else
        steps.step(110, [&] { m_text1.setText(chosen); });
}

OutputDestination::Mode OutputDestination::mode() const
{
    if (m_option1.isChecked())
        return Mode::Folder;
    if (m_option2.isChecked())
        return Mode::SourceFolder;
    return Mode::None;
}

QString OutputDestination::folderText() const
{
    return expandHome(m_text1.text());
}

QString OutputDestination::expandHome(const QString& folder)
{
    // The rest of the program works with the system's separator. On Windows either separator
    // may follow the "~", as PowerShell takes it.
    if (folder == QLatin1String("~"))
        return SystemEnvironment::tildeFolder();
    if (folder.startsWith(QLatin1String("~/")) ||
        folder.startsWith(QLatin1Char('~') + PathRoutines().separator()))
        return SystemEnvironment::tildeFolder() + QDir::toNativeSeparators(folder.mid(1));
    return folder;
}

QString OutputDestination::outputPathFor(const QString& source) const
{
    return outputPath(mode(), folderText(), source, m_paths);
}

QString OutputDestination::outputName(const QString& source, const PathRoutines& paths)
{
    return PathRoutines::StripExtension(paths.FileNameOf(source)) + QLatin1String(".mp3");
}

QString OutputDestination::outputPath(Mode mode, const QString& folderText, const QString& source,
                                      const PathRoutines& paths)
{
    // The separator in between makes a trailing one in the folder optional; the doubled one
    // that then arises folds back to one.
    // Without a folder the joined path would name the root (or a network share): no path then.
    QString folder;
    switch (mode) {
    case Mode::Folder:
        folder = folderText;
        break;
    case Mode::SourceFolder:
        folder = paths.FolderOf(source);
        break;
    case Mode::None:
        break;
    }
    if (folder.trimmed().isEmpty())
        return QString();
    return paths.CollapseBackslashes(folder + paths.separator() + outputName(source, paths));
}
