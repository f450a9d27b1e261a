/*
 * Ties the two save-option radio buttons, the folder frame and the folder field to the settings
 * store, and works out where each result goes. A click or an edit writes the settings at once, and
 * updateFrame() enables the frame only while Option1 is checked. browse() runs as NumberedSteps
 * under the BrowseOutput procedure, so each step carries its own number for the error report.
 * mode(), folderText() and outputPathFor() read the widgets on every call, and the static
 * outputPath() hands the path itself to OutputPaths.
 */
#include "OutputDestination.h"

#include "FolderPicker.h"
#include "NumberedSteps.h"
#include "OutputPaths.h"
#include "ProcedurePaths.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include <QDir>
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
    // Both options are written on every click, so the stored pair always matches the buttons as
    // they now stand.
    m_settings.writeQuietly(SettingsKeys::Option2, Settings::truthText(m_option2.isChecked()));
    // The frame follows Option1 only, so it is disabled whenever Option2 or neither option is
    // checked.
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
        // The picker opens at the folder stored by the last browse, or with an empty start when
        // none has been stored.
        const QString start = m_settings.Read(SettingsKeys::LastFolderDot, QString());
        chosen = m_picker.pick(tr("Please select folder:"), start);
    });
    // An empty choice returns before anything is written, so the field and the stored folder both
    // stay as they were.
    if (steps.test(102, [&] { return chosen.isEmpty(); }))
        return;
    // The folder is stored as chosen, before any separator is added: a choice of "C:\Music" is
    // stored as "C:\Music" and goes into the field as "C:\Music\".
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
    // Only the returned copy is expanded; the field itself keeps the "~" as typed.
    return OutputPaths::expandHome(m_text1.text());
}

QString OutputDestination::outputPathFor(const QString& source) const
{
    // Mode and folder are read again on each call, so a result path always reflects the group as
    // it is now.
    return outputPath(mode(), folderText(), source, m_paths);
}

QString OutputDestination::outputPath(Mode mode, const QString& folderText, const QString& source,
                                      const PathRoutines& paths)
{
    // Static, so the same choice of path can be made from a mode and folder text without any
    // widgets.
    switch (mode) {
    case Mode::Folder:
        return OutputPaths::outputPathIn(folderText, source, paths);
    case Mode::SourceFolder:
        return OutputPaths::outputPathBeside(source, paths);
    case Mode::None:
        break;
    }
    // Mode::None gives an empty path, which means there is nowhere to put the result.
    return QString();
}
