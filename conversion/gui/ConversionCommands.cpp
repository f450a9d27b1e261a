/*
 * Routes each window command to the part that handles it: the bitrate box, the loudness box, the
 * save destination or the run. Members are built in declaration order, so the bitrate choice and
 * destination exist before the run that keeps references to them.
 */
#include "ConversionCommands.h"

#include "Services.h"

// The run gets all the controls; the choices get only their own boxes.
ConversionCommands::ConversionCommands(ConversionControls controls, QAbstractItemModel& list,
                                       PointerState& pointer, Services& services,
                                       Settings& settings, ErrorReport& report)
    : m_bitrate(controls.Combo1, settings, report), m_loudness(controls.Check1, settings),
      m_destination(controls.Option1, controls.Option2, controls.Frame1, controls.Text1, settings,
                    services.folderPicker, report),
      m_run(controls, list, pointer, services, settings, report, m_bitrate, m_destination)
{}

void ConversionCommands::startConverting()
{
    // The same call stops a run under way, unless it comes within a double-click's time of the
    // start.
    m_run.PushButton2_Click();
}

void ConversionCommands::stopConverting()
{
    m_run.stop();
}

bool ConversionCommands::converting() const
{
    return m_run.Converting();
}

void ConversionCommands::bitrateChanged()
{
    m_bitrate.saveChoice();
}

void ConversionCommands::evenLoudnessClicked()
{
    m_loudness.saveChoice();
}

void ConversionCommands::restoreEvenLoudness()
{
    m_loudness.restore();
}

void ConversionCommands::optionClicked()
{
    m_destination.optionClicked();
}

void ConversionCommands::outputFolderChanged()
{
    m_destination.folderTextChanged();
}

void ConversionCommands::browseOutputFolder()
{
    m_destination.browse();
}

void ConversionCommands::clearLeftovers() const
{
    m_run.clearLeftovers();
}

void ConversionCommands::abandonRun()
{
    m_run.abandon();
}
